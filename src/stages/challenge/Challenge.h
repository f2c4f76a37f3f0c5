// The challenge hub and its daily stages. The hub lists one entry a row of the challenge table with its picture,
// its counts or count-down and its lock, and opens the entry's screen; it remembers the entry last entered, so a
// return from a battle lands there again. The gold and experience battles show ten levels of one stage, each
// fought with a helper or, once won with three stars, fought fast.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Award;
class BattleField;
class BattlePosInfo;
class ChallengeDefine;
class ChallengeInfo;
class ChallengeView;
class DailyArenaInfo;
class GoldBattleView;
class TimerCountDown;

namespace ChallengeRules {
// The info lines of the hub's entries, with the colour tags of the side stages.
std::string TriesLine(const std::string& head, int32_t left, int32_t limit);
std::string LockLine(int32_t enterLimit);
std::string ArenaLine(int32_t left, int32_t most);
std::string WaitLine(int64_t seconds);
// The arena's and super arena's tries a day: 5, and the VIP row's extra from VIP 1 on.
int32_t ArenaMost(int32_t vipLevel);
// The gold or experience stage's tries used today.
int32_t TriesUsed(int32_t gateId);
// The last level index whose opening level the player has, or -1.
int32_t ShownLevel(const std::vector<int32_t>& levelLimits, int32_t playerLevel);
// The rewards of a level index (0 to 9) in a progress record.
const std::vector<Ptr<Award>>* LootOf(const ChallengeInfo& ci, int32_t index);
// The frame number of a level's boss head.
int32_t BossFrame(int32_t index);
// The recommended heroes: the parts of a comma-separated list that read as integers.
std::vector<int32_t> RoleAdvice(const std::string& text);
}  // namespace ChallengeRules

class ChallengeController : public EasyBaseController<ChallengeView> {
 public:
  static constexpr const char* kTemplate = "Challenge/Prefab_Challenge";
  ChallengeController() : EasyBaseController("ChallengeController", {.path = kTemplate}) {}
  int32_t currGateId = -1;
  void DoinitBack(const BaseModel& returned) override;
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

class ChallengeItem : public TemplateComponent {
 public:
  static constexpr const char* TagTeamBattle = "Teambattle";
  static constexpr int32_t kCardsADay = 15;
  Ref<ChallengeView> challengeView;
  Ptr<ChallengeDefine> cd;

  void Init(Ptr<ChallengeDefine> row, ChallengeView* view);
  void InitInfo();
  void SetRedPoint(const ChallengeDefine& row);
  void EnterModule();
  void OnClickHelp();
  void SetPkInfo();
  void setSuperPvpInfo();
  void SetGoldandExpInfo(const std::string& strInfo);
  void SetStarInfo();
  void initPkOrSuperPvpInfo(const Ptr<DailyArenaInfo>& daily, int32_t maxCount);
  void showPvpCountdown(int64_t waitTime);
  // The team match's line: its count-down while matching or signed up, or the sign-up window.
  void SetTeamBattleInfo(bool isJoin);
  // A per-second count-down on the info label: `head`, the time left and `tail`; none without the label.
  TimerCountDown* ShowCountdown(const std::string& head, const std::string& tail, int64_t seconds,
                                std::function<void()> over);

 private:
  void Info(const std::string& text);
  bool locked_ = false;
};

class ChallengeView : public EasyBaseView<ChallengeController> {
 public:
  static inline Ref<ChallengeView> Instance;
  void InitView() override;
  void OnDestroy() override;
  void Guider();
  void EnterChallengeGate();
  void CheckItem();
  void OpenHelp(const ChallengeDefine& row);
  void CloseHelp();

 private:
  Outlet<Node> helpPanel{*this, "helpPanel"}, item{*this, "item"}, grid{*this, "grid"};
  Outlet<Label> helpTitle{*this, "helpTitle"}, helpInfo{*this, "helpInfo"};
  Outlet<Button> closeHelpButton{*this, "closeHelpButton"};
};

class GoldBattleController : public EasyBaseController<GoldBattleView> {
 public:
  static constexpr const char* kTemplate = "Challenge/Prefab_GoldBattle";
  GoldBattleController() : EasyBaseController("GoldBattleController", {.path = kTemplate}) {}
  Ptr<ChallengeDefine> challengeDefine;
};

class GoldBattleItem : public TemplateComponent {
 public:
  int32_t index = 0;
  Ptr<ChallengeDefine> cd;
  Ref<GoldBattleView> view;

  void Init(int32_t star, int32_t levelIndex, Ptr<ChallengeDefine> row, GoldBattleView* owner);
  void OnClickBattle();
  void FriendHelpBattle(int64_t id);
  void Battle(Ptr<BattlePosInfo> bpi);
  void OnClickFastBattle();
  void FastBattle(Ptr<BattleField> bf);
};

class GoldBattleView : public EasyBaseView<GoldBattleController> {
 public:
  static constexpr int32_t kLevels = 10, kLevelsWithoutProgress = 5;
  Ptr<ChallengeDefine> challengeDefine;
  Ptr<ChallengeInfo> ci;

  void InitView() override;
  void GetChallengeInfo(Ptr<ChallengeInfo> info);
  void ErrorInit();
  void InitAward(const ChallengeInfo& info);
  void OpenAdvic();
  void CloseAdvic();
  void OpenReward(const std::vector<Ptr<Award>>* list);
  void CloseReward();
  // The tries label after a fast fight.
  void AfterFastBattle();

 private:
  void AddLevels(int32_t count, const std::vector<int32_t>& stars);
  Outlet<Node> gateGrid{*this, "gateGrid"}, propGrid{*this, "propGrid"}, gateItem{*this, "gateItem"},
      propItem{*this, "propItem"}, advicPanel{*this, "advicPanel"}, advicGrid{*this, "advicGrid"},
      headItem{*this, "headItem"}, rewardPanel{*this, "rewardPanel"}, rewardGrid{*this, "rewardGrid"},
      rewarPropItem{*this, "rewarPropItem"};
  Outlet<Label> label_RemaiNum{*this, "label_RemaiNum"}, advicInfo{*this, "advicInfo"}, title{*this, "title"};
  Outlet<Button> adviceButton{*this, "adviceButton"}, closeAdviceButton{*this, "closeAdviceButton"},
      closeRewardButton{*this, "closeRewardButton"};
};
