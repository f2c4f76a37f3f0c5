/*
 * The statistics screen copies the last fight's entries and, for each tab, filters them by kind,
 * splits them by side and rebuilds both columns. The hatred panel instead reads the current
 * field's attackers, makes one cell for each and places the cells on rank markers. Both scale
 * their bars through EndDataRules::BarValue against the largest value of the same column, which
 * they take from the front, so sorting has to come before filling or placing. Cells are cloned
 * from a hidden template, and the right side's cells are mirrored.
 */
#include "battle/screens/BattleEndData.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleHeadItems.h"
#include "battle/screens/EndScreenRules.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "model/BattleRecords.h"
#include "model/PvpRecords.h"
#include "ui/Screens.h"

// The square root keeps small values visible: 25 against 100 fills half the bar, where a plain
// ratio would fill a quarter. Zero and negative values give an empty bar.
float EndDataRules::BarValue(int64_t value, int64_t largest) {
  if (largest <= 0 || value <= 0) return 0;
  return std::clamp(static_cast<float>(std::sqrt(static_cast<double>(value)) / std::sqrt(static_cast<double>(largest))),
                    0.0f, 1.0f);
}

void EndDataRules::Split(const std::vector<BattleEndData>& all, int32_t kind, std::vector<BattleEndData>& left,
                         std::vector<BattleEndData>& right) {
  // Both outputs are emptied before all is read, so neither may be the same vector as all.
  left.clear();
  right.clear();
  for (const auto& e : all)
    if (e.type == kind) (e.role.isLeft ? left : right).push_back(e);
  auto bigger = [](const BattleEndData& a, const BattleEndData& b) { return a.value > b.value; };
  // The sort is stable: entries with equal values keep the order they had in all.
  StableSort(left.begin(), left.end(), bigger);
  StableSort(right.begin(), right.end(), bigger);
}

void HtredItem::SetHtredValue(int64_t v) {
  htredValue = v;
  if (label_htredValue) label_htredValue->SetText(std::to_string(v));
}

void HtredItem::SetbarValue(float v) {
  if (htredBar) htredBar->SetValue(std::clamp(v, 0.0f, 1.0f));
}

void BattleEndDataView::InitView() {
  if (attact) attact->OnClick({this, &BattleEndDataView::onAttactClicked});
  if (hatred) hatred->OnClick({this, &BattleEndDataView::onHatredClicked});
  if (treat) treat->OnClick({this, &BattleEndDataView::onTreatClicked});
  if (closeBtn) closeBtn->OnClick({this, &BattleEndDataView::onCloseClicked});
  if (item) item->SetActive(false);
  // The view works on its own copy, so switching tabs does not go back to the shared list. When
  // the list is empty, isEmptyData stays true and InitData and the three tabs return at once.
  list = BattleEnd::BATTLE_END_DATA;
  if (list.empty()) return;
  isEmptyData = false;
  type = BattleEnd::BATTLE_DATA_TYPE_DAMAGE;
}

void BattleEndDataView::InitData() {
  if (isEmptyData) return;
  // The tab of the kind shown is lit.
  const std::pair<Outlet<Button>*, int32_t> tabs[] = {{&attact, BattleEnd::BATTLE_DATA_TYPE_DAMAGE},
                                                      {&hatred, BattleEnd::BATTLE_DATA_TYPE_HATRED},
                                                      {&treat, BattleEnd::BATTLE_DATA_TYPE_TREATMENT}};
  for (auto [tab, kind] : tabs)
    if (*tab) {
      (*tab)->normalSprite = kind == type ? kTabOn : kTabOff;
      (*tab)->SetSprite((*tab)->normalSprite);
    }
  // The split must precede the redraw, which reads curLeftData and curRightData.
  EndDataRules::Split(list, type, curLeftData, curRightData);
  updateBattleEndDate();
}

void BattleEndDataView::onAttactClicked() {
  if (isEmptyData) return;
  type = BattleEnd::BATTLE_DATA_TYPE_DAMAGE;
  InitData();
}

void BattleEndDataView::onHatredClicked() {
  if (isEmptyData) return;
  type = BattleEnd::BATTLE_DATA_TYPE_HATRED;
  InitData();
}

void BattleEndDataView::onTreatClicked() {
  if (isEmptyData) return;
  type = BattleEnd::BATTLE_DATA_TYPE_TREATMENT;
  InitData();
}

void BattleEndDataView::onCloseClicked() { ClickBack(); }

