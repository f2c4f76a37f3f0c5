// The buy-quantity pop-up: one goods entry with its icon, owned count, description and total price, a count
// stepper, and the purchase that fits the goods (mall, season pass, a caller's own). The compounding screen uses it
// to choose how many pieces to compound. The shared controller opens a fresh view each time; a result action set on
// it serves that one opening.
//
//   auto& c = GoodsAttributeController::Get();
//   c.callBackWhitParam = [](int bought) { ... };
//   c.Show(mall, 0, {}, true);
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/widgets/PropItem.h"
#include "ui/EasySmall.h"

class Award;
class Mall;

namespace GoodsAttributeRules {
inline constexpr int32_t kFromCompound = 2;
inline constexpr int32_t kCostDiamond = 2, kCostGold = 3, kCostLeague = 14, kCostLeaguePerson = 15, kCostPetal = 19;
inline constexpr int32_t kPermitBuy = 19, kPermitBuy2 = 20;
inline constexpr int32_t kPack = 4, kFurniture = 6;
// The count after a step of +1, +10 or -1; from compounding it never passes `limitNum`.
int32_t Step(int32_t buyNum, int32_t step, int32_t sourcesType, int32_t limitNum);
// Whether the purchase of `buyNum` units passes the entry's purchase limit.
bool OverLimit(const Mall& mall, int32_t buyNum);
}  // namespace GoodsAttributeRules

class GoodsAttributeView : public EasySmallView {
 public:
  static inline Ref<GoodsAttributeView> Instance;

  GoodsAttributeView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  Ptr<Mall> mMall;
  int32_t buyNum = 1;
  int32_t sourcesType = 0;
  std::function<void()> callBack;
  std::function<void(int32_t)> callBackWhitParam;
  bool isShowPlus = true;
  bool isTopFlag = false;
  bool isRequesting = false;  // a purchase is in flight: further presses wait for it

  void init(Ptr<Mall> mall, int32_t type, std::function<void()> back, bool isShowPlusTen);
  void OnClickPlusOne() { StepBy(1); }
  void OnClickPlusTen() { StepBy(10); }
  void OnClickMinusOne() { StepBy(-1); }
  void OnClickBuy();
  void hideView();
  void showView();
  void Close();
  // Moves the dialog onto `window`'s middle and grows it to cover that window's body, its close button at the new
  // corner.
  void StandOver(const Node& window);

 private:
  void InitView() override;
  void StepBy(int32_t step);
  void ShowCount();
  void CallBackBuyGoods(std::vector<Ptr<Award>> list);
  static Routine FinishLater(Ref<GoodsAttributeView> self);
  bool subscribed_ = false;

  Outlet<Label> lbName{*this, "lbName"}, lbNum{*this, "lbNum"}, lbDes{*this, "lbDes"}, lbBuyCount{*this, "lbBuyCount"},
      lbCost{*this, "lbCost"};
  Outlet<Sprite> cost{*this, "cost"};
  Outlet<Button> BtnBuy{*this, "BtnBuy"}, btnClose{*this, "btnClose"};
  Outlet<Node> buyCountBlock{*this, "buyCountBlock"}, giftRow{*this, "giftRow"};
  Outlet<Button> plusTenGo{*this, "plusTenGo"}, plusOne{*this, "plusOne"}, MinusOne{*this, "MinusOne"};
  Outlet<PropItem> propItem{*this, "propItem"};
};

class GoodsAttributeController : public EasySmallController<GoodsAttributeView> {
 public:
  static constexpr const char* kTemplate = "Items/Prefab_GoodsAttribute";
  static GoodsAttributeController& Get();

  std::function<void(int32_t)> callBackWhitParam;
  bool isTopFlag = false;
  // A pop-up window that the next opening stands over: the dialog takes its place and covers it, so that the two
  // read as one dialog over a dimmed one. Serves that one opening.
  Ref<Node> standOver;

  Ref<GoodsAttributeView> CreateView() override { return BuildView(kTemplate); }
  void Show(Ptr<Mall> mall) { Show(std::move(mall), 0, {}, true); }
  void Show(Ptr<Mall> mall, int32_t type) { Show(std::move(mall), type, {}, true); }
  void Show(Ptr<Mall> mall, int32_t type, std::function<void()> back, bool isShowPlusTen);
};
