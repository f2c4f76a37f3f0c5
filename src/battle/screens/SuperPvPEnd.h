// The between-fights screen of a three-team series (the super arena and the league trial, live or replayed): the
// outcome of the fight of team A or B, and 2.8 s later the next fight of the series, started by itself. When the
// next fight cannot be had (a refused request, an empty replay slot) the screen offers the way back to the hall.
// PVPEndController is the simple PVP result screen, which no flow opens; GoodsOnClick is its award icon.
#pragma once
#include <cstdint>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Award;
class BattleField;
class BattlePosInfo;
class PVPEndView;
class SuperPvPEndView;

class SuperPvPEndController : public EasyBaseController<SuperPvPEndView> {
 public:
  static constexpr const char* kTemplate = "SuperPvPEnd/Prefab_SuperPvPEnd";
  SuperPvPEndController()
      : EasyBaseController("SuperPvPEndController",
                           {.path = kTemplate, .loading = LoadingFrom::REMOTE, .noStaticTop = true}) {}
  bool isWin = false;
};

class SuperPvPEndView : public EasyBaseView<SuperPvPEndController> {
 public:
  static constexpr float kChainSeconds = 2.8f;
  static constexpr float kStarSoundStart = 1.4f, kStarSoundStep = 0.3f;
  Outlet<Node> obj_victory{*this, "obj_victory"}, obj_fail{*this, "obj_fail"}, stars{*this, "stars"};
  Outlet<Label> timesLabel{*this, "timesLabel"}, battleInfo{*this, "battleInfo"};
  Outlet<Button> leaveBtn{*this, "leaveBtn"};

  void initEndView();
  void setWinTips();
  // Offers the way out when the series cannot go on.
  void OfferWayOut();
  void Leave();

 protected:
  void InitView() override;

 private:
  static Routine Battle(Ref<SuperPvPEndView> self);
  static Routine StarSound(Ref<SuperPvPEndView> self, float at);
  void DoLoopBattle(int32_t type);
  void DoLoopLeagueTrialBattle(int32_t type);
  bool NextSeriesEnemy(int32_t type, int64_t& enemy);
  void DoLoopReplayBattle(int32_t type);
  void OnNextLineUps(Ptr<BattlePosInfo> info);
  void OnSecondRecord(Ptr<BattleField> field, int64_t thirdId);
  void OnThirdRecord(Ptr<BattleField> field);
  void replayCommonCallback(Ptr<BattleField> field, int32_t type);
  int32_t nextType_ = 0;
};

// An award icon: the sprite of its type (or of its item) and its count.
class GoodsOnClick : public TemplateComponent {
 public:
  Outlet<Label> tips{*this, "tips"}, numLabel{*this, "numLabel"};
  Outlet<Sprite> sprite{*this, "sprite"};
  int32_t goldNum = 0, expNum = 0;
  Ptr<Award> award;
  Ptr<Award> aw() const { return award; }
  void SetAw(Ptr<Award> a);
};

class PVPEndController : public EasyBaseController<PVPEndView> {
 public:
  static constexpr const char* kTemplate = "PVPEnd/Prefab_PVPEnd";
  PVPEndController() : EasyBaseController("PVPEndController", {.path = kTemplate, .loading = LoadingFrom::REMOTE}) {}
};

class PVPEndView : public EasyBaseView<PVPEndController> {
 public:
  Outlet<Sprite> slefHead{*this, "slefHead"}, rivalHead{*this, "rivalHead"};
  Outlet<Label> labSlefName{*this, "labSlefName"}, labRivalName{*this, "labRivalName"},
      labSelfLabel{*this, "labSelfLabel"}, labRivalLabel{*this, "labRivalLabel"}, labInfo{*this, "labInfo"};
  Outlet<LayoutGroup> propGrid{*this, "propGrid"};
  Outlet<Node> good{*this, "good"};
  Outlet<Button> okBtn{*this, "okBtn"};
  void OnClick();

 protected:
  void InitView() override;
};

namespace SuperPvPEndScreens {
void Open(bool isWin);
}  // namespace SuperPvPEndScreens
