// The HUD's smaller parts: the attribute panel's rows of fighters, the head rows of both teams, the guide's arrows,
// the boss banner and the overlays' close buttons.
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/screens/BattleHeadItems.h"
#include "battle/screens/BattleView.h"
#include "config/XmlSysConfig.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace {

constexpr int32_t kNamedByConfigBelow = 99;
constexpr float kArrowBob = 10, kArrowBobSeconds = 0.4f;
// At 0.4 seconds a loop this lasts about 46 days, in practice endless.
constexpr int kArrowLoops = 9999999;
constexpr int32_t kShiftGuideModel = 19;
constexpr float kShiftArrowAbove = 35;
constexpr float kBossBannerSeconds = 3;
const Vec3 kRedArrowAt(-414, 134, 800), kBlueArrowAt(418, 134, 800);

std::string AttackerName(const Attacker& a) {
  if (!a.roleInfo) return "";
  // The fighter's own name wins. Only an empty name with a model id up to and including 99 is
  // looked up in the config; above that the name stays empty.
  if (!a.roleInfo->name.empty() || a.roleInfo->modelId > kNamedByConfigBelow) return a.roleInfo->name;
  auto role = XmlSysConfig::GetRoleConfig(a.roleInfo->modelId);
  return role ? role->name : "";
}

void ClearChildren(Node& n, const Node* keep) {
  // Walks a copy of the child list, because destroying a child changes the original. The removal
  // is immediate, so a `Reposition` in the same frame no longer counts the old children. `keep`
  // spares a template that lives inside the grid.
  for (auto& child : std::vector<std::shared_ptr<Node>>(n.children()))
    if (child && child.get() != keep) DestroyImmediate(child.get());
}

}  // namespace

void BattleView::AddAttr(LayoutGroup* grid, Node* rowTemplate, const std::vector<Ptr<Attacker>>& attackers) {
  if (!grid || !rowTemplate) return;
  // The template stays hidden and serves only to be copied; each copy is switched on by itself.
  // The old rows are cleared first, so calling this again replaces the list instead of extending
  // it.
  rowTemplate->SetActive(false);
  ClearChildren(grid->node(), rowTemplate);
  for (const auto& a : attackers) {
    if (!a) continue;
    Ref<Node> row = Node::Instantiate(*rowTemplate, &grid->node());
    row->SetActive(true);
    if (Node* n = row->FindDeep("name"))
      if (auto* label = n->GetComponent<Label>()) {
        const std::string name = AttackerName(*a);
        label->SetText(name);
        // A fighter without role information gets an empty name and rebirth 0.
        RoleNameRebirthColor::SetBrightColor(*label, a->roleInfo ? a->roleInfo->rebirth : 0, name);
      }
    Node* icons = row->FindDeep("Grid");
    Node* icon = row->FindDeep("icon");
    // A fighter without an element shows no badge.
    if (icons && icon && a->roleInfo && a->roleInfo->element > 0) {
      // The row's own icon is the badge template: it is hidden and its copy shown. Element 3 uses
      // the sprite "element_3".
      icon->SetActive(false);
      Ref<Node> copy = Node::Instantiate(*icon, icons);
      copy->SetActive(true);
      if (auto* s = copy->GetComponent<Sprite>()) s->SetSprite("element_" + std::to_string(a->roleInfo->element));
      if (auto* g = icons->GetComponent<LayoutGroup>()) g->Reposition();
    }
  }
  grid->Reposition();
}

void BattleView::InitHead() {
  auto field = BattleInstance::Field();
  if (!live) return;
  // In the last wave only the left team gets head items, in the boss layout; `AddBossHead` also
  // clears the enemy's common row.
  if (field && field->terminal) {
    AddBossHead(live->TeamAt(0), leftHeadItemList);
    return;
  }
  AddCommonHead(live->TeamAt(0), leftHeadItemList, commonLeftGrid.get(), true);
  AddCommonHead(live->TeamAt(1), rightHeadItemList, commonRightGrid.get(), false);
}

// The player's row is built once; the enemy's row follows each new enemy team.
void BattleView::AddCommonHead(Team* team, std::optional<std::vector<Ref<BattleHeadItemView>>>& headList,
                               LayoutGroup* uiGrid, bool isLeft) {
  if (!team || !uiGrid || !headItemObj) return;
  // Heads of the left team are kept between waves, with their blood bars and buff icons, so a
  // repeated call leaves them alone.
  if (isLeft && headList && !headList->empty()) return;
  ClearChildren(uiGrid->node(), headItemObj.get());
  // Starts a fresh list, since `ClearChildren` has just destroyed the items that the old entries
  // pointed to.
  headList.emplace();
  for (auto& c : team->charactors) {
    if (!c) continue;
    Ref<Node> item = Node::Instantiate(*headItemObj, &uiGrid->node());
    item->SetActive(true);
    if (auto* h = item->GetComponent<BattleHeadItemView>()) {
      h->Init(c.get());
      headList->push_back(h);
    }
  }
  uiGrid->Reposition();
}

