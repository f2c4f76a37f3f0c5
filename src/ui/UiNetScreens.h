// What the network layer shows, through the UI frame: the switch mask, the dialog, the toast, log-out and the
// purchase screens. `UiFrame::Register` installs it, and fills the shared openers of the core services.
#pragma once
#include <functional>

#include "net/ServerListenerView.h"

class UiNetScreens : public NetScreens {
 public:
  void Mask(int level) override;
  void ShowLoading(int level) override;
  void CloseLoading(int level) override;
  void Dialog(const NetDialog& dialog) override;
  void Toast(const std::string& text) override;
  void BackMainMenu() override;
  void Open(std::string_view key) override;
  bool ShowCharge() const override;
  // The campaign's gate screen, through the slots it fills while it is open.
  bool GateScreenIsCurrent() const override;
  void ResetEliteTime(int32_t gateId) override;
  bool SweepScreenOpen() const override;
  // What the network layer asks of the feature screens, through the slots their links fill.
  void CloseGoodsDetails() override;
  void BattleContinuePrompt() override;
  void StopAutoClick() override;

  // Closes the goods-details pop-up when open; shows the battle screen's tap-to-continue prompt when a battle
  // screen is open; ends the battle result screens' automatic mode.
  static inline std::function<void()> closeGoodsDetails, battleContinuePrompt, stopAutoClick;

  // Installs the network layer's screens and the core services' openers.
  static void Plug();
};
