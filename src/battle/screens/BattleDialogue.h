// The battle dialogue: the story lines that the configuration attaches to a gate and a wave, two speakers facing
// each other, each line typed out with its voice, a tap to go on and a skip button. The fight waits while it is
// open (the driver's `isOver`), and `onOver` runs once at its end.
#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class BattleDialogueView;
class GateTalkInfo;
class Texture;

class BattleDialogueController : public EasyBaseController<BattleDialogueView> {
 public:
  static constexpr const char* kTemplate = "BattleDialogs/Prefab_BattleDialogs";
  static constexpr int32_t kAfterFightWave = 4;
  BattleDialogueController()
      : EasyBaseController("BattleDialogueController", {.path = kTemplate, .noStaticTop = true}, MoudleType::window) {}
  std::function<void()> onOver;
  int32_t wave = 1;
  bool isHide = false;
};

class BattleDialogueView : public EasyBaseView<BattleDialogueController> {
 public:
  static constexpr float kCharsPerSecond = 20, kRestAtOnce = 99999;
  static constexpr int32_t kAdCardGoods = 88;
  static constexpr int32_t kLastStepMovedByLines = 5;
  Outlet<Node> content{*this, "content"}, tip{*this, "tip"}, leftGo{*this, "leftGo"}, rightGo{*this, "rightGo"},
      leftTexture{*this, "leftTexture"}, rightTexture{*this, "rightTexture"};
  Outlet<Label> leftName{*this, "leftName"}, rightName{*this, "rightName"}, adLabel{*this, "adLabel"},
      talkLabel{*this, "talkLabel"};
  Outlet<Button> clickButton{*this, "clickButton"}, skip{*this, "skip"};
  std::function<void()> onOver;
  int32_t index = 0;
  Ptr<GateTalkInfo> gti;

  static constexpr int32_t kFirstBattleRole = 3010;
  std::map<int32_t, Ptr<Texture>> roleTexture;

  void Next();
  void OnClickSkip();
  // Preloads the dialogue's portraits, each stored under its model id when it arrives.
  void LoadRole();
  // The reply to the guide's report of its first battle: the guide moves on and the first hero is revealed.
  static void NewbieFrisetBattleOver(bool b);
  // The open dialogue, or none.
  static BattleDialogueView* ins() { return open_.get(); }
  // The voice of line `i` of the current gate.
  static std::string VoiceName(int32_t gateId, int32_t i);

 protected:
  void InitView() override;
  void OnDestroy() override;

 private:
  void Show();
  void Over();
  int32_t gateId_ = 0;
  Ref<Typewriter> typeWriter_;
  Ref<Node> currGo_;
  bool over_ = false;
  bool guideNext_ = false;
  static inline Ref<BattleDialogueView> open_;
};

namespace BattleDialogueScreens {
// Opens the dialogue of `wave` over the HUD and holds the fight until it ends.
void Open(int32_t wave, bool isHide, std::function<void()> onOver);
}  // namespace BattleDialogueScreens
