#include "resources/RegisterResources.h"

#include <set>
#include <string>
#include <vector>

#include "config/DbUtil.h"
#include "config/StartPrompts.h"
#include "config/StartupLoading.h"
#include "config/WebPictures.h"
#include "config/XmlUtils.h"
#include "core/AudioPlay.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/gl/Texture.h"
#include "resources/ABHelper.h"
#include "resources/Addressables.h"
#include "resources/AudioDict.h"
#include "resources/FxsLoader.h"
#include "resources/GameStartUpdater.h"
#include "resources/LoadingManager.h"
#include "resources/ResCaches.h"
#include "ui/LandLoading.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

std::optional<std::string> ArchiveText(const std::string& entry) {
  const std::vector<uint8_t>* bytes = DbUtil::Entry(entry);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// The landing screen's preload of the line-up; the routine keeps its loader alive.
Routine RunDefaultRoles(std::shared_ptr<FxsLoader> loader) { co_await loader->LoadDefaultRoleRes(); }
Routine LoadDefaultRoles() { return RunDefaultRoles(std::make_shared<FxsLoader>()); }

std::vector<std::string> ArchiveAbList() {
  std::optional<std::string> text = ArchiveText("AssetBundles.xml");
  if (!text) return {};
  return XmlForm<std::vector<std::string>>::Read(*text).value_or(std::vector<std::string>{});
}

// The screens' picture widgets load through the texture dictionary and the asset front-end.
void LinkTextureLoaders() {
  DbUtil::loadAddressableTexture = [](const std::string& key, DbUtil::TextureCallback callback) {
    return GameTool::LoadAddressableTexture(key, [callback](Ptr<Texture> t) {
      if (callback) callback(t);
    });
  };
  TextureLoaders::cachedSwitch = GameTool::LoadTextture2DCachedSwitch;
  TextureLoaders::outsideCached = GameTool::LoadOutsideTextture2DCached;
  TextureLoaders::webCached = GameTool::LoadOutsideWebTextture2DCached;
  TextureLoaders::noCache = [](const std::string& path, TextureLoaders::Done done) {
    GameTool::Loaded now = GameTool::LoadTextureAddressableNoCache(path, [done](GameTool::Loaded got) {
      if (done) done(GameTool::TextureOf(got));
    });
    return GameTool::TextureOf(now);
  };
  TextureLoaders::mirror = GameTool::LoadTextture2DMirror;
  // Effects name their particles' pictures ("Effects/Textures/star") by their keys in the catalog.
  ParticleSystem::textureLookup = [](const std::string& name, std::function<void(Ptr<Texture>)> arrived) {
    return GameTool::LoadAddressableTexture(name, std::move(arrived));
  };
}

}  // namespace

void RegisterResources() {
  // A boot is a fresh client: the loading screen, the cached effects, models and textures and the battle preload
  // of an earlier boot in this process belong to a world that is gone, and to content that may have changed. So do
  // its start prompts: one left open there would hold back every prompt of this boot.
  StartPrompts::Reset();
  LoadingManager::Reset();
  ResInstance::Reset();
  FxsLoader::lastPreloader = nullptr;
  FxsLoader::LoadCountFlag.clear();
  LinkTextureLoaders();
  ABHelper::archiveEntry = ArchiveText;
  ABHelper::archiveLoaded = [] { return DbUtil::xmlLoadFinish; };
  ABHelper::loadAbList = ArchiveAbList;
  HotUpdateLink::addUpdater = GameStartUpdater::Add;
  HotUpdateScreens::openLoading = [] {
    auto loading = MakePtr<LandLoadingController>();
    UIManager::NextMoudle(loading);
    return std::function<void()>([loading] { loading->DoMoveBack(); });
  };
  AudioClips::clipLoader = [](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
    if (!ABHelper::IsSoundExists(name)) {
      // Said once a name: the same missing click would fill the log otherwise.
      static std::set<std::string> told;
      if (told.insert(name).second) EngineLog::Warn("sound: no clip named " + name + " in this content");
      return done(nullptr);
    }
    AudioDict::instance().PlayAudio(name, std::move(done));
  };
  LandingHooks::subLoad = [](float start, float end) { LoadingManager::instance().SubLoad(start, end); };
  LandingHooks::easyMove = [](float to) { LoadingManager::instance().EasyMove(to); };
  LandingHooks::loadDefaultRoleRes = LoadDefaultRoles;
  LandingHooks::prepareDollHouse = [] {
    ResDictPtr& house = ResInstance::instance().dollHouse;
    if (!house) house = std::make_shared<ResDict>();
  };
  LandingHooks::warmUpTexture = [](const std::string& path) { GameTool::WarmUpAddressableTextureAsync(path); };
  LandingHooks::cacheStaticDefaultBg = RenderHelper::CacheStaticDefaultBg;
  GameTool::battlePreloaderTakesHandle = [](const std::string& path, const AssetHandle& handle) {
    if (FxsLoader::lastPreloader) FxsLoader::lastPreloader->AddHandleCache(path, handle);
  };
  AddressablesExt::Reset();
  HotUpdateLink::contentReady = false;  // a new boot knows no content address until its own update sets one
  AACacheInitTool::Reset();
  AACacheInitTool::Begin();
}
