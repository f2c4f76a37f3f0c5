// The rows that show one ring attribute of a hero: `RefreshAttrubute` (a ring slot or a rolled candidate: the
// attribute's icon, name and value coloured by its rarity, or the lock or hole of a slot without one) and the plainer
// `AttributeItem` (name and value). The rings tab and the hero info pop-up place them; rarity is judged at the
// player's level unless another player's level is bound.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class RingPassiveSkill;

namespace RingRules {
inline constexpr int kVeryRareAbove = 5;
// "+25%" for a value between 0 and 1, else "+120"; up to 15 significant digits.
std::string ValueText(double val);
// How far short value texts move both labels to the right: 21 − 3 × length for a text of up to 6 characters,
// else 0.
float ShortValueShift(int length);
// The name of an effect id ("攻击", "没有开启", ...); empty for an unknown id.
std::string EffectName(int32_t effectId);
bool IsAttribute(int32_t effectId);
}  // namespace RingRules

class RefreshAttrubute : public TemplateComponent {
 public:
  static constexpr const char* kBgAttribute = "attribute_bg_01";
  static constexpr const char* kBgLocked = "attribute_bg_02";

  bool isLock = false;
  Ptr<RingPassiveSkill> refreshSkill;
  std::string defaultName;
  int32_t rarity = 0;
  int32_t bindingUserLevel = -1;

  // A slot, a candidate, or nothing (none).
  void Init(const Ptr<RingPassiveSkill>& rps);
  void Init(const Ptr<RingPassiveSkill>& rps, int32_t userLevel);
  const Ptr<RingPassiveSkill>& RefreshRingPS() const { return refreshSkill; }
  void SetRefreshRingPS(const Ptr<RingPassiveSkill>& rps);
  int32_t BindingUserLevel() const;
  bool IsVeryRare() const { return rarity > RingRules::kVeryRareAbove; }
  void ResetBg();
  void SetBg(const std::string& sprite);
  std::string Bg() const;

 protected:
  void Awake() override;

 private:
  Vec3 awakeTypeStartPos_{};
  bool started_ = false;
};

class AttributeItem : public TemplateComponent {
 public:
  const Ptr<RingPassiveSkill>& RingPS() const { return ringPS_; }
  void SetRingPS(const Ptr<RingPassiveSkill>& rps);

 private:
  Ptr<RingPassiveSkill> ringPS_;
};
