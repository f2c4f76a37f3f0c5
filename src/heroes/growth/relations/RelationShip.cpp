/*
 * Fills two bond lists from one row template, with active bonds ahead of inactive ones. The hero
 * tab reads the bonds of one hero and rebuilds its grid on each Init that brings a config. The
 * pop-up walks a line-up, sorts the bonds into two maps and places rows only after the walk. Both
 * clear the old rows first, reposition the list last and leave the active test to RelationRules.
 */
#include "heroes/growth/relations/RelationShip.h"

#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/rules/FightPower.h"
#include "heroes/show/RoleModelShow.h"
#include "heroes/widgets/RelationShipItem.h"
#include "model/HeroRecords.h"
#include "ui/MsgToast.h"

namespace {

// A fresh copy of the row template under the list, shown.
RelationShipItem* NewRow(Node& list, const Node& rowTemplate) {
  Ref<Node> copy = Node::Instantiate(rowTemplate, &list);
  if (!copy) return nullptr;
  copy->SetActive(true);
  return &copy->GetOrAddComponent<RelationShipItem>();
}

void ClearRows(Node& list) {
  // The children are gathered first because DestroyImmediate changes the list that a direct loop
  // would be walking.
  std::vector<Node*> rows;
  for (const auto& c : list.children()) rows.push_back(c.get());
  for (Node* r : rows) DestroyImmediate(r);
}

void Relayout(Node* list, Node* scroll) {
  if (auto* l = list ? list->GetComponent<LayoutGroup>() : nullptr) l->Reposition();
  if (auto* s = scroll ? scroll->GetComponent<ScrollView>() : nullptr) s->ResetPosition();
}

Ptr<RoleConfig> ConfigOf(int32_t roleId) { return XmlSysConfig::GetRoleConfig(roleId); }

}  // namespace

std::vector<int32_t> RelationShip::getRoleIdList(const RelationConf& conf) {
  return RelationRules::getRoleIdList(conf);
}

bool RelationShip::isHaveRelation(const RelationConf& rela) const { return RelationRules::IsActive(rela); }

void RelationShip::Init(const Ptr<RoleConfig>& roleconfig, bool, bool) {
  if (!roleconfig) return;
  playConfig = roleconfig;
  roleRelation = PlayerRoleInfo::ShowRoleConf(roleconfig->id);
  if (roleModel) roleModel->SetModelConfig(roleconfig);
  InitRelation();
}

void RelationShip::InitRelation() {
  Node* list = node().FindDeep("grid");
  Node* row = node().FindDeep("relationItem");
  if (!list || !row) return;
  // The row template has to sit outside the grid: everything under the grid is destroyed here,
  // before NewRow copies the template.
  ClearRows(*list);
  // Two passes keep the order of roleRelation within each group: bonds A, B, C with only B active
  // are shown as B, A, C.
  std::vector<Ptr<RelationConf>> active, inactive;
  for (const auto& r : roleRelation)
    if (r) (isHaveRelation(*r) ? active : inactive).push_back(r);
  for (const auto* group : {&active, &inactive})
    for (const auto& r : *group)
      if (RelationShipItem* item = NewRow(*list, *row)) item->Init(playConfig, r);
  Relayout(list, node().FindDeep("scrollView"));
  if (Node* note = node().FindDeep("emptyNote"))
    if (auto* l = note->GetComponent<Label>()) l->SetText(roleRelation.empty() ? "该角色暂无羁绊" : "");
}

// ---- the line-up bonds pop-up -----------------------------------------------------------------------------------

void LuckyChanceView::Start() { Instance = this; }

void LuckyChanceView::OnDestroy() {
  // A newer pop-up may have taken Instance already, so only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

void LuckyChanceView::ClickBack() { EasyBaseView::ClickBack(); }

void LuckyChanceView::Place(int32_t heroId, const Ptr<RelationConf>& bond) {
  if (RelationShipItem* row = NewRow(*grid, *item)) row->Init(ConfigOf(heroId), bond, rids);
}

void LuckyChanceView::InitView() {
  closeBtn->OnClick(BackHandler());
  item->SetActive(false);
  hasRelactionDic.clear();
  noneRelactionDic.clear();
  unitKey.clear();
  LuakyChanceController* c = GetController();
  if (!c || !c->joinRoles) {
    MsgToastController::Show(LuakyChanceController::kNoLineUp);
    return;
  }
  rids.clear();
  ClearRows(*grid);
  for (int32_t id : c->joinRoles->rIds) {
    // Id 0 is skipped, so it reaches neither rids nor the bond lookup.
    if (id == 0) continue;
    rids.push_back(id);
    for (const auto& bond : PlayerRoleInfo::ShowRoleConf(id)) {
      // A bond shared by several heroes goes to the first of them: if heroes 11 and 12 both list
      // bond 7, its one row is placed for 11.
      if (!bond || unitKey.count(bond->id)) continue;
      unitKey.insert(bond->id);
      (RelationRules::IsActive(*bond) ? hasRelactionDic : noneRelactionDic)[id].push_back(bond);
    }
  }
  // Rows are made only now because each is given rids, which is complete only once the whole
  // line-up has been walked.
  for (auto* dic : {&hasRelactionDic, &noneRelactionDic})
    for (auto& [hero, bonds] : *dic)
      for (const auto& bond : bonds) Place(hero, bond);
  Relayout(grid.get(), grid->parent());
  StartRoutine(RelayoutLater(Ref<LuckyChanceView>(this)));
}

// The window settles its size on its first frame; the list starts again at the top of the settled window.
Routine LuckyChanceView::RelayoutLater(Ref<LuckyChanceView> self) {
  co_await NextFrame();
  // The pop-up can be closed during the awaited frame, hence the test of self before the grid is
  // touched.
  if (self && self->grid) Relayout(self->grid.get(), self->grid->parent());
}
