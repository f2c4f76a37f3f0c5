// The rob record panel over the mail screen: what happened in a rob made or suffered, the other player's head, name
// and power, the replay (battle type 12) and, where the server allows it, revenge (battle type 11) with an optional
// paid strength bonus.
#pragma once
#include <cstdint>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class BattleField;
class BattlePosInfo;
class OtherPlayer;
class PvpRecord;
class RobDisplayMessage;

class RobDisplayController : public EasyBaseController<RobDisplayMessage> {
 public:
  static constexpr const char* kName = "RobDisplayController";
  static constexpr const char* kTemplate = "Rob/Prefab_RobRecord";
  RobDisplayController() : EasyBaseController(kName, {.path = kTemplate}, MoudleType::window) {}
  Ptr<PvpRecord> record;
};

class RobDisplayMessage : public EasyBaseView<RobDisplayController> {
 public:
  Ptr<PvpRecord> _pvpRecord;
  int64_t _otherPlayerId = 0;

  void InitView() override;
  void InitView(Ptr<PvpRecord> pv);
  void UpdatePanel();
  void ShowMailContent();
  void GetPlayerfighting(Ptr<OtherPlayer> op);
  void OnClickReplay();
  void Replay(Ptr<BattleField> bf);
  void OnClickHeadIcon();
  void CloseOnClick();
  void NormalRevenge();
  void P1Revenge();
  void P2Revenge();
  void ReqRevenge(int32_t buff);
  void StartRob(bool flag, Ptr<BattlePosInfo> bpi);

 private:
  Outlet<Node> panel{*this, "panel"}, revengeGroup{*this, "revengeGroup"}, head{*this, "head"};
  Outlet<Sprite> panelBg{*this, "panelBg"}, contentBg{*this, "contentBg"};
  Outlet<Label> title{*this, "title"}, content{*this, "content"}, nameLabel{*this, "nameLabel"},
      powerLabel{*this, "powerLabel"}, percent10Cost{*this, "percent10Cost"}, percent20Cost{*this, "percent20Cost"},
      lockNotice{*this, "lockNotice"};
  Outlet<Button> replayButton{*this, "replayButton"}, closeButton{*this, "closeButton"},
      maskButton{*this, "maskButton"}, headButton{*this, "headButton"}, normalButton{*this, "normalButton"},
      p1Button{*this, "p1Button"}, p2Button{*this, "p2Button"};
};
