// The loading panel of the loading screens: the background picture, the progress bar with a glow that travels
// along it, and a tip line that changes every 3 s (the lines come from the configuration archive's "tips.txt",
// read once per process). While a panel is enabled the player counts as loading.
//
// LoadingPanelBridge puts the current loading background on another template's picture. LoadingRunAnimtion plays
// the little running figure (one of 5, chosen once per process) on two alternating sprites. LoadingMe is the
// script of a loading screen that loads a scene itself, shows its progress and lets it activate at the end.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class Label;
class Picture;
class ProgressBar;
class Texture;

class LoadingPanel : public TemplateComponent {
 public:
  // The glow runs over this many units of the bar, from `baseOffset` at 0.
  static constexpr float kGlowTravel = 578;
  static constexpr float kTipSeconds = 3;
  static constexpr float kStartValue = 0.02f;

  int baseOffset = -290;
  // The glow's position; (1, 1, 1) until it is first taken from the glow.
  static inline Vec3 defaultPos{1, 1, 1};
  static inline std::vector<std::string> strTips;
  bool isUseTips = false;
  // When set, the bar follows it every frame.
  std::function<float()> ProgressIndicator;

  float BarValue() const;
  // Clamped to 0..1; the glow follows.
  void SetBarValue(float v);
  void SetValue(float v) { SetBarValue(v); }
  // A fixed tip: the rotation stops.
  void SetTipsText(const std::string& text);
  const std::string& TipsText() const { return tipsText_; }
  void UpdateTips();
  Picture* loadingBgPicture() const;

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  static void ReadTips();
  Outlet<ProgressBar> slider{*this, "bar"};
  Outlet<Node> silderEffect{*this, "glow"};
  Outlet<Label> label_tips{*this, "tips"};
  Outlet<Picture> loadingBg{*this, "loadingBg"};
  std::string tipsText_;
};

class LoadingPanelBridge : public TemplateComponent {
 protected:
  void Awake() override;

 private:
  Outlet<Picture> loadingBg{*this, "loadingBg"};
};

class Sprite;
namespace ABHelper {
struct SceneHold;
}

class LoadingRunAnimtion : public TemplateComponent {
 public:
  static constexpr int kFigures = 5;
  static constexpr int kStepsPerFrame = 5;
  static inline int cid = -1;    // the figure of this process
  static inline bool b = false;  // flips at every showing: which of the two sprites is used
  void Init();
  void UpdateAnimtion();
  const std::vector<std::string>& frames() const { return animtionList; }
  Sprite* current() const { return sprite; }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  Outlet<Sprite> sprite1{*this, "sprite1"};
  Outlet<Sprite> sprite2{*this, "sprite2"};
  Sprite* sprite = nullptr;
  std::vector<std::string> animtionList;
  size_t index = 0;
  int counter = 0;
};

class LoadingMe : public TemplateComponent {
 public:
  static constexpr float kStep = 0.01f;
  static constexpr float kHeldProgress = 0.9f;
  std::string sceneName = "sFight";
  int fps = 10;
  std::vector<Ptr<Texture>> animations;
  size_t nowFram = 0;
  float time = 0;
  float shown() const { return shown_; }
  // Advances the frame animation by the frame time.
  void DrawAnimation(Ptr<Texture> tex);
  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Load();
  Outlet<ProgressBar> slider{*this, "slider"};
  std::shared_ptr<ABHelper::SceneHold> hold_;
  float shown_ = 0;
};

namespace LoadingPanels {
// Registers the two components with the templates.
void Register();
}  // namespace LoadingPanels
