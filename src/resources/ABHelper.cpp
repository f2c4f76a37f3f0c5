/*
 * Loads scenes and asset bundles, and answers which bundles and sounds exist. All functions share
 * one State, which holds the bundles by key, their raw bytes, the name lists and the recent scene
 * handles. A bundle request first looks for a loaded bundle, then for cached bytes, and downloads
 * only when both are absent; the new bundle is stored before the callback runs. Unloading and
 * forgetting are separate steps, so an entry in the bundle map may be an unloaded shell, and
 * lookups go through LoadedBundle to skip these.
 */
#include "resources/ABHelper.h"

#include <algorithm>
#include <cctype>

#include "config/XmlUtils.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/Http.h"
#include "engine/scene/World.h"
#include "resources/RemoteAddressableManager.h"

namespace ABHelper {

namespace {

// Built on the first call of S(), so Global::resPath must be set before then; a later change is
// picked up only by Reset().
struct State {
  std::string assetBundlePath = Global::resPath + "Res/";
  std::vector<std::string> abPrefabDic;
  std::map<std::string, Ptr<AssetBundle>> abDic;
  std::map<std::string, std::string> abBytesDic;
  std::set<std::string> soundList;
  std::vector<AssetHandle> sceneCache;
};

State& S() {
  static State s;
  return s;
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 would give where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool IsInner(const std::string& name) {
  return std::find(SCENE_INNER.begin(), SCENE_INNER.end(), name) != SCENE_INNER.end();
}

Ptr<AssetBundle> LoadedBundle(const std::string& key) {
  auto it = S().abDic.find(key);
  return it != S().abDic.end() && it->second && it->second->Loaded() ? it->second : nullptr;
}

// Releases at most the one oldest handle per call, which balances the single handle that
// LoadLevelAsync adds.
void TrimSceneCache() {
  auto& cache = S().sceneCache;
  if (static_cast<int>(cache.size()) <= SCENE_CACHE_COUNT) return;
  if (cache.front().IsValid()) cache.front().Release();
  cache.erase(cache.begin());
}

}  // namespace

// Inner scenes are built in place, while others are loaded as assets. A scene that fails to load
// leaves the current one standing, since the unload comes after the load has succeeded. afterLoad
// runs in both cases, three frame ends later, and receives the outcome.
Routine LoadLevelAsync(std::string name, std::function<void(bool)> afterLoad, std::shared_ptr<SceneHold> hold) {
  RemoteAddressableManager::ReleaseUIPrefab();
  RemoteAddressableManager::ReleaseTex();
  bool loaded = true;
  if (IsInner(name)) {
    World::Get().UnloadScene();
    if (buildInnerScene) buildInnerScene(name);
  } else {
    AssetHandle scene = Assets::LoadScene(name + kSceneExtension);
    S().sceneCache.push_back(scene);
    // Hands the running operation to the caller, who can follow it and delay the switch: the loop
    // below waits frame by frame until allowSceneActivation is set. Without a hold the scene is
    // activated as soon as it is loaded.
    if (hold) hold->op = scene;
    co_await scene;
    loaded = scene.Succeeded() && scene.Result();
    while (loaded && hold && !hold->allowSceneActivation) co_await NextFrame();
    if (loaded) {
      World::Get().UnloadScene();
      loaded = Assets::ActivateScene(scene);
    }
    if (!loaded)
      EngineLog::Error("scene load failed: " + name + (scene.Error().empty() ? "" : " (" + scene.Error() + ")"));
    TrimSceneCache();
  }
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (afterLoad) afterLoad(loaded);
}

void LoadLevel(const std::string& name) {
  if (IsInner(name)) {
    World::Get().UnloadScene();
    if (buildInnerScene) buildInnerScene(name);
    return;
  }
  PersistInstance::Instance().StartRoutine(LoadLevelAsync(name));
}

Routine LoadLevelAsyncAb(std::string name, BundleCallback afterLoad) {
  // ResLoadAssetsBundle does not call back on failure, so the result is kept in a shared pointer
  // that simply stays null.
  auto kept = std::make_shared<Ptr<AssetBundle>>();
  co_await ResLoadAssetsBundle("AssetBundles/Scene/" + Lower(name), [kept](Ptr<AssetBundle> bundle) {
    EngineLog::Info("scene bundle " + std::string(bundle ? "loaded" : "missing"));
    *kept = bundle;
  });
  // For a scene that is not inner this only starts the load, so afterLoad does not mean that the
  // scene is active.
  LoadLevel(name);
  if (afterLoad) afterLoad(*kept);
}

const std::vector<AssetHandle>& SceneCache() { return S().sceneCache; }

std::vector<std::string> LoadAbList() { return loadAbList ? loadAbList() : std::vector<std::string>{}; }

const std::vector<std::string>& AbList() {
  // An empty list counts as not loaded, so the loader is asked again on each call until it
  // delivers names.
  if (S().abPrefabDic.empty()) {
    S().abPrefabDic = LoadAbList();
    EngineLog::Info("ab list loaded count " + std::to_string(S().abPrefabDic.size()));
  }
  return S().abPrefabDic;
}

bool CheckFxExists(const std::string& key) {
  const auto& list = AbList();
  // The match is exact and depends on case. ResLoadLocal asks with a lowercase name, so an entry
  // with capitals is not found by it.
  return std::find(list.begin(), list.end(), key) != list.end();
}

bool IsRelatedPrefab(const std::string& key, const std::string& path) { return key.find(path) != std::string::npos; }

const std::set<std::string>& SoundList() {
  std::set<std::string>& sounds = S().soundList;
  if (!sounds.empty()) return sounds;
  std::optional<std::string> text = archiveEntry ? archiveEntry("audioIndex.txt") : std::nullopt;
  if (!text) return sounds;
  size_t start = 0;
  // Splits at line feeds and drops carriage returns. The text after the last line feed counts as a
  // piece too: "a\r\nb\n" gives a, b and an empty name. Even an empty file therefore leaves the
  // set filled, and it is not read again.
  while (true) {
    size_t end = text->find('\n', start);
    std::string piece = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::erase(piece, '\r');
    sounds.insert(piece);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return sounds;
}

bool IsSoundExists(const std::string& key) {
  // While no archive is loaded there is no index to check against, so every sound is reported as
  // present.
  if (!archiveLoaded || !archiveLoaded()) return true;
  return SoundList().contains(key);
}

// Serves an asset from a loaded bundle, or tells the caller what to load. "UI/Shop/Icon" becomes
// the bundle ui/shop/icon with the asset icon. An empty return has two meanings: the name is not
// listed and afterLoad was not called, or the bundle was loaded and afterLoad has already run,
// perhaps with null.
std::optional<LoadWebInfo> ResLoadLocal(const std::string& given, std::function<void(Ptr<LoadedAsset>)> afterLoad) {
  std::string name = Lower(given);
  Log::b("ResLoad:" + name);
  size_t slash = name.rfind('/');
  std::string assetName = slash == std::string::npos ? name : name.substr(slash + 1);
  if (!CheckFxExists(name)) return std::nullopt;
  if (Ptr<AssetBundle> bundle = LoadedBundle(name)) {
    Ptr<LoadedAsset> asset = bundle->LoadAsset(assetName);
    if (!asset) Log::i("file:" + assetName + "     is null");
    if (afterLoad) afterLoad(asset);
    return std::nullopt;
  }
  return LoadWebInfo{name, assetName};
}

// An empty cacheKey bypasses both caches. On a download error or unusable bytes the routine ends
// without calling afterLoad, so callers must not wait for the callback alone.
Routine ReadAssetsBundleFromWeb(std::string uri, std::string cacheKey, BundleCallback afterLoad) {
  Log::b("readweb:" + uri);
  std::string bytes;
  auto cached = cacheKey.empty() ? S().abBytesDic.end() : S().abBytesDic.find(cacheKey);
  if (cached != S().abBytesDic.end() && !cached->second.empty()) {
    bytes = cached->second;
  } else {
    Ptr<HttpRequest> get = HttpRequest::Get(uri, {.fromServer = true, .maxBytes = Http::kBundleLimit});
    co_await Until([get] { return get->IsDone(); });
    if (!get->Error().empty()) co_return;
    bytes = get->Body();
    // These bytes outlive Clear(), so an unloaded bundle can be rebuilt without another download.
    if (!bytes.empty() && !cacheKey.empty()) S().abBytesDic[cacheKey] = bytes;
  }
  Log::b("CreateFromMemoryImmediate:" + cacheKey);
  Ptr<AssetBundle> bundle = AssetBundle::FromBytes(bytes);
  if (!bundle) {
    Log::i("assetBundle is null");
    co_return;
  }
  if (!cacheKey.empty()) {
    Log::i("save pd.name:" + cacheKey);
    // Replaces the unloaded shell that may still be stored under this key.
    S().abDic[cacheKey] = bundle;
  }
  if (afterLoad) afterLoad(bundle);
}

Routine ReadAssetsBundleFromWeb(std::optional<PrefabData> pd, BundleCallback afterLoad) {
  // An already loaded bundle also ends here without a callback. ResLoadAssetsBundle therefore
  // checks for it first and calls back itself.
  if (!pd || !pd->Name || LoadedBundle(*pd->Name)) {
    Log::i("ReadFile: is null");
    co_return;
  }
  EngineLog::Info(*pd->Name);
  co_await ReadAssetsBundleFromWeb(S().assetBundlePath + pd->savePath.value_or(""), *pd->Name, std::move(afterLoad));
}

Routine ResLoadAssetsBundle(std::string name, BundleCallback afterLoad) {
  if (Ptr<AssetBundle> bundle = LoadedBundle(name)) {
    if (afterLoad) afterLoad(bundle);
    co_return;
  }
  PrefabData pd(name);
  // The name doubles as the path below the resource folder: AssetBundles/Scene/main is read from
  // Global::resPath followed by Res/AssetBundles/Scene/main.
  pd.savePath = name;
  co_await ReadAssetsBundleFromWeb(std::optional<PrefabData>(pd), std::move(afterLoad));
}

Routine LoadAssetsBundleCacheable(std::string uri, std::string cacheKey, BundleCallback afterLoad) {
  // A bundle that Clear() unloaded is held as an empty shell: it counts as absent.
  if (Ptr<AssetBundle> bundle = LoadedBundle(cacheKey)) {
    if (afterLoad) afterLoad(bundle);
    co_return;
  }
  co_await ReadAssetsBundleFromWeb(std::move(uri), std::move(cacheKey), std::move(afterLoad));
}

Routine ResLoadAll(std::string path, std::function<void(std::vector<Ptr<LoadedAsset>>)> afterLoad) {
  path = Lower(path);
  if (AbList().empty()) co_return;
  auto results = std::make_shared<std::vector<Ptr<LoadedAsset>>>();
  size_t expected = 0;
  // Walks a copy, so a change to the shared list during the loads cannot invalidate the loop.
  for (const std::string& key : std::vector<std::string>(AbList())) {
    if (key.find(path) == std::string::npos) continue;
    ++expected;
    // Every match must add exactly one result, or the wait below would not end. The flag reveals
    // the case where ResLoadLocal returned nothing and did not call back; a null is then added in
    // its place.
    auto delivered = std::make_shared<bool>(false);
    std::optional<LoadWebInfo> web = ResLoadLocal(key, [results, delivered](Ptr<LoadedAsset> asset) {
      *delivered = true;
      results->push_back(asset);
    });
    if (web) {
      // Completes in its own time, so the results may be in a different order from the list. The
      // shared pointer keeps the vector alive until then.
      Assets::Load(key + ".prefab").OnCompleted([results](const AssetHandle& h) { results->push_back(h.Result()); });
    } else if (!*delivered) {
      results->push_back(nullptr);
    }
  }
  // Looked at the end of every frame, the first one included.
  do {
    co_await EndOfFrame();
  } while (results->size() < expected);
  if (afterLoad) afterLoad(*results);
}

// Returns the bytes from the current position to the end, unchanged: at position 4 of a 10-byte
// stream that is 6 bytes. If reading stops early, the rest stays zero.
std::vector<uint8_t> ReadDecryptBytes(std::istream& fs) {
  std::streampos at = fs.tellg();
  fs.seekg(0, std::ios::end);
  std::streamoff left = fs.tellg() - at;
  fs.seekg(at);
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(left, 0)));
  size_t done = 0;
  while (done < bytes.size()) {
    fs.read(reinterpret_cast<char*>(bytes.data() + done), static_cast<std::streamsize>(bytes.size() - done));
    std::streamsize got = fs.gcount();
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return bytes;
}

// Written under the data folder, never to a fixed path of the developer's machine.
void AbList2() {
  // Works only while the bundle list is empty, and does not fill it.
  if (!S().abPrefabDic.empty()) return;
  std::optional<std::string> text = archiveEntry ? archiveEntry("AssetBundles.xml") : std::nullopt;
  std::optional<std::vector<PrefabData>> records =
      text ? XmlForm<std::vector<PrefabData>>::Read(*text) : std::optional<std::vector<PrefabData>>();
  if (!records || records->empty()) return;
  EngineLog::Info("ab list loaded count " + std::to_string(records->size()));
  std::map<std::string, const PrefabData*> byTemplate;
  std::vector<std::string> names;
  // Keeps the first appearance of each name, in reading order: records with a, b and b, c export
  // a, b, c.
  for (const PrefabData& pd : *records)
    if (pd.Prefabs)
      for (const std::string& name : *pd.Prefabs)
        if (byTemplate.emplace(name, &pd).second) names.push_back(name);
  try {
    XmlUtils::saveXml(XmlUtils::BasePath() + "aaa.xml", names);
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("bundle export not written: ") + e.what());
  }
}

// Unloads every bundle but keeps the entries as shells until there are more than 200: at 200 they
// stay, at 201 the map is emptied.
void Clear() {
  for (auto& [key, bundle] : S().abDic)
    if (bundle) bundle->Unload();
  if (S().abDic.size() > 200) S().abDic.clear();
}

// Also takes the name off the bundle list, so CheckFxExists and ResLoadLocal no longer find it
// until the list is filled again. An unknown name changes nothing.
void Clear(const std::string& name) {
  auto it = S().abDic.find(name);
  if (it == S().abDic.end() || !it->second) return;
  it->second->Unload();
  S().abDic.erase(it);
  std::erase(S().abPrefabDic, name);
}

std::map<std::string, Ptr<AssetBundle>>& Bundles() { return S().abDic; }

// Starts over with a new State, which also drops the cached bytes, the sound index and the scene
// handles.
void Reset() { S() = State{}; }

}  // namespace ABHelper
