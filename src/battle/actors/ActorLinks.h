// What the combatants and their states ask of the battle around them: the choreographer that created a state, the
// driver, scene and screen of the running battle, the newbie guide and the preloaded battle templates. Each is a
// small interface with a quiet default, filled by the part of the game that owns it, so the actors play on a bare
// stage in tests and plug into the real one without edits here.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class Charactor;
class CharactorState;
class CharactorState_Attack;
class ClipSet;
class Node;
class Team;

// The choreographer of one record line, as the states that it attaches see it. The engine's choreographer
// classes derive from it; a hook that a class does not take part in keeps its empty default.
class RunnerLink : public Component {
 public:
  // A state reports the end of its step (under the choreographers' lock).
  virtual void Switch(Charactor& ch, CharactorState& state) {}
  // A normal attack's hit has landed; only the attack choreographer acts on it.
  virtual void OnAttckerHit(Charactor& attacker, CharactorState_Attack& state) {}
  // A normal heal's strike has landed; only the heal choreographer acts on it.
  virtual void PlayHit() {}
  virtual void ShakeCamera() {}
  virtual bool IsDieCloseup() { return false; }
  // Runs the step that waits for an intervening protector to reach its post, when one is set.
  virtual void InvokeReadyInterveneOver() {}
  // The battle driver, which hosts delayed steps that outlive a state; none on a bare stage.
  virtual Component* Live() { return nullptr; }
  // Marks the driver's battle as over (the guide's first dialogue).
  virtual void MarkLiveOver() {}
};

// The running battle's driver, scene set-up and battle screen. The engine installs its own while a battle scene
// is up; the default answers as an empty stage with no screen.
class BattleStage {
 public:
  virtual ~BattleStage() = default;
  static BattleStage& Current();
  // Installs `stage` (not owned); nullptr brings back the default.
  static void Install(BattleStage* stage);

  // Battle settings.
  virtual bool IsPVE() { return false; }

  // The scene's position field: line-up markers by side and index, one skill marker a side.
  virtual bool HasPositions() { return false; }
  virtual Node* TeamPos(bool left, int index) { return nullptr; }
  virtual Node* SkillPos(bool left) { return nullptr; }
  // The panel that carries the head bars, and a world point carried onto the interface plane.
  virtual Node* HeadBarPanel() { return nullptr; }
  virtual Vec3 WorldToUi(Vec3 world) { return world; }
  virtual void SetSpeedLine(bool on) {}
  virtual void SetHpBarPanelShown(bool shown) {}

  // Close-ups: the death close-up of a combatant and its end.
  virtual void PlayDeathCloseup(Charactor& chara) {}
  virtual void EndCloseup() {}

  // The battle screen, when one is shown.
  virtual bool HasBattleView() { return false; }
  virtual Team* ViewTeam(bool left) { return nullptr; }
  virtual void ShakeHead(Charactor& chara) {}
  virtual void ChangeTopHpBar(bool left, Charactor& chara) {}
  // The player's chosen battle speed and head-bar switch, which a close-up gives back when it ends.
  virtual float HudSpeed() { return 1; }
  virtual bool HudBarsShown() { return true; }
  virtual void GuiderFristAttack() {}
  virtual void ClearGuidreGOs() {}
  virtual void GuiderAttackInfo() {}
  // The battle screen's hint for the guide's transformation.
  virtual void GuiderShift() {}
  // Opens the battle dialogue and runs `onOver` when it closes; without a screen it runs at once.
  virtual void OpenBattleDialogue(Callback<> onOver) { onOver(); }
};

// The newbie guide as the battle asks it: its step, its overlay and the overlay's tap.
class GuideLink {
 public:
  virtual ~GuideLink() = default;
  static GuideLink& Current();
  static void Install(GuideLink* guide);

  virtual bool IsStep(int bigStep, int smallStep) { return false; }
  // Opens the overlay for the current step; false when it did not open.
  virtual bool Open() { return false; }
  virtual void SetOnClick(Callback<> onClick) {}
  virtual void ExecuteNext() {}
};

// The battle templates loaded before a fight, by exact name: effects, per-model character templates, role models
// and battle animator clip sets.
namespace BattleFx {
struct Source {
  std::function<Node*(std::string_view name)> find;
  std::function<Ptr<ClipSet>(std::string_view name)> findAnimator;
  // The base character template, once the resource cache holds it.
  std::function<Node*()> baseCharactor;
  // Loads a role model that was not preloaded and hands its template (or null) over; not cached.
  std::function<void(const std::string& name, std::function<void(Node*)> done)> loadRoleModel;
  // Whether the content holds a role model of that name (a monster of the low ids has no transformed form);
  // unset, every model is taken to exist.
  std::function<bool(const std::string& name)> hasRoleModel;
};
Source& source();
Node* Find(std::string_view name);
Ptr<ClipSet> FindAnimator(std::string_view name);
// A copy of the named template at `position` with no rotation, or null when the table has no such name.
Node* Spawn(std::string_view name, Vec3 position);
Node* SpawnTemplate(Node* tpl, Vec3 position);
}  // namespace BattleFx

namespace BattleSound {
// Plays a battle sound once at the current audio speed; a missing clip is skipped.
void Play(const std::string& name);
}  // namespace BattleSound
