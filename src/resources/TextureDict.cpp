/*
 * Answers texture requests from the map first and otherwise from a loader, whose late result may
 * be filed before it is passed on. The loader callbacks hold a plain pointer to the dictionary, so
 * it must outlive the loads it starts.
 */
#include "resources/TextureDict.h"

#include "config/WebPictures.h"
#include "engine/render/gl/Texture.h"
#include "resources/AssetLoading.h"

namespace {

// What a loader hands back: kept under `key` unless it is a bundle picture, then passed on (also nothing).
DbUtil::TextureCallback KeepAndPass(TextureDict* dict, const std::string& key, TextureDict::Callback callback) {
  return [dict, key, callback](Ptr<Texture> arrived) {
    // A plain substring test: "Res/bundle/a.png" reaches the callback but is not filed.
    if (arrived && key.find("bundle") == std::string::npos) dict->Set(key, arrived);
    if (callback) callback(arrived);
  };
}

}  // namespace

Ptr<Texture> TextureDict::Item(const std::string& key) {
  if (Ptr<Texture> t = GetInCache(key)) return t;
  Ptr<Texture> builtin = GameTool::LoadTextture2D(key);
  // A miss is not remembered, so the next request for the key looks for the built-in picture
  // again.
  if (builtin) Set(key, builtin);
  return builtin;
}

Ptr<Texture> TextureDict::GetInCache(const std::string& key) const {
  auto it = textures.find(key);
  return it == textures.end() ? nullptr : it->second;
}

void TextureDict::LoadTexture(const std::string& key) {
  DbUtil::LoadResourceTexture(key, [this, key](Ptr<Texture> arrived) {
    if (arrived) Set(key, arrived);
  });
}

// On a hit the callback runs before this returns.
Ptr<Texture> TextureDict::TryLoadOutside(const std::string& key, Callback callback) {
  if (Ptr<Texture> t = GetInCache(key)) {
    if (callback) callback(t);
    return t;
  }
  return DbUtil::LoadResourceTexture(key, KeepAndPass(this, key, std::move(callback)));
}

Ptr<Texture> TextureDict::TryLoadWebOutside(const std::string& key, Callback callback) {
  if (Ptr<Texture> t = GetInCache(key)) {
    if (callback) callback(t);
    return t;
  }
  return DbUtil::LoadWebTexture(key, KeepAndPass(this, key, std::move(callback)));
}
