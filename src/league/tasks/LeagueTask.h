// The league's tasks in three tabs (personal, the whole league's, protecting the territory): each row with its
// name, text, progress and rewards, and a claim or a jump to where the task is done; claim-all on each tab. The
// screen also starts the member fight that the member list hands back to it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseController.h"

class Award;
class BattlePosInfo;
class League;
class LeagueTaskDefine;
class LeagueTaskProgress;
class LeagueTaskView;
class ReqLeagueTask;

namespace LeagueTaskRules {
using Defines = std::vector<Ptr<LeagueTaskDefine>>;
using Entries = std::vector<Ptr<LeagueTaskProgress>>;

// The definitions a tab lists, in table order: personal ones opened by the league's level, league-wide ones of
// exactly its level or of sub-type 0, and every protect task.
Defines getLeagueTaskDefineByType(const Defines& table, int32_t type, int32_t leagueLevel);
// A tab's entries: those of its type, with a new empty one for each definition that has none, received ones left
// out, claimable first and then by times done.
Entries Classify(const Entries& all, const Defines& defs, int32_t type);
// The entry's definition among the tab's, or none.
Ptr<LeagueTaskDefine> DefineOf(const Defines& defs, int32_t taskId);
// Received over all of the tab's tasks ("1/3"); entries without a definition do not count.
std::string CountText(const Defines& defs, const Entries& entries);
// Whether an entry of the tab with a definition can be claimed (and is of `type`, when given).
bool AnyClaimable(const Defines& defs, const Entries& entries, std::optional<int32_t> type = std::nullopt);

// A protect task's text and time rule: "12:00-13:00&text" shows "12:00-13:00text", and its go button only from
// the start to the end of that span today (both included). A text without '&' keeps its plain form and no rule.
struct ProtectTime {
  std::string label;
  std::optional<bool> inside;  // none: no time rule
};
ProtectTime ProtectRule(const std::string& description, DateTime serverNow);

// Where a jump key leads from the task screen.
enum class Jump { None, MemberPvp, Diplomacy, Chapters, EliteChapters, DollHouse, Mine, CounterPart, Beast, Hub };
Jump JumpOf(const std::string& key);
// The refusal of the key "territory" for a league below the task's level, else none.
std::optional<std::string> TerritoryRefusal(int32_t leagueLevel, int32_t openLevel);
}  // namespace LeagueTaskRules

class LeagueTaskController : public EasyBaseController<LeagueTaskView> {
 public:
  static constexpr const char* kName = "LeagueTaskController";
  LeagueTaskController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueTask"}) {}
  // The member chosen on the member list, and whether a fight with him was asked for.
  int64_t pvpFriendId = 0;
  bool isPvp = false;
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

// One task row.
class LeagueTaskItem : public TemplateComponent {
 public:
  Ptr<LeagueTaskDefine> leagueTaskDefine;
  Ptr<LeagueTaskProgress> leagueTaskProgress;
  void init(Ptr<LeagueTaskDefine> def, Ptr<LeagueTaskProgress> progress);
  // The claimed look: the received mark, no button.
  void ShowReceived();

 private:
  void SetAwards(const std::vector<Ptr<Award>>& awards);
  void OnClick();
  Outlet<Label> taskName{*this, "taskName"}, taskDescription{*this, "taskDescription"},
      taskProgress{*this, "taskProgress"}, btnName{*this, "btnName"};
  Outlet<Node> taskIconTexture{*this, "taskIconTexture"}, timeBtn{*this, "timeBtn"},
      receivedSprite{*this, "receivedSprite"};
  Outlet<Button> getAwardBtn{*this, "getAwardBtn"};
};

class LeagueTaskView : public EasyBaseView<LeagueTaskController> {
 public:
  static inline Ref<LeagueTaskView> instance;
  std::vector<Ptr<LeagueTaskProgress>> leagueTaskProgress;
  int32_t leagueLevel = 0;
  int32_t curType = 1;
  LeagueTaskRules::Defines personTaskDefines, groupTaskDefines, protectTaskDefines;
  LeagueTaskRules::Entries personTaskProgress, groupTaskProgress, protectTaskProgress;

  void InitView() override;
  void onClickPersonalTask() { ShowTab(1); }
  void onClickGroupTask() { ShowTab(2); }
  void onClickProtectTask() { ShowTab(3); }
  // After a single claim: the entry leaves its tab, which is drawn again, and the red points follow.
  void refreshLeagueTaskProgress(int32_t taskId, int32_t taskType);
  void setRedPoint();
  void ClaimTask(Ref<LeagueTaskItem> row, int32_t taskId, int32_t type);
  void gotoModle(const LeagueTaskDefine& def);
  void StartMemberFight(int64_t friendId);

  void goToPersonalPvpView(int64_t leagueId);
  void goToPvpDiplomaticView(int64_t leagueId);
  void goToChapterView(bool isElite);
  void goToDollHouse();
  void goToLeagueBossCounterPart();

 private:
  void OnTasks(std::vector<Ptr<LeagueTaskProgress>> list, Ptr<League> league, int32_t level);
  void classfiyTask(int32_t type);
  void ShowTab(int32_t type);
  void BuildTab(int32_t type);
  void OnClickGetAll();
  void OnAllClaimed(std::vector<Ptr<Award>> awards, std::vector<Ptr<LeagueTaskProgress>> list);
  void OnFight(Ptr<BattlePosInfo> info);
  LeagueTaskRules::Defines& DefinesOf(int32_t type);
  LeagueTaskRules::Entries& EntriesOf(int32_t type);
  Ptr<ReqLeagueTask> reqLeagueTask;
  Outlet<Toggle> tab1{*this, "tabPersonal"}, tab2{*this, "tabGroup"}, tab3{*this, "tabProtect"};
  Outlet<Node> panel1{*this, "personalPanel"}, panel2{*this, "groupPanel"}, panel3{*this, "protectPanel"},
      noTaskPanel{*this, "noTaskPanel"}, personalTaskItem{*this, "personalTaskItem"}, allTaskItem{*this, "allTaskItem"},
      protectTaskItem{*this, "protectTaskItem"};
  Outlet<LayoutGroup> personalGrid{*this, "personalGrid"}, allGrid{*this, "allGrid"}, protectGrid{*this, "protectGrid"};
  Outlet<Button> getAllBtn{*this, "getAllBtn"}, closeButton{*this, "close"};
  Outlet<Label> taskNumbers{*this, "taskNumbers"};
};
