// The help log of the own house, in two tabs: what the player did for friends' houses and what friends did here
// (cleaning, repairs, watering, the tree's growth), one row a deed with its time; and the house rules pop-up. The
// mailbox in the house opens the log, the home's 规则 button the rules.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/EasySmall.h"

class LogDollHouseEventInfo;

// One row of the log.
class LogItem : public TemplateComponent {
 public:
  static constexpr const char* normalC = "[2F2117FF]";
  static constexpr const char* lightC = "[a36e1eFF]";
  static constexpr const char* kIconFolder = "Res/bundle/DollHouse/Texture/Common/Log/";

  int32_t type = 0;
  Ptr<LogDollHouseEventInfo> entry;

  // The player's own help to a friend.
  void InitLog(const Ptr<LogDollHouseEventInfo>& e);
  // A friend's help to the player, with the deed's picture.
  void InitVisit(const Ptr<LogDollHouseEventInfo>& e);

  // The row texts, without a screen.
  static std::string OwnText(const LogDollHouseEventInfo& e);
  static std::string FriendText(const LogDollHouseEventInfo& e);

 private:
  void SetTexts(const std::string& desc, int64_t logTime);
};

class SweepLogView : public EasySmallView {
 public:
  SweepLogView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static constexpr int32_t kOwnHelp = 2, kFriendsHelp = 1;
  static constexpr const char* kNoFriendsHelp = "还木有好友帮你打扫，快去邀请吧";
  static constexpr const char* kNoOwnHelp = "你当前还木有任何操作哟!!!";
  static constexpr std::array<int32_t, 2> typeList = {kOwnHelp, kFriendsHelp};

  int32_t type = kOwnHelp;

  void InitData() override;
  void GetLogCallBack(std::vector<Ptr<LogDollHouseEventInfo>> list);
  void OnClickTab(int tab);
  void Close();

 protected:
  void Start() override;

 private:
  int32_t asked_ = kOwnHelp;  // the log type of the request on its way
  Outlet<Button> mask{*this, "logWindow/shade"}, close{*this, "close"};
  Outlet<Tabs> tabs{*this, "tabs"};
  Outlet<Node> grid{*this, "grid"}, item{*this, "LogItem"}, emptyPanel{*this, "emptyPanel"};
  Outlet<Label> emptyLabel{*this, "emptyLabel"};
};

class SweepLogController : public EasySmallController<SweepLogView> {
 public:
  static constexpr const char* path = "DollHouse/Log/Prefab_Log";
  static SweepLogController& Get();
  Ref<SweepLogView> CreateView() override { return {}; }
  void Show();
};

class DollhouseRuleView : public EasySmallView {
 public:
  DollhouseRuleView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  void Close() { CloseWindow(); }

 protected:
  void Start() override;

 private:
  Outlet<Button> mask{*this, "ruleWindow/shade"}, close{*this, "close"};
};

class DollhouseRuleController : public EasySmallController<DollhouseRuleView> {
 public:
  static constexpr const char* path = "DollHouse/Prefab_Rule";
  static DollhouseRuleController& Get();
  Ref<DollhouseRuleView> CreateView() override { return {}; }
  void Show();
};
