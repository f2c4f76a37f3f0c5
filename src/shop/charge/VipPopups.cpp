/*
 * Fills and shows two small pop-ups, the privileges of a VIP level and the recharge offer, and
 * decides when the offer appears. Each controller is a static object whose Show creates a view,
 * fills it and then shows the window, returning early when no view comes. ShowPrefChargeLevel
 * guards the offer with a session value, a setting stored per user id and the server's activity
 * list.
 */
#include "shop/charge/VipPopups.h"

#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/widgets/Layout.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "shop/rules/ChargeRules.h"
#include "ui/GotoHelper.h"
#include "ui/RemoteTexture.h"

namespace {
constexpr const char* kOfferPicture = "bundle/BigBackground/1yuan";
constexpr const char* kGateKey = "CHARGE-POPUP-";
// kNotRead means this session has not looked at the settings yet; the gate reads them only in that
// state.
constexpr int32_t kNotRead = 0, kNotShown = 1, kShown = 2;
}  // namespace

VipLevelUpContriller& VipLevelUpContriller::Get() {
  static VipLevelUpContriller c;
  return c;
}

Ptr<VipConst> VipLevelUpContriller::GetVipConstByVipLevel(int32_t vipLevel) {
  return XmlSysConfig::FindVipByLevel(vipLevel);
}

void VipLevelUpContriller::Show(int32_t vipLevel, std::function<void()> callBack) {
  Ref<VipLevelUpView> v = CreateView();
  if (!v) return;
  v->Fill(vipLevel);
  if (callBack) callBack();
  ShowWindow();
}

void VipLevelUpView::Fill(int32_t vipLevel) {
  lbTitle->SetText("VIP " + std::to_string(vipLevel) + " 特权升级");
  // The template row stays hidden; the loop copies it into the grid and activates each copy once
  // its text is set.
  line->SetActive(false);
  if (const Ptr<VipConst> row = VipLevelUpContriller::GetVipConstByVipLevel(vipLevel))
    for (const std::string& text : ChargeRules::Privileges(row->description)) {
      if (text.empty()) continue;
      Ref<Node> l = Node::Instantiate(*line, grid.get());
      if (Label* label = l->GetComponent<Label>()) label->SetText(text);
      l->SetActive(true);
    }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  for (Button* b : {btnClose.get(), mask.get()}) b->OnClick({this, &VipLevelUpView::Close});
}

void VipLevelUpView::Close() { CloseWindow(); }

ChargePopUpController& ChargePopUpController::Get() {
  static ChargePopUpController c;
  return c;
}

void ChargePopUpController::Show() {
  Ref<ChargePopUpView> v = CreateView();
  if (!v) return;
  v->Fill();
  ShowWindow();
}

void ChargePopUpView::Fill() {
  uit->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(kOfferPicture);
  // Cleared first, so filling the same view again does not leave two handlers on a button.
  btnGo->onClick.Clear();
  btnGo->OnClick({this, &ChargePopUpView::GotoCharge});
  btnClose->onClick.Clear();
  btnClose->OnClick({this, [] { ChargePopUpController::Get().CloseWindow(); }});
}

void ChargePopUpView::GotoCharge() {
  GotoHelper(this).Go(GotoHelper::kFirstCharge);
  ChargePopUpController::Get().CloseWindow();
}

namespace PrefHelper {

bool ShowPrefChargeLevel() {
  UserInstance& session = UserInstance::instance();
  const Ptr<UserData> user = UserInstance::UserData();
  if (!user) return false;
  const std::string key = kGateKey + std::to_string(user->id);
  if (session.prefChargeLevel == kNotRead) session.prefChargeLevel = Settings::GetInt(key, kNotShown);
  if (session.prefChargeLevel == kShown) return false;
  Ptr<ActivityControl> gate;
  if (session.playerExtra)
    for (const Ptr<ActivityControl>& a : session.playerExtra->activityList)
      if (a && a->id == kRechargeGuide) gate = a;
  // vtype acts as the minimum level: with vtype 10, a level 9 player gets false and nothing is
  // marked, so a later call can still show the offer.
  if (!gate || user->level < gate->vtype) return false;
  ChargePopUpController::Get().Show();
  session.prefChargeLevel = kShown;
  Settings::SetInt(key, kShown);
  return true;
}

}  // namespace PrefHelper
