// Frame-rate read-outs for testing on a device: FPS measures over windows of game time (counting each frame as
// time scale / frame time, so it shows the real rate at any battle speed), ShowFPS over windows of real time.
// Each writes its text to a label on its own node: FPS in red above MaxFPS and green otherwise.
#pragma once
#include <string>

#include "engine/scene/Template.h"

class FPS : public TemplateComponent {
 public:
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float fps = 0;
  int MaxFPS = 0;
  std::string _curFPS;
  void ReadAttributes(const Attributes& a) override { MaxFPS = a.Int("max", MaxFPS); }

 protected:
  void Start() override { timeleft = updateInterval; }
  void Update() override;
};

class ShowFPS : public TemplateComponent {
 public:
  float f_UpdateInterval = 0.5f;
  double f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;

 protected:
  void Start() override;
  void Update() override;
};
