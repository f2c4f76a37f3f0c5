// The house purchase: the next, larger house with its name, description, price in diamonds and how many dolls and
// pieces it holds, bought for diamonds after a warning that the rooms are emptied; or, after a house card was used,
// the house just obtained, with the way into it.
#pragma once
#include <cstdint>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class DollHouse;
class HouseAddressConfig;
class BuyDollHouseView;

class BuyDollHouseController : public EasyBaseController<BuyDollHouseView> {
 public:
  BuyDollHouseController() : EasyBaseController("BuyDollHouseController", {.path = "DollHouse/Prefab_BuyDollHouse"}) {}
  bool isUseCards = false;  // the house came with a card: show it and lead into it
  // Coming back down the stack rebuilds nothing.
  void DoinitBack(const BaseModel&) override {}
};

class BuyDollHouseView : public EasyBaseView<BuyDollHouseController> {
 public:
  static constexpr const char* kPictureFolder = "UI/DollHouse/";
  static constexpr const char* kMiddlePicture = "dollhouse middle_bg";
  static constexpr const char* kBigPicture = "dollhouse big_bg";
  static constexpr const char* kEnter = "去娃娃屋";
  static constexpr const char* kUpgrade = "升级";
  static constexpr const char* kNoDiamond = "是否确定购买钻石升级娃娃屋 ?";
  static constexpr const char* kNoDiamondFallback = "钻石不足";
  static constexpr const char* kConfirmTitle = "娃娃屋升级";
  static constexpr const char* kConfirm = "升级娃娃屋会清空房间里的家私，需要重新摆放?";
  static constexpr const char* kFailed = "娃娃屋升级失败!!!";
  static constexpr int kChargePanel = 0;

  int32_t addressId = 0;
  Ptr<HouseAddressConfig> houseConfi;

  void InitView() override;
  void InitAddressInfo();
  void OnClickUpgradeButton();
  void CallBackBuy(std::vector<Ptr<DollHouse>> dollHouseList);

 private:
  void Buy();

  Outlet<Label> label_title{*this, "label_title"}, label_desc{*this, "label_desc"}, label_price{*this, "label_price"};
  Outlet<Label> label_role{*this, "label_role"}, label_item{*this, "label_item"}, label_button{*this, "label_button"};
  Outlet<Picture> sprite_bgName{*this, "sprite_bgName"};
  Outlet<Node> obj_getNewHouse{*this, "obj_getNewHouse"};
  Outlet<Button> upgradeButton{*this, "upgradeButton"}, closeButton{*this, "close"};
};
