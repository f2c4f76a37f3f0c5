// Scene loading for the whole game, the two lists read from the configuration archive (the known asset-bundle
// list and the sound list), and objects read out of asset bundles fetched from the resource server.
//
// A scene change first lets the handle cache release its screen templates and ordinary textures (each only once
// its kind has reached its cap). The scenes that ship with the application are built at once; every other scene
// is a remote scene load whose handle stays held until three newer remote scenes have loaded.
#pragma once
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/PrefabData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Routine.h"

// The screens' default background needs nothing kept ahead here; configuration loading calls this after its last
// table step.
struct RenderHelper {
  static void CacheStaticDefaultBg() {}
};

namespace ABHelper {

inline constexpr int SCENE_CACHE_COUNT = 3;
inline const std::vector<std::string> SCENE_INNER = {"BeginGame", "Loading", "Login", "Main", "LoadingX"};
// The content build files remote scenes under their bare names.
inline constexpr const char* kSceneExtension = "";

// What this needs of its neighbours, filled by app/ (each quiet until then).
// An entry of the configuration archive and whether the archive is complete.
inline std::function<std::optional<std::string>(const std::string& entry)> archiveEntry;
inline std::function<bool()> archiveLoaded;
// The archive's "AssetBundles.xml" read as a list of texts.
inline std::function<std::vector<std::string>()> loadAbList;
// Builds a scene that ships with the application (after the loaded scenes went).
inline std::function<void(const std::string& name)> buildInnerScene;

struct LoadWebInfo {
  std::string pdName;
  std::string assetName;
};

// Loads a scene; run it on a host that survives scene loads. `afterLoad` (optional) hears whether it loaded. A remote
// scene that fails is logged, nothing is activated, and the loaded scenes stay.
// A scene load whose activation its watcher holds back: `op` is the load once it has started, and the scene
// activates once `allowSceneActivation` is set.
using BundleCallback = std::function<void(Ptr<AssetBundle>)>;

struct SceneHold {
  AssetHandle op;
  bool allowSceneActivation = false;
};
Routine LoadLevelAsync(std::string name, std::function<void(bool loaded)> afterLoad = {},
                       std::shared_ptr<SceneHold> hold = nullptr);
// Loads a scene by name at once where it ships with the application, else by the routine above.
void LoadLevel(const std::string& name);
// A scene whose bundle ("AssetBundles/Scene/" + name in lower case) is fetched first; afterLoad hears the bundle.
Routine LoadLevelAsyncAb(std::string name, BundleCallback afterLoad = {});
// The remote scene handles held, oldest first.
const std::vector<AssetHandle>& SceneCache();

const std::vector<std::string>& AbList();
// The configuration archive's bundle list (empty without one).
std::vector<std::string> LoadAbList();
bool CheckFxExists(const std::string& key);
bool IsRelatedPrefab(const std::string& key, const std::string& path);
const std::set<std::string>& SoundList();
bool IsSoundExists(const std::string& key);

// An object of an already loaded bundle (through afterLoad), or where to fetch it.
std::optional<LoadWebInfo> ResLoadLocal(const std::string& name, std::function<void(Ptr<LoadedAsset>)> afterLoad);
Routine ResLoadAssetsBundle(std::string name, BundleCallback afterLoad);
// The bundle kept under cacheKey while it is loaded, else a download.
Routine LoadAssetsBundleCacheable(std::string uri, std::string cacheKey, BundleCallback afterLoad);
Routine ReadAssetsBundleFromWeb(std::string uri, std::string cacheKey, BundleCallback afterLoad);
Routine ReadAssetsBundleFromWeb(std::optional<PrefabData> pd, BundleCallback afterLoad);
// Every known object whose key contains `path` (lower case), once all have arrived; nothing when the list is empty.
Routine ResLoadAll(std::string path, std::function<void(std::vector<Ptr<LoadedAsset>>)> afterLoad);
// The rest of a stream from its current offset (the tail stays zero when it ends early).
std::vector<uint8_t> ReadDecryptBytes(std::istream& fs);
// A development export: the template names of the archive's bundle records, written to "aaa.xml" in the data
// folder, while the bundle list is not loaded yet.
void AbList2();

// Unloads every kept bundle (the entries go beyond 200), or the one under `name` with its list entry.
void Clear();
void Clear(const std::string& name);

// The kept bundles (tests).
std::map<std::string, Ptr<AssetBundle>>& Bundles();
void Reset();

}  // namespace ABHelper
