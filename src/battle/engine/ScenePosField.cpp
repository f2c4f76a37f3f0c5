/*
 * Finds the scene's ScenePosField and dims or restores the scene by multiplying the material
 * colours of renderers under nodes tagged "scene". The instance and the renderer list are both
 * cached, the list being gathered while it is empty. Original colours are not stored, so a dim is
 * undone by the opposite factor.
 */
#include "battle/engine/ScenceInit.h"

#include <set>

#include "engine/render/3d/MeshRenderer.h"
#include "engine/scene/World.h"

ScenePosField* ScenePosField::Ins() {
  if (ins_ && ins_->IsAlive()) return ins_;
  ins_ = nullptr;
  for (auto& root : World::Get().roots()) {
    Node* n = root->name == "ScenceInit" ? root.get() : root->FindDeep("ScenceInit");
    if (!n) continue;
    ins_ = n->GetComponent<ScenePosField>();
    if (ins_) break;
  }
  return ins_;
}

void ScenePosField::OnDestroy() {
  if (ins_ == this) ins_ = nullptr;
}

std::vector<Ref<MeshRenderer>>& ScenePosField::SceneRenderers() {
  if (sceneRenderers.empty()) {
    // Objects tagged "scene" may nest: each renderer is gathered once, so that a dim halves it once.
    std::set<MeshRenderer*> seen;
    for (auto& root : World::Get().roots())
      root->Walk([this, &seen](Node& n) {
        if (n.tag != "scene") return;
        for (auto* r : n.GetComponentsInChildren<MeshRenderer>(true))
          if (seen.insert(r).second) sceneRenderers.emplace_back(r);
      });
  }
  return sceneRenderers;
}

void ScenePosField::SetColor(float f) {
  for (auto& r : SceneRenderers()) {
    if (!r) continue;
    // The change is relative and stays: red 0.8 becomes 0.4 at factor 0.5 and 0.8 again at 2, so a
    // dim must be matched by one undoing. Alpha becomes 1 whatever it was.
    for (auto& m : r->materials()) m.color = Color{m.color.r * f, m.color.g * f, m.color.b * f, 1};
  }
}

void ScenePosField::SetSceneMask(bool flag) {
  SetColor(flag ? 0.5f : 2.0f);
  isSetSceneMask = flag;
}

void ScenePosField::ResetSceneMask() {
  if (!isSetSceneMask) return;
  SetColor(2);
  isSetSceneMask = false;
}
