// The loading panel of the loading screens: the background picture, the progress bar with a glow that travels
// along it, and a tip line that changes every 3 s (the lines come from the configuration archive's "tips.txt",
// read once per process). While a panel is enabled the player counts as loading.
//
// LoadingPanelBridge puts the current loading background on another template's picture.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Template.h"

class Label;
class Picture;
class ProgressBar;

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

namespace LoadingPanels {
// Registers the two components with the templates.
void Register();
}  // namespace LoadingPanels
