// GameTool's loading family: the common road by which screens and services get templates, models, textures,
// effects and text by key from the remote asset system, booking the handles in the handle cache
// (RemoteAddressableManager) so that they are let go by its caps and at scene loads.
//
// Keys. The asset-loading code forms texture keys as "Res/" + path + ".png"; the content build files the same
// assets without the prefix and the extension ("bundle/Icos/Props/101"). CatalogKey is the one place that maps
// between them: a key that the catalog holds as given is used as given, else the "Res/" prefix and the ".png"
// ending are dropped. Every load of this family passes through it.
//
// Results are the loaded assets: a Texture2D asset holds an Image, a Model asset the glTF bytes, a template
// (text) asset its XML. Spawn makes a copy of one under a parent node. A missing asset gives the info line
// "加载对象不存在:" + key and a callback with nothing; nothing throws to the caller.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "resources/RemoteAddressableManager.h"

class AudioClip;
class HttpRequest;
class Texture;

namespace GameTool {

using Loaded = Ptr<LoadedAsset>;
using AfterLoad = std::function<void(Loaded)>;
// An AfterLoad that keeps the result in `out`, for a routine that awaits the load: `co_await Load(..., KeepIn(fx));`
inline AfterLoad KeepIn(Loaded& out) {
  return [&out](Loaded a) { out = std::move(a); };
}
using AfterLoadAll = std::function<void(std::vector<Loaded>)>;
using OnHandle = std::function<void(const AssetHandle&)>;
using OnEntry = std::function<void(RemoteAddressableManager::Entry)>;

enum class AnimatorType { MAINPAGE = 0, BATTLE = 1, DOLLHOUSE = 2, IDLE = 3 };

// The catalog's key for a key formed by the loading code (see above).
std::string CatalogKey(const std::string& key);
AssetHandle LoadAsset(const std::string& key, const std::string& type = "");

// A copy of a loaded template or model under `parent`; empty when the asset is neither.
Ref<Node> Spawn(const Loaded& asset, Node* parent);
// Hides `n` and everything below it tagged as an effect ("TeXiao"): the effects that a model or a stage brings
// along and a screen shows only when it plays them.
void HideEffects(Node& n);

// "Animator/M" + id + "idle" | "pos" | "base"; 35 stands for 2, and 101 or more gives "NO_SUCH_KEY".
std::string GetAnimatorName(int roleId, AnimatorType at);

// Remote objects.
Routine LoadRemoteAddressable(std::string name, AfterLoad after, OnHandle onHandle = {});
Routine LoadRemoteAddressableOfType(std::string name, std::string type, AfterLoad after);
Routine LoadMultiRemoteAddressable(std::string name, AfterLoadAll after);
Routine LoadRemoteAddressableAndReleaseImmdiately(RemoteAddressableManager::ResType resType, std::string name,
                                                  AfterLoad after);
Routine LoadRemoteAddressableHenshinShowReleaseImmdiately(std::string name, AfterLoad after, std::string manageKey);
// Always hands over a new copy under parentGo: of cachingGo's template when given, else of the cached or loaded one.
Routine ShowRemoteAddressable(std::string name, Loaded cachingGo, Ref<Node> parentGo,
                              std::function<void(Ref<Node>)> after);
Routine LoadAddressableCachingAsync(std::string path, AfterLoad after);
Routine LoadAddressableModelNotCachingAsync(std::string path, AfterLoad after);
Routine LoadAddressableUINotCachingAsync(std::string path, AfterLoad after);
// Without a battle preloader to take the handle over, the handle is dropped (the asset stays loaded).
Routine LoadAddressableBattleModelNotCachingAsync(std::string path, AfterLoad after);
inline std::function<void(const std::string& path, const AssetHandle&)> battlePreloaderTakesHandle;

void AddCachingGameObject(const std::string& key, Loaded go);
Loaded GetCachingGameObject(const std::string& key);

// Textures. A request answers at once with a cached texture, or with the transparent placeholder while a load
// runs (the callback then brings the texture), or with nothing once a load of that key has failed.
Loaded EmptyTex();
Loaded LoadAddressableTextureAsyncFirstCache(const std::string& path, AfterLoad after);
Loaded LoadTextureAddressableNoCache(const std::string& path, AfterLoad action);
Routine LoadAddressableTextureAsync(std::string path, AfterLoad after, bool permCache);
Loaded WarmUpAddressableTextureAsync(const std::string& path);
Routine LoadBigBackgroundTextureAsync(std::string path, AfterLoad after, OnEntry onHandler = {});
Routine LoadDollHouseAddressableTexturesAsync(std::string path, AfterLoadAll after);
// The pixels of a loaded picture (RGBA rows from the top), or null when it is none; pixels that a texture took are
// decoded again from the picture's file.
const std::vector<uint8_t>* PicturePixels(const Loaded& picture, int& width, int& height);
// The size of a loaded picture, without its pixels; false when it is none.
bool PictureSize(const Loaded& picture, int& width, int& height);
// A texture of a loaded picture named `name`, or null when it is none (or an empty one).
Ptr<Texture> PictureTexture(const Loaded& picture, const std::string& name);
// One texture for each loaded picture, made once and forgotten with the picture; null when it is none.
Ptr<Texture> TextureOf(const Loaded& picture);
// Whether a catalog holds this picture.
bool AddressableResourceExists(const std::string& key);
// Whether a catalog holds an asset of this key, of any type (a model, a template).
bool AddressableAssetExists(const std::string& key);
bool AddressableBackgroundResourceExists(const std::string& key);

// Built-in pictures (the application's own folder, "UI/loading" for UI/loading.png); none when missing.
using TextureAction = std::function<void(Ptr<Texture>)>;
Ptr<Texture> LoadTextture2D(const std::string& path);
inline Ptr<Texture> LoadTexture(const std::string& path) { return LoadTextture2D(path); }
Ptr<Texture> LoadTextture2DMirror(const std::string& path);
// Through the texture dictionary: cached, else the built-in picture (kept when found).
Ptr<Texture> LoadTextture2DCached(const std::string& path);
// Pictures from outside the templates, answered at once (the cached texture or a placeholder) and handed to
// `action` when they arrive. `path` is below "Res/" ("bundle/Icos/Props/101"); a web address goes unchanged.
Ptr<Texture> LoadTextture2DCachedSwitch(const std::string& path, TextureAction action);
Ptr<Texture> LoadOutsideTextture2DCached(const std::string& path, TextureAction action);
Ptr<Texture> LoadOutsideTextture2DCachedNoPrefix(const std::string& path, TextureAction action);
Ptr<Texture> LoadOutsideWebTextture2DCached(const std::string& path, TextureAction action);
// The bundle-picture road of the configuration's picture helpers ("Res/bundle/....png"): the first-cache load,
// with its answer and its arrival as textures. A held picture reaches the callback at once, a failed one never.
Ptr<Texture> LoadAddressableTexture(const std::string& key, std::function<void(Ptr<Texture>)> callback);

// Built-in resources: the application's own files, by path without the extension ("UIPrefab/Login/Prefab_Splash"
// is UIPrefab/Login/Prefab_Splash.xml); none when missing. A type asks for that type only.
Loaded Load(const std::string& path, const std::string& type = "");
Loaded LoadMaterial(const std::string& path);
// The UI template cache's entry, else the built-in template (not kept).
Loaded LoadPrefabByPath(const std::string& path);
// The caching dictionary's entry, else LoadPrefabByPath kept there (also when it found nothing).
Loaded LoadResCaching(const std::string& path);
// A copy of the built-in battle template "holonPrefab/" + prefabName under trParant, at v3Position, named
// prefabName; myGameObject receives it.
void LoadPrefabAsGameObject(Ref<Node>& myGameObject, const std::string& prefabName, Node* trParant);
void LoadPrefabAsGameObject(Ref<Node>& myGameObject, Vec3 v3Position, const std::string& prefabName, Node* trParant);
// The UI template cache, the built-in resources, else an already loaded bundle; no call when none holds it.
Routine LoadPrefabByPathAsync(std::string path, AfterLoad after);

// A text file of the data folder ("Res/" + fileName + ".txt"), else the built-in text of that name; no call
// when neither has text.
void loadTextAsset(std::string fileName, std::function<void(std::string)> actionText);
Routine loadTextAssetCrou(std::string fileName, std::function<void(std::string)> actionText);
// The start page's effect as a copy under fxPoint; nothing when it does not arrive.
Routine LoadGameStartPageEffect(Ref<Node> fxPoint);
// Lets go of unused assets at most once in 30 s of real time; nothing within the first 30 s.
void CleanMemory();
inline double lastCleanMemTime = 0;
inline int cleanMemoryRuns = 0;

// Sounds. LoadAudio goes through the audio dictionary (a cached clip at once, else loaded when the sound list
// knows it); LoadAudioInRes loads the clip at `path` and hands it over, or nothing.
void LoadAudio(const std::string& path, std::function<void(Ptr<AudioClip>)> howToPlay);
void LoadAudioInRes(const std::string& path, std::function<void(Ptr<AudioClip>)> howToPlay);

// Skill effects: the two newest skill entries first, else a booked load of prefixName + prefabName + ".prefab".
Routine CheckLoadSkillAndLoad(std::string prefixName, std::string prefabName, AfterLoad after);
Routine CheckLoadSkillAndLoadWithDelay(std::string prefixName, std::string prefabName, float delay, AfterLoad after);

// A sound downloaded by its owner: once `www` completes, the clip (or the built-in sound `fileName`) goes to
// howToPlay; nothing when neither exists.
struct OutsideAudioLoader {
  Ptr<HttpRequest> www;
  Ptr<AudioClip> audioClip;
  std::function<void(Ptr<AudioClip>)> howToPlay;
  static Routine LoadAudioResOutside(std::shared_ptr<OutsideAudioLoader> self, std::string fileName);
};

// Forgets the family's own caches (tests).
void ResetLoading();

}  // namespace GameTool
