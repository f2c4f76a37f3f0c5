/*
 * Keeps loaded objects by name so that models and effects are not loaded twice. A cache has a
 * young dictionary laid over a permanent one; the loaders ask the caller's dictionary first, then
 * the role cache, and only then the asset system, and write what arrives to both. The caches hang
 * off one shared instance, which a restart replaces with a fresh one.
 */
#include "resources/ResCaches.h"

#include "core/AssetPaths.h"
#include "engine/base/Text.h"
#include "resources/FxsLoader.h"

GameTool::Loaded ResDict::Get(const std::string& s) const {
  auto it = objects.find(s);
  return it == objects.end() ? nullptr : it->second;
}

// Merges: a key present in both takes the incoming value, and other keys already here stay.
void ResDict::CopyFrom(const ResDict& dict) {
  for (const auto& [k, v] : dict.objects) objects[k] = v;
  for (const auto& [k, v] : dict.animCache) animCache[k] = v;
}

void ResDict::Clear() {
  objects.clear();
  animCache.clear();
}

std::string ResDict::ToS() const {
  std::string out = std::to_string(objects.size()) + "\n";
  for (const auto& [k, v] : objects) out += k + "\n";
  return out;
}

void GameObjectContainer::CopyTo(ResDict& dict) const {
  for (const auto& go : gos) dict.Set(TrimmedName(go), go);
}

std::string TrimmedName(const GameTool::Loaded& go) {
  if (!go) return "";
  std::string name = go->key;
  auto slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  auto dot = name.find_last_of('.');
  // Cuts only the last extension, so "Roles/Hero.v2.prefab" gives "Hero.v2". A name whose only dot
  // comes first is kept whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return Text::Trim(name);
}

ResDict& CacheComplexRes::Young() { return *YoungPtr(); }

const ResDictPtr& CacheComplexRes::YoungPtr() {
  // An empty young dictionary is refilled from the permanent one on access, so clearing it returns
  // the cache to its permanent content. Only `objects` is tested, not the animation cache.
  if (young->objects.empty()) young->CopyFrom(perm);
  return young;
}

bool CacheComplexRes::HasKey(const std::string& s) {
  if (Young().HasKey(s)) return true;
  if (YoungPre().HasKey(s)) {
    // A hit in the preloaded dictionary is moved up into the young one, because Item does not look
    // there. Call HasKey before Item for a key that may only be preloaded.
    Young().Set(s, YoungPre().Get(s));
    return true;
  }
  return perm.HasKey(s);
}

GameTool::Loaded CacheComplexRes::Item(const std::string& s) {
  if (Young().HasKey(s)) return Young().Get(s);
  return perm.Get(s);
}

// Returns a copy, young groups before permanent ones; changes to it count only once handed back
// through SetGroup.
GameObjectContainer CacheComplexRes::GetGroup(const std::string& s) const {
  if (auto it = youngContainer.find(s); it != youngContainer.end()) return it->second;
  if (auto it = permContainer.find(s); it != permContainer.end()) return it->second;
  return {};
}

void CacheComplexRes::ResetPermContainer() {
  for (const auto& [k, v] : youngContainer) permContainer[k] = v;
}

void CacheComplexRes::CopyAllTo(ResDict& dict) {
  for (const auto& [k, v] : Young().objects) dict.Set(k, v);
  for (const auto& [k, v] : perm.objects) dict.Set(k, v);
}

// The built-in models live under the application's own folder as "<prefix>/<key>".
void CacheComplexRes::LoadAndCheckCache(ResDict& dict, const std::string& prefix, const std::string& key) {
  if (dict.HasKey(key)) return;
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  GameTool::Loaded go;
  if (own.HasKey(key)) {
    go = own.Item(key);
  } else {
    FxsLoader::LoadCountFlag.push_back(prefix + key);
    go = GameTool::Load(prefix + "/" + key);
    own.Young().Set(key, go);
  }
  dict.Set(key, go);
}

// Parameters are taken by value because the routine outlives the call that started it, and
// references to the caller's strings could dangle after the wait.
Routine CacheComplexRes::LoadAllAndCheckCacheAddressableAsync(ResDictPtr dict, std::string prefix, std::string key) {
  if (key.empty() || dict->HasKey(key)) co_return;
  CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
  std::string address = GameTool::GetRoleModelPath(key);
  auto group = std::make_shared<GameObjectContainer>(own.GetGroup(address));
  // A failed load leaves the group empty, so the next request for this address tries again.
  if (group->gos.empty()) {
    FxsLoader::LoadCountFlag.push_back("ALL => " + address);
    co_await GameTool::LoadRemoteAddressable(
        address,
        [group](GameTool::Loaded go) {
          if (go) group->gos = {go};
        },
        [address](const AssetHandle& handle) {
          // With the second-level cache off, as at Low, the handle is not booked and no cap
          // applies to it.
          if (RemoteAddressableManager::Current.CACHE_L2_ENABLED)
            RemoteAddressableManager::AddCharactorSubModel(address, handle);
        });
    own.SetGroup(address, *group);
  }
  for (const auto& go : group->gos) {
    own.Young().Set(TrimmedName(go), go);
    dict->Set(TrimmedName(go), go);
  }
  // The requested key may differ from the object's own trimmed name, so the first object is filed
  // under the key too; the early return above relies on it.
  if (!group->gos.empty()) dict->Set(key, group->gos.front());
}

Routine CacheComplexRes::LoadAllFX(ResDictPtr dict, std::string label, std::string cachePrefix) {
  co_await GameTool::LoadMultiRemoteAddressable(label, [dict, label, cachePrefix](std::vector<GameTool::Loaded> all) {
    CacheComplexRes& own = ResInstance::instance().cacheResMyRole();
    for (const auto& go : all) {
      if (!go) continue;
      // The prefix keeps effects apart from other objects of the same name: "fx_" and
      // "Effects/Star.prefab" give "fx_Star".
      own.Young().Set(cachePrefix + TrimmedName(go), go);
      dict->Set(cachePrefix + TrimmedName(go), go);
    }
    // The label itself leads to the first object, provided that one loaded.
    if (!all.empty() && all.front()) dict->Set(label, all.front());
  });
}

ResInstance& ResInstance::instance() {
  static ResInstance r;
  return r;
}

// Assigns into the same static object, so references to the instance stay valid, while
// dictionaries that others share live on with their holders.
void ResInstance::Reset() { instance() = ResInstance{}; }

Routine ResInstance::CacheBaseCharator() {
  co_await GameTool::LoadAddressableCachingAsync("CharaBox/charactor.prefab",
                                                 [](GameTool::Loaded go) { instance().baseCarator_ = go; });
}
