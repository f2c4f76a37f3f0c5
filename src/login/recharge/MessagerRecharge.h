// The recharge prompt: on the distribution channel that takes payments at its own counter, a purchase shows this
// box naming the entry and its price in place of an order. It closes itself one frame after a payment arrives
// (the open charge screens' refresh), or when the player dismisses it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class Mall;

class MessagerRechargeView : public EasySmallView {
 public:
  static constexpr const char* kTitle = "充值";
  static constexpr const char* kTips = "请在渠道的充值页面完成支付，到账后此窗口会自动关闭";

  MessagerRechargeView() { effect = AppearEffect{AppearType::SHRINK, 0.25f, 1.1f, true}; }

  // The open prompt, none when closed.
  static MessagerRechargeView* Instance();

  void Show(const std::string& entryName, int32_t rmb);
  void DoClose();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPaid();
  Routine CloseNextFrame();
  bool closing_ = false;
  Outlet<Label> lbTitle{*this, "lbTitle"}, lbcontent{*this, "lbcontent"}, lbTips{*this, "lbTips"};
  Outlet<Button> btnKnow{*this, "btnKnow"}, backdrop{*this, "Mask"};
};

class MessagerRechargeController : public EasySmallController<MessagerRechargeView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_MessagerRecharge";
  static MessagerRechargeController& Get();
  // A purchase's outcome reaches the player wherever he has gone meanwhile.
  bool ClosesWithItsScreen() const override { return false; }

  Ref<MessagerRechargeView> CreateView() override { return BuildView(kTemplate); }
  // Opens the prompt for the entry (replacing an open one's text).
  void Show(const Ptr<Mall>& mall, int32_t rmb);
};
