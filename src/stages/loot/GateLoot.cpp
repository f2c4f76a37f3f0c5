/*
 * Builds one row for each gate that drops an item, from the list the opener handed over or, when
 * that is empty, from a server query by item id. Both ways meet in GetGate, which clones a hidden
 * template row and gives each clone its gate. The row keeps that gate, and a later tap reads it to
 * call the squad chooser.
 */
#include "stages/loot/GateLoot.h"

#include "api/ReqCareer.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "model/StageRecords.h"
#include "stages/rules/StageLinks.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"

void GateLootView::InitView() {
  // The template stays hidden; GetGate shows each clone once it has been filled.
  gateItem->SetActive(false);
  closeButton->OnClick(BackHandler());
  const GateLootController* c = GetController();
  if (!c) return;
  // An empty list counts as not asked yet, so an opener whose own query found nothing causes a
  // second one here.
  if (!c->gateList.empty()) {
    GetGate(c->gateList);
    return;
  }
  Ref<GateLootView> self(this);
  ReqCareer().QueryGateLoot(Callback<std::vector<Ptr<GateSimple>>>(this,
                                                                   [self](std::vector<Ptr<GateSimple>> list) {
                                                                     if (self) self->GetGate(list);
                                                                   }),
                            c->propId);
}

void GateLootView::GetGate(const std::vector<Ptr<GateSimple>>& list) {
  if (list.empty()) {
    MessageController::Get().Show("没有找到对应副本，重新选择道具~~(+v+)!");
    return;
  }
  for (const auto& gate : list) {
    if (!gate) continue;
    // Rows are only added, never cleared, so a second call would append to the first list.
    Ref<Node> row = Node::Instantiate(*gateItem, gateGrid.get());
    row->name = (gate->mode == 1 ? "elite" : "normal") + std::to_string(gate->gateId);
    if (GateLootItem* item = row->GetComponent<GateLootItem>()) item->SetGateSimple(gate);
    row->SetActive(true);
  }
  if (LayoutGroup* g = gateGrid->GetComponent<LayoutGroup>()) g->Reposition();
}

void GateLootItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &GateLootItem::OnClick});
}

void GateLootItem::SetGateSimple(Ptr<GateSimple> gate) {
  gateSimple_ = std::move(gate);
  if (!gateSimple_) return;
  const GateSimple& g = *gateSimple_;
  if (Node* info = node().FindDeep("labGateInfo"))
    if (Label* l = info->GetComponent<Label>())
      l->SetText(std::string(g.mode == 1 ? "精英" : "普通") + std::to_string(g.gateId));
  // The prefab decides how many stars there are: the loop ends at the first missing "starN" node.
  // With 2 stars, star1 and star2 are shown and star3 is hidden.
  for (int k = 1; Node* star = node().FindDeep("star" + std::to_string(k)); ++k) star->SetActive(k <= g.star);
  if (Node* power = node().FindDeep("labPower"))
    if (Label* l = power->GetComponent<Label>()) l->SetText("消耗" + std::to_string(g.power) + "体力");
  if (Node* cover = node().FindDeep("disable")) cover->SetActive(!g.isOpen);
}

void GateLootItem::OnClick() {
  if (!gateSimple_ || !gateSimple_->isOpen) return;
  // The chooser takes the flag the other way round: true means normal mode, so an elite gate (mode
  // 1) passes false.
  const bool common = gateSimple_->mode != 1;
  // Without a squad chooser the toast tells the player; a chooser that cannot open says so itself.
  if (!StageBattle::slots.chooseRoles) {
    MsgToastController::Show("敬请期待");
    return;
  }
  StageBattle::slots.chooseRoles(kPropExecuteType, gateSimple_->gateId, common);
}
