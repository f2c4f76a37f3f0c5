// Small components that some battle effect templates carry: the bobbing decorations of the special stacking buffs,
// the two-part hit of the volley skill, the summon background that widens on wide screens and an effect that keeps
// facing a target. Templates name them as `<component type="SkillDecorate7045"/>` once `Register` ran.
#pragma once
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace SmallEffects {
void Register();
}  // namespace SmallEffects

// Bobs its object up and down about the height it was created at.
class SkillDecorateBase : public TemplateComponent {
 public:
  float lifeTime = 0;
  float startY = 0;

 protected:
  SkillDecorateBase(float amplitude, float delay, float period)
      : amplitude_(amplitude), delay_(delay), period_(period) {}
  void Awake() override;
  void Update() override;

 private:
  float amplitude_, delay_, period_;
};

class SkillDecorate7044 : public SkillDecorateBase {
 public:
  SkillDecorate7044() : SkillDecorateBase(0.4f, 0.03f, 0.23f) {}
};

class SkillDecorate7045 : public SkillDecorateBase {
 public:
  SkillDecorate7045() : SkillDecorateBase(0.8f, 0.02f, 0.22f) {}
};

class SkillDecorate7046 : public SkillDecorateBase {
 public:
  static constexpr float kSpin = 2500;
  // The part that spins; its name on the template is `rotMain`.
  Ref<Node> rotMain;
  SkillDecorate7046() : SkillDecorateBase(0.25f, 0.03f, 0.23f) {}
  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string rotMainName_;
};

// The volley skill's hit: one part for the first magic, the other (larger) for any other.
class Effect1030CEx : public TemplateComponent {
 public:
  static constexpr int kFirstMagic = 9011;
  static constexpr float kOtherScale = 1.5f;
  Ref<Node> go9011, go9012;
  void ReadAttributes(const Attributes& attrs) override;
  void ResetByMagicId(int id);

 protected:
  void Awake() override;

 private:
  std::string name9011_, name9012_;
};

// Widens the summon background on screens wider than 16 : 9.
class SummonBgAdapter : public TemplateComponent {
 public:
  float factor = 0;
  void ReadAttributes(const Attributes& attrs) override { factor = attrs.Float("factor", factor); }

 protected:
  void Awake() override;
};

// Keeps its object turned toward `Target`.
class LookAtTargetVfx : public TemplateComponent {
 public:
  Ref<Node> Target;

 protected:
  void Update() override;
};
