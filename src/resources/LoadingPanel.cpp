/*
 * Drives the loading screens from two sides. LoadingPanel turns one value into bar and glow
 * through SetBarValue, whether a caller sets it or LateUpdate polls ProgressIndicator, and a
 * repeating call swaps its tip. LoadingMe starts a scene load on the PersistInstance, follows its
 * progress with its own bar and lets the scene activate once the bar is full. The tip lines, the
 * glow position and the figure's atlases are shared by the whole process, so a later screen finds
 * what an earlier one left.
 */
#include "resources/LoadingPanel.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "config/DbUtil.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "engine/host/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "resources/ABHelper.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTipsEntry = "tips.txt";

// Shows a loaded background in `picture` while it lives; a stand-in pixel never replaces the template's picture.
GameTool::AfterLoad ShowIn(Picture* picture) {
  Ref<Picture> target(picture);
  return [target](GameTool::Loaded tex) {
    int width = 0, height = 0;
    if (!target || !GameTool::PictureSize(tex, width, height) || width <= 1) return;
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
    // Only x follows the bar; y and z stay as first taken from the glow. With the default offset
    // of -290, v = 0 gives -290, 0.5 gives 289 - 290 = -1, and 1 gives 288.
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
  // The added newline closes a last line that has none of its own. "\r\n" ends a line twice, but
  // the second time the line is empty and is dropped, as blank lines are: "a\r\n\r\nb" gives "a"
  // and "b".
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
  // Only a bar still at 0 gets the small start value; one that was moved before Start keeps its
  // place.
  if (slider && slider->value() == 0) SetBarValue(kStartValue);
  UserInstance::instance().isLoading = true;
  if (strTips.empty()) ReadTips();
  // A tip fixed before Start means no rotation is set up at all. One fixed later leaves the
  // repeating call running, and UpdateTips then returns at once.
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

// ---- the running figure ------------------------------------------------------------------------------------------

namespace {

// The figure's atlas, read once and added to the atlases that sprites are found in; none when it is missing.
Ptr<Atlas> RunnerAtlas(int figure) {
  static std::map<int, Ptr<Atlas>> loaded;
  if (auto it = loaded.find(figure); it != loaded.end()) return it->second;
  std::string root = Paths::Join(Paths::BuiltinFolder(), "builtin");
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) root = Paths::BuiltinFolder();
  std::string error;
  Ptr<Atlas> atlas = Atlas::Load(Paths::Join(root, "LoadingAnim/Loading" + std::to_string(figure) + ".json"), &error);
  if (atlas)
    UiAtlases::Add(atlas);
  else
    Log::i("加载对象不存在:LoadingAnim/Loading" + std::to_string(figure) + " " + error);
  // A failed load is remembered as null too, so a missing figure is looked for and logged once,
  // not at each showing.
  return loaded[figure] = atlas;
}

}  // namespace

void LoadingRunAnimtion::Init() {
  if (cid < 0) cid = Random::Range(0, kFigures);
}

void LoadingRunAnimtion::OnEnable() {
  // The flip comes before the choice, so the first showing in the process uses sprite1, the second
  // sprite2, and so on across all instances.
  b = !b;
  sprite = b ? sprite1.get() : sprite2.get();
  Init();
  index = 0;
  Ptr<Atlas> atlas = RunnerAtlas(cid);
  animtionList = atlas ? atlas->Names() : std::vector<std::string>{};
  if (sprite && !animtionList.empty()) sprite->SetSprite(animtionList.front());
  if (sprite1) sprite1->node().SetActive(b);
  if (sprite2) sprite2->node().SetActive(!b);
  UpdateAnimtion();
}

void LoadingRunAnimtion::UpdateAnimtion() {
  if (animtionList.empty() || !sprite) return;
  if (index >= animtionList.size()) index = 0;
  sprite->SetSprite(animtionList[index]);
  index++;
}

void LoadingRunAnimtion::FixedUpdate() {
  if (++counter % kStepsPerFrame == 0) UpdateAnimtion();
}

// ---- a loading screen that loads a scene itself -----------------------------------------------------------------

void LoadingMe::ReadAttributes(const Attributes& attrs) {
  sceneName = attrs.Get("scene", sceneName);
  fps = attrs.Int("fps", fps);
}

void LoadingMe::Start() {
  if (slider) slider->node().SetActive(true);
  StartRoutine(Load());
}

// The load goes on without its screen: the scene was asked for, so it activates.
void LoadingMe::OnDestroy() {
  // hold_ is still null when the screen goes before Start has run.
  if (hold_) hold_->allowSceneActivation = true;
}

Routine LoadingMe::Load() {
  // The hold is shared with the routine on the PersistInstance, so it outlives this screen and
  // OnDestroy can still release the scene through it.
  hold_ = std::make_shared<ABHelper::SceneHold>();
  PersistInstance::Instance().StartRoutine(ABHelper::LoadLevelAsync(
      sceneName,
      [scene = sceneName](bool loaded) {
        if (!loaded) UIManager::SceneNotLoaded(scene);
      },
      hold_));
  shown_ = 0;
  float target = 0;
  while (true) {
    float progress = hold_->op.IsDone() ? 1 : hold_->op.PercentComplete();
    // A scene that may not activate yet stops at 0.9, so reaching that counts as loaded: 0.45
    // gives a target of 0.45, 0.9 gives 1. Waiting for a real 1 here would never end, as
    // activation is only allowed below.
    target = progress < kHeldProgress ? progress : 1;
    while (shown_ < target) {
      // One step of 0.01 per frame: even a scene that loads at once takes about 100 frames to fill
      // the bar.
      shown_ = std::min(shown_ + kStep, 1.0f);
      if (slider) slider->SetValue(shown_);
      co_await EndOfFrame();
    }
    if (target >= 1 && shown_ >= 1) break;
    // Hands the frame back while the bar has caught up with the load; without it the loop would
    // spin without ever yielding.
    co_await EndOfFrame();
  }
  hold_->allowSceneActivation = true;
}

void LoadingMe::DrawAnimation(Ptr<Texture>) {
  time += Time::deltaTime();
  // At 10 fps a picture stays until 0.1 s have added up; an fps of 0 or less stops the animation
  // and avoids the division by zero.
  if (fps <= 0 || time < 1.0f / static_cast<float>(fps)) return;
  time = 0;
  nowFram = animations.empty() ? 0 : (nowFram + 1) % animations.size();
}

namespace LoadingPanels {

void Register() {
  Templates::RegisterComponent<LoadingPanel>("LoadingPanel");
  Templates::RegisterComponent<LoadingPanelBridge>("LoadingPanelBridge");
  Templates::RegisterComponent<LoadingRunAnimtion>("LoadingRunAnimtion");
  Templates::RegisterComponent<LoadingMe>("LoadingMe");
}

}  // namespace LoadingPanels
