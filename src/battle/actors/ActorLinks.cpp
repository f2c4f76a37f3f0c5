#include "battle/actors/ActorLinks.h"

#include "battle/engine/BattleFx.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "core/AudioPlay.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"

namespace BattleFx {

Node* Find(std::string_view name) {
  if (name.empty()) return nullptr;
  auto it = fxs.find(std::string(name));
  return it == fxs.end() ? nullptr : it->second.get();
}

Node* SpawnTemplate(Node* tpl, Vec3 position) {
  if (!tpl) return nullptr;
  Ref<Node> copy = Node::Instantiate(*tpl, nullptr);
  copy->SetActive(true);
  copy->SetPosition(position);
  copy->SetRotation(Quat());
  return copy.get();
}

Node* SpawnAt(std::string_view name, Vec3 position) { return SpawnTemplate(Find(name), position); }

}  // namespace BattleFx

namespace ActorStage {

bool IsPVE() { return BattleInstance::IsPVE(); }

bool HasPositions() { return ScenePosField::Ins() != nullptr; }

Node* TeamPos(bool left, int index) {
  ScenePosField* field = ScenePosField::Ins();
  if (!field) return nullptr;
  const auto& list = left ? field->leftTeamPos : field->rightTeamPos;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

Node* SkillPos(bool left) {
  ScenePosField* field = ScenePosField::Ins();
  if (!field) return nullptr;
  return (left ? field->leftSkillPos : field->rightSkillPos).get();
}

Node* HeadBarPanel() { return ScenceInit::instance ? ScenceInit::instance->hpBarPanel.get() : nullptr; }

Vec3 WorldToUi(Vec3 world) {
  Camera* cam = Camera::main();
  if (!cam) return world;
  Vec3 ui = cam->WorldToUiPoint(world);
  ui.z = 0;
  return ui;
}

void SetSpeedLine(bool on) {
  if (ScenceInit::instance) ScenceInit::instance->SetSpeedLine(on);
}

void ShowHpBarPanel(bool show) {
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(show);
}

BattleHud* Hud() { return BattleScreens::hud.get(); }

Team* ViewTeam(bool left) {
  if (!Hud() || !ScenceInit::instance || !ScenceInit::instance->l) return nullptr;
  const auto& teams = ScenceInit::instance->l->teams;
  const size_t i = left ? 0 : 1;
  return i < teams.size() ? teams[i].get() : nullptr;
}

}  // namespace ActorStage

void BattleSound::Play(const std::string& name) {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(name, false, AudioPlay::audioSpeed);
}
