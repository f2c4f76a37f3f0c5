// The first scene and the scenes that ship with the application. The splash scene fades its picture in over its
// first second (from when the picture is decoded, drawing none of it before), applies the saved graphics level and
// frame-rate target, asks for privacy consent where the channel needs it, waits two seconds (and for the keyring's
// answer, which the login screens need) and loads the start scene "BeginGame", whose UI manager opens the first
// screen. Scenes here are built under the UI root: each has a node "Scene" that the next scene replaces.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class BeginScenceInit : public TemplateComponent {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr float kWaitSeconds = 2;

  // The privacy-consent panel of the channels that need one: it stores the consent and loads the start scene
  // itself. Empty: no panel exists in this build and the splash goes on.
  static inline std::function<void(Node& holder)> showPrivacyConsent;
  // Whether the channel needs a consent before anything else ("WeChat", "google") and none is stored.
  static bool NeedsConsent();

 protected:
  void Start() override;

 private:
  Routine Run();
  Outlet<Node> texture{*this, "texture"};
  Outlet<Node> privacyGo{*this, "privacyGo"};
};

namespace StartScenes {

inline constexpr const char* kFirstScene = "BeginScence";
inline constexpr const char* kSplashTemplate = "UIPrefab/Login/Prefab_Splash";

// Builds scenes under `uiRoot` from now on: the splash by name, the shipped scenes through the scene loader.
void Install(Node& uiRoot);
// Builds the splash scene: the road into the game starts.
void Begin();
// The node of the current scene, or none.
Ref<Node> Current();
// Replaces the current scene node with a fresh one holding a UI manager, for a scene loaded from the assets whose
// screens open in game (a fight ground).
void BuildUiScene(const std::string& name);

}  // namespace StartScenes
