#include "app/ResourceLinks.h"

#include <map>
#include <memory>

#include "config/WebPictures.h"
#include "engine/render/gl/Texture.h"
#include "resources/AssetLoading.h"
#include "ui/RemoteTexture.h"

namespace {

// One texture for each loaded picture, forgotten with the picture.
Ptr<Texture> TextureOf(const GameTool::Loaded& picture) {
  static std::map<const LoadedAsset*, std::pair<std::weak_ptr<LoadedAsset>, Ptr<Texture>>> made;
  int width = 0, height = 0;
  const std::vector<uint8_t>* pixels = GameTool::PicturePixels(picture, width, height);
  if (!pixels) return nullptr;
  std::erase_if(made, [](auto& kv) { return kv.second.first.expired(); });
  if (auto it = made.find(picture.get()); it != made.end()) return it->second.second;
  Image image(width, height);
  image.pixels = *pixels;
  auto texture = MakePtr<Texture>(std::move(image), picture->key);
  made[picture.get()] = {picture.shared(), texture};
  return texture;
}

// The remote pictures of the picture widgets: what the cache holds now (reported at once too), else the white
// placeholder until the picture arrives.
TextureLoaders::Loader PictureLoader(bool cached) {
  return [cached](const std::string& path, TextureLoaders::Done done) -> Ptr<Texture> {
    auto arrived = [done](GameTool::Loaded got) {
      if (Ptr<Texture> t = TextureOf(got); t && done) done(t);
    };
    GameTool::Loaded now = cached ? GameTool::LoadAddressableTextureAsyncFirstCache(path, arrived)
                                  : GameTool::LoadTextureAddressableNoCache(path, arrived);
    if (now && now != GameTool::EmptyTex())
      if (Ptr<Texture> t = TextureOf(now)) {
        if (done) done(t);
        return t;
      }
    return Texture::White();
  };
}

}  // namespace

void LinkResourceTextures() {
  TextureLoaders::cachedSwitch = PictureLoader(true);
  TextureLoaders::outsideCached = PictureLoader(true);
  TextureLoaders::noCache = PictureLoader(false);
  DbUtil::loadAddressableTexture = [](const std::string& key, DbUtil::TextureCallback callback) -> Ptr<Texture> {
    GameTool::Loaded now = GameTool::LoadAddressableTextureAsyncFirstCache(key, [callback](GameTool::Loaded got) {
      if (Ptr<Texture> t = TextureOf(got)) callback(t);
    });
    if (now && now != GameTool::EmptyTex()) {
      Ptr<Texture> t = TextureOf(now);
      if (t) callback(t);
      return t ? t : DbUtil::GrayTexture();
    }
    return DbUtil::GrayTexture();
  };
}
