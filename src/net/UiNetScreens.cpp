// The screens the network layer asks for, drawn by the UI framework: the loading mask, the shared dialog, the
// toast, the first screen and the purchase screens by their navigator keys.
#include "core/GlobalManager.h"
#include "net/ServerListenerView.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

constexpr int kVipPanel = 1;

Callback<> Action(const std::function<void()>& f) {
  if (!f) return {};
  return Callback<>([f] { f(); });
}

class UiNetScreens final : public NetScreens {
 public:
  void Mask(int level) override { UILoading::Mask(level); }
  void ShowLoading(int level) override { UILoading::Show(level); }
  void CloseLoading(int level) override { UILoading::Close(level); }
  void Toast(const std::string& text) override { MsgToastController::Show(text); }
  void BackMainMenu() override { UIManager::BackMainMenu(); }

  void Dialog(const NetDialog& d) override {
    auto& mc = MessageController::Get();
    if (d.adSweep) return mc.ShowADSweep(d.title, d.text, Action(d.onOk), Action(d.onCancel), true);
    if (!d.cancelLabel.empty())
      return mc.ShowPro(d.title, d.text, Action(d.onOk), Action(d.onCancel), d.okLabel, d.cancelLabel, d.level);
    if (d.level >= MessageController::kLevelPro) return mc.ShowPro(d.text, Action(d.onOk));
    mc.Show(d.title, d.text, Action(d.onOk));
  }

  void Open(std::string_view key) override {
    if (key == "BuyGold") {
      GotoHelper::OpenAtOnce(StaticModelController::kBuyGold);
    } else if (key == "BuyEnergy") {
      GotoHelper::OpenAtOnce(StaticModelController::kBuyEnergy);
    } else if (key == "ChargeCharge" || key == "ChargeVip") {
      if (GlobalManager::openers.openCharge)
        GlobalManager::openers.openCharge(key == "ChargeVip" ? kVipPanel : GlobalManager::kChargePanel);
    }
  }
};

}  // namespace

void NetScreens::InstallUi() {
  static UiNetScreens screens;
  Install(&screens);
}