void BattleEndDataView::updateBattleEndDate() {
  if (auto user = UserInstance::UserData(); user && leftName) leftName->SetText(user->name);
  auto& battle = BattleInstance::instance();
  if (rightName)
    rightName->SetText(EndScreenRules::Rival(battle.TypeValue(), battle.PVP_FIGHT_INFO.get(),
                                             SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo().get())
                           .name);
  if (leftgrid) FillColumn(*leftgrid, curLeftData, false);
  if (reghtgrid) FillColumn(*reghtgrid, curRightData, true);
  // The wells are measured only after both columns are filled, because they take their size from
  // the cells' final positions.
  if (leftgrid) FitWell(leftWell.get(), *leftgrid);
  if (reghtgrid) FitWell(rightWell.get(), *reghtgrid);
}

// The well takes the rows' extent in its own parent's space (the cells are scaled, the right ones mirrored) with a
// margin round it; a column without rows has no well.
void BattleEndDataView::FitWell(Sprite* well, LayoutGroup& grid) {
  if (!well) return;
  Node* parent = well->node().parent();
  bool any = false;
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (auto& child : grid.node().children()) {
    // The template, hidden children and children without a Widget do not count towards the extent.
    if (!child || child.get() == item.get() || !child->activeSelf()) continue;
    auto* cell = child->GetComponent<Widget>();
    if (!cell || !parent) continue;
    const Rect r = cell->LocalRect();
    // All four corners are transformed and compared, since a mirrored cell swaps its left and
    // right edges.
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
      const Vec3 p = parent->InverseTransformPoint(child->TransformPoint({c.x, c.y, 0}));
      // The first corner sets the bounds outright; starting from 0 would stretch the well to the
      // parent's origin.
      x0 = any ? std::min(x0, p.x) : p.x, x1 = any ? std::max(x1, p.x) : p.x;
      y0 = any ? std::min(y0, p.y) : p.y, y1 = any ? std::max(y1, p.y) : p.y;
      any = true;
    }
  }
  well->node().SetActive(any);
  if (!any) return;
  const Vec2 pivot = well->pivot();
  // Rows reaching from x 0 to 100 give a width of 100 + 2 * 12 = 124.
  const Vec2 size{x1 - x0 + 2 * kWellPadX, y1 - y0 + 2 * kWellPadY};
  well->SetSize(size);
  const Vec3 at = well->node().localPosition();
  // The position is that of the pivot, so it is offset from the padded lower edge. With x0 = 0,
  // width 124 and a pivot of 0.5, x becomes -12 + 62 = 50, the middle of the rows. The depth is
  // kept.
  well->node().SetLocalPosition({x0 - kWellPadX + pivot.x * size.x, y0 - kWellPadY + pivot.y * size.y, at.z});
}

// The right column is mirrored as a whole; its numbers are turned back so that they read normally.
void BattleEndDataView::FillColumn(LayoutGroup& grid, const std::vector<BattleEndData>& data, bool right) {
  // The loop runs over a copy of the children because destroying a cell changes the grid's own
  // list. The template is spared in case it sits inside the grid.
  for (auto& child : std::vector<std::shared_ptr<Node>>(grid.node().children()))
    if (child && child.get() != item.get()) DestroyImmediate(child.get());
  if (!item) return;
  // Split has sorted the data, so the front entry holds the largest value and gets the full bar
  // when it is positive.
  const int64_t largest = data.empty() ? 0 : data.front().value;
  for (const auto& e : data) {
    Ref<Node> cell = Node::Instantiate(*item, &grid.node());
    auto* h = cell->GetComponent<HtredItem>();
    if (h) {
      h->SetHtredValue(e.value);
      if (h->die) h->die->node().SetActive(false);
      h->SetbarValue(EndDataRules::BarValue(e.value, largest));
    }
    const float scale = right ? kRightScale : kLeftScale;
    cell->SetLocalScale(Vec3(scale, scale, scale));
    if (right) {
      if (h && h->label_htredValue) {
        // The cell's negative x scale below and this one cancel out, which leaves the number
        // readable.
        Vec3 ls = h->label_htredValue->node().localScale();
        h->label_htredValue->node().SetLocalScale(Vec3(-ls.x, ls.y, ls.z));
      }
      Vec3 cs = cell->localScale();
      cell->SetLocalScale(Vec3(-cs.x, cs.y, cs.z));
    }
    cell->SetActive(true);
    // Each bar has its combatant's head beside it (the head finds its parts once shown).
    if (auto* head = cell->GetComponentInChildren<BattleHeadItemView>(true))
      head->SetRole(MakePtr<BattleTempTinyRole>(e.role));
  }
  // The cells are laid out once, after the last one has been added.
  grid.Reposition();
}

