/*
 * Opens a zip as a list of name and bytes pairs and makes assets from it on request. Both openers
 * go through BundleOf, and lookups scan the list in order, so the first of two equal names wins.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Assets.h"
#include "engine/host/Zip.h"

namespace {

Ptr<AssetBundle> BundleOf(std::optional<std::vector<ZipEntry>> entries) {
  // A failed read gives null, while a readable zip with no entries gives a loaded, empty bundle.
  if (!entries) return nullptr;
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& e : *entries) files.emplace_back(std::move(e.name), std::move(e.bytes));
  return MakePtr<AssetBundle>(std::move(files));
}

}  // namespace

Ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) { return BundleOf(Zip::Read(bytes)); }

Ptr<AssetBundle> AssetBundle::FromFile(const std::string& path) { return BundleOf(Zip::ReadFile(path)); }

Ptr<LoadedAsset> AssetBundle::LoadAsset(const std::string& name, std::string type) const {
  if (!loaded_) return nullptr;
  for (auto& [file, bytes] : files_) {
    if (file != name) continue;
    if (type.empty()) type = Assets::TypeOfFile(name);
    // Nothing is cached: two calls for one name return two separate LoadedAsset objects.
    auto asset = MakePtr<LoadedAsset>();
    asset->key = name;
    asset->type = type;
    asset->bytes = bytes;
    asset->object = Assets::MakeObject(type, bytes);
    return asset;
  }
  return nullptr;
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  if (loaded_)
    for (auto& f : files_) names.push_back(f.first);
  return names;
}

bool AssetBundle::Contains(const std::string& name) const {
  if (!loaded_) return false;
  for (auto& f : files_)
    if (f.first == name) return true;
  return false;
}

void AssetBundle::Unload() {
  // Nothing sets this back to true, so the entries can only be had again by opening a new bundle.
  loaded_ = false;
  files_.clear();
}
