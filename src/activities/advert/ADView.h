// The advert screen and the advert turntable. The screen gathers what watching adverts earns: a monthly advert
// sign-in, daily advert gifts (watch, then claim), a ranking of advert watchers and the way to the turntable, a
// wheel spun once for each watched advert. Every advert goes through the advert road; the reward dispatcher calls
// back into these screens while they are shown.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class AdRank;
class AdSignInConfig;
class Award;
class AwardPack;
class DailyInfo;
class GameITN;
class ADView;
class TurntableView;

class ADController : public EasyBaseController<ADView> {
 public:
  static constexpr const char* kName = "ADController";
  ADController() : EasyBaseController(kName, {.path = "Activities/Prefab_ADView", .noStaticTop = true}) {}
  int tabType = 0;
};

class ADView : public EasyBaseView<ADController> {
 public:
  enum class TabType { SIGNIN = 0, DALIY = 1, RANK = 2 };
  static constexpr int kTabGroup = 2161;
  static constexpr const char* kTooFast = "您看的太快了，请等候";
  static constexpr const char* kTooFastEnd = "秒再继续观看";

  static inline Ref<ADView> Instance;
  // Earliest wall-clock milliseconds of the next daily-gift advert, for every opening of the screen.
  static inline int64_t dailyTime = std::numeric_limits<int64_t>::min() / 2;

  TabType currentTabType = TabType::SIGNIN;
  int32_t count = 0;
  bool today = false;

  void InitView() override;
  void OnClickTab(int index);
  void OnClickSignInItem(int index);
  void OnClickLottery();
  void GetSignInAward();
  void UpdateDailyPanel();
  void ShowSignInPanel(Ptr<AdSignInConfig> signinConfig, bool today, int32_t count, std::vector<int32_t> index);
  void ShowDailyPanel(std::vector<Ptr<AwardPack>> awardPacks, std::vector<Ptr<GameITN>> gameITNss);
  void ShowRankPanel(std::vector<Ptr<AdRank>> adRanks);
  void CallBackSingIn(Ptr<Award> award);
  void CallBackReceiveGift(std::vector<Ptr<Award>> awards, std::vector<Ptr<AwardPack>> awardPacks,
                           std::vector<Ptr<GameITN>> gameITNs);
  // The advert tickets in the bag, as the ticket label shows them.
  static std::string TicketText();

 protected:
  void OnDestroy() override;

 private:
  void ShowPanel(TabType tab);
  Toggle* Tab(int index) const;

  Outlet<Toggle> signInBtn{*this, "signInBtn"}, packageBtn{*this, "packageBtn"}, rankBtn{*this, "rankBtn"};
  Outlet<Node> signInPanel{*this, "signInPanel"}, dailyPanel{*this, "dailyPanel"}, rankPanel{*this, "rankPanel"};
  Outlet<Button> lotteryBtn{*this, "lotteryBtn"}, closeBtn{*this, "close"};
  Outlet<Label> adLabel{*this, "adLabel"}, signInLabel{*this, "signInLabel"};
  Outlet<Node> signInItem{*this, "signInItem"}, signInGrid{*this, "signInGrid"}, DailyGrid{*this, "DailyGrid"},
      DailyItem{*this, "DailyItem"}, RankGrid{*this, "RankGrid"}, RankItem{*this, "RankItem"};
};

// One daily gift: its award, its claims today over the limit, and one of watch, claim or the claimed mark.
class ADDailyItem : public TemplateComponent {
 public:
  Ptr<AwardPack> awardPack;
  std::function<void(std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>)>
      CallBackReceiveGift;
  void Init(
      Ptr<AwardPack> pack, Ptr<GameITN> counter,
      std::function<void(std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>)> callback);
  void OnClickPlay();
  void OnClickGet();
};

class ADRankItem : public TemplateComponent {
 public:
  void Init(const AdRank& adRank);
};

class TurntableController : public EasyBaseController<TurntableView> {
 public:
  static constexpr const char* kName = "TurntableController";
  TurntableController() : EasyBaseController(kName, {.path = "Activities/Prefab_Turntable", .noStaticTop = true}) {}
};

class TurntableView : public EasyBaseView<TurntableController> {
 public:
  static constexpr const char* kNoSpins = "今日抽奖次数已用完，请明天再来";
  static constexpr float kSpinSeconds = 5.5f;
  static inline Ref<TurntableView> Instance;
  static inline int64_t dailyTime = std::numeric_limits<int64_t>::min() / 2;

  void InitView() override;
  void OnClickPlay();
  void GetLotteryAward();
  void CallBackGetLotteryAwards(std::vector<std::string> awardStr);
  void CallBackStartLottery(Ptr<Award> award, int32_t index, Ptr<DailyInfo> dailyInfo);

 protected:
  void OnDestroy() override;

 private:
  Routine Spin(Ptr<Award> award, int32_t angle);
  void ShowTimes();
  void SetButtons(bool on);

  Outlet<Node> prizes{*this, "prizes"}, pointer{*this, "pointer"};
  Outlet<Button> closeBtn{*this, "close"}, play{*this, "play"};
  Outlet<Label> times{*this, "times"};
};
