/*
 * Shows ring attributes in two forms: a slot or candidate with rarity colours, and a plain row of
 * name and value. Both read the effect id first, because two special ids mean a locked or an empty
 * hole instead of an attribute. Real attributes share the same value text and name lookup. The
 * slot form also remembers its template position and its last background, so that it can be
 * redrawn and reset repeatedly.
 */
#include "heroes/widgets/RingAttribute.h"

#include <cstdio>

#include "config/XmlSysConfig.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "model/SkillRecords.h"

namespace {

constexpr float kOutline = 1.5f * 1.5f;
constexpr int kShiftUpTo = 6;

// Fifteen significant digits hide binary rounding: 0.07 * 100 is slightly above 7 as a double but
// prints as "7".
std::string General15(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

}  // namespace

// Values strictly between 0 and 1 are fractions shown as percentages, so 0.125 becomes "+12.5%". A
// value of exactly 1 is a plain amount and gives "+1".
std::string RingRules::ValueText(double val) {
  if (val > 0 && val < 1) return "+" + General15(val * 100) + "%";
  return "+" + General15(val);
}

// Shorter values move further right: "+5%" has length 3 and shifts by 12, "+12.5%" has length 6
// and shifts by 3. The formula reaches 0 at length 7, so there is no jump at the limit.
float RingRules::ShortValueShift(int length) { return length <= kShiftUpTo ? 21.0f - 3.0f * length : 0.0f; }

std::string RingRules::EffectName(int32_t effectId) {
  const std::string* name = XmlSysConfig::SophiAttrInfo().Find(effectId);
  return name ? *name : std::string();
}

bool RingRules::IsAttribute(int32_t effectId) {
  return effectId != RingPassiveSkill::SKILL_LOCK && effectId != RingPassiveSkill::SKILL_NONE;
}

// ---- a slot or a candidate ----------------------------------------------------------------------------------

void RefreshAttrubute::Awake() {
  // Records the type label's place before any shift is applied; later shifts are measured from it.
  if (Node* type = node().FindDeep("refreshAttType")) awakeTypeStartPos_ = type->localPosition();
  started_ = true;
}

// A positive level set on the item wins; otherwise the player's level is used, or 0 without player
// data. The level feeds the rarity lookup, so the same value can rate differently for different
// levels.
int32_t RefreshAttrubute::BindingUserLevel() const {
  if (bindingUserLevel > 0) return bindingUserLevel;
  const auto user = UserInstance::UserData();
  return user ? user->level : 0;
}

void RefreshAttrubute::SetBg(const std::string& sprite) {
  if (auto* bg = ChildWidget<Sprite>(node(), "bg")) bg->SetSprite(sprite);
}

std::string RefreshAttrubute::Bg() const {
  auto* bg = ChildWidget<Sprite>(node(), "bg");
  return bg ? bg->spriteName() : std::string();
}

// Undoes a temporary background by restoring the one that the last `Init` with a record left in
// place.
void RefreshAttrubute::ResetBg() { SetBg(defaultName); }

void RefreshAttrubute::Init(const Ptr<RingPassiveSkill>& rps, int32_t userLevel) {
  bindingUserLevel = userLevel;
  Init(rps);
}

void RefreshAttrubute::Init(const Ptr<RingPassiveSkill>& rps) {
  // `Init` may come before the component has awoken, and the label's starting place is needed for
  // the layout.
  if (!started_) Awake();
  ShowChild(node(), "attr", false);
  ShowChild(node(), "hole", false);
  // An empty candidate hides both contents and returns before `defaultName` is updated, so the
  // earlier background remains the one to reset to.
  if (!rps) {
    refreshSkill = nullptr;
    rarity = 0;
    ResetBg();
    return;
  }
  if (RingRules::IsAttribute(rps->effectId)) {
    isLock = false;
    ShowChild(node(), "attr", true);
    SetRefreshRingPS(rps);
    SetBg(kBgAttribute);
  } else {
    refreshSkill = rps;
    rarity = 0;
    isLock = true;
    ShowChild(node(), "hole", true);
    // An opened hole without an attribute shares the attribute background; a locked one has its
    // own.
    const bool locked = rps->effectId == RingPassiveSkill::SKILL_LOCK;
    if (auto* ico = ChildWidget<Sprite>(node(), "holeIco")) ico->SetSprite(locked ? "small_lock" : "small_hole");
    if (auto* l = ChildWidget<Label>(node(), "label_enable")) l->SetText(locked ? "未开启" : "已开启");
    SetBg(locked ? kBgLocked : kBgAttribute);
  }
  // Read back after either branch has set its background, so a later reset returns to the state
  // just drawn.
  defaultName = Bg();
}

void RefreshAttrubute::SetRefreshRingPS(const Ptr<RingPassiveSkill>& rps) {
  // Unlike `Init`, a null record here keeps the attribute already shown.
  if (!rps) return;
  if (!started_) Awake();
  rarity = XmlSysConfig::ShowRarityRingConfDataByLvAndType(BindingUserLevel(), rps->effectId, rps->val);
  if (auto* logo = ChildWidget<Sprite>(node(), "refreshLogo")) logo->SetSprite(std::to_string(rps->effectId));
  auto* type = ChildWidget<Label>(node(), "refreshAttType");
  auto* num = ChildWidget<Label>(node(), "refteshAttNum");
  const std::string value = RingRules::ValueText(rps->val);
  const Color text = RoleNameRebirthColor::GetRoleRingRarityByQuality(rarity);
  const Color outline = RoleNameRebirthColor::GetRoleRingRarityWrapperByQuality(rarity);
  for (Label* l : {type, num})
    if (l) {
      l->SetColor(text);
      l->SetOutline(kOutline, outline);
    }
  if (type) type->SetText(RingRules::EffectName(rps->effectId));
  if (num) num->SetText(value);
  const float d = RingRules::ShortValueShift(Text::Utf16Length(value));
  if (num) num->node().SetLocalPosition({-2 + d, -1, 0});
  // Adds the shift to the recorded place, not to the current one, so repeated refreshes do not
  // push the label further along. The value label moves by the same amount, which keeps the pair
  // together.
  if (type) type->node().SetLocalPosition({awakeTypeStartPos_.x + d, awakeTypeStartPos_.y, awakeTypeStartPos_.z});
  refreshSkill = rps;
}

// ---- the plain row ------------------------------------------------------------------------------------------

void AttributeItem::SetRingPS(const Ptr<RingPassiveSkill>& rps) {
  ringPS_ = rps;
  if (!rps) return;
  auto* label = ChildWidget<Label>(node(), "label");
  auto* number = ChildWidget<Label>(node(), "attributeNumber");
  // The special ids are handled before any name or value is formatted, and their number is blanked
  // so that a reused row does not keep an old value. An attribute of 0.05 shows its name with a
  // colon and "+5%".
  if (rps->effectId == RingPassiveSkill::SKILL_NONE) {
    if (label) label->SetText("已经开启");
    if (number) number->SetText("");
  } else if (rps->effectId == RingPassiveSkill::SKILL_LOCK) {
    if (label) label->SetText("未开启");
    if (number) number->SetText("");
  } else {
    if (label) label->SetText(RingRules::EffectName(rps->effectId) + ": ");
    if (number) number->SetText(RingRules::ValueText(rps->val));
    if (auto* sprite = ChildWidget<Sprite>(node(), "sprite")) sprite->SetSprite(std::to_string(rps->effectId));
  }
}
