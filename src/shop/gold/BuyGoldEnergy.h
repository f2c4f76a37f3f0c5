// The gold and energy purchase: a small pop-up that sells gold (a shake of the money tree, free at first, with a
// chance of a critical multiple that flies out as a big number) and energy for diamonds, a number of times a day
// that the VIP level sets; past the day's limit its button leads to the VIP screen. One controller serves the game.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class DailyInfo;
class Mall;
class VipConst;

// One critical multiple flying out of the tree: the multiple as an image number and the gold it brought.
class BuyGoldEnergyCritFly : public TemplateComponent {
 public:
  Ref<Node> goldGridBase;
  Ref<Label> gold;

  void CreateNewShowCritFlyInstance(int32_t showCrit, int32_t value);
  void Awake() override;

 private:
  void ShowCritFly(int32_t showCrit, int32_t value);
};

class BuyGoldEnergyView : public EasySmallView {
 public:
  enum class BuyType { Gold = 0, Energy = 1 };
  static inline Ref<BuyGoldEnergyView> Instance;
  // Sharing for one more gold or energy reward: the counters by key ("goldCount", "strengthCount"), lowering one, a
  // share that calls back when it counts, whether the connection is back, and the share-running flag cleared.
  struct Share {
    std::function<int(const std::string& key)> count;
    std::function<void(const std::string& key)> lower;
    std::function<void(std::function<void()> counted)> start;
    std::function<bool()> connected;
    std::function<void()> finished;
  };
  static inline Share share;

  BuyGoldEnergyView() { effect = AppearEffect{AppearType::SHRINK, 0.2f, 0.2f, true}; }

  BuyType mBuyType = BuyType::Gold;
  int32_t buyTimes = 0, maxCount = 0;
  std::vector<Ptr<Mall>> mallInfo;
  Ptr<Mall> curMall;
  Ptr<VipConst> vipConst;
  std::function<void()> closeCallBack;

  using EasySmallView::InitView;
  void InitView(int type);
  void OnClickBuyButton(Node& go);
  void OnClickShareGold();
  void OnClickShareEnery();
  void AfterWindowClosed() override;
  void Close();

 private:
  void UpdateGoldPanel();
  void UpdateEnergyPanel();
  void BuyGlod(Ptr<DailyInfo> dailyInfo, int32_t crit, int32_t gold);
  void BuyEnergy(Ptr<DailyInfo> dailyInfo);
  void SetPlayEff(Node& parent, const std::string& name);
  static Routine HideStarsLater(Ref<BuyGoldEnergyView> self);
  static Routine ShareThenClaim(int kind, int32_t times);

  Outlet<Node> panelGlod{*this, "panelGlod"}, panelEnergy{*this, "panelEnergy"};
  Outlet<Button> goGoldBtnClose{*this, "goGoldBtnClose"}, goEnergyBtnClose{*this, "goEnergyBtnClose"};
  Outlet<Button> goldMask{*this, "panelGlod/shade"}, energyMask{*this, "panelEnergy/shade"};
  Outlet<Label> lbBuyGlodTimes{*this, "lbBuyGlodTimes"}, lbBuyEnergyTimes{*this, "lbBuyEnergyTimes"};
  Outlet<Label> lbBuyGlodCost{*this, "lbBuyGlodCost"}, lbBuyEnergyCost{*this, "lbBuyEnergyCost"};
  Outlet<Label> lbHaveGlod{*this, "lbHaveGlod"}, lbHaveEnergy{*this, "lbHaveEnergy"};
  Outlet<Label> lbGoldText{*this, "lbGoldText"}, lbEnergyText{*this, "lbEnergyText"}, critDesc{*this, "critDesc"};
  Outlet<Button> btnShake{*this, "btnShake"}, btnBuyEnergy{*this, "btnBuyEnergy"};
  Outlet<Node> FxStars{*this, "FxStars"}, goldCritBase{*this, "goldCritBase"};
  Outlet<Button> Share_Gold{*this, "Share_Gold"}, Share_Enery{*this, "Share_Enery"};
  std::string goldTimesTemplate_, energyTimesTemplate_;
  RoutineHandle starsLater_;
};

class BuyGoldEnergyController : public EasySmallController<BuyGoldEnergyView> {
 public:
  static constexpr const char* path = "Common/Prefab_BuyGoldEnergy";
  static BuyGoldEnergyController& Get();

  std::function<void()> CloseCallBack;

  Ref<BuyGoldEnergyView> CreateView() override { return {}; }
  void BuyGold(std::function<void()> closeCallBack = {}) { Open(0, std::move(closeCallBack)); }
  void BuyEnergy(std::function<void()> closeCallBack = {}) { Open(1, std::move(closeCallBack)); }

 private:
  void Open(int type, std::function<void()> closeCallBack);
};
