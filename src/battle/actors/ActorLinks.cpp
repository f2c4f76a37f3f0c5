/*
 * Holds the process-wide links between the combatants and the battle around them. Current()
 * returns the installed object or a built-in quiet one, so callers need no null test, and
 * installing nullptr goes back to the quiet one. Template lookups work the same way: until the
 * functions in the shared Source are set they return null, and a spawn from a null template is
 * null too.
 */
#include "battle/actors/ActorLinks.h"

#include "core/AudioPlay.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/scene/Node.h"

namespace {
BattleStage gQuietStage;
BattleStage* gStage = nullptr;
GuideLink gNoGuide;
GuideLink* gGuide = nullptr;
BattleFx::Source gFxSource;
}  // namespace

BattleStage& BattleStage::Current() { return gStage ? *gStage : gQuietStage; }
void BattleStage::Install(BattleStage* stage) { gStage = stage; }

GuideLink& GuideLink::Current() { return gGuide ? *gGuide : gNoGuide; }
void GuideLink::Install(GuideLink* guide) { gGuide = guide; }

namespace BattleFx {

Source& source() { return gFxSource; }

Node* Find(std::string_view name) {
  if (name.empty() || !gFxSource.find) return nullptr;
  return gFxSource.find(name);
}

Ptr<ClipSet> FindAnimator(std::string_view name) {
  if (name.empty() || !gFxSource.findAnimator) return {};
  return gFxSource.findAnimator(name);
}

Node* SpawnTemplate(Node* tpl, Vec3 position) {
  if (!tpl) return nullptr;
  // The copy is made without a parent, so the position and rotation set below are not relative to
  // another node.
  Ref<Node> copy = Node::Instantiate(*tpl, nullptr);
  copy->SetActive(true);
  copy->SetPosition(position);
  copy->SetRotation(Quat());
  return copy.get();
}

Node* Spawn(std::string_view name, Vec3 position) { return SpawnTemplate(Find(name), position); }

}  // namespace BattleFx

void BattleSound::Play(const std::string& name) {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(name, false, AudioPlay::audioSpeed);
}
