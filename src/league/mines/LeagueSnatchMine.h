// The fight over one mine while it runs: the count-down to the end of the snatch battle, the two phases (the guardian
// beast, then the guard army) as the viewer's side sees them, the live list of fight records, and the panel of the
// current phase from which the attacking league's members start their fights: the beast with its health and the
// attacks left, or the guards' cards with each guard's record.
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
class LeagueDefendInfor;
class LeagueMine;
class LeagueMineBattleRecord;
class LeagueMineBossRecord;
class LeagueMineUiInfo;
class LeagueSnatchMineView;
class PetRoleData;

namespace SnatchRules {
// The viewer's side of a snatch.
enum class AttackType { DEFEND = 1, ATTACK = 2, View = 3 };
inline constexpr int32_t kGuardFights = 3;
AttackType SideOf(const LeagueMine& m, int64_t ownLeague);
// "矿产守护中..." and the others.
std::string StatusLine(AttackType side);
// A phase row: the text above the state, the state and its sprite. An army row before its phase keeps its first text.
struct PhaseRow {
  std::string minerals, status, sprite;
  bool keepMinerals = false;
};
PhaseRow BeastRow(AttackType side, const LeagueMine& m);
PhaseRow ArmyRow(AttackType side, const LeagueMine& m);
// The holder's name with every "(" on a line of its own.
std::string ScoreText(const LeagueMine* m);
// The battle-result push "mine;hp removed;record": none unless three parts whose first two are whole numbers.
struct BattleResult {
  int32_t mineId = 0;
  int64_t hp = 0;
  std::string record;
};
std::optional<BattleResult> ParseBattleResult(const std::string& text);
// The beast's health after a fight took `removed` off it: never below 0, whatever the fight reported.
struct Health {
  int64_t left = 0;
  float fill = 0;
};
Health TakeHp(int64_t hp, int64_t maxHp, int64_t removed);
// "攻击" + attacks left + "/" + attacks allowed.
std::string AttackCount(int64_t maxTimes, int64_t used);
// Highest level first; then each guard who has stood all his fights changes places with the first later one who
// has not, so that the guards still open to attack come first.
void OrderGuards(std::vector<Ptr<LeagueDefendInfor>>& guards);
// The record on a guard's card: the attackers see their wins first, anyone else the guard's.
struct GuardScore {
  int32_t win = 0, fail = 0;
};
GuardScore ScoreOf(const LeagueDefendInfor& guard, bool attacker);
// The toast that refuses an attack on a guard, or none when the fight may be asked for.
std::optional<std::string> RefuseGuardAttack(const LeagueMine& m, int64_t ownLeague, int64_t fightsLeft);
}  // namespace SnatchRules

class LeagueSnatchMineController : public EasyBaseController<LeagueSnatchMineView> {
 public:
  static constexpr const char* kName = "LeagueSnatchMineController";
  LeagueSnatchMineController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueSnatchMine"}) {}
};

// The beast phase's panel: the guardian beast on its stage, its health, the attacks left and the phase count-down.
class LeagueMineBattleMonster : public TemplateComponent {
 public:
  static constexpr int32_t kBattleType = 23;
  static constexpr float kModelYaw = 150, kIdleSeconds = 2;
  static constexpr const char* kStage = "UIPrefab/League/LeagueSnatchBeastStage";
  Ptr<LeagueMineBossRecord> leagueMineBossRecord;
  Ptr<PetRoleData> petRoleData;

  void init(int32_t monsterId, const std::vector<Ptr<LeagueMineBattleRecord>>& records,
            const Ptr<LeagueMineBossRecord>& bossRecord, const Ptr<LeagueMineUiInfo>& uiInfo);
  void initBloodStrip(int64_t reduceHpValue);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void onClickAttack();
  void OnFight(Ptr<BattlePosInfo> info);
  void ClearModel();
  static Routine LoadModel(Ref<LeagueMineBattleMonster> self, int32_t modelId);
  static Routine Idle(Ref<Node> model);
  int32_t loads_ = 0;
  RoutineHandle idle_;
  Ref<Node> stage_, bossPos_;
  Ref<Camera> bossCamera_;
  Outlet<Label> hpLabel{*this, "hpLabel"}, numLabel{*this, "numLabel"},
      countDownStatusLabel{*this, "monsterCountDownStatusLabel"}, countDownLabel{*this, "monsterCountDownLabel"};
  Outlet<ProgressBar> progressbar{*this, "progressbar"};
  Outlet<Button> attackObj{*this, "attackObj"};
  Outlet<Node> bossView{*this, "bossView"};
};

// One guard's card.
class MineDefendPlayer : public TemplateComponent {
 public:
  static constexpr int32_t totalTimes = SnatchRules::kGuardFights;
  Ptr<LeagueDefendInfor> leagueDefendInfor;
  int32_t fightsLeft = 0;

