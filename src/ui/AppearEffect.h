// Appear and disappear effects of screens and pop-ups: an alpha fade or a scale "shrink" with an overshoot, played
// with the engine's free tweens. A view declares its effect once; screens play it only where the build allows
// screen effects (`Find`), pop-ups always (`FindForce`).
#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

class BaseView;

enum class AppearType { NONE = 0, FADE = 1, MOVE = 2, SHRINK = 3 };

struct AppearEffect {
  AppearType type = AppearType::FADE;
  float inDuration = 0;   // 0: the type's default
  float outDuration = 0;  // 0: the default; read by the fade-out only
  bool autoDestroy = false;
  bool withSound = false;

  static constexpr float kFadeIn = 0.7f, kFadeOut = 0.5f, kShrinkIn = 0.35f, kShrinkOut = 0.25f;
  static constexpr float kFastIn = 0.01f;  // a re-shown screen that asks for no back effect

  // Whether screens play effects on this build (off on the phone builds, as the cache strategy says).
  static bool& ScreenEffectsOn();
  // The view's effect when screen effects are on, else NONE.
  static AppearEffect Find(const BaseView* view);
  // The view's effect, or a default fade when its class declares none.
  static AppearEffect FindForce(const BaseView* view);

  // Start the effect's tween on `go`, killing the one in `old` first; empty for NONE and MOVE.
  Tween TurnIn(Node& go, Tween& old, float duration = 0) const;
  Tween TurnOut(Node& go, Tween& old) const;
  // Also show, hide or destroy the node: a turn-in activates it, a turn-out deactivates or destroys it at the end.
  Tween EasyTurnIn(Node& go, Tween& old) const;
  Tween EasyTurnOut(Node& go, Tween& old) const;
  // The same, keeping the previous tween in the effect's own slot.
  Tween EasyTurnIn(Node& go) { return EasyTurnIn(go, ownSlot); }
  Tween EasyTurnOut(Node& go) { return EasyTurnOut(go, ownSlot); }
  Tween ownSlot;

  float checkDefault(bool isIn, float defaultDuration) const;
};

// Runs an action at its second frame update after being armed, then removes itself.
class NextFrameEvent : public Component {
 public:
  void InitView(Callback<> back);
  bool isNextEvent = false;
  int NextEventCount = 0;

 protected:
  void Update() override;

 private:
  Callback<> callevent_;
};
