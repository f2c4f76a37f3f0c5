// Fadable and Tintable: what alpha and colour tweens drive. Widgets and panels implement them (their own alpha and
// colour accessors are the overrides), so the tweens of the scene layer need to know nothing else of widgets. A
// tween holds its target by address: a target that is also a node or a component stops its tweens quietly when it
// is destroyed, and any other target stops them when it is deleted.
#pragma once
#include "engine/base/Math.h"

class Fadable {
 public:
  Fadable() = default;
  Fadable(const Fadable&) = default;  // a copy is driven by none of the original's tweens
  Fadable& operator=(const Fadable&) = default;
  virtual ~Fadable();  // ends the tweens that still drive it

  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// Something with a colour; its alpha is the colour's unless the implementer says otherwise.
class Tintable : public Fadable {
 public:
  virtual const Color& color() const = 0;
  virtual void SetColor(const Color& color) = 0;

  float alpha() const override { return color().a; }
  void SetAlpha(float alpha) override {
    Color c = color();
    c.a = alpha;
    SetColor(c);
  }
};
