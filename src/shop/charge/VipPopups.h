// The shop's two shared pop-ups: the VIP level-up with the new level's privileges, and the recharge offer that a
// player without VIP is shown once per device when the server's recharge guide asks for it.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class VipConst;

class VipLevelUpView : public EasySmallView {
 public:
  VipLevelUpView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true, true}; }
  void Fill(int32_t vipLevel);
  void Close();

 private:
  Outlet<Label> lbTitle{*this, "lbTitle"};
  Outlet<Node> grid{*this, "grid"}, line{*this, "line"};
  Outlet<Button> btnClose{*this, "btnClose"}, mask{*this, "vipWindow/shade"};
};

class VipLevelUpContriller : public EasySmallController<VipLevelUpView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_VipLevelUp";
  static VipLevelUpContriller& Get();
  Ref<VipLevelUpView> CreateView() override { return BuildView(kTemplate); }
  void Show(int32_t vipLevel) { Show(vipLevel, {}); }
  // The callback runs as soon as the pop-up is filled, not when it closes.
  void Show(int32_t vipLevel, std::function<void()> callBack);
  static Ptr<VipConst> GetVipConstByVipLevel(int32_t vipLevel);
};

class ChargePopUpView : public EasySmallView {
 public:
  ChargePopUpView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  void Fill();
  void GotoCharge();

 private:
  Outlet<Node> uit{*this, "uit"};
  Outlet<Button> btnGo{*this, "btnGo"}, btnClose{*this, "btnClose"};
};

class ChargePopUpController : public EasySmallController<ChargePopUpView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_ChargePopup";
  static ChargePopUpController& Get();
  Ref<ChargePopUpView> CreateView() override { return BuildView(kTemplate); }
  void Show();
};

namespace PrefHelper {
inline constexpr int32_t kRechargeGuide = 97;  // the recharge-guide switch among the activities
// Shows the recharge offer once per player and device when the guide switch is on and the level is reached.
bool ShowPrefChargeLevel();
}  // namespace PrefHelper
