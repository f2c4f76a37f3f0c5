// Textures by key, for the screens' pictures that come from outside the screen templates: remote bundle
// pictures, web pictures and built-in ones. Each request answers at once with what can be shown now (the cached
// texture, or a placeholder while a load runs) and hands the real texture to its callback when it arrives.
//
// Web pictures stay here under their address. Bundle pictures ("Res/bundle/...") are never kept here: the remote
// handle cache holds them and lets them go by its limits.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Ptr.h"

class Texture;

class TextureDict {
 public:
  using Callback = std::function<void(Ptr<Texture>)>;

  // The cached texture, else the built-in picture at `key` (kept when found); none when neither exists.
  Ptr<Texture> Item(const std::string& key);
  void Set(const std::string& key, Ptr<Texture> t2d) { textures[key] = std::move(t2d); }
  // The entry under `key`; loads nothing.
  Ptr<Texture> GetInCache(const std::string& key) const;
  bool Has(const std::string& key) const { return textures.count(key) > 0; }
  // Loads a bundle picture and keeps it once it arrives.
  void LoadTexture(const std::string& key);
  void SaveTexture(const std::string& key, Ptr<Texture> t2d) { Set(key, std::move(t2d)); }
  // A cached texture goes to `callback` at once and is answered; else what the bundle-picture loader answers now,
  // and `callback` hears what arrives (also nothing).
  Ptr<Texture> TryLoadOutside(const std::string& key, Callback callback);
  // The same for a web address; the picture is kept under its address.
  Ptr<Texture> TryLoadWebOutside(const std::string& key, Callback callback);
  void Clear() { textures.clear(); }
  size_t Count() const { return textures.size(); }

  std::unordered_map<std::string, Ptr<Texture>> textures;
};