  void initGuardTeam(int32_t ownAttackTimes, const Ptr<LeagueDefendInfor>& guard);
  void initDefaultTeam(int32_t ownAttackTimes, const Ptr<LeagueDefendInfor>& guard);

 protected:
  void Awake() override;

 private:
  void Fill(int32_t headIcon, int32_t level, const std::string& name);
  void FinishCard(int32_t ownAttackTimes);
  void onClickAttack();
  void OnFight(int32_t type, Ptr<BattlePosInfo> info);
  bool tappable_ = false;
  Outlet<Node> headIconTexture{*this, "headIconTexture"}, attackOver{*this, "attackOver"};
  Outlet<Label> name{*this, "name"}, level{*this, "level"}, winTimes{*this, "winTimes"}, failTimes{*this, "failTimes"};
  Outlet<Sprite> attack{*this, "attack"};
  Outlet<Button> card{*this, "cardBtn"};
};

// The army phase's panel: the attackers' wins, the guards' cards and the phase count-down.
class LeagueMineBattleTeam : public TemplateComponent {
 public:
  static constexpr int32_t totalTimes = SnatchRules::kGuardFights;
  std::vector<Ptr<LeagueDefendInfor>> leagueDefendInfors;
  int32_t attackTimes = 0;

  void init(std::vector<Ptr<LeagueDefendInfor>> guards, const Ptr<LeagueMineUiInfo>& uiInfo);

 private:
  void initLeagueMineTeam();
  static Routine ScrollHomeLater(Ref<LeagueMineBattleTeam> self);
  Outlet<Label> battleNumbers{*this, "battleNumbers"}, countDownStatusLabel{*this, "teamCountDownStatusLabel"},
      countDownLabel{*this, "teamCountDownLabel"};
  Outlet<Node> teamMemberItem{*this, "teamMemberItem"}, grid{*this, "teamGrid"}, scroll{*this, "teamScroll"};
};

class LeagueSnatchMineView : public EasyBaseView<LeagueSnatchMineController> {
 public:
  static constexpr float kToastDepth = 300, kAskAgainSeconds = 0.1f;
  static inline Ref<LeagueSnatchMineView> instance;
  std::optional<std::vector<Ptr<LeagueMineBattleRecord>>> leagueMineCurrentBattleRecords;

  void InitView() override;
  // The battle-result push: a fight's record, and the beast health it took.
  void resreshRecords(int32_t mineId, int64_t hp, const std::string& content);
  void SetStatusLine(const std::string& text);
  // The phase count-downs' end: the whole screen again, a moment later.
  void InitViewLater();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AskPhase();
  void OnBeastPhase(int32_t monsterId, std::vector<Ptr<LeagueMineBattleRecord>> records, Ptr<LeagueMineBossRecord> boss,
                    Ptr<LeagueMineUiInfo> ui);
  void OnArmyPhase(std::vector<Ptr<LeagueDefendInfor>> guards, std::vector<Ptr<LeagueMineBattleRecord>> records,
                   Ptr<LeagueMineUiInfo> ui, Ptr<LeagueMine> mine);
  void addBattleRecordList(const std::vector<Ptr<LeagueMineBattleRecord>>& records);
  void initLeagueBattleRecords();
  void refreshTipsUI();
  void settingMonsterResultUI(SnatchRules::AttackType side);
  void settingArmyResultUI(SnatchRules::AttackType side);
  void OnBattleOver();
  static Routine AfterBattleOver(Ref<LeagueSnatchMineView> self);
  static Routine AskPhaseLater(Ref<LeagueSnatchMineView> self);
  static Routine InitLater(Ref<LeagueSnatchMineView> self);
  Outlet<Label> sanchStatusLabel{*this, "sanchStatusLabel"}, countDownStatusLabel{*this, "countDownStatusLabel"},
      countDownLabel{*this, "countDownLabel"}, monsterGetMineralsLabel{*this, "monsterGetMineralsLabel"},
      monsterPhaseStatusLabel{*this, "monsterPhaseStatusLabel"}, teamGetMineralsLabel{*this, "teamGetMineralsLabel"},
      teamPhaseStatusLabel{*this, "teamPhaseStatusLabel"}, mineName{*this, "snatchMineName"};
  Outlet<Sprite> monsterPhaseStatusSprite{*this, "monsterPhaseStatusSprite"},
      teamPhaseStatusSprite{*this, "teamPhaseStatusSprite"};
  Outlet<Node> eventGrid{*this, "eventGrid"}, eventItem{*this, "eventItem"}, battleNotBegin{*this, "battleNotBegin"};
  Outlet<LeagueMineBattleMonster> leagueMineBattleMonster{*this, "monsterPanel"};
  Outlet<LeagueMineBattleTeam> leagueMineBattleTeam{*this, "teamPanel"};
};
