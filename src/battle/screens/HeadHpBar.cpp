// The top health bars of the HUD and the small rules behind the HUD's panels.
#include <algorithm>

#include "battle/actors/Charactor.h"
#include "battle/engine/Live.h"
#include "battle/screens/BattleView.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Sprite.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr int32_t kBarRoleClass = 2;
constexpr int32_t kArrowNpcType = 1;
constexpr int32_t kBuffBits = 8;
constexpr float kBlinkAlpha = 0.3f, kBlinkSeconds = 0.5f;

// The name of the configuration row with the fighter's model id wins; then comes the fighter's own
// trimmed name, and last its role id as text.
std::string BarName(const Charactor& c) {
  std::string name = c.roleInfo ? Text::Trim(c.roleInfo->name) : "";
  if (name.empty()) name = std::to_string(c.roleId);
  if (!c.roleInfo) return name;
  for (const auto& r : XmlSysConfig::RoleList())
    if (r && r->id == c.roleInfo->modelId) return r->name;
  return name;
}

// The portrait shows once its picture has arrived; a fighter without one keeps the empty ring.
void ShowPortrait(Node& head, const std::string& path) {
  // Made transparent first, so that the previous fighter's portrait does not stand beside the new
  // name while the picture loads.
  auto* picture = head.GetComponent<Picture>();
  if (picture) picture->SetAlpha(0);
  Ref<Node> ref(&head);
  // A picture already in the cache comes back at once, without a later call: this form answers both ways.
  head.GetOrAddComponent<RemoteTexture>().mainTextureLaterIfExistsWithAction(path, [ref](Ptr<Texture> t) {
    // The answer may come after the head is gone, so the reference is tested before use, and the
    // Picture is looked up again instead of being kept as a raw pointer.
    if (!ref || !t) return;
    if (auto* p = ref->GetComponent<Picture>()) {
      p->SetTexture(t);
      p->SetAlpha(1);
    }
  });
}

}  // namespace

// Prefers the first attacker of the bar's role class and otherwise takes the first in the list;
// the empty check must stay ahead of front().
Charactor* HeadBarRules::BarFighter(Live* live, const std::vector<Ptr<Attacker>>& attackers) {
  if (attackers.empty() || !live) return nullptr;
  auto it = std::find_if(attackers.begin(), attackers.end(), [](const Ptr<Attacker>& a) {
    return a && a->roleInfo && a->roleInfo->roleClass == kBarRoleClass;
  });
  return live->GetChara(it != attackers.end() ? *it : attackers.front());
}

// Turns the low eight bits into numbers counted from 1: mask 5 (bits 0 and 2) gives 1 and 3.
// Higher bits are ignored, and 0 gives an empty list.
std::vector<int32_t> HeadBarRules::BuffNumbers(int32_t mask) {
  std::vector<int32_t> out;
  for (int32_t k = 0; k < kBuffBits; ++k)
    if (mask & (1 << k)) out.push_back(k + 1);
  return out;
}

double BattleAttrRules::MissionBonus(int32_t faceLevel) {
  for (const auto& row : XmlSysConfig::faceConst())
    if (row && row->lv == faceLevel) return row->missionBonusMulti;
  return 0;
}

// Gives 0 whenever a link is absent: the user, the extra data, the default line-up or the hook
// that does the calculation.
int32_t BattleAttrRules::LineUpFighting() {
  if (!UserInstance::HasInstance()) return 0;
  auto extra = UserInstance::instance().playerExtra;
  auto lineUp = extra ? extra->playerDefaultRole : nullptr;
  auto& hook = UserInstance::hooks.lineUpFighting;
  return hook && lineUp ? hook(lineUp) : 0;
}

// Frees the old fighter's three handlers; otherwise its later hits and buffs would still redraw a
// bar that now belongs to another.
void HeadHpBar::Unhook() {
  if (!chara) return;
  chara->OnChangeHp = {};
  chara->OnAddBuff = {};
  chara->OnRemoveBuff = {};
}

