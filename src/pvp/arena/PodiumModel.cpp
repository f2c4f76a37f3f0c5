/*
 * Loads a player's model in two waits, the body and then its idle animator, and keeps the copy
 * hidden between them. Either wait can outlast the screen, so the screen and the nodes are tested
 * again before use.
 */
#include "pvp/arena/PodiumModel.h"

#include <vector>

#include "core/AssetPaths.h"
#include "core/Log.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/NodeChildren.h"
#include "resources/AssetLoading.h"
#include "resources/RoleLoading.h"

// Head 5 with suit 3 gives "M5S3"; suit 0 adds nothing and gives "M5".
std::string PodiumModel::NameOf(const ArenaTopInfo& ati) {
  std::string name = "M" + std::to_string(ati.head);
  if (ati.suit != 0) name += "S" + std::to_string(ati.suit);
  return name;
}

Routine PodiumModel::Load(PodiumModel how, Ptr<ArenaTopInfo> ati, Ref<Node> pos) {
  if (!ati) co_return;
  const std::string name = NameOf(*ati);
  GameTool::Loaded model;
  co_await GameTool::LoadRemoteAddressable(GameTool::GetRoleModelPath(name), GameTool::KeepIn(model), how.keep);
  if (!how.alive() || !pos) co_return;
  if (!model) {
    Log::w(how.what + ": no model " + name);
    co_return;
  }
  // Cleared only once the new model is in, so a failed load leaves the earlier one standing.
  DestroyChildrenNow(pos.get());
  Ref<Node> copy = GameTool::Spawn(model, pos.get());
  if (!copy) co_return;
  copy->name = name;
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, 0, 0});
  copy->SetLocalScale({1, 1, 1});
  copy->SetActive(false);
  Ref<Animator> anim(copy->GetComponent<Animator>());
  if (!anim) {
    copy->SetActive(true);
    how.shown();
    co_return;
  }
  co_await GameTool::LoadRemoteAnimator(
      ati->head, GameTool::AnimatorType::IDLE, anim,
      [alive = how.alive, shown = how.shown, copy](GameTool::Loaded) {
        if (!copy) return;
        copy->SetActive(true);
        if (alive()) shown();
      },
      how.keep);
}
