// The league boss: the enemy the whole league fights in its daily window. Its screen shows the boss on its stage,
// its health, the members' damage ranking, a live list of fight results that the boss push feeds while the screen
// is on top, the window and the player's attacks, and the challenge button.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class BattlePosInfo;
class Camera;
class LeagueBoss;
class LeagueBossBattleView;
class LeagueChallengeBossRank;
class LeagueCopyDefine;
class TimeInfoMgr;

namespace BossRules {
// A damage in the lists: the integer below 10,000, then 万 and 亿 with one decimal.
std::string GetBloodValueDisplay(int64_t blood);
// The health bar's fill of what is left: the share, a sliver of 0.01 while anything is left, empty at exactly 0.
float BarFill(int64_t remaining, int64_t hpMax);
// The challenge label before the attack count: "挑战" + used + "/" + per day.
std::string TimesText(int32_t perDay, int32_t left);
// The boss push's text "name;damage": the two parts, or none for anything else (a damage that is not a whole
// 64-bit number among them).
struct Hit {
  std::string name;
  int64_t damage = 0;
};
std::optional<Hit> ParsePush(const std::string& text);
}  // namespace BossRules

class LeagueBossBattleController : public EasyBaseController<LeagueBossBattleView> {
 public:
  static constexpr const char* kName = "LeagueBossBattleController";
  LeagueBossBattleController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueBossBattle"}) {}
  Ptr<LeagueCopyDefine> leagueCopyDefine;
};

// One row of the ranking (name, place, damage) or of the fight results.
class LeagueBossInfoItem : public TemplateComponent {
 public:
  void initRankItem(const LeagueChallengeBossRank& rank, int place);
  void initEventItem(const LeagueChallengeBossRank& record);
  static std::string getRecordDesc(const LeagueChallengeBossRank& record);

 private:
  Outlet<Label> challengeInfoLabel{*this, "challengeInfoLabel"}, nameLabel{*this, "nameLabel"},
      rankLabel{*this, "rankLabel"}, bloodValueLabel{*this, "bloodValueLabel"};
};

class LeagueBossBattleView : public EasyBaseView<LeagueBossBattleController> {
 public:
  static constexpr int32_t kBattleType = 22;
  static constexpr float kModelYaw = 150, kIdleSeconds = 2, kDefaultScale = 2, kResetDelay = 0.5f;
  static constexpr float kOpenInfoY = 115, kClosedInfoY = -175;
  static constexpr const char* kStage = "UIPrefab/League/LeagueBossStage";
  static inline Ref<LeagueBossBattleView> instance;
  bool isBattleStart = false;
  std::vector<Ptr<LeagueChallengeBossRank>> leagueChallengeBossRanks, leagueBattleRecords;
  Ptr<LeagueBoss> leagueBoss;
  Ptr<LeagueCopyDefine> leagueCopyDefine;
  int32_t surplyAttackTimes = 0;

  void InitView() override;
  // The push: a fight's result of a member.
  void updateLeagueBossRecord(const std::string& name, int64_t hp);
  void onClickChallengeBtn();
  void onClickAwardBtn();
  void onClickCloseBtn();

 protected:
  void OnDestroy() override;

 private:
  void OnBoss(std::vector<Ptr<LeagueChallengeBossRank>> ranks, Ptr<LeagueBoss> boss, int32_t left);
  void initRankInfo(const std::vector<Ptr<LeagueChallengeBossRank>>& list);
  void initBattleRecords(const std::vector<Ptr<LeagueChallengeBossRank>>& list);
  void initBloodStrip(int64_t damage);
  void initTimeInfo();
  void resetTimeInfo();
  void initChallengeInfo();
  void OnFight(Ptr<BattlePosInfo> info);
  void FillList(Node* grid, Node* item, const std::vector<Ptr<LeagueChallengeBossRank>>& list, bool ranking);
  TimeInfoMgr* timeInfoMgr() const;
  static Routine LoadBoss(Ref<LeagueBossBattleView> self, int32_t modelId, float scale);
  static Routine Idle(Ref<Node> model);
  static Routine ResetTime(Ref<LeagueBossBattleView> self);
  static Routine SendFight(Ref<LeagueBossBattleView> self);

  RoutineHandle resetTime_;
  Ref<Node> stage_, bossPos_;
  Ref<Camera> bossCamera_;
  Outlet<Label> introduceLabel{*this, "introduceLabel"}, timeLabel{*this, "timeLabel"},
      myRankLabel{*this, "myRankLabel"}, myBloodLabel{*this, "myBloodLabel"}, bloodLabel{*this, "bloodLabel"},
      challengeInfoLabel{*this, "challengeInfoLabel"}, challengeTimesLabel{*this, "challengeTimesLabel"};
  Outlet<Node> rankGrid{*this, "rankGrid"}, rankItem{*this, "rankItem"}, noRank{*this, "noRank"},
      eventGrid{*this, "eventGrid"}, eventItem{*this, "eventItem"}, noEvent{*this, "noEvent"},
      bossView{*this, "bossView"}, awardPanel{*this, "awardPanel"}, timeRoot{*this, "timeRoot"};
  Outlet<ProgressBar> bloodBar{*this, "bloodBar"};
  Outlet<Sprite> challengeOver{*this, "challengeOver"};
  Outlet<Button> challengeBtn{*this, "challengeBtn"}, awardBtn{*this, "awardBtn"}, closeAward{*this, "closeAward"},
      closeBtn{*this, "closeBtn"};
};