void HtredPanel::Start() {
  if (mask) mask->OnClick(Callback<>(this, [this] { node().SetActive(false); }));
}

void HtredPanel::Init() {
  if (htredItem) htredItem->SetActive(false);
  // The markers are gathered afresh on each call, in child order: the first child of a root is the
  // place of the largest enmity.
  leftList.clear();
  rightList.clear();
  for (auto* root : {&leftListRoot, &rightListRoot})
    if (*root)
      for (auto& m : (*root)->children())
        if (m) (root == &leftListRoot ? leftList : rightList).push_back(m.get());
  auto field = BattleInstance::Field();
  static const std::vector<Ptr<Attacker>> none;
  // A missing side passes an empty list, so cells left from an earlier call are still removed.
  AddHtredItem(field && field->left ? field->left->attackerSnap : none, leftHtredList);
  AddHtredItem(field && field->right ? field->right->attackerSnap : none, rightHtredList);
  SortHtredHead(leftHtredList, leftList);
  SortHtredHead(rightHtredList, rightList);
}

void HtredPanel::AddHtredItem(const std::vector<Ptr<Attacker>>& attackers, std::vector<Ref<HtredItem>>& column) {
  // Old cells go before the early return below, so the column is left empty even when the template
  // or the parent is missing.
  for (auto& c : column)
    if (c) DestroyImmediate(&c->node());
  column.clear();
  if (!htredItem || !headItems) return;
  for (const auto& a : attackers) {
    if (!a) continue;
    Ref<Node> cell = Node::Instantiate(*htredItem, headItems.get());
    cell->SetActive(true);
    if (auto* head = cell->GetComponentInChildren<BattleHeadItemView>(true))
      head->SetRole(MakePtr<BattleTempTinyRole>(*a));
    cell->SetLocalScale(Vec3(kCellScale, kCellScale, kCellScale));
    auto* h = cell->GetComponent<HtredItem>();
    if (!h) continue;
    h->SetHtredValue(a->enmity);
    // Cells of the right side are mirrored, and their number is turned back as in the statistics
    // columns.
    if (!a->isLeft) {
      Vec3 cs = cell->localScale();
      cell->SetLocalScale(Vec3(-cs.x, cs.y, cs.z));
      if (h->label_htredValue) h->label_htredValue->node().SetLocalScale(Vec3(-1, 1, 1));
    }
    if (h->die) h->die->node().SetActive(!a->isAlive);
    column.push_back(h);
  }
}

// Larger hatred first.
bool HtredPanel::Comparison(const Ref<HtredItem>& a, const Ref<HtredItem>& b) {
  // A lost cell counts as 0. The comparison is strict, as a sort requires: equal values must not
  // each come before the other.
  return (a ? a->htredValue : 0) > (b ? b->htredValue : 0);
}

void HtredPanel::SortHtredHead(std::vector<Ref<HtredItem>>& htredList, const std::vector<Ref<Node>>& posList) {
  StableSort(htredList.begin(), htredList.end(), &HtredPanel::Comparison);
  if (htredList.empty() || !htredList.front()) return;
  const int64_t largest = htredList.front()->htredValue;
  // Cells and markers are paired by rank up to the shorter list. With seven cells and five
  // markers, the last two are neither moved nor given a bar value here.
  for (size_t i = 0; i < htredList.size() && i < posList.size(); ++i) {
    if (!htredList[i] || !posList[i]) continue;
    htredList[i]->node().SetPosition(posList[i]->position());
    htredList[i]->SetbarValue(EndDataRules::BarValue(htredList[i]->htredValue, largest));
  }
}

// The record's snapshots carry no enmity, so the values stay and only the order is made again.
void HtredPanel::UpdateHtred(const Ptr<BattleLine>&) {
  SortHtredHead(leftHtredList, leftList);
  SortHtredHead(rightHtredList, rightList);
}

// Both the screen and the two template components are registered by name, HtredItem serving the
// cells of the screen and of the panel alike.
void BattleEndDataScreens::Register() {
  Screens::Register<BattleEndDataControl, BattleEndDataView>("BattleEndDataControl", "BattleEndDataView");
  Templates::RegisterComponent<HtredItem>("HtredItem");
  Templates::RegisterComponent<HtredPanel>("HtredPanel");
}
