/*
 * Serves screen templates out of the handle cache and keeps no state of its own. Fetch books the
 * handle, and the installed source reads the bytes back through the same look-up, so a template
 * whose booking is cleared is no longer answered until it is fetched again.
 */
#include "resources/RemoteTemplates.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"

namespace RemoteTemplates {

namespace {

constexpr std::string_view kFolder = "UIPrefab/";

std::optional<std::string> Booked(std::string_view path) {
  Ptr<LoadedAsset> asset = RemoteAddressableManager::FetchGameObjectInCache(std::string(path));
  if (!asset) return std::nullopt;
  return asset->bytes;
}

}  // namespace

void Install() {
  Templates::SetSource([](std::string_view path) -> std::optional<std::string> {
    if (!path.starts_with(kFolder)) return std::nullopt;
    std::string_view rest = path.substr(kFolder.size());
    // Bookings carry neither folder nor extension: "UIPrefab/Shop/Main.xml" is looked up as
    // "Shop/Main".
    if (rest.ends_with(".xml")) rest.remove_suffix(4);
    return Booked(rest);
  });
}

bool Has(const std::string& path) { return Booked(path).has_value(); }

Routine Fetch(std::string path) {
  if (Has(path)) co_return;
  // A template that no catalog holds is not booked: the built-in folders may still have it.
  std::string key = GameTool::CatalogKey(std::string(kFolder) + path);
  if (Assets::Locate(key).empty()) co_return;
  AssetHandle handle = Assets::Load(key);
  // Booked before the wait, so ReleaseUIPrefab sees it as still loading and keeps it.
  RemoteAddressableManager::AddUIPrefab(path, handle);
  co_await handle;
}

}  // namespace RemoteTemplates
