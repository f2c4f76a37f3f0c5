// The recharge and VIP screen: the recharge list (diamond packs, the month card with its own list, time cards and
// the donation entry with its list), each bought with real money through an order; and one page per VIP level with
// its privileges and its once-only gift, paged with a slide. Above both the VIP progress and the first-recharge
// button; one button switches the panels.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Award;
class ChargeAndVIPView;
class Mall;
class ScrollView;
class Vip;
class VipConst;

class ChargeAndVIPController : public EasyBaseController<ChargeAndVIPView> {
 public:
  enum class PanelType { CHARGE = 0, VIP = 1 };
  static constexpr const char* kTemplate = "ChargeAndVIP/Prefab_ChargeAndVIP";
  ChargeAndVIPController() : EasyBaseController("ChargeAndVIPController", {.path = kTemplate, .appleIOSLimit = true}) {}
  PanelType gotoPanel = PanelType::VIP;
};

// One recharge row (also a row of the month-card and donation lists).
class ChargeItem : public TemplateComponent {
 public:
  Ptr<Mall> mMall;
  Ptr<Vip> vip;
  int32_t monthHaveDay = 0;
  Ref<ChargeAndVIPView> owner;

  bool Init(Ptr<Mall> mall, Ptr<Vip> vip);
  void InitListRow(Ptr<Mall> mall, bool donation);
  void OnClickBuyBtn();
  void Awake() override;
};

// One VIP page.
class VipItem : public TemplateComponent {
 public:
  Ptr<VipConst> vipInfo;

  void Init(Ptr<VipConst> info, bool isGet);
  void Awake() override;

 private:
  void OnBought(std::vector<Ptr<Award>> awards, Ptr<Vip> vip);
};

class ChargeAndVIPView : public EasyBaseView<ChargeAndVIPController> {
 public:
  using PanelType = ChargeAndVIPController::PanelType;
  static constexpr float kSlide = 750, kSlideSeconds = 0.5f;
  static inline Ref<ChargeAndVIPView> Instance;

  PanelType curPanl = PanelType::VIP;
  Ptr<Vip> myVip;
  std::vector<Ptr<VipConst>> allVipInfo;
  std::vector<Ptr<Mall>> mMallInfo;
  int32_t myVipLevel = 0;
  int32_t curIndex = 1;
  bool isMoving = false;
  Ref<Node> oldVipItem;
  std::vector<Ptr<Mall>> monthCardMalls, donateMalls;
  bool isGetMonthData = false, isGetDonateData = false;

  void InitView() override;
  void InitData() override;
  void DoRefresh();
  void UpdateDesLabel();
  void OpenBuyPanel();
  void CloseBuyPanel();
  void OpenDonatePanel();
  void CloseDonatePanel();
  void ClickBack() override;
  // The session's VIP record changed (a gift was bought): the pages read it from now on.
  void SetVip(Ptr<Vip> vip) { myVip = std::move(vip); }

 private:
  void OnMallList(std::vector<Ptr<Mall>> malls, Ptr<Vip> vip);
  void ShowFirstChargeButton();
  void SwitchPanel();
  void BuildChargeList();
  void ShowVipPage(int32_t n);
  void Slide(int32_t n, bool fromLeft);
  void OnNext();
  void OnPrev();
  void BuildList(Node& grid, Node& row, const std::vector<Ptr<Mall>>& malls, bool donation);
  Ref<Node> MakePage(int32_t n);
  static Routine RepositionLater(Ref<Node> grid, Ref<Node> scroll);
  void Wire(bool on);

  Outlet<Button> btnFirstCharge{*this, "btnFirstCharge"}, btnCharge{*this, "btnCharge"};
  Outlet<Sprite> btnChargeText{*this, "btnChargeText"}, curVIPLevel{*this, "curVIPLevel"},
      nextVIPLevel{*this, "nextVIPLevel"};
  Outlet<Node> vipExpBar{*this, "vipExpBar"};
  Outlet<Label> vipExpLabel{*this, "vipExpLabel"}, desLabel{*this, "desLabel"};
  Outlet<Node> VIPPanel{*this, "VIPPanel"}, ChargePanel{*this, "ChargePanel"};
  Outlet<Node> ChargeGrid{*this, "ChargeGrid"}, ChargeScrollView{*this, "ChargeScrollView"},
      chargeItem{*this, "chargeItem"};
  Outlet<Node> scrollView{*this, "scrollView"}, vipItem{*this, "vipItem"};
  Outlet<Button> btnNext{*this, "btnNext"}, btnPrev{*this, "btnPrev"};
  Outlet<Node> monthCardBuyPanel{*this, "monthCardBuyPanel"}, monthCardItem{*this, "monthCardItem"},
      monthCardGrid{*this, "monthCardGrid"};
  Outlet<Node> donateBuyPanel{*this, "donateBuyPanel"}, donateItem{*this, "donateItem"},
      donateGrid{*this, "donateGrid"};
  Outlet<Button> monthClose{*this, "monthClose"}, donateClose{*this, "donateClose"};
};
