/*
 * Fills the furniture pop-up from its controller and sends the player on to the screens where the
 * item can be obtained or upgraded. The controller carries the item, level and placed pieces.
 * `InitView` wires the buttons and then fills the texts, the suit rows and the source buttons, in
 * that order. Each later show rebuilds just the suit rows. The jumps first clear the pet line-up's
 * 3D stage, then hand over to the target screen.
 */
#include "dollhouse/info/SingleFurnitureInfo.h"

#include "battle/screens/lineup/PetPreFight.h"
#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "dollhouse/upgrade/UpgradeFurniture.h"
#include "dollhouse/widgets/FurnitureFaceItem.h"
#include "dollhouse/widgets/FurnitureItem.h"
#include "engine/widgets/Layout.h"
#include "items/rules/ItemLinks.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "pvp/arena/Arena.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

void SingleFurnitureInfoController::Open(Ptr<ItemBase> item, int32_t level, std::vector<Ptr<DollHouseItem>> pieces,
                                         bool showUpgrade) {
  // The fields are filled before the window is requested, because the view reads them from the
  // controller as it sets itself up.
  auto c = MakePtr<SingleFurnitureInfoController>();
  c->itemBase = std::move(item);
  c->level = level;
  c->dollhouseList = std::move(pieces);
  c->isShowUpgrade = showUpgrade;
  UIManager::NextMoudleForNewWin(c);
}

void SingleFurnitureInfoController::DoShow(BaseController* subMoudle, const std::any& obj) {
  EasyBaseController::DoShow(subMoudle, obj);
  // The view can still be null here, in which case there is nothing to refresh. Otherwise the rows
  // are rebuilt from the controller's current list.
  if (SingleFurnitureInfoView* v = view.get()) v->InitSuitData();
}

void SingleFurnitureInfoView::InitView() {
  closeButton->OnClick(BackHandler());
  obj_mask->OnClick(BackHandler());
  button_upgrade->OnClick({this, &SingleFurnitureInfoView::OnClickGoUpgradeButton});
  goCompound->OnClick({this, &SingleFurnitureInfoView::OnClickGoCompoundButton});
  goContract->OnClick({this, &SingleFurnitureInfoView::OnClickGoContractButton});
  goMall->OnClick({this, &SingleFurnitureInfoView::OnClickGoMallButton});
  goPvpShop->OnClick({this, &SingleFurnitureInfoView::OnClickGoPVPShopButton});
  // This node is the template for the suit rows: it stays hidden, and `InitSuitData` switches on
  // its copies.
  item->SetActive(false);
  SingleFurnitureInfoController* c = GetController();
  button_upgrade->node().SetActive(c && c->isShowUpgrade);
  // Must come before `InitSuitData`, which searches the suits for the `itemId` set here; the other
  // way round it would search for 0.
  InitLeftData();
  InitSuitData();
  InitSourceButtons();
}

void SingleFurnitureInfoView::InitLeftData() {
  SingleFurnitureInfoController* c = GetController();
  if (!c || !c->itemBase) return;
  itemId = c->itemBase->id;
  label_level->SetText(std::to_string(c->level));
  label_name->SetText(c->itemBase->name);
  label_desc->SetText(c->itemBase->info);
  if (FurnitureItem* f = fItem->GetComponent<FurnitureItem>()) f->SetFrameBG(c->itemBase);
  label_face->SetText(std::to_string(GameTool::GetFurnitureFace(itemId, c->level)));
}

void SingleFurnitureInfoView::InitSuitData() {
  SingleFurnitureInfoController* c = GetController();
  // Old rows go first, since both `InitView` and `DoShow` come through here and would otherwise
  // pile up duplicates.
  GameTool::DeleteGridChild(grid.get());
  int rows = 0;
  for (const auto& [suitId, ids] : XmlSysConfig::suitConfiIdList()) {
    if (std::find(ids.begin(), ids.end(), itemId) == ids.end()) continue;
    // Stays null when no suit row has this id, and the last match wins if several do. The row is
    // built in either case.
    Ptr<SuitConf> conf;
    for (const Ptr<SuitConf>& s : XmlSysConfig::suitConfig())
      if (s && s->id == suitId) conf = s;
    Ref<Node> row = Node::Instantiate(*item, grid.get());
    row->SetActive(true);
    if (FurnitureFaceItem* f = row->GetComponent<FurnitureFaceItem>()) {
      if (c) f->dollhouseList = c->dollhouseList;
      f->idList = ids;
      f->Init(conf);
    }
    ++rows;
  }
  noSuit->SetActive(rows == 0);
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
}

