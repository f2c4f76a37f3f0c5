// The guide overlay: above whatever screen is up it shows the current guide row as a mask, a speech box with the
// guide character and the row's text, a pointing finger on the click target and a voice line. A tap (on the finger,
// or anywhere on rows marked `arbitrary`) runs the row's script through the step runner and lays out the next row.
// Screens reach it through Open() at their guide points and, when it answers true, register themselves in `screens`
// so that the step scripts can press their controls.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"

class GuiderInfo;
class NewbieBigStep;
struct GuiderInfoLinked;

// The feature screens registered with the overlay while their guide runs; each is the screen's view.
struct GuideScreens {
  Ref<Component> getSingleRoleView, battleDialogueView, roleView, roleShowView, tenLuckyDrawView, battleVictoryView,
      arenaView, activityView, starpveView, challengeView, goldBattleView, preFightView, transView, chapterView,
      gateView, mainDollHouseView, dollHouseView, upgradeView, faceChange, compound, petRadar, petPreFight;
};

class NewbieGuideView : public TemplateComponent {
 public:
  static constexpr int32_t MAX_BIG_STEP = 40;
  static constexpr int32_t NO_GUIDE_VIEW_BIG_STEP = -1;
  static constexpr int32_t kStepClasses = 37;
  static constexpr const char* kTemplate = "Guider/Prefab_NewbieGuide";
  static constexpr const char* kGuideModel = "Assets/Art/Guider/guide.prefab";
  // The speech boxes' boards, below "bundle/BigBackground/": one for the boxes without a click target, one for those
  // with one.
  static constexpr const char* kPlainBox = "dialogue_panel";
  static constexpr const char* kTargetBox = "content2_panel";
  static constexpr float kBoxZ = -783, kFingerZ = -800;
  static constexpr float kFingerDelaySeconds = 0.5f;
  static constexpr float kDecoratedMask = 0.25f, kFaintMask = 0.01f;
  static constexpr int32_t kNoTarget = -3000;

  Outlet<Node> model{*this, "model"}, model_2{*this, "model_2"}, model2{*this, "model2"}, model2_2{*this, "model2_2"};
  Outlet<Node> handbg{*this, "handbg"}, finger{*this, "finger"};
  Outlet<Sprite> mask{*this, "mask"};
  Outlet<Button> fingerBoxColl{*this, "fingerBoxColl"}, bgBoxColl{*this, "bgBoxColl"};
  Ref<Node> currModel;
  GuideScreens screens;
  std::function<void()> OnClick;

  static NewbieGuideView* Instance();
  // The script object of a big step; a big step beyond the script classes gets one without scripts.
  static NewbieBigStep& steps(int32_t bigStep);
  static inline bool GuiderSkillTipsOn = false;
  static inline Ptr<GuiderInfo> oldGuiderInfo;
  static inline Ref<Node> cachedGuideModel;

  // The session's current row.
  static Ptr<GuiderInfoLinked> current();
  static void SetCurrent(Ptr<GuiderInfoLinked> link);

  // Shows the overlay for the current step; true when taps now advance the guide and the caller may register.
  static bool Open();
  // Open for a feature lesson's screen: in the middle of the guide's first phase the overlay that stands holds
  // that phase's row, which belongs to another screen, so the feature's screen stays the player's own.
  static bool OpenForFeature();
  // Open (or open for a feature), and hand the overlay that stands the screen its steps press.
  static bool OpenOver(Ref<Component> GuideScreens::* slot, Component& screen);
  static bool OpenForFeatureOver(Ref<Component> GuideScreens::* slot, Component& screen);
  // Rows that stand on the hall (its buttons, its welcome) open only while the hall is the top screen, or when a
  // row's script brings them on.
  static bool StandsOnHall(const GuiderInfo& row);
  // The hall has been covered by a screen that no row's script opened: a row of the hall standing over it goes,
  // and the hall shows it again when it is back on top.
  static void StepAsideFromHall();
  void ExecuteNext();
  void InvokeNext();
  // What a tap on an overlay that was closed does: the current row's script runs and the guide moves on; nothing
  // is laid out.
  static void InvokeNextClosed();
  void ClickFinger();
  void Close();
  bool IsDisable() const { return isDisable_; }
  void SetIsDisable(bool value);
  Routine SetGuiderInfo();
  void RepositionGuiderModel();
  // A battle dialogue stands over the battle and speaks for the row: the row's own box and voice wait unseen (the
  // first battle's closing row, whose words show alone when a login resumes it in the hall).
  bool UnderBattleDialogue() const;
  void GiveWayToBattleDialogue();
  void ClearInstance();
  void ClearAllInstance();

  // "x,y,z" as three numbers; anything else the zero vector.
  static Vec3 StringToV3(const std::string& str);
  // The finger's height on a screen of this size: rows anchored by gravity 1 or 3 follow a taller screen.
  static int32_t FingerY(const GuiderInfo& row, int pixelWidth, int pixelHeight);
  static bool HasClickTarget(const GuiderInfo& row);
  // The voice line of a row: "GuiderVoice/GUIDE_2_3_0.mp3".
  static std::string VoiceName(const GuiderInfo& row);

  // What the guide's overlay keeps beyond the session: forgotten at logout.
  static void ResetForLogout();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Routine LoadGuideModel(Ref<NewbieGuideView> self);
  void LoadBoxBoards();
  static Routine ShowActivityLater();
  void ShowActivity();
  void PlayGuideSound(const Ptr<GuiderInfo>& row);
  Node* BoxFor(const GuiderInfo& row) const;
  bool isDisable_ = true;
};

// Between the line-up screen's guide steps: hides itself, shows again after `delayTime`, and asks the line-up
// screen's guide helper to play its move animation before the cycle repeats.
class GuiderDealy : public TemplateComponent {
 public:
  float delayTime = 1;
  Ref<Node> Parent;
  // The line-up screen's guide helper: plays its animation and calls back when it is switched on.
  static inline std::function<void(std::function<void()>)> playGuiderAnimation;

 protected:
  void Start() override;

 private:
  static Routine Cycle(Ref<GuiderDealy> self, bool first);
};
