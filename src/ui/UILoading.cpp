/*
 * Shows and hides one shared mask, made on first need and kept for reuse. Show raises a remembered
 * level, and Close hides the mask only from that level or above.
 */
#include "ui/UILoading.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "ui/UIManager.h"

namespace {
int level_ = 0;
Ref<Node> mask_;
constexpr const char* kMaskTemplate = "UIPrefab/Common/Mask";
}  // namespace

namespace UILoading {

Ref<Node> go() {
  if (mask_) return mask_;
  Ref<Node> parent = UIManager::getGameObject();
  if (!parent) return {};
  mask_ = Templates::Instantiate(kMaskTemplate, parent.get());
  if (mask_) mask_->SetActive(false);
  return mask_;
}

void MaskBoxllider() {
  Ref<Node> m = go();
  if (!m) return;
  m->SetActive(true);
  m->SetAsLastSibling();
  for (const char* part : {"spMask", "spLoading"})
    if (Node* n = m->FindDeep(part)) n->SetActive(true);
}

void Show(int level) {
  level_ = std::max(level_, level);
  MaskBoxllider();
}

// Levels are compared, not counted: after Show(0) and Show(1), Close(0) is ignored and a single
// Close(1) hides the mask and sets the level back to 0.
void Close(int level) {
  if (level < level_) {
    EngineLog::Debug("---------Close level not enough" + std::to_string(level) + " <max " + std::to_string(level_));
    return;
  }
  level_ = 0;
  if (Ref<Node> m = go()) m->SetActive(false);
}

// The level stays, so lower closes are still ignored afterwards.
void Begin() {
  if (Ref<Node> m = go()) m->SetActive(false);
}

int maxLevel() { return level_; }

bool IsShown() { return mask_ && mask_->activeInHierarchy(); }

void Reset() {
  level_ = 0;
  mask_ = {};
}

}  // namespace UILoading
