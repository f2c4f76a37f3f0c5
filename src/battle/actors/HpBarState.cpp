/*
 * Draws a combatant's head bar and works out how far crowded bars are lifted. The setters store a
 * value and push it to its widget if there is one, and Start pushes the stored values out again.
 * Buff icons are copies of one template node, named after their effect, and that name is how they
 * are found again for removal. The special row instead compares new counts with those of the last
 * call and adds an icon for a changed count.
 */
#include "battle/actors/HpBarState.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Charactor.h"
#include "engine/base/Sort.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "model/BattleRecords.h"

namespace {
constexpr int kStackBuff = 7047;
constexpr float kStackStep = 0.15f, kStackMaxGrowth = 0.6f;

void Lay(Node* row) {
  if (!row) return;
  if (auto* layout = row->GetComponent<LayoutGroup>()) layout->Reposition();
}
}  // namespace

// Places the bars from the lowest up. Heads at (0, 100) and (85, 110) are 85 apart, so they meet
// by 95 - 85 = 10, half the ramp; the clearance is 13, the second bar goes to 113 and its lift is
// 3. At 50 apart the whole 26 applies and the lift is 16.
std::vector<float> HeadBarLayout::Lifts(const std::vector<Vec2>& heads) {
  std::vector<size_t> order(heads.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The lowest first: each bar clears the ones under it, which stand already.
  StableSort(order, [&](size_t a, size_t b) { return heads[a].y < heads[b].y; });
  std::vector<float> placed(heads.size()), lifts(heads.size(), 0);
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    float y = heads[i].y;
    for (size_t m = 0; m < k; ++m) {
      const size_t j = order[m];
      const float side = kReach - std::fabs(heads[i].x - heads[j].x);
      if (side <= 0) continue;
      // The lower bar's height already includes its own lift, so lifts add up through a stack.
      y = std::max(y, placed[j] + kClear * std::min(1.0f, side / kRamp));
    }
    placed[i] = y;
    lifts[i] = y - heads[i].y;
  }
  return lifts;
}

// An `i` of 5 has bits 0 and 2 set and gives {1, 3}.
std::vector<int> HpBarState::GetBuff(int i) {
  std::vector<int> out;
  for (int bit = 0; bit < kArrowBits; ++bit)
    if (i & (1 << bit)) out.push_back(bit + 1);
  return out;
}

void HpBarState::Start() {
  SetOccupation(classSprite, energyShown);
  ShowHpFraction();
  SetCurrEnegry(currEnegry);
}

void HpBarState::SetOccupation(const std::string& sprite, bool showEnergy) {
  classSprite = sprite;
  energyShown = showEnergy;
  if (occupation && !sprite.empty()) occupation->SetSprite(sprite);
  if (energyBar) energyBar->node().SetActive(showEnergy);
}

Node* HpBarState::AddIcon(Node& row) {
  if (!state) return nullptr;
  Ref<Node> icon = Node::Instantiate(*state, &row);
  icon->SetActive(true);
  return icon.get();
}

void HpBarState::AddState(const RoleBuffEffectSnap& rbe) {
  if (rbe.ups != 0) AddBuffIco(rbe.ups, true, rbe.effectType);
  if (rbe.downs != 0) AddBuffIco(rbe.downs, false, rbe.effectType);
  Lay(gird.get());
}

void HpBarState::AddBuffIco(int i, bool isUp, int id) {
  if (!gird) return;
  for (int n : GetBuff(i)) {
    Node* icon = AddIcon(*gird);
    if (!icon) return;
    if (auto* s = icon->GetComponent<Sprite>()) s->SetSprite("arrow_up_0" + std::to_string(n));
    // A decrease reuses the upward arrow, flipped upside down.
    icon->SetLocalScale(isUp ? Vec3(1, 1, 1) : Vec3(1, -1, 1));
    icon->name = std::to_string(id);
  }
}

void HpBarState::RemoveState(int id) {
  if (!gird) return;
  const std::string name = std::to_string(id);
  // The icons are listed first because detaching edits the children being walked, and detached
  // before Destroy so that the row closes up without them.
  std::vector<Ref<Node>> gone;
  for (const auto& child : gird->children())
    if (child && child->name == name) gone.emplace_back(child.get());
  for (auto& g : gone) {
    g->SetParent(nullptr, false);
    ::Destroy(g);
  }
  Lay(gird.get());
}

void HpBarState::AddSpecialBuff(Charactor& c, const std::map<int, int>& dicts) {
  if (dicts.empty() && subGrid) {
    std::vector<Ref<Node>> gone;
    for (const auto& child : subGrid->children())
      if (child) gone.emplace_back(child.get());
    for (auto& g : gone) {
      g->SetParent(nullptr, false);
      ::Destroy(g);
    }
    subGrid->SetActive(false);
    lastDict = dicts;
    return;
  }
  for (const auto& [type, count] : dicts) {
    auto was = lastDict.find(type);
    // A type missing from the last call counts as 0, so a new type with count 1 gets its icon and
    // an unchanged one gets no second.
    if ((was == lastDict.end() ? 0 : was->second) == count) continue;
    if (subGrid)
      if (Node* icon = AddIcon(*subGrid)) {
        if (auto* s = icon->GetComponent<Sprite>()) s->SetSprite(std::to_string(type));
        if (auto* w = icon->GetComponent<Widget>()) w->SetSize({kSpecialIconSize, kSpecialIconSize});
        icon->SetLocalScale(Vec3::One());
        icon->name = std::to_string(type);
        subGrid->SetActive(true);
        Lay(subGrid.get());
      }
    if (type == kStackBuff) {
      // Count 1 leaves the effect at scale 1, count 3 gives 1.3, and from count 5 on it stays at
      // 1.6.
      const float grow = 1 + std::clamp(kStackStep * static_cast<float>(count) - kStackStep, 0.0f, kStackMaxGrowth);
      for (auto& go : c.buffGoList)
        if (go && go->name == std::to_string(kStackBuff)) go->SetLocalScale(Vec3(grow, grow, grow));
    }
  }
  lastDict = dicts;
}

void HpBarState::ShowHpFraction() {
  // A maximum of 0 shows an empty bar instead of dividing by zero.
  if (hpBar) hpBar->SetValue(MaxHp > 0 ? std::clamp(CurrHp / MaxHp, 0.0f, 1.0f) : 0.0f);
}

void HpBarState::SetCurrHp(float v) {
  CurrHp = v;
  ShowHpFraction();
}

void HpBarState::SetCurrEnegry(float v) {
  currEnegry = v;
  if (energyBar) energyBar->SetValue(std::clamp(v, 0.0f, 1.0f));
}

void HpBarState::ChangeHpValue(float value, bool showNumber) {
  // A loss is passed as a negative value. Only the fraction shown is clamped; CurrHp itself may go
  // below 0 or above MaxHp.
  CurrHp += value;
  ShowHpFraction();
  SetShow(CurrHp > 0);
}

void HpBarState::SetHpValue(float v, float maxHp) {
  SetCurrHp(v);
  MaxHp = maxHp;
}

void HpBarState::SetShow(bool v) {
  if (isNever) return;
  if (nodePtr()) node().SetActive(v);
}

void HpBarState::SetShow(bool v, bool never) {
  // This form acts whatever the flag says and then sets it, so (false, true) hides the bar and
  // makes later one-argument calls do nothing.
  if (nodePtr()) node().SetActive(v);
  isNever = never;
}

bool HpBarState::IsShown() const { return nodePtr() && node().activeSelf(); }
