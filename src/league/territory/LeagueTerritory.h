// The territory hub of a league member: six buttons (tasks, hall, counterpart, mall, beast, mines) with their red
// points and unlock levels, the league notice on entry, and the 3D territory in which the league's beast stands and
// up to three task monsters wait; tapping one starts a patrol or a protect-territory fight.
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
class LeagueTaskDefine;
class LeagueTaskProgress;
class LeagueTerritoryView;
class League;
class OpenLevelDefine;
class Pack;

namespace TerritoryRules {
inline constexpr int32_t LEAGUE_BOSS_ID = 221, LEAGUE_MINE_ID = 222, LEAGUE_COPY_ID = 223;
// The league level an unlock row asks for (its level / 100), and the refusal when the league is below it; a
// missing row is open.
std::optional<std::string> OpenRefusal(const OpenLevelDefine* row, int32_t leagueLevel);
// The counterpart's fight hours (13:00 to 13:30, 19:30 to 19:59) and the mines' (20:00 to 20:50).
bool BossTime(int hour, int minute);
bool MineTime(int hour, int minute);
// Whether the bag holds any of the beast's materials (items 76 to 80).
bool HasBeastMaterial(const std::vector<Ptr<Pack>>& bag);
// The holy light's start angle: it sweeps from -40 to 40 degrees over every two hours.
float HolyLightAngle(int minuteOfDay);
// Patrols are the tasks up to id 9; from 10 they protect the territory.
inline bool IsPatrol(int32_t taskId) { return taskId <= 9; }
// Whether a task monster stands for this progress: its task is not done yet.
bool Unfinished(const LeagueTaskProgress& p, const LeagueTaskDefine* def);
// Where a task monster's name plate of `size`, wanted at `at`, stands so that it covers none of `keepOut` (the
// league's name card): where wanted when its top is `gap` or more under the card or beside it, else straight down
// to `gap` under the card.
Vec2 PlateClearOf(Vec2 at, Vec2 size, const Rect& keepOut, float gap);
}  // namespace TerritoryRules

class LeagueTerritoryController : public EasyBaseController<LeagueTerritoryView> {
 public:
  static constexpr const char* kName = "LeagueTerritoryController";
  LeagueTerritoryController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueTerritory"}) {}
  Ref<LeagueTerritoryView> leagueTerritoryView;
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

// The 3D territory: three task monster places with their colliders, the beast's place and the camera.
class LeagueMonstersMgr : public TemplateComponent {
 public:
  static inline Ref<LeagueMonstersMgr> instance;
  static constexpr const char* kTemplate = "UIPrefab/LeagueTerritory/LeagueMonsterUI";
  static constexpr const char* kMonsterTag = "monster";
  std::vector<Ref<Node>> teamPosList;
  std::vector<Ref<Node>> bossNameList;
  // The league's name card on the hub, which the plates keep clear of.
  Ref<Node> plateKeepOut;
  Ref<Camera> teamCarmera;
  Ref<Node> monsterParentObj;
  std::vector<Ptr<LeagueTaskProgress>> leagueTaskProgress;
  Ptr<LeagueTaskDefine> leagueTaskDefine;
  Ref<Label> monsterNameLabel;
  int32_t clickIndex = -1;

  void createMonster(const std::vector<Ptr<LeagueTaskProgress>>& list);
  void createLeagueMonster(Ref<Label> label = {});
  // A tap on the hub's 3D view: the task monster that the ray meets starts its fight.
  bool TapAt(Vec2 screenPixel);
  void StartFightCallBack(Ptr<BattlePosInfo> info);
  void TerritoryStartFightCallBack(Ptr<BattlePosInfo> info);

 private:
  void Awake() override;
  void Update() override;
  void LoadProps();
  static Routine LoadMonster(Ref<LeagueMonstersMgr> self, int32_t index, int32_t modelId);
  static Routine LoadBeast(Ref<LeagueMonstersMgr> self, int32_t modelId, float scale);
  static Routine LoadProp(Ref<Node> spot, std::string key);
  static Routine Idle(Ref<Node> model);
  static Routine SendFightLater(Ref<LeagueMonstersMgr> self, int32_t taskId);
  void StartBattle(Ptr<BattlePosInfo> info, int32_t battleType);
  void HideEffects();
  void FollowPlates();
};

class LeagueTerritoryView : public EasyBaseView<LeagueTerritoryController> {
 public:
  static inline Ref<LeagueTerritoryView> instance;
  std::vector<Ptr<LeagueTaskProgress>> progressList;
  bool isClickTask = false;
  bool scenePending = false;
  // An unread notice whose reply came while a screen above hid the hub.
  bool noticePending = false;

  void InitView() override;
  void ClickBack() override;
  void refreshRedPoint();
  void refreshLeagueTaskRedPoint();
  bool isOpen(int32_t id);
  bool battleBoss();
  bool battleMine();
  bool getEnoughtMonsterMatrial();
  static void setRedPoint(Node* button, bool visible);
  Ref<Label> MonsterNameLabel() const { return Ref<Label>(monsterNameLabel.get()); }
  std::vector<Ref<Node>> NamePlates() const;
  Ref<Node> Header() const { return Ref<Node>(header.get()); }
  // Builds the scene of a territory reply that came while the hub was hidden.
  void BuildPendingScene();
  void OpenNotice();

 private:
  // Leaving the hub closes the league mall over it.
  void OnDisable() override;
  void init();
  void OnBaseInfo(std::vector<Ptr<LeagueTaskProgress>> list, Ptr<League> league);
  void OnNotice(std::string notice, bool read);
  void ShowLeagueHeader();
  static Routine TopBarWhenReady(Ref<LeagueTerritoryView> self);
  static Routine BuildScene(Ref<LeagueTerritoryView> self);
  void Open(const char* controller);
  Outlet<Button> leagueTask{*this, "leagueTask"}, leagueHall{*this, "leagueHall"},
      leagueCounterPart{*this, "leagueCounterPart"}, leagueMall{*this, "leagueMall"},
      leagueGodBeast{*this, "leagueGodBeast"}, leagueMine{*this, "leagueMine"};
  Outlet<Node> holyLight{*this, "holyLight"}, sceneView{*this, "sceneView"}, namePlate0{*this, "namePlate0"},
      namePlate1{*this, "namePlate1"}, namePlate2{*this, "namePlate2"}, header{*this, "header"};
  Outlet<Label> monsterNameLabel{*this, "monsterNameLabel"}, leagueNameLabel{*this, "leagueNameLabel"},
      leagueLevelLabel{*this, "leagueLevelLabel"};
};
