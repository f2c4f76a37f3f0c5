// Live: the driver of one battle scene. It takes each wave's record from the server (or from the stored record),
// plays its lines one at a time through a choreographer each, applies each line's results to the combatants, moves
// the team on to the next wave and ends the battle. The driver classes of the battle types replace only how waves
// are obtained (and, for the challenge battles, the end).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Attacker;
class AttackEffect;
class AttackerSnap;
class BattleField;
class BattleLine;
class BattlePosInfo;
class Charactor;
class RoleBuffEffectSnap;
class Runner;
class Team;
class TeamPosInfo;

class Live : public Component {
 public:
  struct SummonCameraInfo {
    Vec3 localPos;
    Vec3 localAngel;
  };

  Live();
  ~Live() override;

  int32_t currWave = 1;
  int32_t currSummon = 0;
  std::vector<Ref<Team>> teams;
  Ptr<BattleField> bf;
  Ptr<BattlePosInfo> currPosInfo;
  Ref<Charactor> summonChara;
  Ref<Runner> currentRunner;
  bool isOver = false;
  int32_t totalRound = 0;
  int32_t roundIndex = 0;
  bool isConnectionBack = false;
  Vec3 summonBeforeV3;
  Quat summonBeforeQu;
  Vec3 summonBeforeAg;
  std::array<SummonCameraInfo, 2> summonCameraInfos;
  Ref<Node> elementFxGo;
  static inline bool showShareBtn = false;
  bool isReqNextBack = true;
  Ptr<BattleField> lastBf;
  bool isSkipped = false;
  // The end routine has begun (the victory close-up may still play): a skip now would stop it and start it over.
  bool isEnding = false;
  int32_t currBattleFieldWave = -1;
  float bossCloseEnd = 0;
  bool isDown = false;
  Vec3 mousePos;

  // How waves are obtained; the driver classes of the battle types override them.
  virtual Routine GameOver();
  virtual void GetNextSummon(int32_t summonId);
  virtual void GetSummon(int32_t summonId);

  void GetSummonWrapper(int32_t summonId);
  void GetNextSummonWrapper(int32_t summonId);
  void SetBattleField(Ptr<BattleField> field);
  // The first wave's request failed and no wave came: the battle offers its way out, with a line in the log.
  void FirstWaveRefused();
  // Keeps an accepted wave as test data (the build-wide test switch).
  static void SaveTestData(const BattleField& field);
  void Excute();
  bool PlaySingleAttack(const Ptr<BattleLine>& line);
  bool IsSummon() const;
  void OnScriptRunnOver();
  void ToWaitNext();
  Routine WaitNext();
  void SkipBattle();
  // Starts the end routine; it runs once per end of battle.
  void StartGameOver();
  void Reconnection();
  Ptr<TeamPosInfo> GetRightPosInfo() const;
  bool IsBoss() const;
  bool IsLastRound() const;
  // The record line being played, or none past the end.
  Ptr<BattleLine> CurrentLine() const;
  int32_t LineCount() const;

  // Combatant services.
  Charactor* GetChara(const Ptr<AttackerSnap>& aks) const;
  Charactor* GetChara(const Ptr<AttackEffect>& ae) const;
  Charactor* GetChara(const Ptr<Attacker>& a) const;
  Charactor* GetChara(int32_t modelId, bool isLeft) const;
  std::vector<Charactor*> GetChara(const std::vector<Ptr<AttackerSnap>>& list) const;
  void UpdateChara(const Ptr<BattleLine>& line, Runner* runner, bool isShowText, bool updateAnger);
  void UpdateHp(const Ptr<AttackerSnap>& aks, Runner* runner, bool updateAnger);
  void UpdateCharaBuff(const Ptr<AttackerSnap>& aks, bool isShowText);
  static void UpdateBuff(const std::vector<Ptr<RoleBuffEffectSnap>>& oldList,
                         const std::vector<Ptr<RoleBuffEffectSnap>>& newList,
                         std::vector<Ptr<RoleBuffEffectSnap>>& added, std::vector<Ptr<RoleBuffEffectSnap>>& removed);
  void UpdateAttackEffect(const Ptr<AttackEffect>& ae);
  void ReadyAttack(const Ptr<BattleLine>& line);
  static void ClearChara(Charactor& c);
  void UpdateHpBarPos();

  // Teams and waves.
  Routine LoadAllBattleCharactors(Ptr<BattlePosInfo> info);
  Routine CreatTeams(Ptr<BattlePosInfo> info);
  Routine CreatTeam(int32_t isLeft, Ptr<TeamPosInfo> info);
  void GoInStage(std::function<void()> over);
  Routine ClickNext();
  Routine MoveTeamToNext();
  Routine CreatNext();
  void InitNextWave();
  void InitNextWaveOver(Team* team);
  Routine NextExecuter();

  // Start, end and revival.
  void BeginBattle();
  Routine Battle();
  Routine BossClose();
  Routine DoBossCloseUp();
  Routine BattleVictory();
  Routine CloseupWin();
  bool IsWinByScore() const;
  void GiveUpRevive();
  void GoOnRevive();
  void ShareRevive();
  void RevieCreatTeam(Ptr<BattleField> field);
  void ClearFxs();
  void Unload();
  // The PVP end statistics: an entry of each kind for every combatant, then the record's damage and treatment.
  void GetBattleEndData();
  void AddBattleEndItem(int32_t type, const std::vector<Ptr<Attacker>>& list);
  void CountBattleEnd(int32_t type);
  void UpdateBattleValue(const Ptr<AttackEffect>& ae, int32_t type);

  // Pets.
  Routine ExcuteSummon();
  Routine ExitSummon();
  // Builds the pet's character at its side's skill spot: its template, its model (or the fallback model), its
  // head bar and its entry.
  Routine CreateSummon(Ptr<Attacker> pet);
  void HideTeam(bool flag);
  // Places the pet camera by the pet's side and copies it to the main camera.
  void SetSummonCamera(Node& summonCamera, Node& mainCamera, const Attacker& pet);
  // The pet's element effect under the pet camera and its background's projection (mirrored for a right pet).
  void SetElementFx(const Attacker& pet);

  // The player's drag of the camera rig: the pointer goes down, moves to `x` (UI units) while held, goes up.
  void PointerDown(float x);
  void PointerDrag(float x);
  void PointerUp() { isDown = false; }

  // The team of a side (0 left, 1 right), or none when it is not built.
  Team* TeamAt(size_t index) const;

 private:
  void ApplySkippedResults(int32_t from);
  void RunLoopEnd();
  // A pet's entrance: the pet's character, its bar and node go; then the stage is given back (the team that stepped
  // back, the HUD, the main camera when the pet camera took its place, the driver's own pace).
  void TakePetAway();
  void GiveStageBack(bool cameraTaken);
  int32_t petSide_ = -1;  // the side whose team stepped back for its pet, while the pet's entrance runs
};

// The pet camera among the set-up's extra cameras, or none.
Node* SummonCameraNode();

// Whether a combatant lies dead as its head bar shows it (no bar: it was destroyed).
bool LiesDead(const Charactor& c);

// The number of distinct round numbers among a record's lines.
int32_t CountRounds(const BattleField& field);
