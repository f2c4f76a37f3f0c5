// The graphics strategies: which levels of costly presentation a graphics level shows. The settings panel's
// choice installs one in Global::graphicStrategy (core/Strategies.h); code that can leave out an effect asks it.
#pragma once

class GraphicStrategy {
 public:
  virtual ~GraphicStrategy() = default;
  virtual bool ShowLevel1FX() const { return true; }
  virtual bool ShowLevel2FX() const { return true; }
  virtual bool ShowLevel3FX() const { return true; }
};

class GraphicLow : public GraphicStrategy {
 public:
  bool ShowLevel1FX() const override { return false; }
  bool ShowLevel2FX() const override { return false; }
  bool ShowLevel3FX() const override { return false; }
};

class GraphicMiddle : public GraphicStrategy {
 public:
  bool ShowLevel3FX() const override { return false; }
};

class GraphicHigh : public GraphicStrategy {};