void SingleFurnitureInfoView::InitSourceButtons() {
  SingleFurnitureInfoController* c = GetController();
  if (!c || !c->itemBase) return;
  const Ptr<HouseItem> row = Global::GetHouseItem(c->itemBase->id);
  if (!row) return;
  // Must keep the order of `kSourceKeys`, because the index of a matching key picks the button:
  // "COMBINE" is index 0 and gives `goCompound`, "ARENA" is index 3 and gives `goPvpShop`.
  Button* buttons[] = {goCompound.get(), goContract.get(), goMall.get(), goPvpShop.get()};
  std::vector<Button*> shown;
  // The order of the three module fields decides the order on screen. Empty fields and unknown
  // keys add no button.
  for (const std::string* key : {&row->fromModule1, &row->fromModule2, &row->fromModule3}) {
    if (key->empty()) continue;
    for (size_t i = 0; i < kSourceKeys.size(); ++i)
      if (*key == kSourceKeys[i]) shown.push_back(buttons[i]);
  }
  for (Button* b : buttons) b->node().SetActive(false);
  // The number of buttons picks the set of places. An item with "COMBINE" and "SHOP" shows two, so
  // compounding goes to `pos2_0` and the mall to `pos2_1`. With none, the three-place set is
  // chosen but the loop below does nothing.
  const std::vector<Node*> places = shown.size() == 1   ? std::vector<Node*>{pos1.get()}
                                    : shown.size() == 2 ? std::vector<Node*>{pos2_0.get(), pos2_1.get()}
                                                        : std::vector<Node*>{pos3_0.get(), pos3_1.get(), pos3_2.get()};
  for (size_t i = 0; i < shown.size() && i < places.size(); ++i) {
    shown[i]->node().SetLocalPosition(places[i]->localPosition());
    shown[i]->node().SetActive(true);
  }
}

void SingleFurnitureInfoView::ReleasePetStage() {
  if (PetPreFightView* pet = PetPreFightView::Instance(); pet && pet->goFight3D) {
    Destroy(pet->goFight3D);
    // Clearing the reference makes a further call do nothing.
    pet->goFight3D = {};
  }
}

void SingleFurnitureInfoView::OnClickGoCompoundButton() {
  ReleasePetStage();
  Goto().Go(GotoHelper::kCompound, ItemLinks::CompoundOpen{kFurnitureCompound, itemId, false});
}

void SingleFurnitureInfoView::OnClickGoUpgradeButton() {
  ReleasePetStage();
  auto c = MakePtr<UpgradeFurnitureController>();
  c->itemId = itemId;
  c->isNormal = false;
  Goto().Go(GotoHelper::kHouseItem, c);
}

void SingleFurnitureInfoView::OnClickGoContractButton() {
  ReleasePetStage();
  Goto().OnClickTenLucky();
}

void SingleFurnitureInfoView::OnClickGoPVPShopButton() {
  Ptr<UserData> user = UserInstance::UserData();
  // The level test comes before the stage is released, so a refused jump leaves the pet screen as
  // it was. Level 10 gets the message; level 11 goes on.
  if (!user || user->level < kArenaLevel) {
    MsgToastController::Show(kArenaLevelText);
    return;
  }
  ReleasePetStage();
  auto c = MakePtr<ArenaController>();
  c->goToShop = true;
  UIManager::NextMoudle(c);
}

void SingleFurnitureInfoView::OnClickGoMallButton() {
  ReleasePetStage();
  Goto().OnClickShop(kMallHouseGoods);
}
