/*
 * Reads the content addresses out of a login reply, rewrites placeholder addresses in web
 * requests, and runs the asset system's start-up. Begin hands over the catalog address and adds
 * the component, whose Start runs StartUp. StartUp fills the set of shipped bundles that Transform
 * consults for each location. One static state holds the flags of both the request editor and the
 * start-up.
 */
#include "resources/Addressables.h"

#include <nlohmann/json.hpp>

#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"
#include "engine/scene/Node.h"

namespace {

struct StartUpState {
  bool begun = false;
  bool ready = false;
  bool editorInstalled = false;
  std::set<std::string> shipped;
};

StartUpState& Start_() {
  static StartUpState s;
  return s;
}

// Each level is tested for its type before it is indexed, because reading an absent key of a const
// json object is undefined. A discarded parse result is no object either, so it gives an empty
// address.
CDNAddress AddressOf(const nlohmann::json& j, const char* name) {
  CDNAddress a;
  if (!j.is_object() || !j.contains(name) || !j[name].is_object()) return a;
  const auto& r = j[name];
  if (r.contains("url") && r["url"].is_string()) a.url = r["url"].get<std::string>();
  if (r.contains("hash") && r["hash"].is_string()) a.hash = r["hash"].get<std::string>();
  return a;
}

// The search resumes behind the inserted text, so a `to` that contains `from` cannot loop forever:
// "a" to "aa" turns "ab" into "aab" and stops.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

}  // namespace

ServerConfigData ServerConfigData::Parse(const std::string& json) {
  // With exceptions off, malformed text yields a discarded value instead of throwing.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  return {AddressOf(j, "normal"), AddressOf(j, "tester")};
}

const CDNAddress& ContentAddress::Chosen() {
  return accountType == "3" ? serverConfigData.tester : serverConfigData.normal;
}

namespace AddressablesExt {

void SetCustomAddress(const std::string& _addressUrl, const std::string& _versionUrl) {
  CustomNet = true;
  VersionURL = _versionUrl;
  AddressURL = _addressUrl;
  EngineLog::Info("设置版本地址：" + VersionURL);
  EngineLog::Info("设置资源地址地址：" + AddressURL);
  if (Start_().editorInstalled) return;
  Start_().editorInstalled = true;
  Assets::SetWebRequestEditor(EditWebRequestURL);
}

// The prefix goes together with its closing slash, so both base addresses must end in one:
// staticPrefix + "catalog.hash" becomes VersionURL + "catalog.hash". An address without the
// placeholder passes unchanged.
void EditWebRequestURL(std::string& url) {
  bool catalog = Text::EndsWith(url, ".json") || Text::EndsWith(url, ".hash");
  ReplaceAll(url, AddressablePath::staticPrefix, catalog ? VersionURL : AddressURL);
}

void Reset() {
  CustomNet = false;
  VersionURL.clear();
  AddressURL.clear();
  Start_().editorInstalled = false;
}

}  // namespace AddressablesExt

std::set<std::string>& AACacheInitTool::_bundleCacheSet() { return Start_().shipped; }
bool AACacheInitTool::Ready() { return Start_().ready; }

// This clears editorInstalled too, so the next SetCustomAddress installs the editor again.
void AACacheInitTool::Reset() { Start_() = StartUpState{}; }

void AACacheInitTool::Begin() {
  if (Start_().begun) return;
  Start_().begun = true;
  Assets::SetRemoteCatalog(AddressablePath::CatalogAddress());
  PersistInstance::Instance().node().AddComponent<AACacheInitTool>();
}

void AACacheInitTool::Start() { StartRoutine(StartUp()); }

// A shipped key "a/b/x.bundle" loads from "/Caching/x.bundle" under the runtime path, as only the
// part after the last slash counts.
std::string AACacheInitTool::Transform(const ResourceLocation& location) {
  if (location.isBundle && _bundleCacheSet().count(location.primaryKey)) {
    EngineLog::Error("StreamingAssetCache:" + location.primaryKey);
    auto slash = location.primaryKey.find_last_of('/');
    std::string file = slash == std::string::npos ? location.primaryKey : location.primaryKey.substr(slash + 1);
    return Assets::RuntimePath() + "/Caching/" + file;
  }
  return location.internalId;
}

Routine AACacheInitTool::StartUp() {
  EngineLog::Info("GameMain(): " + Paths::DataFolder());
  co_await Assets::Initialize();
  AssetHandle check = Assets::CheckForCatalogUpdates();
  co_await check;
  // A failed check or an empty list skips the update, and the start-up goes on.
  if (check.Succeeded() && !check.Texts().empty()) {
    AssetHandle update = Assets::UpdateCatalogs(check.Texts());
    co_await update;
    update.Release();
  }
  check.Release();
  std::string url = WWWProtoHead + Assets::RuntimePath() + "/Caching/Caching.json";
  EngineLog::Info("bundleCacheFileURL:" + url);
  auto request = HttpRequest::Get(url);
  co_await Http::Wait(request);
  if (!request->Succeeded()) EngineLog::Error("bundleCacheRequest Error: " + request->Error());
  // A failed request leaves empty text, which parses to no array: no bundle counts as shipped, yet
  // Ready still turns true.
  std::string text = request->Succeeded() ? request->Body() : std::string();
  EngineLog::Info("BundleCacheJson:" + text);
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_array())
    for (const auto& v : list)
      if (v.is_string()) _bundleCacheSet().insert(v.get<std::string>());
  EngineLog::Info("+++++++++BundleCache:" + std::to_string(_bundleCacheSet().size()));
  // Installed once the set is filled, and before `ready` is set, so whoever sees Ready finds the
  // transform in place.
  Assets::SetLocationTransform(Transform);
  Start_().ready = true;
}
