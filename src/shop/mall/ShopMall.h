// The mall: goods for diamonds, gold and friendship points in six tabs by goods type, the special offers among them
// refreshed for diamonds, rows with their limits, labels and count-downs, sold through the shared buy-quantity
// pop-up; three tabs add their rows a page at a time as the list is scrolled to its end. Goods without a purchase
// limit can be asked of a friend to pay for.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Mall;
class PlayerFriendInfo;
class ShopMallView;

class ShopMallController : public EasyBaseController<ShopMallView> {
 public:
  ShopMallController() : EasyBaseController("ShopMallController", {.staticTopType = StaticTopType::NEW}) {}
  int32_t type = 1;
};

// One row of goods.
class ShopItem : public TemplateComponent {
 public:
  Ptr<Mall> mMall;
  int32_t type = 0;
  Ref<ShopMallView> shopMallView;

  void Init(Ptr<Mall> mall);
  void CallBackByGoods(int32_t count);
  void OnClick();

 private:
  void CountDown(int64_t seconds);
};

// Asking a friend to pay: the friend list and, for each friend, the button that sends the request by mail.
class PayForAnother : public TemplateComponent {
 public:
  static constexpr int kMaxFriends = 50;
  int32_t mallId = 0, num = 0;
  std::vector<Ptr<PlayerFriendInfo>> mMyFriendList;
  bool isUpdateData = false;

  void Init(int32_t mallId, int32_t count);
  void CloseWindow();

 private:
  void OnFriends(std::vector<Ptr<PlayerFriendInfo>> list);
  void Ask(int64_t friendId);
};

class ShopMallView : public EasyBaseView<ShopMallController> {
 public:
  ShopMallView() { effect = AppearEffect{AppearType::FADE}; }
  int32_t cutItemType = 1, type = 1;
  std::vector<Ptr<Mall>> shopMallList, discount;
  std::map<int32_t, std::vector<Ptr<Mall>>> groupItemDic;
  bool isDoResetNextFrame = false;
  size_t cursor = 0;  // the entries of the paged tab considered so far

  void InitView() override;
  void ReqGoods();
  void RefreshShopMall();
  void UpdateProp(int32_t itemtype);
  void OpenPayForAnother(const Mall& mall);

 protected:
  void OnDestroy() override;

 private:
  void OnGoods(std::vector<Ptr<Mall>> list);
  void PaintTabs();
  void OnTab(int32_t t);
  void PlaceRefresh();
  void AddRow(const Ptr<Mall>& m);
  void OnDragFinished();
  void SwitchTop(int32_t t);
  static Routine ResetNextFrame(Ref<ShopMallView> self);

  std::vector<Ref<Button>> tabs_;
  bool resetScroll_ = false;
  Outlet<Node> scrollView{*this, "scrollView"}, grid{*this, "grid"}, shopItem{*this, "shopItem"};
  Outlet<Button> refresh{*this, "refresh"};
  Outlet<Node> tabRow{*this, "tabRow"}, payPanel{*this, "payPanel"};
};
