// Online rewards: award packs that unlock by the time the player has spent online. A pack whose time has come is
// unlocked by a rewarded advert; once the server has recorded it, the pack can be received.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class AwardPack;
class OnlineRewardsView;

class OnlineRewardsController : public EasyBaseController<OnlineRewardsView> {
 public:
  static constexpr const char* kKey = "ONLINEREWARDS";
  OnlineRewardsController()
      : EasyBaseController("OnlineRewardsController", {.path = "Activities/Prefab_OnlineRewards", .noStaticTop = true},
                           MoudleType::window) {}
};

class OnlineRewardsView : public EasyBaseView<OnlineRewardsController> {
 public:
  static constexpr int32_t kTicketId = 88;
  static inline Ref<OnlineRewardsView> instance;
  static inline std::vector<Ptr<AwardPack>> awardPacks;

  void InitView() override;
  void refreshAwardPackInfos(int32_t id, int32_t status);

 private:
  void OnQuery(std::vector<Ptr<AwardPack>> packs, int32_t minutes);
  void BuildRows();
  Outlet<Node> grid{*this, "grid"}, onlineRewardItem{*this, "onlineRewardItem"};
  Outlet<Label> onlineTimeLabel{*this, "onlineTimeLabel"}, adLabel{*this, "adLabel"};
  Outlet<Button> closeButton{*this, "close"};
};

class OnlineRewardItem : public TemplateComponent {
 public:
  enum class ReceiveStatus { NotAvailable = 0, Available_AD = 1, Received = 2, Available = 3 };
  static constexpr const char* kTooEarly = "您暂时还没有达到在线时间条件哦";
  static constexpr int32_t kOnlineAd = 10;
  Ptr<AwardPack> awardPack;
  int32_t id = 0;

  void init(Ptr<AwardPack> pack);
  void onClickADBtn();
  void onClickReceiveBtn();

 private:
  Node* Part(const char* name) const;
};
