/*
 * Keeps one reference to the surviving object, set by EnsureCreated or by the component's own
 * Start, whichever comes first. EnsureCreated falls back to a bare node when the template yields
 * none.
 */
#include "core/GameInstance.h"

#include "core/GlobalManager.h"
#include "core/PersistInstance.h"
#include "engine/scene/Node.h"

namespace {
Ref<GameInstance> g_gameInstance;
}  // namespace

GameInstance* GameInstance::instance() { return g_gameInstance ? g_gameInstance.raw() : nullptr; }

GameInstance& GameInstance::EnsureCreated() {
  if (!g_gameInstance) {
    Ref<Node> node;
    if (Templates::Exists(kTemplate)) node = Templates::Instantiate(kTemplate);
    if (!node) node = Node::Create("GameInstance");
    node->DontDestroyOnLoad();
    g_gameInstance = Ref<GameInstance>(&node->GetOrAddComponent<GameInstance>());
  }
  PersistInstance::Instance();
  return *g_gameInstance;
}

void GameInstance::OnClickReturn() {
  if (GlobalManager::openers.showMessage) GlobalManager::openers.showMessage(kReturnText);
}

void GameInstance::Start() { g_gameInstance = Ref<GameInstance>(this); }
void GameInstance::OnDestroy() {
  // Only the registered object clears the reference, so destroying an older one leaves its
  // successor in place.
  if (g_gameInstance.raw() == this) g_gameInstance = nullptr;
}
