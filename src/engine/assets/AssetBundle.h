// A bundle opened directly from bytes or a file, outside the catalogs (the older downloaders keep their own):
// the same zip format as the asset system's bundles, one entry a file. Unloading drops its files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"

class AssetBundle {
 public:
  // Null when the bytes are not a whole bundle.
  static Ptr<AssetBundle> FromBytes(std::string_view bytes);
  static Ptr<AssetBundle> FromFile(const std::string& path);

  // The entry `name`, made into an object of `type` (by default from the name's extension: .png and .jpg are
  // "Texture2D", .wav, .ogg and .mp3 "AudioClip", .txt, .json and .xml "TextAsset"); null when absent or unloaded.
  Ptr<LoadedAsset> LoadAsset(const std::string& name, std::string type = "") const;
  std::vector<std::string> AssetNames() const;
  bool Contains(const std::string& name) const;
  void Unload();
  bool Loaded() const { return loaded_; }

  AssetBundle(std::vector<std::pair<std::string, std::string>> files) : files_(std::move(files)) {}

 private:
  std::vector<std::pair<std::string, std::string>> files_;
  bool loaded_ = true;
};
