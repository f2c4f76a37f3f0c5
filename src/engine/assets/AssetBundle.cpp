#include "engine/assets/AssetBundle.h"

#include "engine/assets/Assets.h"
#include "engine/base/Text.h"
#include "engine/host/Zip.h"

namespace {

std::string TypeOf(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* ext : {".png", ".jpg", ".jpeg"})
    if (Text::EndsWith(lower, ext)) return "Texture2D";
  if (Text::EndsWith(lower, ".wav")) return "AudioClip";
  for (const char* ext : {".txt", ".json", ".xml"})
    if (Text::EndsWith(lower, ext)) return "TextAsset";
  return "";
}

}  // namespace

Ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
  auto entries = Zip::Read(bytes);
  if (!entries) return nullptr;
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& e : *entries) files.emplace_back(std::move(e.name), std::move(e.bytes));
  return MakePtr<AssetBundle>(std::move(files));
}

Ptr<AssetBundle> AssetBundle::FromFile(const std::string& path) {
  auto entries = Zip::ReadFile(path);
  if (!entries) return nullptr;
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& e : *entries) files.emplace_back(std::move(e.name), std::move(e.bytes));
  return MakePtr<AssetBundle>(std::move(files));
}

Ptr<LoadedAsset> AssetBundle::LoadAsset(const std::string& name, std::string type) const {
  if (!loaded_) return nullptr;
  for (auto& [file, bytes] : files_) {
    if (file != name) continue;
    if (type.empty()) type = TypeOf(name);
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
  loaded_ = false;
  files_.clear();
}
