// Small helpers that the asset loaders of this folder share.
#pragma once

#include <string>
#include <utility>

#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/scene/Routine.h"
#include "resources/RemoteAddressableManager.h"

namespace LoadingShared {

// The log line of an asset that no catalog holds.
inline void Missing(const std::string& key) { Log::i("加载对象不存在:" + key); }

// A cached entry that may be handed out: loaded, valid and not let go.
inline bool Usable(const RemoteAddressableManager::Entry& e) {
  return e && !e->isReleased && e->handle.IsDone() && e->handle.IsValid();
}

// Loads run on the object that lives for the whole game, so a closed screen does not cut them short.
inline void StartOwn(Routine r) { PersistInstance::Instance().StartRoutine(std::move(r)); }

}  // namespace LoadingShared
