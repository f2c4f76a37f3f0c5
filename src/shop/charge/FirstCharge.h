// The first-recharge gift: what the first recharge of any amount brings, in three states: not yet recharged (the
// button leads to the recharge list), the gift ready (the button claims it, the hero's reveal first), and taken.
#pragma once
#include <functional>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class Award;
class FirstChargeView;
class Vip;

class FirstChargeController : public EasyBaseController<FirstChargeView> {
 public:
  FirstChargeController()
      : EasyBaseController("FirstChargeController",
                           {.path = "FirstCharge/Prefab_FirstCharge", .noStaticTop = true, .appleIOSLimit = true},
                           MoudleType::window) {}
};

namespace FirstChargeRules {
inline constexpr int32_t kTrialFirst = 30000, kTrialLast = 30999, kCardFirst = 3000, kCardLast = 5000;
bool IsRoleItem(int32_t itemId);
bool IsTrialCard(int32_t itemId);
// The gift's role item: the last reward that is one; 0 without.
int32_t RoleItemOf(const std::vector<Ptr<Award>>& awards);
// The rewards without the first one of that item id.
std::vector<Ptr<Award>> Without(const std::vector<Ptr<Award>>& awards, int32_t itemId, Ptr<Award>* taken);
}  // namespace FirstChargeRules

class FirstChargeView : public EasyBaseView<FirstChargeController> {
 public:
  static inline Ref<FirstChargeView> instance;
  // The hall hides its first-recharge button at the end of the frame; filled where the features meet.
  static inline std::function<void()> hideHallButton;

  Ptr<Vip> myVip;
  std::vector<Ptr<Award>> receiveAward;

  void InitView() override;

 protected:
  void OnDestroy() override;

 private:
  void OnGift(std::vector<Ptr<Award>> awards);
  void OnClaimed(std::vector<Ptr<Award>> awards, Ptr<Vip> vip);
  void ShowState(int32_t state);

  Outlet<Node> awards{*this, "awards"}, Geted{*this, "Geted"}, textureBlock{*this, "textureBlock"};
  Outlet<Button> btnCharge{*this, "btnCharge"}, btnClose{*this, "btnClose"};
  Outlet<Label> btnText{*this, "btnText"};
};
