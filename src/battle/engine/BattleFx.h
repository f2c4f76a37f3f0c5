// BattleFx: the battle's loaded templates by exact name (effects, per-model character templates, role models by
// asset path). The preload fills it; the end of a battle empties it. A missing name shows nothing.
#pragma once
#include <string>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace BattleFx {

inline std::unordered_map<std::string, Ref<Node>> fxs;

bool Contains(const std::string& name);
// An instance of the named template under `parent` (or at the top), active; none when the name is missing.
Node* Spawn(const std::string& name, Node* parent);
void Clear();

}  // namespace BattleFx
