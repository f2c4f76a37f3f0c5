// The furniture info pop-up: one item's icon, name, description, a level and its beauty at that level, the suits
// that hold the item with their pieces (present ones bright), the ways to get it (compounding, the lottery, the
// mall, the arena shop) as its furniture row names them, and, when asked for, the way on to its upgrade. Opened in
// a new window over the screen that asks.
//
//   auto c = MakePtr<SingleFurnitureInfoController>(); c->itemBase = item; c->dollhouseList = placed;
//   UIManager::NextMoudleForNewWin(c);
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class DollHouseItem;
class ItemBase;
class SingleFurnitureInfoView;

class SingleFurnitureInfoController : public EasyBaseController<SingleFurnitureInfoView> {
 public:
  SingleFurnitureInfoController()
      : EasyBaseController("SingleFurnitureInfoController",
                           {.path = "DollHouse/SingleFurnitureInfo/Prefab_SingleFurnitureInfo"}, MoudleType::window) {}
  Ptr<ItemBase> itemBase;
  int32_t level = 0;
  std::vector<Ptr<DollHouseItem>> dollhouseList;
  bool isShowUpgrade = true;

  void DoShow(BaseController* subMoudle, const std::any& obj) override;
  // Opens the pop-up in a new window.
  static void Open(Ptr<ItemBase> item, int32_t level, std::vector<Ptr<DollHouseItem>> pieces, bool showUpgrade);
};

class SingleFurnitureInfoView : public EasyBaseView<SingleFurnitureInfoController> {
 public:
  static constexpr const char* kArenaLevelText = "竞技场11级开启!!!";
  static constexpr int32_t kArenaLevel = 11;
  static constexpr int32_t kFurnitureCompound = 8;
  static constexpr int32_t kMallHouseGoods = 6;
  static constexpr std::array<const char*, 4> kSourceKeys = {"COMBINE", "MAGICSHOP", "SHOP", "ARENA"};

  int32_t itemId = 0;

  void InitView() override;
  // The suit rows again, from the controller's list.
  void InitSuitData();
  void OnClickGoCompoundButton();
  void OnClickGoContractButton();
  void OnClickGoMallButton();
  void OnClickGoPVPShopButton();
  void OnClickGoUpgradeButton();

 private:
  void InitLeftData();
  void InitSourceButtons();
  // Before a jump: the pet line-up's 3D stage goes, when that screen holds one.
  void ReleasePetStage();

  Outlet<Label> label_level{*this, "label_level"}, label_name{*this, "label_name"};
  Outlet<Label> label_desc{*this, "label_desc"}, label_face{*this, "label_face"};
  Outlet<Node> fItem{*this, "fItem"}, grid{*this, "grid"}, item{*this, "suitRow"}, noSuit{*this, "noSuit"};
  Outlet<Button> button_upgrade{*this, "button_upgrade"}, closeButton{*this, "closeButton"};
  Outlet<Button> obj_mask{*this, "infoWindow/shade"};
  Outlet<Button> goCompound{*this, "goCompound"}, goContract{*this, "goContract"}, goMall{*this, "goMall"};
  Outlet<Button> goPvpShop{*this, "goPvpShop"};
  Outlet<Node> pos1{*this, "pos1"}, pos2_0{*this, "pos2_0"}, pos2_1{*this, "pos2_1"};
  Outlet<Node> pos3_0{*this, "pos3_0"}, pos3_1{*this, "pos3_1"}, pos3_2{*this, "pos3_2"};
};