void BattleView::AddBossHead(Team* team, std::optional<std::vector<Ref<BattleHeadItemView>>>& headList) {
  if (!bossLeftGrid || !headItemObj) return;
  // Heads are built here only when none exist yet, as when a fight opens on its last wave.
  if (!headList || headList->empty()) {
    headList.emplace();
    if (team)
      for (auto& c : team->charactors) {
        if (!c) continue;
        Ref<Node> item = Node::Instantiate(*headItemObj, &bossLeftGrid->node());
        item->SetActive(true);
        if (auto* h = item->GetComponent<BattleHeadItemView>()) {
          h->Init(c.get());
          headList->push_back(h);
        }
      }
  } else {
    // Existing heads are moved, not rebuilt, so they keep their fighter, health and buffs. Their
    // icons must change rows too, because `BuffGrid` now answers differently.
    for (auto& h : *headList)
      if (h) {
        h->node().SetParent(&bossLeftGrid->node(), false);
        h->ChangeBuffPos();
      }
  }
  bossLeftGrid->Reposition();
  if (rightHeadItemList && !rightHeadItemList->empty()) {
    // The nodes and the list are cleared together, so no entry is left pointing to a destroyed
    // head.
    if (commonRightGrid) ClearChildren(commonRightGrid->node(), headItemObj.get());
    rightHeadItemList->clear();
  }
}

void BattleView::BossAppear() { StartRoutine(HideBossLater(this)); }

Routine BattleView::HideBossLater(Ref<BattleView> self) {
  co_await Seconds(kBossBannerSeconds);
  // The view may have closed during the three seconds, so it is tested before the banner is
  // touched.
  if (self && self->bossAppear) self->bossAppear->SetActive(false);
}

void BattleView::ClearPasue() {
  // Acts only while time stands fully still; at any other speed the toggle is left as it is.
  if (Time::timeScale() == 0 && pasue) pasue->Set(true);
}

Ref<Node> BattleView::PlaceArrow(Node& arrowTemplate, Node& parent, Vec3 localPos) {
  Ref<Node> arrow = Node::Instantiate(arrowTemplate, &parent);
  arrow->SetActive(true);
  // The position must be set before the tween starts, since the bobbing runs from the current
  // height. The red arrow at y 134 swings between 134 and 144.
  arrow->SetLocalPosition(localPos);
  Tweens::LocalMoveY(*arrow, localPos.y + kArrowBob, kArrowBobSeconds).SetLoops(kArrowLoops, LoopType::Yoyo);
  // Arrows may hang under different parents, so this list is how `ClearGuidreGOs` finds them all.
  guiderList.push_back(arrow);
  return arrow;
}

void BattleView::GuiderFristAttack() {
  if (redArrow) PlaceArrow(*redArrow, node(), kRedArrowAt);
}

void BattleView::GuiderAttackInfo() {
  if (redArrow) PlaceArrow(*redArrow, node(), kRedArrowAt);
  if (blueArrow) PlaceArrow(*blueArrow, node(), kBlueArrowAt);
}

void BattleView::GuiderShift() {
  if (!live || !greenArrow || !ScenceInit::instance || !ScenceInit::instance->hpBarPanel) return;
  Charactor* c = live->GetChara(kShiftGuideModel, true);
  if (!c) return;
  // Without a health bar the fighter's computed bar position is used instead. The arrow then
  // starts 35 units higher: a bar at y 100 gives an arrow moving between 135 and 145.
  Vec3 at = c->hpBarState ? c->hpBarState->node().localPosition() : c->HpUiPos();
  at.y += kShiftArrowAbove;
  Ref<Node> arrow = PlaceArrow(*greenArrow, *ScenceInit::instance->hpBarPanel, at);
  // The negative y scale turns the arrow upside down.
  arrow->SetLocalScale(Vec3(1, -1, 1));
}

void BattleView::ClearGuidreGOs() {
  // Entries whose arrow has already gone are skipped, and the emptied list makes a second call
  // harmless.
  for (auto& a : guiderList)
    if (a) Destroy(a);
  guiderList.clear();
}

void BattleView::OnClickNext(Node&) {
  // The callback is optional; `fullClick` is hidden either way, after the callback has run.
  if (onNext) onNext();
  if (fullClick) fullClick->node().SetActive(false);
}

void BattleView::OnClick_FoureElementsShowPanelClose() {
  if (fourElementsShowPanel) fourElementsShowPanel->SetActive(false);
}

void BattleView::OnCloseBattleConfig() {
  if (battleConfigPanel) battleConfigPanel->SetActive(false);
}
