// The league's dungeons: one cell a dungeon row with its picture, title and unlock level. The boss's cell shows
// its daily hours, the trial's the tries left today; any other row is a locked cell that is still to come. The
// go button opens the boss or the trial.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseController.h"

class ArenaTopInfo;
class DailyLeagueTrialInfo;
class LeagueCopyDefine;
class LeagueCounterPartView;
class TimeInfoMgr;

namespace CounterPartRules {
// The unlock text of a locked cell: the boss's "家族等级" + level + "级开启", the trial's "...级后开启".
std::string LockedText(const LeagueCopyDefine& row);
// The go button's refusal: "敬请期待!" for a row still to come, the unlock text for a level not reached.
std::optional<std::string> GoRefusal(const LeagueCopyDefine& row, bool open);
// Whether the trial's tries were asked on the same day.
bool SameDay(DateTime a, DateTime b);
}  // namespace CounterPartRules

class LeagueCounterPartController : public EasyBaseController<LeagueCounterPartView> {
 public:
  static constexpr const char* kName = "LeagueCounterPartController";
  LeagueCounterPartController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueCounterPart"}) {}
  void OnShow() override;
};

// One dungeon.
class LeagueCounterPartItem : public TemplateComponent {
 public:
  static constexpr int32_t TrialTimes = 3;
  Ptr<LeagueCopyDefine> leagueCopyDefine;
  bool isCountPartOpen = false;

  void init(Ptr<LeagueCopyDefine> row);
  void initItemView();
  void onClickGoToModuleBtn(const std::string& module);
  void resetTimeInfo();

 private:
  void initTimeLabel();
  void ShowTrialTries();
  void OnTrialTries(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> own, Ptr<DailyLeagueTrialInfo> daily);
  static Routine ResetTime(Ref<LeagueCounterPartItem> self);
  // The cell's time-window component, beside it on the cell.
  TimeInfoMgr* timeInfoMgr() const;
  Outlet<Label> titleLabel{*this, "titleLabel"}, openLevel{*this, "openLevel"}, openTimeLabel{*this, "openTimeLabel"},
      trialNumLabel{*this, "trialNumLabel"};
  Outlet<Node> iconTexture{*this, "iconTexture"}, lockedMask{*this, "lockedMask"}, stayTuned{*this, "stayTuned"},
      unOpened{*this, "unOpened"}, infoGo{*this, "infoGo"}, infoTrialGo{*this, "infoTrialGo"};
  Outlet<Button> goToLeagueBossBattleBtn{*this, "goToLeagueBossBattleBtn"};
};

class LeagueCounterPartView : public EasyBaseView<LeagueCounterPartController> {
 public:
  std::vector<Ptr<LeagueCopyDefine>> leagueCopyDefineList;
  void InitView() override;

 private:
  Outlet<Node> counterPartItem{*this, "counterPartItem"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Button> closeButton{*this, "close"};
};

// A declaration panel kept beside the dungeons: a fixed text and a button that hides it.
class LeagueDeclaration : public TemplateComponent {
 public:
  static constexpr const char* kText =
      "这是默认的宣言，之后会进行修改这是默认的宣言，之后会进行修改这是默认的宣言，之后会进行修改之后会进行";
  void InitPanel();
  void OnClick_Enter();
};
