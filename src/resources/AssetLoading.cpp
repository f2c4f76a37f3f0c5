/*
 * Answers requests for assets by key, first from the handle books and the caching dictionary, then
 * by a load from the asset system, and turns the results into node copies, textures or audio
 * clips. The loads differ mainly in when and where they book their handle: at the start, where the
 * cache may release it in mid-load, or after it has finished. Texture requests answer at once and
 * bring the picture later through a callback. The books of RemoteAddressableManager are shared
 * with the rest of the program, while the caching dictionary belongs to this code.
 */
#include "resources/AssetLoading.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/render/gl/Texture.h"

#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/host/Audio.h"
#include "engine/host/Image.h"
#include "engine/host/Paths.h"
#include "engine/render/3d/Model.h"
#include "engine/render/3d/ModelData.h"
#include "engine/scene/Template.h"
#include "resources/AudioDict.h"
#include "resources/CacheStrategy.h"
#include "resources/LoadingShared.h"
#include "resources/ResCaches.h"
#include "resources/TextureDict.h"

namespace GameTool {

namespace RAM = RemoteAddressableManager;

namespace {

using LoadingShared::Missing;
using LoadingShared::StartOwn;
using LoadingShared::Usable;

// Holds the assets themselves, not their handles. An entry stays until it is overwritten or
// ResetLoading clears the dictionary.
std::map<std::string, Loaded>& Caching() {
  static std::map<std::string, Loaded> caching;
  return caching;
}

RAM::Entry Find(const std::map<std::string, RAM::Entry>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

// The handle cache is asked before the caching dictionary. With storeCaching the result is kept in
// the dictionary and onHandle is not used; otherwise onHandle receives the new handle. A hit in
// either place calls only `after`.
Routine LookThenLoad(std::string path, AfterLoad after, OnHandle onHandle, bool storeCaching) {
  if (Loaded hit = RAM::FetchGameObjectInCache(path)) {
    after(hit);
    co_return;
  }
  if (Loaded cached = GetCachingGameObject(path)) {
    after(cached);
    co_return;
  }
  if (storeCaching) {
    co_await LoadRemoteAddressable(path, [path, after](Loaded got) {
      // Stored before the callback runs, so a callback that asks for the same path already finds
      // it. A failed load stores nothing under the key, which LookThenLoad treats as a miss, so
      // the next request loads again.
      Caching()[path] = got;
      after(got);
    });
  } else {
    co_await LoadRemoteAddressable(path, after, onHandle);
  }
}

}  // namespace

// Prefix and ending are dropped independently: "Res/bundle/a.png" becomes "bundle/a", and
// "Res/b.prefab" becomes "b.prefab". The shortened key is not looked up again, so an unknown one
// shows only when its load fails.
std::string CatalogKey(const std::string& key) {
  if (!Assets::Locate(key).empty()) return key;
  std::string k = key;
  if (k.starts_with("Res/")) k = k.substr(4);
  if (k.ends_with(".png")) k.resize(k.size() - 4);
  return k;
}

AssetHandle LoadAsset(const std::string& key, const std::string& type) { return Assets::Load(CatalogKey(key), type); }

void HideEffects(Node& n) {
  n.Walk([](Node& each) {
    if (each.tag == "TeXiao") each.SetActive(false);
  });
}

// Gives an empty Ref for no asset, for bytes that do not parse as a model and for other asset
// types, so callers must test the result. The cast of `made` to ModelData relies on the "Model"
// type test before it.
Ref<Node> Spawn(const Loaded& asset, Node* parent) {
  if (!asset) return {};
  if (asset->type == "Model") {
    // Parsed once: every copy placed while another still stands shares its meshes, pictures and clips.
    Ptr<ModelData> model(std::static_pointer_cast<ModelData>(asset->made.lock()));
    if (!model) {
      std::string error;
      std::vector<uint8_t> bytes(asset->bytes.begin(), asset->bytes.end());
      model = ModelLoader::LoadBytes(bytes, asset->key, error);
      if (!model) return {};
      // `made` holds the data only weakly. Once nothing else keeps the model, the lock above comes
      // back empty and the next Spawn parses the bytes again.
      asset->made = model.shared();
    }
    return Model::Instantiate(model, parent, asset->key);
  }
  if (asset->type == "TextAsset") return Templates::InstantiateText(asset->bytes, asset->key, parent);
  return {};
}

// MAINPAGE and BATTLE share "base". Id 35 with IDLE gives "Animator/M2idle", and id 7 with
// DOLLHOUSE gives "Animator/M7pos".
std::string GetAnimatorName(int roleId, AnimatorType at) {
  if (roleId >= 101) return "NO_SUCH_KEY";
  if (roleId == 35) roleId = 2;
  const char* suffix = at == AnimatorType::IDLE ? "idle" : at == AnimatorType::DOLLHOUSE ? "pos" : "base";
  return "Animator/M" + std::to_string(roleId) + suffix;
}

// onHandle runs after the callback, and also for a failed load, so the handle is not yet booked
// while `after` runs. A cache hit makes no new handle and skips onHandle.
Routine LoadRemoteAddressable(std::string name, AfterLoad after, OnHandle onHandle) {
  if (Loaded hit = RAM::FetchGameObjectInCache(name)) {
    after(hit);
    co_return;
  }
  AssetHandle handle = LoadAsset(name);
  co_await handle;
  Loaded got = handle.Result();
  if (!got) Missing(name);
  after(got);
  if (onHandle) onHandle(handle);
}

// Does not look in the handle cache, whose lookup takes a name but no type.
Routine LoadRemoteAddressableOfType(std::string name, std::string type, AfterLoad after) {
  AssetHandle handle = LoadAsset(name, type);
  co_await handle;
  Loaded got = handle.Result();
  if (!got) Missing(name);
  after(got);
}

Routine LoadMultiRemoteAddressable(std::string name, AfterLoadAll after) {
  AssetHandle handle = Assets::LoadAll(CatalogKey(name));
  co_await handle;
  std::vector<Loaded> all = handle.Results();
  if (all.empty()) Missing(name);
  after(std::move(all));
}

namespace {

// The pattern of the loads booked when they start: the cache may release the handle while it loads, and then
// nobody is called back.
Routine BookedAtStart(std::string name, AfterLoad after, std::function<void(const AssetHandle&)> book) {
  if (Loaded hit = RAM::FetchGameObjectInCache(name)) {
    after(hit);
    co_return;
  }
  AssetHandle handle = LoadAsset(name);
  // Booked before the wait, so that the cache can count and release a load still under way.
  book(handle);
  co_await handle;
  // A handle released in mid-load ends here without a callback. Whoever awaits this routine must
  // cope with a result that was never set, as SkillEffect does.
  if (!handle.IsDone() || !handle.IsValid()) co_return;
  Loaded got = handle.Result();
  if (!got) Missing(name);
  after(got);
}

}  // namespace

Routine LoadRemoteAddressableAndReleaseImmdiately(RAM::ResType resType, std::string name, AfterLoad after) {
  co_await BookedAtStart(name, std::move(after), [resType, name](const AssetHandle& h) { RAM::Add(resType, name, h); });
}

Routine LoadRemoteAddressableHenshinShowReleaseImmdiately(std::string name, AfterLoad after, std::string manageKey) {
  co_await BookedAtStart(name, std::move(after),
                         [name, manageKey](const AssetHandle& h) { RAM::AddCharactorHenshin(name, h, manageKey); });
}

Routine ShowRemoteAddressable(std::string name, Loaded cachingGo, Ref<Node> parentGo,
                              std::function<void(Ref<Node>)> after) {
  Loaded tmpl = cachingGo ? cachingGo : RAM::FetchGameObjectInCache(name);
  if (!tmpl) {
    AssetHandle handle = LoadAsset(name);
    co_await handle;
    tmpl = handle.Result();
  }
  Ref<Node> copy = tmpl ? Spawn(tmpl, parentGo.get()) : Ref<Node>();
  // Covers both a template that did not load and one that Spawn could not copy; `after` then
  // receives an empty Ref.
  if (!copy) Missing(name);
  after(copy);
}

Routine LoadAddressableCachingAsync(std::string path, AfterLoad after) {
  co_await LookThenLoad(path, std::move(after), {}, true);
}

Routine LoadAddressableModelNotCachingAsync(std::string path, AfterLoad after) {
  co_await LookThenLoad(
      path, std::move(after), [path](const AssetHandle& h) { RAM::Add(RAM::ResType::SUIT, path, h); }, false);
}

Routine LoadAddressableUINotCachingAsync(std::string path, AfterLoad after) {
  co_await LookThenLoad(
      path, std::move(after), [path](const AssetHandle& h) { RAM::Add(RAM::ResType::UIPREFAB, path, h); }, false);
}

Routine LoadAddressableBattleModelNotCachingAsync(std::string path, AfterLoad after) {
  co_await LookThenLoad(
      path, std::move(after),
      [path](const AssetHandle& h) {
        // The hook is tested when the load ends, not when it starts, so a preloader set in the
        // meantime still receives the handle.
        if (battlePreloaderTakesHandle) battlePreloaderTakesHandle(path, h);
      },
      false);
}

void AddCachingGameObject(const std::string& key, Loaded go) { Caching()[key] = std::move(go); }

Loaded GetCachingGameObject(const std::string& key) {
  auto it = Caching().find(key);
  return it == Caching().end() ? nullptr : it->second;
}

// Must return the same object on every call, because callers compare against it to tell "still
// loading" from a real answer. It has no file bytes, so PictureTexture leaves its single
// transparent pixel in place rather than freeing it.
Loaded EmptyTex() {
  static Loaded empty = [] {
    auto a = std::make_shared<LoadedAsset>();
    a->key = "EmptyTex";
    a->type = "Texture2D";
    a->object = std::make_shared<DecodedImage>(DecodedImage{1, 1, {0, 0, 0, 0}});
    return Loaded(a);
  }();
  return empty;
}

// The entry is filed under `path` as given, not under its catalog key, so lookups must use the
// same spelling. Booking comes before the wait for the end of the frame, so requests made during
// that wait already find the entry. A failure reports without that wait.
Routine LoadAddressableTextureAsync(std::string path, AfterLoad after, bool permCache) {
  AssetHandle handle = LoadAsset(path, "Texture2D");
  co_await handle;
  Loaded got = handle.Result();
  // A failed load is booked too: the next request answers nothing at once instead of loading again.
  if (permCache)
    RAM::AddTexture2DPerm(path, handle);
  else
    RAM::AddTexture2D(path, handle);
  if (got) {
    co_await EndOfFrame();
  } else {
    Missing(path);
  }
  after(got);
}

// The permanent book is asked before the ordinary one. A hit is only returned and `after` is not
// called; a null return means a booked failure. Booking happens when a load ends, so a second
// request before then starts its own load with its own callback.
Loaded LoadAddressableTextureAsyncFirstCache(const std::string& path, AfterLoad after) {
  const RAM::Books& b = RAM::books();
  if (RAM::Entry e = Find(b.PermCachedRemoteTex, path); Usable(e)) return e->Result();
  if (RAM::Entry e = Find(b.cachedRemoteTex, path); Usable(e)) return e->Result();
  StartOwn(LoadAddressableTextureAsync(path, std::move(after), false));
  return EmptyTex();
}

Loaded LoadTextureAddressableNoCache(const std::string& path, AfterLoad action) {
  Loaded now = LoadAddressableTextureAsyncFirstCache("Res/" + path + ".png", action);
  // Together with the load's own callback this makes one call per request: here for a held picture
  // or a booked failure, later when the placeholder was returned. `action` must therefore be set.
  if (now != EmptyTex()) action(now);
  return now;
}

// Looks only in the permanent book, so a texture held in the ordinary one is loaded again to be
// kept permanently. While that load runs the answer is null, not the placeholder.
Loaded WarmUpAddressableTextureAsync(const std::string& path) {
  std::string key = "Res/" + path + ".png";
  if (RAM::Entry e = Find(RAM::books().PermCachedRemoteTex, key); Usable(e)) return e->Result();
  StartOwn(LoadAddressableTextureAsync(key, [](Loaded) {}, true));
  return nullptr;
}

Routine LoadBigBackgroundTextureAsync(std::string path, AfterLoad after, OnEntry onHandler) {
  if (RAM::Entry e = Find(RAM::books().cachedRemoteTex, path); Usable(e)) {
    after(e->Result());
    co_return;
  }
  AssetHandle handle = LoadAsset("Res/bundle/BigBackground/" + path + ".png", "Texture2D");
  co_await handle;
  Loaded got = handle.Result();
  if (got) {
    co_await EndOfFrame();
  } else {
    Missing(path);
  }
  after(got);
  // Booked under the bare `path`, the key that the lookup above uses, not under the longer key of
  // the load. onHandler hears only of new bookings, never of a hit.
  RAM::Entry booked = RAM::AddTexture2D(path, handle);
  if (onHandler) onHandler(booked);
}

Routine LoadDollHouseAddressableTexturesAsync(std::string path, AfterLoadAll after) {
  AssetHandle handle = Assets::LoadAll(CatalogKey(path), "Texture2D");
  RAM::Entry& held = RAM::books().dollHouseCachingHandle;
  // Only one texture set is held at a time: the previous one is let go before the new one takes
  // its slot. The slot is filled before the wait, so a call during the load releases this set in
  // turn.
  if (held) held->ReleaseNotRemove();
  held = RAM::GetTexArrCacheManager(path, handle);
  co_await handle;
  std::vector<Loaded> all = handle.Results();
  if (all.empty()) Missing(path);
  after(std::move(all));
}

namespace {
DecodedImage* DecodedOf(const Loaded& picture) {
  return picture && picture->type == "Texture2D" ? picture->As<DecodedImage>() : nullptr;
}
}  // namespace

bool PictureSize(const Loaded& picture, int& width, int& height) {
  const DecodedImage* image = DecodedOf(picture);
  if (!image) return false;
  width = image->width;
  height = image->height;
  return true;
}

// The returned pointer leads into the asset, so it holds only while the picture lives and until a
// texture takes its pixels. Width and height are set even when the pixels cannot be had and the
// result is null.
const std::vector<uint8_t>* PicturePixels(const Loaded& picture, int& width, int& height) {
  DecodedImage* image = DecodedOf(picture);
  if (!image) return nullptr;
  // Pixels that a texture took are decoded again from the picture's file.
  if (image->rgba.empty() && image->width > 0 && image->height > 0 && !picture->bytes.empty()) {
    std::optional<DecodedImage> again = Images::Decode(picture->bytes);
    // Pixels of another size are refused, since the recorded width and height may already have
    // shaped a texture.
    if (again && again->width == image->width && again->height == image->height) image->rgba = std::move(again->rgba);
  }
  width = image->width;
  height = image->height;
  return image->rgba.empty() ? nullptr : &image->rgba;
}

Ptr<Texture> PictureTexture(const Loaded& picture, const std::string& name) {
  int width = 0, height = 0;
  if (!PictureSize(picture, width, height) || width <= 0 || height <= 0) return nullptr;
  // The texture takes the asset's decoded pixels only when it is drawn, and lets go of them once GL holds them; an
  // asset that keeps its file gives them up then (decoding them again should anyone need them), so that a picture
  // on screen is not held twice.
  std::weak_ptr<LoadedAsset> from = picture.shared();
  return Texture::FromSource(width, height, name, [from] {
    Image image;
    int w = 0, h = 0;
    Loaded alive(from.lock());
    if (const std::vector<uint8_t>* pixels = alive ? PicturePixels(alive, w, h) : nullptr) {
      image = Image(w, h);
      image.pixels.assign(pixels->begin(), pixels->end());
      // Swapping with a new vector frees the memory, which clear() need not do. It must follow the
      // copy above, because `pixels` points to this same vector. Without file bytes the pixels
      // could not be decoded again, so they stay.
      if (!alive->bytes.empty()) std::vector<uint8_t>().swap(DecodedOf(alive)->rgba);
    }
    return image;
  });
}

Ptr<Texture> TextureOf(const Loaded& picture) {
  static std::map<const LoadedAsset*, std::pair<std::weak_ptr<LoadedAsset>, Ptr<Texture>>> made;
  int width = 0, height = 0;
  if (!PictureSize(picture, width, height) || width <= 0 || height <= 0) return nullptr;
  // The map is keyed by address, and a new asset may be allocated where a dead one stood. Dropping
  // expired entries before the lookup keeps it from receiving the old picture's texture.
  std::erase_if(made, [](auto& kv) { return kv.second.first.expired(); });
  if (auto it = made.find(picture.get()); it != made.end()) return it->second.second;
  Ptr<Texture> texture = PictureTexture(picture, picture->key);
  made[picture.get()] = {picture.shared(), texture};
  return texture;
}

// Files come from the "builtin" subfolder when it exists, else from the built-in folder itself.
// Nothing is cached here, so each call loads the file again.
Ptr<Texture> LoadTextture2D(const std::string& path) {
  std::string root = Paths::Join(Paths::BuiltinFolder(), "builtin");
  if (!std::filesystem::exists(root)) root = Paths::BuiltinFolder();
  std::string file = Paths::Join(root, path.ends_with(".png") ? path : path + ".png");
  std::error_code ec;
  // The error_code form makes a file system error count as a missing file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  return Texture::Load(file);
}

Ptr<Texture> LoadTextture2DMirror(const std::string& path) { return LoadTextture2D("Mirror/Res/" + path); }

Ptr<Texture> LoadTextture2DCached(const std::string& path) { return ResInstance::instance().textureDict.Item(path); }

Ptr<Texture> LoadTextture2DCachedSwitch(const std::string& path, TextureAction action) {
  return CacheStrategies::cacheStrategry().LoadOutsideTexture("Res/" + path, std::move(action));
}

Ptr<Texture> LoadOutsideTextture2DCached(const std::string& path, TextureAction action) {
  return ResInstance::instance().textureDict.TryLoadOutside("Res/" + path, std::move(action));
}

Ptr<Texture> LoadOutsideTextture2DCachedNoPrefix(const std::string& path, TextureAction action) {
  return ResInstance::instance().textureDict.TryLoadOutside(path, std::move(action));
}

// A web address cannot take the "Res/" prefix: it goes to the web loader as it is.
Ptr<Texture> LoadOutsideWebTextture2DCached(const std::string& path, TextureAction action) {
  return ResInstance::instance().textureDict.TryLoadWebOutside(path, std::move(action));
}

Ptr<Texture> LoadAddressableTexture(const std::string& key, std::function<void(Ptr<Texture>)> callback) {
  Loaded now = LoadAddressableTextureAsyncFirstCache(key, [callback](Loaded got) {
    if (callback) callback(TextureOf(got));
  });
  // During a load this is the placeholder's texture. TextureOf keeps one per picture, so all
  // waiting callers share it.
  Ptr<Texture> texture = TextureOf(now);
  // A held picture is reported at once, like one that arrives later; a booked failure is not reported again.
  if (callback && now != EmptyTex() && texture) callback(texture);
  return texture;
}

bool AddressableResourceExists(const std::string& key) { return !Assets::Locate(CatalogKey(key), "Texture2D").empty(); }

// Takes the key exactly as given, without CatalogKey, so a "Res/" key counts only if the catalog
// files it that way.
bool AddressableAssetExists(const std::string& key) { return !Assets::Locate(key).empty(); }

bool AddressableBackgroundResourceExists(const std::string& key) {
  return AddressableResourceExists("Res/" + key + ".png");
}

void LoadAudio(const std::string& path, std::function<void(Ptr<AudioClip>)> howToPlay) {
  AudioDict::instance().PlayAudio(path, std::move(howToPlay));
}

void LoadAudioInRes(const std::string& path, std::function<void(Ptr<AudioClip>)> howToPlay) {
  Log::b("Loading:" + path);
  StartOwn(LoadRemoteAddressableOfType(path, "AudioClip", [howToPlay](Loaded got) {
    Ptr<AudioClip> clip;
    // Type and object are tested before the unchecked cast. howToPlay runs either way, with an
    // empty clip when the sound is missing, so it must be set.
    if (got && got->type == "AudioClip" && got->object)
      clip = Ptr<AudioClip>(std::static_pointer_cast<AudioClip>(got->object));
    howToPlay(clip);
  }));
}

namespace {

// Only a hit among the recent skills waits for `delay`; a preloaded or newly loaded effect is
// handed over without it. Prefix "a/" and name "b" give the key "a/b.prefab" there, but "b.prefab"
// among the preloaded ones.
Routine SkillEffect(std::string prefixName, std::string prefabName, float delay, AfterLoad after) {
  std::string name = prefabName + ".prefab";
  std::string key = prefixName + name;
  // Skill entries are booked when their load starts, so a recent one may still be loading and must
  // be done before its result is used.
  if (RAM::Entry recent = RAM::LastSkill(key); recent && recent->handle.IsDone()) {
    if (delay > 0) co_await Seconds(delay);
    after(recent->Result());
    co_return;
  }
  // The preloaded effects of the line-up are filed under their file name.
  if (ResDict& young = ResInstance::instance().cacheResMyRole().Young(); young.HasKey(name)) {
    after(young.Get(name));
    co_return;
  }
  Loaded got;
  // Capturing `got` by reference works because this routine stays suspended until the load ends.
  // If the cache releases the handle meanwhile, `got` stays empty and `after` is still called.
  co_await LoadRemoteAddressableAndReleaseImmdiately(RAM::ResType::SKILL, key, [&got](Loaded l) { got = l; });
  after(got);
}

}  // namespace

Routine CheckLoadSkillAndLoad(std::string prefixName, std::string prefabName, AfterLoad after) {
  co_await SkillEffect(std::move(prefixName), std::move(prefabName), 0, std::move(after));
}

Routine CheckLoadSkillAndLoadWithDelay(std::string prefixName, std::string prefabName, float delay, AfterLoad after) {
  co_await SkillEffect(std::move(prefixName), std::move(prefabName), delay, std::move(after));
}

// Empties the caching dictionary only; the handle books and TextureOf's textures stay.
void ResetLoading() { Caching().clear(); }

}  // namespace GameTool
