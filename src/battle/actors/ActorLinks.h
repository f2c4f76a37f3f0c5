// What the combatants and their states ask of the battle around them beyond the driver and its choreographers:
// the loaded battle templates, the scene's stands and panels, the battle screen, the close-ups and the sounds.
// Each answers quietly when its part is not up (no scene, no screen), so the actors also play on a bare stage.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

class BattleHud;
class Charactor;
class ClipSet;
class Node;
class Team;

namespace BattleFx {
// The loaded template of that exact name, or null.
Node* Find(std::string_view name);
// A live copy of a template (or of the named one) at `position` with no rotation, at the top; null without one.
Node* SpawnTemplate(Node* tpl, Vec3 position);
Node* SpawnAt(std::string_view name, Vec3 position);
}  // namespace BattleFx

// Where the team creation takes what the battle preload does not put in the effect table.
namespace BattleAssets {
struct Slots {
  // A battle animator clip set by name ("Animator/M12base").
  std::function<Ptr<ClipSet>(std::string_view name)> findAnimator;
  // The base character template, once the resource cache holds it; with no slot a bare object serves.
  std::function<Node*()> baseCharactor;
  // Loads a role model that was not preloaded and hands its template (or null) over; not cached.
  std::function<void(const std::string& name, std::function<void(Node*)> done)> loadRoleModel;
};
inline Slots slots;
}  // namespace BattleAssets

// The close-ups that the states start: the death close-up of a combatant and the end of the one playing.
namespace BattleCloseups {
struct Slots {
  std::function<void(Charactor&)> playDeath;
  std::function<void()> unPlay;
};
inline Slots slots;
inline void PlayDeath(Charactor& c) {
  if (slots.playDeath) slots.playDeath(c);
}
inline void UnPlay() {
  if (slots.unPlay) slots.unPlay();
}
}  // namespace BattleCloseups

// The scene and screen of the battle now shown, as the actors use them.
namespace ActorStage {
bool IsPVE();
bool HasPositions();
// The line-up marker of a side and index, and a side's skill marker; null when the scene has none.
Node* TeamPos(bool left, int index);
Node* SkillPos(bool left);
Node* HeadBarPanel();
// A world point carried onto the interface plane through the main camera; unchanged without one.
Vec3 WorldToUi(Vec3 world);
void SetSpeedLine(bool on);
void ShowHpBarPanel(bool show);
// The battle screen's HUD while one is shown.
BattleHud* Hud();
// A side's team of the driver that the battle screen shows.
Team* ViewTeam(bool left);
}  // namespace ActorStage

namespace BattleSound {
// Plays a battle sound once at the current audio speed; a missing clip is skipped.
void Play(const std::string& name);
}  // namespace BattleSound
