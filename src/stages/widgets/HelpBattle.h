// The helper chooser before a fight: friends, strangers and the player's trial heroes, one row each, or during
// the guide's early gates three scripted helpers. Its only output is the helper id handed to the caller's action
// (0 for none, else the chosen entry's player id, negative for trial heroes and scripted helpers); the caller
// sends its own start request with it. Neither a choice nor the skip closes the pop-up: the battle's loading
// screen follows. Its close button goes back without a fight.
//
//   HelpBattleConroller::Get().Show([this](int64_t helper) { FriendHelpBattle(helper); });
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/RemoteContext.h"
#include "ui/EasySmall.h"

class FriendHelpInfo;
class HelpBattleView;

namespace HelpRules {
// Whether the pop-up is worth showing: a team of fewer than six and at least one helper not used today.
bool IsHelp();
// The player's helpers: unused first, the strongest hero first within each group, and the first trial hero on top.
std::vector<Ptr<FriendHelpInfo>> Ordered(std::vector<Ptr<FriendHelpInfo>> list);
// The guide's three scripted helpers, in the order of the gate.
std::vector<Ptr<FriendHelpInfo>> CreateData(int32_t gateId);
// A trial hero's time left: "剩余N天", "剩余N时" or "剩余N分".
std::string TimeLeft(int32_t seconds);
// The icon quality of a hero grade.
int32_t QualityOfRebirth(int32_t rebirth);
bool IsTrial(const FriendHelpInfo& f);
}  // namespace HelpRules

class HelpBattleItem : public TemplateComponent {
 public:
  static constexpr const char* kUsedToast = "今天已经找过这位小伙伴帮忙了，让别人休息一会嘛 > w < ";
  Ref<HelpBattleView> view;
  Ptr<FriendHelpInfo> fhi;

  void Init(Ptr<FriendHelpInfo> entry, HelpBattleView* owner);
  void ClickFight();

 private:
  Outlet<Label> name{*this, "name"}, fight{*this, "fight"}, num{*this, "num"}, level{*this, "level"};
  Outlet<Sprite> vipSprite{*this, "vipSprite"}, firend{*this, "firend"};
  Outlet<Node> head{*this, "head"};
  Outlet<Button> fightButton{*this, "fightButton"};
};

class HelpBattleView : public EasySmallView {
 public:
  HelpBattleView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  std::function<void(int64_t)> callBack;

  void Init(std::function<void(int64_t)> back);
  void Init(const std::vector<Ptr<FriendHelpInfo>>& list, std::function<void(int64_t)> back);
  void InitBattleView(const std::vector<Ptr<FriendHelpInfo>>& list);
  static std::vector<Ptr<FriendHelpInfo>> GetFriendHelpInfoList();
  void ExtCallBack(int64_t id);
  void ClickSkip();
  // Back to the screen below without a fight: the caller's action is not run.
  void ClickClose();
  void InitView() override;

 private:
  Outlet<Node> item{*this, "item"}, grid{*this, "grid"};
  Outlet<Button> skip{*this, "skip"}, btnClose{*this, "btnClose"};
};

class HelpBattleConroller : public EasySmallController<HelpBattleView> {
 public:
  static constexpr const char* kTemplate = "HelpBattle/Prefab_HelpBattle";
  static HelpBattleConroller& Get();

  static bool IsHelp() { return HelpRules::IsHelp(); }
  void Show(std::function<void(int64_t)> callBack);
  void ShowGuider(int32_t gateId, std::function<void(int64_t)> callBack);
  // The policy of the caller's start request: a refused or lost start closes the chooser, whose buttons would
  // otherwise only ask again.
  static Ptr<RemoteContext> StartContext();
  Ref<HelpBattleView> CreateView() override { return BuildView(kTemplate); }

 private:
  // Loads the pop-up when it is worth showing (or `always`) and the result screens do not run on their own.
  void Open(bool always, std::function<void(Ref<HelpBattleView>)> afterDone);
};
