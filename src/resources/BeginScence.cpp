#include "resources/BeginScence.h"

#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/ScreenFit.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
#include "resources/ABHelper.h"
#include "ui/Screens.h"
#include "ui/StartPictures.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

constexpr const char* kPrivacyKey = "privacy";
constexpr const char* kSceneNode = "Scene";
constexpr int kSavedGraphicLevel = -1;
constexpr int kSavedFrameRate = -100;

Ref<Node>& UiRootNode() {
  static Ref<Node> root;
  return root;
}

Ref<Node>& SceneNode() {
  static Ref<Node> scene;
  return scene;
}

// A fresh scene node under the UI root; the former scene's screens, pop-ups and mask go with its node.
Node* FreshScene(const std::string& name) {
  if (SceneNode()) DestroyImmediate(SceneNode());
  Node* root = UiRootNode().get();
  if (!root) return nullptr;
  Ref<Node> scene = Node::Create(kSceneNode, root);
  scene->tag = name;
  // The scene covers the visible area, so that what it holds can anchor to the screen's sides.
  scene->AddComponent<Frame>();
  scene->AddComponent<Anchor>().side = AnchorSide::Stretch;
  SceneNode() = scene;
  return scene.get();
}

void BuildSplash() {
  Node* scene = FreshScene(StartScenes::kFirstScene);
  if (!scene) return;
  UiHooks::currentScene = StartScenes::kFirstScene;
  std::string error;
  if (!Templates::Instantiate(StartScenes::kSplashTemplate, scene, &error)) {
    Log::e("splash: " + error);
    PersistInstance::Instance().StartRoutine(ABHelper::LoadLevelAsync(UIManager::S_BeginGame));
  }
}

// The scenes that ship with the application are a UI manager each; the start scene's opens the first screen.
void BuildInner(const std::string& name) { StartScenes::BuildUiScene(name); }

}  // namespace

bool BeginScenceInit::NeedsConsent() {
  return (Global::customType == "WeChat" || Global::customType == "google") &&
         Settings::GetString(kPrivacyKey, "").empty();
}

void BeginScenceInit::Start() { StartRoutine(Run()); }

Routine BeginScenceInit::Run() {
  float t = 0;
  float from = -1;  // when the picture was in
  StartPictures::Show(*texture, StartPictures::kSplash);
  StartPictures::SetAlpha(*texture, 0);
  // Until its picture is decoded the splash draws nothing of it, so that the first frame after launch waits for no
  // decode; the fade then runs from there to where it always ends.
  while (t < kFadeSeconds) {
    co_await EndOfFrame();
    if (from < 0 && !StartPictures::Decoding(*texture)) from = t;
    t += Time::deltaTime();
    if (from >= 0) StartPictures::SetAlpha(*texture, std::min((t - from) / (kFadeSeconds - from), 1.0f));
  }
  StartPictures::SetAlpha(*texture, 1);
  GameTool::LoadGraphicSetting(kSavedGraphicLevel);
  GameTool::SetTargetFrame(kSavedFrameRate);
  if (NeedsConsent()) {
    if (showPrivacyConsent) {
      privacyGo->SetActive(true);
      showPrivacyConsent(*privacyGo);
      co_return;
    }
    Log::w("this build has no privacy-consent panel");
  }
  co_await Seconds(kWaitSeconds);
  // The login screens read the saved account: let the keyring answer first (it is given up on after a while).
  Secrets::Start();
  while (!Secrets::Ready()) co_await EndOfFrame();
  PersistInstance::Instance().StartRoutine(ABHelper::LoadLevelAsync(UIManager::S_BeginGame));
}

namespace StartScenes {

void Install(Node& uiRoot) {
  Templates::RegisterComponent<BeginScenceInit>("BeginScenceInit");
  UiRootNode() = Ref<Node>(&uiRoot);
  ABHelper::buildInnerScene = BuildInner;
  UiHooks::loadScene = [](const std::string& scene) {
    if (scene == kFirstScene) {
      BuildSplash();
      return;
    }
    PersistInstance::Instance().StartRoutine(ABHelper::LoadLevelAsync(scene, [scene](bool loaded) {
      if (!loaded) UIManager::SceneNotLoaded(scene);
    }));
  };
}

void Begin() {
  // Without the opening movie in this build the start scene opens the login screen at once.
  if (!Screens::Has("OPController")) Global::ignoreOp = true;
  BuildSplash();
}

Ref<Node> Current() { return SceneNode(); }

}  // namespace StartScenes

void StartScenes::BuildUiScene(const std::string& name) {
  Node* scene = FreshScene(name);
  if (!scene) return;
  Ref<Node> manager = Node::Create("UIManager", scene);
  manager->AddComponent<UIManager>().isInGame = name != UIManager::S_BeginGame;
}
