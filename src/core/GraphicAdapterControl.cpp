/*
 * Finds the configured descendants by name and switches them off to suit the current quality
 * level. ReadAttributes stores the names and Awake turns them into references and acts on them, so
 * the attributes must be read first.
 */
#include "core/GraphicAdapterControl.h"

#include "core/ScreenFit.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Node.h"

void GraphicAdapterControl::ReadAttributes(const Attributes& attrs) {
  // The order fixes the slots that Awake reads by index: 0 and 1 name nodes, 2 and 3 animators.
  const char* keys[] = {"hide-low", "hide-middle", "anim-low", "anim-middle"};
  for (int i = 0; i < 4; ++i) names_[i] = attrs.List(keys[i]);
  hasMiddleAnimators = attrs.Has("anim-middle");
}

void GraphicAdapterControl::Awake() {
  Node& self = node();
  auto nodes = [&](const std::vector<std::string>& names, std::vector<Ref<Node>>& out) {
    for (const auto& n : names)
      if (Node* found = self.FindDeep(n)) out.emplace_back(found);
  };
  auto animators = [&](const std::vector<std::string>& names, std::vector<Ref<Animator>>& out) {
    // A name without a node, or whose node has no Animator, is skipped.
    for (const auto& n : names)
      if (Node* found = self.FindDeep(n))
        if (Animator* a = found->GetComponent<Animator>()) out.emplace_back(a);
  };
  nodes(names_[0], hideInSettingLow);
  nodes(names_[1], hideInSettingMiddle);
  animators(names_[2], hideAnimInSettingLow);
  animators(names_[3], hideAnimInSettingMiddle);

  const int level = GameTool::QualityLevel();
  // At a level other than 0 and 1 the lists are filled but nothing is switched off.
  if (level == 0) {
    for (auto* list : {&hideInSettingLow, &hideInSettingMiddle})
      for (auto& n : *list)
        if (n) n->SetActive(false);
    for (auto* list : {&hideAnimInSettingLow, &hideAnimInSettingMiddle})
      for (auto& a : *list)
        if (a) a->SetEnabled(false);
  } else if (level == 1 && hasMiddleAnimators) {
    for (auto& n : hideInSettingMiddle)
      if (n) n->SetActive(false);
  }
}
