// Emptying a node: a list's grid before it is drawn again, a model's stand before the next model goes on it.
#pragma once
#include <vector>

#include "engine/scene/Node.h"

// Destroys `parent`'s children at once and keeps `parent`; nothing with no node.
inline void DestroyChildrenNow(Node* parent) {
  if (!parent) return;
  for (auto& child : std::vector(parent->children())) DestroyImmediate(child.get());
}
