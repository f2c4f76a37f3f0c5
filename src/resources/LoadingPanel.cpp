#include "resources/LoadingPanel.h"

#include <algorithm>

#include "config/DbUtil.h"
#include "core/UserInstance.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingManager.h"

namespace {

constexpr const char* kTipsEntry = "tips.txt";

// Shows a loaded background in `picture` while it lives; a stand-in pixel never replaces the template's picture.
GameTool::AfterLoad ShowIn(Picture* picture) {
  Ref<Picture> target(picture);
  return [target](GameTool::Loaded tex) {
    int width = 0, height = 0;
    if (!target || !GameTool::PicturePixels(tex, width, height) || width <= 1) return;
    if (Ptr<Texture> t = GameTool::TextureOf(tex)) target->SetTexture(t);
  };
}

}  // namespace

void LoadingPanel::ReadAttributes(const Attributes& attrs) { baseOffset = attrs.Int("base-offset", baseOffset); }

float LoadingPanel::BarValue() const { return slider ? slider->value() : 0; }

void LoadingPanel::SetBarValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (silderEffect) {
    if (defaultPos == Vec3{1, 1, 1}) defaultPos = silderEffect->localPosition();
    defaultPos.x = v * kGlowTravel + static_cast<float>(baseOffset);
    silderEffect->SetLocalPosition(defaultPos);
  }
  if (slider) slider->SetValue(v);
}

void LoadingPanel::SetTipsText(const std::string& text) {
  if (label_tips) label_tips->SetText(text);
  tipsText_ = text;
  isUseTips = true;
}

void LoadingPanel::ReadTips() {
  std::string text = DbUtil::LoadText(kTipsEntry);
  strTips.clear();
  std::string line;
  for (char c : text + "\n") {
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (!line.empty()) strTips.push_back(line);
    line.clear();
  }
}

void LoadingPanel::UpdateTips() {
  if (isUseTips) return;
  std::string tip = strTips.empty() ? "" : strTips[Random::Range(0, static_cast<int>(strTips.size()))];
  if (label_tips) label_tips->SetText(tip);
}

Picture* LoadingPanel::loadingBgPicture() const { return loadingBg ? loadingBg.get() : nullptr; }

void LoadingPanel::Start() {
  if (slider && slider->value() == 0) SetBarValue(kStartValue);
  UserInstance::instance().isLoading = true;
  if (strTips.empty()) ReadTips();
  if (!isUseTips) InvokeRepeating({this, &LoadingPanel::UpdateTips}, 0, kTipSeconds);
}

void LoadingPanel::OnEnable() { UserInstance::instance().isLoading = true; }

void LoadingPanel::OnDisable() { UserInstance::instance().isLoading = false; }

void LoadingPanel::OnDestroy() { CancelInvoke(); }

void LoadingPanel::LateUpdate() {
  if (ProgressIndicator) SetBarValue(ProgressIndicator());
}

void LoadingPanelBridge::Awake() {
  if (loadingBg) LoadingManager::SetLoadingBg(ShowIn(loadingBg.get()));
}

namespace LoadingPanels {

void Register() {
  Templates::RegisterComponent<LoadingPanel>("LoadingPanel");
  Templates::RegisterComponent<LoadingPanelBridge>("LoadingPanelBridge");
}

}  // namespace LoadingPanels
