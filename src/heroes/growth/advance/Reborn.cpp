/*
 * Init asks for a preview of the reset and writes the price; the preview reply, GetRebornRetrun,
 * fills the five grids through AddItem. A tap sends the reset itself, and its reply empties the
 * same grids. playConfig, set by Init, decides which hero the tap resets.
 */
#include "heroes/growth/advance/Reborn.h"

#include "api/ReqRole.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "heroes/growth/advance/TabParts.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

namespace {

constexpr const char* kResetPriceRow = "SAMSARA";

}  // namespace

void Reborn::Bind() {
  if (bound_) return;
  bound_ = true;
  // The handler receives the press state, so the help panel follows the button: shown on press,
  // hidden on release.
  if (auto* b = TabParts::Find<Button>(node(), "helpBtn")) b->onPress.Add({this, &Reborn::ShowHelpPanel});
  if (auto* b = TabParts::Find<Button>(node(), "rebornBtn")) b->OnClick({this, &Reborn::OnClickReborn});
  // propGo is the pattern that AddItem copies. It stays hidden, which is why each copy is switched
  // on there.
  if (Node* cell = node().FindDeep("propGo")) cell->SetActive(false);
}

void Reborn::Init(const Ptr<RoleConfig>& pr, bool, bool) {
  Bind();
  playConfig = pr;
  if (pr) ReqRole().PreviewSamsara({this, &Reborn::GetRebornRetrun}, pr->id);
  auto* price = TabParts::Find<Label>(node(), "rebronCost");
  if (!price) return;
  // Written first, so the placeholder remains when the price table has no such row.
  price->SetText(kUnknownPrice);
  if (const auto row = XmlSysConfig::ShowFuncMall(kResetPriceRow)) price->SetText(std::to_string(row->price));
}

void Reborn::AddItem(const std::vector<Ptr<Award>>& list, const char* gridName) {
  Node* grid = node().FindDeep(gridName);
  Node* cell = node().FindDeep("propGo");
  if (!grid) return;
  // Old cells go first, so a second preview replaces the awards instead of adding to them.
  GameTool::DeleteGridChild(grid);
  if (!cell) {
    Log::w("reset tab: no item cell to copy");
    return;
  }
  for (const auto& award : list) {
    if (!award) continue;
    Ref<Node> copy = Node::Instantiate(*cell, grid);
    copy->name = "award" + std::to_string(grid->childCount());
    if (auto* item = copy->GetComponent<PropItem>()) item->Init(*award);
    copy->SetActive(true);
  }
  // Runs once after the loop, when all the new cells are in the grid.
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void Reborn::GetRebornRetrun(Ptr<ResetReturn> rr) {
  if (!rr) return;
  AddItem(rr->expReturn, "levelGrid");
  AddItem(rr->equipReturn, "equipGrid");
  AddItem(rr->rebirthReturn, "rebirthGrid");
  AddItem(rr->shapeShiftingReturn, "shiftGrid");
  AddItem(rr->skillReturn, "skillGrid");
}

void Reborn::OnClickReborn() {
  if (!playConfig) return;
  ReqRole().Samsara({this, &Reborn::ReBorn}, playConfig->id);
}

void Reborn::ReBorn(Ptr<ResetReturn> rr) {
  // An empty reply leaves the preview standing.
  if (!rr) return;
  for (const char* grid : kGrids) GameTool::DeleteGridChild(node().FindDeep(grid));
}

void Reborn::ShowHelpPanel(bool pressed) {
  if (Node* help = node().FindDeep("helpPanel")) help->SetActive(pressed);
}
