// The team level-up pop-up: the old and new level, the energy before and after, and up to three features that the
// new level opens now or soon. One controller serves the process; the session's player-record push opens it when
// the level rises outside battles and the guide.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/EasySmall.h"

class OpenLevelDefine;
class Player;
class TeamLevelUpView;

class TeamLevelUpController : public EasySmallController<TeamLevelUpView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_TeamLevelUp";
  static TeamLevelUpController& Get();
  // It shows over the end of a fight and stays while the fight gives way to the screen it was fought from.
  bool ClosesWithItsScreen() const override { return false; }
  Ref<TeamLevelUpView> CreateView() override { return {}; }
  void Show(const Ptr<Player>& old, const Ptr<Player>& player, std::function<void()> callBack = {});
};

class TeamLevelUpView : public EasySmallView {
 public:
  static constexpr const char* kSound = "uiCommon/TeamUp";
  Outlet<Label> levelFrom{*this, "levelFrom"}, levelTo{*this, "levelTo"};
  Outlet<Label> energyFrom{*this, "energyFrom"}, energyTo{*this, "energyTo"};
  Outlet<Sprite> spBg{*this, "spBg"};
  Outlet<Node> LevelUpPanel{*this, "LevelUpPanel"}, prefabItem{*this, "prefabItem"}, grid{*this, "grid"};
  Outlet<Node> funcPanel{*this, "funcPanel"};
  Outlet<Button> maskBtn{*this, "maskBtn"};
  std::vector<Ptr<OpenLevelDefine>> item;
  int32_t bgPanelHeight = 0;
  Ptr<Player> oldPlayer, curPlayer;
  std::function<void()> callBack;

  void Init(const Ptr<Player>& old, const Ptr<Player>& player, std::function<void()> done);
  void Close();

 private:
  void InitData();
  void SetItem();
  static Routine ShowPanel(Ref<TeamLevelUpView> self);
};