void HeadHpBar::ChangeChara(Charactor* next) {
  if (!next) {
    Log::i("chara is null");
    return;
  }
  // Calling again with the same fighter keeps its buff arrows, which ClearStates would drop and
  // nothing here would rebuild.
  if (chara.get() == next) return;
  // Must come before `chara` changes, because Unhook works on the fighter that the bar still
  // holds.
  Unhook();
  ClearStates();
  chara = next;
  // Buff arrows follow only fighters of this NPC type; for others the bar shows health alone.
  if (next->roleInfo && next->roleInfo->npcType == kArrowNpcType) {
    next->OnAddBuff = {this, &HeadHpBar::AddState};
    next->OnRemoveBuff = {this, &HeadHpBar::RemoveState};
  }
  if (headIco && next->roleInfo)
    ShowPortrait(*headIco, "bundle/Icos/HPHeadIco/" + std::to_string(next->roleInfo->modelId));
  if (label_name) label_name->SetText(BarName(*next));
  next->OnChangeHp = {this, &HeadHpBar::ChangeHpBar};
  // The handler reports later changes only, so the present health is drawn once by hand.
  ChangeHpBar();
}

void HeadHpBar::ChangeHpBar() {
  if (!chara) return;
  if (hplabel) hplabel->SetText(Text::FormatFloat(chara->hp) + "/ " + Text::FormatFloat(chara->hpMax));
  // 30 of 120 gives 0.25; a maximum of 0 gives an empty bar instead of a division by zero.
  const float value = chara->hpMax > 0 ? chara->hp / chara->hpMax : 0;
  if (hpBar) hpBar->SetValue(value);
  ShowTa(value);
}

void HeadHpBar::ShowTa(float value) {
  Sprite* fg = hpBar ? hpBar->foreground() : nullptr;
  const bool blink = value < kBlinkBelow;
  // Acts only when the threshold is crossed, so a further hit on a low bar does not restart the
  // blinking.
  if (blink == blinking_) return;
  blinking_ = blink;
  if (!fg) return;
  // The fade loops without end, so it has to be killed before the alpha goes back to 1, or it
  // would keep changing it.
  Tweens::Kill(static_cast<const Fadable&>(*fg));
  if (blink)
    Tweens::Fade(*fg, kBlinkAlpha, kBlinkSeconds).SetLoops(-1, LoopType::Yoyo);
  else
    fg->SetAlpha(1);
}

// One effect can raise some values and lower others; its arrows all carry the effect type as name,
// and the grid is laid out once after both groups.
void HeadHpBar::AddState(Ptr<RoleBuffEffectSnap> rbe) {
  if (!rbe) return;
  if (rbe->ups) AddBuffIco(rbe->ups, true, rbe->effectType);
  if (rbe->downs) AddBuffIco(rbe->downs, false, rbe->effectType);
  if (grid) grid->Reposition();
}

void HeadHpBar::AddBuffIco(int32_t mask, bool isUp, int32_t id) {
  if (!grid || !state) return;
  for (int32_t n : HeadBarRules::BuffNumbers(mask)) {
    Ref<Node> arrow = Node::Instantiate(*state, &grid->node());
    // The name is the key by which RemoveState finds the arrows of an effect again.
    arrow->name = std::to_string(id);
    if (auto* s = arrow->GetComponent<Sprite>()) s->SetSprite("arrow_up_0" + std::to_string(n));
    // There is one set of pictures, pointing up; a negative vertical scale turns the arrow over
    // for a lowered value.
    arrow->SetLocalScale(Vec3(1, isUp ? 1 : -1, 1));
    arrow->SetActive(true);
  }
}

void HeadHpBar::RemoveState(int32_t id) {
  if (!grid) return;
  const std::string name = std::to_string(id);
  // Walks a copy of the child list, since destroying a child changes the real one. Every arrow
  // with this name goes, whether up or down.
  for (auto& child : std::vector<std::shared_ptr<Node>>(grid->node().children()))
    if (child && child->name == name) DestroyImmediate(child.get());
  grid->Reposition();
}

void HeadHpBar::ClearStates() {
  if (!grid) return;
  // The arrow template may itself lie in the grid; it is spared because AddBuffIco copies it for
  // each new arrow.
  for (auto& child : std::vector<std::shared_ptr<Node>>(grid->node().children()))
    if (child && child.get() != state.get()) DestroyImmediate(child.get());
  grid->Reposition();
}
