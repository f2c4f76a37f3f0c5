// Robbing: the players found holding the fragment the compound screen lacks, each with his heroes; robbing one
// starts a rob fight (battle type 16). Closing the screen redraws the compound screen's list where it was.
#pragma once
#include <cstdint>
#include <vector>

#include "api/ReqPvpSearch.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class BattlePosInfo;
class PvpFightInfo;
class PvpSearch;
class RobPlayerView;
class TinyPlayerRole;

class RobPlayerController : public EasyBaseController<RobPlayerView> {
 public:
  static constexpr const char* kName = "RobPlayerController";
  static constexpr const char* kTemplate = "Rob/Prefab_RobPlayer";
  RobPlayerController() : EasyBaseController(kName, {.path = kTemplate}, MoudleType::window) {}

  std::vector<Ptr<PvpFightInfo>> playerList;
  bool isOpen = true;
  bool hasTeam = true;
  int32_t goodsId = 0;
  // The compound screen's category and list position, given back to it when the rob screen closes.
  int32_t type = 0;
  int32_t index = 0;

  void DoinitBack(const BaseModel& returned) override;
};

// A found player's row (his level, name, power, heroes and the rob button), or one hero icon inside a row.
class RoleDetailItem : public TemplateComponent {
 public:
  int64_t roleID = 0;
  Ptr<PvpFightInfo> pvpFightInfo;
  bool isGuider = false;

  // As a hero icon.
  void Init(const TinyPlayerRole& role);
  // As a row.
  void InitRow(Ptr<PvpFightInfo> info);
  void OnClickRob();
  void RequestRob(bool isOpen, Ptr<PvpSearch> pvpSearch);
  void StartRob(bool enoughProp, Ptr<BattlePosInfo> bpi);
  void GoToVip();
  void GuiderRob();

 protected:
  void Awake() override;
};

class RobPlayerView : public EasyBaseView<RobPlayerController> {
 public:
  RobPlayerView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  // The shown rob screen: set when shown and never cleared.
  static Ref<RobPlayerView> Instance;
  // The one request object of the screen's searches; a failed search frees the refresh again.
  ReqPvpSearch reqSear;
  bool isRequest = false;

  void InitView() override;
  void UpdateCurRobState();
  void UpdateRobTime();
  void InitScrllViewData();
  void OnClickUpdate();
  void SearcCallback(bool isOpen, Ptr<PvpSearch> pvpSearch);
  bool GetEnoughTimes() const;
  void UpdateHasTeamState(bool show, bool notTeam);
  void ClickBack() override;
  void OnClickCloseButton() { ClickBack(); }
  void GuiderStartRob();
  // Robs left today as the label counts them.
  int32_t RobsLeft() const;

 private:
  Outlet<Node> roleGrid{*this, "roleGrid"}, rowTemplate{*this, "rowTemplate"}, noTeam{*this, "noTeam"};
  Outlet<Label> vipLabel{*this, "vipLabel"}, robTimeLabel{*this, "robTimeLabel"};
  Outlet<Button> refreshButton{*this, "refreshButton"}, closeButton{*this, "closeButton"},
      maskButton{*this, "maskButton"};
};
