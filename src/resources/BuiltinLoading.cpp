// The built-in side of GameTool's loading family, the text and outside-sound loaders, and the memory clean-up.
#include <filesystem>

#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"
#include "engine/scene/Clock.h"
#include "resources/ABHelper.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingShared.h"
#include "resources/ResCaches.h"

namespace GameTool {

namespace {

using LoadingShared::StartOwn;

constexpr double kCleanMemorySeconds = 30;
constexpr const char* kStartPageEffect = "UIPrefab/Login/Prefab_denglujiemian_UI_FX";

// The extensions a built-in file may carry, with the type that it loads as.
struct BuiltinKind {
  const char* extension;
  const char* type;
};
// The order counts when no type is asked for: with both "a.xml" and "a.json" present, Load("a")
// gives the XML file.
constexpr BuiltinKind kKinds[] = {
    {".xml", "TextAsset"}, {".glb", "Model"},     {".png", "Texture2D"},  {".jpg", "Texture2D"}, {".wav", "AudioClip"},
    {".ogg", "AudioClip"}, {".mp3", "AudioClip"}, {".json", "TextAsset"}, {".txt", "TextAsset"}, {".mat", "Material"}};

// Falls back to the folder itself when it has no "builtin" directory. The error code keeps a
// failing file system query from throwing.
std::string BuiltinRoot() {
  std::string root = Paths::Join(Paths::BuiltinFolder(), "builtin");
  std::error_code ec;
  return std::filesystem::is_directory(root, ec) ? root : Paths::BuiltinFolder();
}

Loaded Read(const std::string& file, const std::string& key, const std::string& type) {
  std::string bytes;
  if (!Paths::ReadFile(file, bytes)) return nullptr;
  auto asset = std::make_shared<LoadedAsset>();
  asset->key = key;
  asset->type = type;
  // The object is made before the bytes are moved into the asset; after the move the local string
  // no longer holds them.
  asset->object = Assets::MakeObject(type, bytes);
  asset->bytes = std::move(bytes);
  return Loaded(asset);
}

}  // namespace

// The path may come with or without its extension. For "a/b.png" and type "Texture2D" the first
// candidate is "a/b.png" itself, then "a/b.png.jpg". The first file found decides: when it can't
// be read the result is null and later extensions aren't tried.
Loaded Load(const std::string& path, const std::string& type) {
  if (path.empty()) return nullptr;
  const std::string base = Paths::Join(BuiltinRoot(), path);
  std::error_code ec;
  for (const BuiltinKind& k : kKinds) {
    if (!type.empty() && type != k.type) continue;
    std::string file = base.ends_with(k.extension) ? base : base + k.extension;
    if (std::filesystem::is_regular_file(file, ec)) return Read(file, path, k.type);
  }
  return nullptr;
}

Loaded LoadMaterial(const std::string& path) { return Load(path, "Material"); }

Loaded LoadPrefabByPath(const std::string& path) {
  ResDict& ui = ResInstance::instance().cacheResBattleUI;
  // A key in the battle UI dictionary ends the search whatever value it holds;
  // LoadPrefabByPathAsync goes on to the files when that value is null.
  if (ui.HasKey(path)) return ui.Get(path);
  Log::i("load 加载" + path);
  return Load(path);
}

Loaded LoadResCaching(const std::string& path) {
  if (Loaded cached = GetCachingGameObject(path)) return cached;
  Loaded got = LoadPrefabByPath(path);
  AddCachingGameObject(path, got);
  return got;
}

void LoadPrefabAsGameObject(Ref<Node>& myGameObject, const std::string& prefabName, Node* trParant) {
  LoadPrefabAsGameObject(myGameObject, Vec3{}, prefabName, trParant);
}

void LoadPrefabAsGameObject(Ref<Node>& myGameObject, Vec3 v3Position, const std::string& prefabName, Node* trParant) {
  // The caller's reference is overwritten even when nothing can be spawned, so it is null after a
  // failure.
  myGameObject = Spawn(Load("holonPrefab/" + prefabName), nullptr);
  if (!myGameObject) {
    Log::i("加载对象不存在:holonPrefab/" + prefabName);
    return;
  }
  myGameObject->SetParent(trParant);
  myGameObject->SetPosition(v3Position);
  myGameObject->name = prefabName;
}

Routine LoadPrefabByPathAsync(std::string path, AfterLoad after) {
  ResDict& ui = ResInstance::instance().cacheResBattleUI;
  if (ui.HasKey(path) && ui.Get(path)) {
    after(ui.Get(path));
    co_return;
  }
  if (Loaded builtin = Load(path)) {
    after(builtin);
    co_return;
  }
  // This load isn't awaited. The routine may end before `after` runs, whereas the two branches
  // above call it before they return.
  ABHelper::ResLoadLocal(path, [after](Ptr<LoadedAsset> asset) {
    EngineLog::Info("ResLoadLocal");
    after(asset);
  });
}

void loadTextAsset(std::string fileName, std::function<void(std::string)> actionText) {
  StartOwn(loadTextAssetCrou(std::move(fileName), std::move(actionText)));
}

Routine loadTextAssetCrou(std::string fileName, std::function<void(std::string)> actionText) {
  Ptr<HttpRequest> request = HttpRequest::Get("file://" + Paths::Join(Paths::DataFolder(), "Res/" + fileName + ".txt"));
  co_await Http::Wait(request);
  // A text in the data folder wins over the built-in one, and an empty file counts as missing.
  // When neither source has the text, `actionText` isn't called.
  if (request->Succeeded() && !request->Body().empty()) {
    actionText(request->Body());
    co_return;
  }
  if (Loaded builtin = Load(fileName, "TextAsset")) actionText(builtin->bytes);
}

Routine LoadGameStartPageEffect(Ref<Node> fxPoint) {
  co_await EndOfFrame();
  co_await LoadAddressableUINotCachingAsync(kStartPageEffect, [fxPoint](Loaded got) {
    // The parent is tested when the load completes, because frames may have passed since the
    // routine was started.
    if (!got || !fxPoint) return;
    Ref<Node> copy = Spawn(got, fxPoint.get());
    if (!copy) return;
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
  });
}

// Loaded assets are shared and go with their last holder, so there is nothing left to ask of the engine here;
// the throttle keeps the call as cheap as its callers expect.
void CleanMemory() {
  double now = Time::realtimeSinceStartup();
  // A skipped call leaves the time stamp alone, so frequent calls can't push the next run back.
  // After a run at 100 s, calls at 110, 120 and 130 s are skipped and one at 140 s runs.
  if (now - lastCleanMemTime <= kCleanMemorySeconds) return;
  lastCleanMemTime = now;
  cleanMemoryRuns++;
  Log::b("CleanMemory");
}

// The routine holds the loader through `self`, so the loader outlives the wait even if its creator
// lets it go. `howToPlay` is called only when a clip was found, be it set beforehand, downloaded
// or built in.
Routine OutsideAudioLoader::LoadAudioResOutside(std::shared_ptr<OutsideAudioLoader> self, std::string fileName) {
  if (self->www) co_await Http::Wait(self->www);
  if (self->www && self->www->Succeeded()) self->audioClip = AudioClip::FromBytes(self->www->Body(), fileName);
  if (!self->audioClip) {
    Log::err("error:" + (self->www ? self->www->Error() : std::string("no download")));
    Loaded builtin = Load(fileName, "AudioClip");
    if (!builtin || !builtin->object) co_return;
    // The cast relies on the type passed to Load above, which admits only files whose object is
    // made as an "AudioClip".
    self->audioClip = Ptr<AudioClip>(std::static_pointer_cast<AudioClip>(builtin->object));
  }
  if (self->howToPlay) self->howToPlay(self->audioClip);
}

}  // namespace GameTool
