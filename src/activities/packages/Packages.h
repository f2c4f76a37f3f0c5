// The limited-time packages: the package screen with a tab a kind and a row a package (its awards, price,
// count-down and bought state), the tips screen that presents one offered package, and the rows of the activity
// center's direct-purchase panel. Buying ends with the bridge's order; the pay-success refresh reloads the lists.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class Award;
class CountDownTimes;
class GameITN;
class GiftConfigType;
class MallRmbConfig;
class LimitTimePackageView;
class LimitTimeActivityTipsView;

namespace PackageRules {
// The tab of a kind (8 shows under 7); empty for a kind without one.
std::string TabName(int32_t kind);
int32_t TabKind(int32_t kind);
// The row name of a package: by its kind, the hero's exclusive package, or a pushed gift's own name.
std::string RowName(const MallRmbConfig& m);
int32_t BuyType(int32_t kind);
// The order's extra text of a limited package: buy type, kind and package id.
std::string LimitExtra(const MallRmbConfig& m);
// The tips parameter of an award; `itemIdForItems` shows items by their item id rather than their icon.
std::string TipsParameter(const Award& a, bool itemIdForItems);
// Sorted by `sort`; then, counter by counter, the first package whose limit the counter reached goes last.
std::vector<Ptr<MallRmbConfig>> SoldOutLast(std::vector<Ptr<MallRmbConfig>> list,
                                            const std::vector<Ptr<GameITN>>& itns);
// The count-down of a package row: kind 8 by the package id, others the first of the same kind.
Ptr<CountDownTimes> CountDownOf(const MallRmbConfig& m, const std::vector<Ptr<CountDownTimes>>& list);
// The tips screen's time left: "HH:mm:ss", with the days and a point in front from one day up.
std::string TipsTimeLeft(int64_t seconds);
// Fills award slots: slot i shows award i (pets by the pet package icon); with tips when `tips`.
void FillSlots(Node& slots, const std::vector<Ptr<Award>>& awards, bool tips, bool itemIdForItems);
}  // namespace PackageRules

class LimitTimePackageController : public EasyBaseController<LimitTimePackageView> {
 public:
  LimitTimePackageController()
      : EasyBaseController("LimitTimePackageController", {.path = "Activities/Prefab_LimitTimePackage"}) {}
  int tabType = -1;
};

class LimitTimePackageView : public EasyBaseView<LimitTimePackageController> {
 public:
  static inline Ref<LimitTimePackageView> instance;
  static constexpr int kTabGroup = 2040;
  static constexpr int kDragRows = 4;

  int btnType = -1;
  std::map<int32_t, Ref<Node>> tabBtnInfoDic;
  std::vector<int32_t> tabOrder;
  std::vector<Ptr<MallRmbConfig>> mallRmbConfigs;
  std::vector<Ptr<GameITN>> gameITNs;

  void InitView() override;
  void paySuccessBack();
  void refreshLimitTimePackageView(Ptr<CountDownTimes> countDownTime);
  void SelectTab(int kind);

 private:
  void Query();
  void OnCountDowns(std::vector<Ptr<CountDownTimes>> list);
  void BuildTabs();
  void OnPackages(std::vector<Ptr<MallRmbConfig>> list, std::vector<Ptr<GameITN>> itns);
  Outlet<Button> closeButton{*this, "close"};
  Outlet<Node> tabBtn{*this, "tabBtn"}, grid{*this, "grid"}, packageItem{*this, "packageItem"},
      packageGrid{*this, "packageGrid"};
};

class LimitPackageItem : public TemplateComponent {
 public:
  Ptr<MallRmbConfig> mallRmbConfig;
  Ptr<GameITN> gameITN;
  Ptr<CountDownTimes> countDownTime;

  void init(Ptr<MallRmbConfig> config, const std::vector<Ptr<GameITN>>& gameITNs);
  void onClickBuyPackage();

 private:
  Routine CountDown(int64_t endMs);
  Node* Part(const char* name) const;
};

class LimitTimeActivityTipsController : public EasyBaseController<LimitTimeActivityTipsView> {
 public:
  enum class PackageType { LIMIT_TIME = 0, ROLE_UPGRADE = 1, GAME_PUSH = 2 };
  LimitTimeActivityTipsController()
      : EasyBaseController("LimitTimeActivityTipsController",
                           {.path = "Activities/Prefab_LimitTimeActivityTips", .noStaticTop = true}) {
    type = MoudleType::window;
  }
  PackageType packageType = PackageType::ROLE_UPGRADE;
  Ptr<MallRmbConfig> mallRmbConfig;
};

class LimitTimeActivityTipsView : public EasyBaseView<LimitTimeActivityTipsController> {
 public:
  static constexpr const char* kRoleUpgradeText =
      "恭喜获得全新角色，芮雅赠送你超值升级礼包！只会出现1次，关闭后可以在限时礼包中查看";
  static constexpr int kExclusiveTab = 7;
  LimitTimeActivityTipsController::PackageType packageType{};
  Ptr<MallRmbConfig> mallRmbConfig;

  void InitView() override;
  void Fill(Ptr<MallRmbConfig> m);
  void OnClickGo();

 private:
  Routine CountDown();
  Outlet<Button> closeButton{*this, "close"}, goButton{*this, "goButton"};
  Outlet<Node> pushPackage{*this, "pushPackage"}, limitPackage{*this, "limitPackage"},
      packageItems{*this, "packageItems"};
  Outlet<Label> packageName{*this, "packageName"}, priceLabel{*this, "priceLabel"}, descLabel{*this, "descLabel"},
      timeLabel{*this, "timeLabel"};
};

class DirectChargePackageItem : public TemplateComponent {
 public:
  static constexpr int kLongName = 16;
  Ptr<MallRmbConfig> mallRmbConfig;
  Ptr<GameITN> boughtgameITN;

  void initPackageInfos(Ptr<GiftConfigType> giftConfigType);
  void initDirectChargePackage(Ptr<MallRmbConfig> config);
  void onClickBuy(const std::string& para);
  // How far a long group name moves left.
  static float NameShift(int length);

 private:
  Node* Part(const char* name) const;
};
