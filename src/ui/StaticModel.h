// The top resource bar: one strip over the screens with the player's gold, diamonds and one further currency,
// purchase shortcuts, and the back and home buttons. Every screen switch decides whether it shows: a screen
// marked `noStaticTop` hides it, the others show it in the style that their attributes ask for.
#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class StaticModelView;

namespace StaticModelController {

// The top-bar rule for a screen: run when its view is built and each time it shows again.
void CheckHideTop(const BaseController& bc);
void ShowStaticMoudle();
void HideStaticMoudle();
void Create();
void DoChangeDisplayType(StaticTopType type);
// The bar's node, or empty; destroys it (the stack is emptied, log-out).
Ref<Node> staticModel();
void DestroyBar();
void ResetAll();

// A window that reaches the screen's top (the chat, which slides in from the left) covers it while it is up: the
// bar steps aside by itself, and a screen with amounts of its own there (the hall) hides them while `TopCovered()`
// holds, told by `OnTopCovered` of each change. Each window that covers uncovers once: the top stays covered while
// any of them is up (a window that takes another's place covers before the other goes).
void CoverTop(bool covered);
bool TopCovered();
Signal<bool>& OnTopCovered();

// Purchase shortcuts of the bar, reached through the navigator's keys.
inline constexpr const char* kBuyGold = "BUYGOLD";
inline constexpr const char* kBuyEnergy = "BUYENERGY";
inline constexpr const char* kGainLingxiPower = "LINGXIPOWER";

}  // namespace StaticModelController

class StaticModelView : public EasyBaseView<BaseController> {
 public:
  enum class ViewType { NONE = -1, ENERY = 0, FRIENDSHIP = 1, LEAGUECONTRI = 2, LINGXIPOWER = 3 };
  static constexpr int kEnergyCap = 200;  // the cap shown after the energy, whatever the level
  static constexpr float kRefreshSeconds = 2.5f;
  static constexpr float kButtonGuardSeconds = 1;

  StaticModelView() { effect = AppearEffect{AppearType::NONE}; }

  static StaticModelView* Instance();
  static void SetNextViewType(ViewType t);

  void SetLabelState(ViewType t);
  void UpdateInfo();
  void InitView() override;
  void ClickBack() override {}
  void TurnBack();
  void BackHome();
  void OnClickGold();
  void OnClickDiamond();
  void OnClickEnergy();
  void OnClickLingxiPower();
  // The answer of a purchase made from the bar: the shared dialog says whether it went through.
  void ReceiveResult(bool b);
  static int AdaptiveScreen(int pixelWidth, int pixelHeight, float activeHeight);

 protected:
  void OnDestroy() override;
  // A bar shown again after a screen hid it refreshes at once and every 2.5 s again.
  void OnEnable() override;

 private:
  Routine Refresh();
  RoutineHandle refresh_;
  bool refreshing_ = false;  // InitView started the refresh
  Outlet<Label> labelGold{*this, "labelGold"}, labelDiamond{*this, "labelDiamond"}, labelEnergy{*this, "labelEnergy"},
      label_friendMedal{*this, "label_friendMedal"}, label_leagueContribution{*this, "label_leagueContribution"},
      label_personContributionl{*this, "label_personContributionl"}, label_lingxiPower{*this, "label_lingxiPower"};
  Outlet<Node> obj_gold{*this, "obj_gold"}, obj_enery{*this, "obj_enery"}, obj_friend{*this, "obj_friend"},
      obj_leagueContribution{*this, "obj_leagueContribution"}, obj_personContribution{*this, "obj_personContribution"},
      obj_lingxiPower{*this, "obj_lingxiPower"};
  Outlet<Button> btnBack{*this, "btnBack"}, btnHome{*this, "btnHome"}, btnGold{*this, "btnGold"},
      btnDiamond{*this, "btnDiamond"}, btnEnergy{*this, "btnEnergy"}, btnLingxi{*this, "btnLingxi"};
};
