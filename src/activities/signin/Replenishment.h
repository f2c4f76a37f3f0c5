// The make-up rows of missed rewards: a free part and a part that the make-up month card unlocks. The activity
// screen's return tab shows the returning player's two parts with them; a row claims its part itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class Award;
class Mall;
class PlayerRebackAwards;
class PlayerSecondAward;
class ReplenishmentView;
class ReturnRewardView;

class ReplenishmentItem : public TemplateComponent {
 public:
  static constexpr const char* kBuyText = "购买补领月卡";
  static constexpr const char* kClaimNow = "立即领取";
  static constexpr float kClaimButtonY = -20;

  int32_t getType = 0;  // the claim button's parameter

  // Whether a claimed-parts value counts the free part, or the month-card part, as claimed.
  static bool FreeClaimed(int32_t type) { return type == 1 || type == 3; }
  static bool CardClaimed(int32_t type) { return type == 2 || type == 3; }
  // The card row's text: the buy prompt without a card, else the days left.
  static std::string CardText(int32_t days);

  // The replenishment screen's parts: the free part and the month-card part of the daily or the dungeon side.
  void Init(const std::string& award, int32_t type, bool isNormal);
  void InitAll(const std::string& award, int32_t type, bool isNormal, int32_t days, const Ptr<Mall>& mall);
  void OnClickGet();
  void SendGet(int32_t type);
  void InitReturn(const std::string& award, int32_t type);
  void InitReturnAll(const std::string& award, int32_t type, int32_t days, const Ptr<Mall>& mall);
  void GetRebackAward(int32_t type);

 private:
  void ShowIcons(const std::string& award);
  void HideShareBtn();
  void OnClickGetReturn();
  void OnClickShareReturn();
  void OnClickShareDaily();
  void CallBackGetReturn(Ptr<PlayerRebackAwards> record, std::vector<Ptr<Award>> awards);
  void OnClickBuy();
  void CallBackGet(Ptr<PlayerSecondAward> record, std::vector<Ptr<Award>> awards);
  void ShowClaimButton(int32_t parameter, bool share);
  Node* Part(const char* name) const;
  Ptr<Mall> mall_;
};

// The replenishment screen: yesterday's missed daily-task rewards on the left and the dungeon's on the right, each a
// free part and a month-card part.
class ReplenishmentController : public EasyBaseController<ReplenishmentView> {
 public:
  static constexpr const char* kKey = "REPLENISHMENT";
  ReplenishmentController()
      : EasyBaseController("ReplenishmentController", {.path = "Activities/Prefab_Replenishment"}, MoudleType::window) {
  }
};

class ReplenishmentView : public EasyBaseView<ReplenishmentController> {
 public:
  ReplenishmentView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static constexpr int32_t NO_DATA = -1, OPENG_COPY_LEVEL = 25;
  static inline Ref<ReplenishmentView> instance;
  static inline int getTimes = 0;  // parts still to claim on the screen
  Ptr<Mall> _mall;

  void InitView() override;
  void GetReplenishmentAwards(int32_t type);
  void OnClickBuyCard();
  void OnClickTips();
  void OnClickCloseTips();

 private:
  void OnAwards(Ptr<PlayerSecondAward> award, int32_t days, Ptr<Mall> mall);
  ReplenishmentItem* Row(int32_t index) const;
  Outlet<Node> replenishmentRows{*this, "replenishmentRows"}, RulePanel{*this, "RulePanel"},
      leftNoReward{*this, "leftNoReward"}, rightNoReward{*this, "rightNoReward"}, leftTexture{*this, "leftTexture"},
      rightTexture{*this, "rightTexture"}, banner{*this, "banner"};
  Outlet<Button> closeButton{*this, "close"};
};

// The return pop-up that greets a returning player in the hall: the free part of the return award.
class ReturnRewardController : public EasyBaseController<ReturnRewardView> {
 public:
  ReturnRewardController()
      : EasyBaseController("ReturnRewardController", {.path = "Activities/Prefab_ReturnReward", .noStaticTop = true},
                           MoudleType::window) {}
  Ptr<PlayerRebackAwards> playerReback;
  int32_t days = 0;
  Ptr<Mall> _mall;
};

class ReturnRewardView : public EasyBaseView<ReturnRewardController> {
 public:
  ReturnRewardView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static inline Ref<ReturnRewardView> instance;
  void InitView() override;
  void OnClickComfirm();
  void GetAwards();
  void GotoActivity();

 protected:
  void OnDestroy() override;

 private:
  void OnClaimed(Ptr<PlayerRebackAwards> record, std::vector<Ptr<Award>> awards);
  Outlet<Node> grid{*this, "grid"}, propItem{*this, "propItem"}, adSprite{*this, "adSprite"}, Bg{*this, "Bg"};
  Outlet<Label> days{*this, "days"};
  Outlet<Button> Button_{*this, "Button"}, closeButton{*this, "close"};
};
