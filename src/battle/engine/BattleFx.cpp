/*
 * Looks templates up by exact name in the shared map; an entry that holds a null reference counts
 * as missing, for Contains as for Spawn.
 */
#include "battle/engine/BattleFx.h"

bool BattleFx::Contains(const std::string& name) {
  auto it = fxs.find(name);
  return it != fxs.end() && it->second;
}

Node* BattleFx::Spawn(const std::string& name, Node* parent) {
  auto it = fxs.find(name);
  if (it == fxs.end() || !it->second) return nullptr;
  Ref<Node> made = Node::Instantiate(*it->second, parent);
  if (!made) return nullptr;
  made->SetActive(true);
  return made.get();
}

void BattleFx::Clear() { fxs.clear(); }
