/*
 * Binds template type names to component classes and gives those components their motion or
 * one-time set-up. Part names come from the template's attributes and are turned into nodes later,
 * in Awake or Start, so the attributes must be read before those run. A part that is not found
 * stays empty and its step is skipped.
 */
#include "battle/actors/effects/SmallEffects.h"

#include <cmath>
#include <numbers>

#include "battle/actors/Charactor.h"
#include "engine/scene/Clock.h"
#include "ui/UIAdapter.h"

void SmallEffects::Register() {
  Templates::RegisterComponent<SkillDecorate7044>("SkillDecorate7044");
  Templates::RegisterComponent<SkillDecorate7045>("SkillDecorate7045");
  Templates::RegisterComponent<SkillDecorate7046>("SkillDecorate7046");
  Templates::RegisterComponent<Effect1030CEx>("Effect1030CEx");
  Templates::RegisterComponent<SummonBgAdapter>("SummonBgAdapter");
  Templates::RegisterComponent<LookAtTargetVfx>("LookAtTargetVfx");
  // A model's character template of its own carries the combatant.
  Templates::RegisterComponent<Charactor>("Charactor");
}

void SkillDecorateBase::Awake() {
  lifeTime = 0;
  startY = node().position().y;
}

void SkillDecorateBase::Update() {
  lifeTime += Time::deltaTime();
  Vec3 p = node().position();
  // The sine covers half a wave per period, so a full bob takes two. With 7045's values (0.8,
  // 0.02, 0.22) the object starts about 0.23 above startY and peaks at 0.8 after 0.09 s.
  p.y = startY + amplitude_ * std::sin((lifeTime + delay_) * std::numbers::pi_v<float> / period_);
  node().SetPosition(p);
}

void SkillDecorate7046::ReadAttributes(const Attributes& attrs) { rotMainName_ = attrs.Get("rotMain"); }

void SkillDecorate7046::Start() {
  if (!rotMain && !rotMainName_.empty()) rotMain = node().FindDeep(rotMainName_);
}

void SkillDecorate7046::Update() {
  SkillDecorateBase::Update();
  if (rotMain) rotMain->SetEulerAngles(Vec3(0, 0, lifeTime * kSpin));
}

void Effect1030CEx::ReadAttributes(const Attributes& attrs) {
  name9011_ = attrs.Get("go9011");
  name9012_ = attrs.Get("go9012");
}

void Effect1030CEx::Awake() {
  if (!go9011 && !name9011_.empty()) go9011 = node().FindDeep(name9011_);
  if (!go9012 && !name9012_.empty()) go9012 = node().FindDeep(name9012_);
}

void Effect1030CEx::ResetByMagicId(int id) {
  const bool first = id == kFirstMagic;
  if (go9011) go9011->SetActive(first);
  if (go9012) go9012->SetActive(!first);
  // The factor applies to the current scale, so a second such call on one object gives 2.25 times.
  if (!first) node().SetLocalScale(node().localScale() * kOtherScale);
}

void SummonBgAdapter::Awake() {
  if (!UIAdapterUtil::IsExceedBaseRate()) return;
  Vec3 s = node().localScale();
  // The factor is added, not multiplied: 0.2 turns a width scale of 1 into 1.2.
  s.x += factor;
  node().SetLocalScale(s);
}

void LookAtTargetVfx::Update() {
  if (Target) node().LookAt(Target->position());
}
