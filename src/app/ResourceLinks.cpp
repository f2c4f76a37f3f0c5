#include "app/ResourceLinks.h"

#include <map>
#include <memory>

#include "config/WebPictures.h"
#include "engine/host/Paths.h"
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

// A picture widget's path ("bundle/Icos/BigHeadIco/1") names the remote picture "Res/" + path + ".png": shown at
// once when cached, else a white placeholder until it arrives; a path that no catalog holds is read from the
// built-in folder.
Ptr<Texture> RemotePicture(const std::string& path, const TextureLoaders::Done& done) {
  const std::string key = "Res/" + path + ".png";
  if (!GameTool::AddressableResourceExists(key)) {
    // A picture that the application carries itself.
    Ptr<Texture> t = Texture::Load(Paths::Join(Paths::Join(Paths::BuiltinFolder(), "builtin"), path + ".png"));
    if (!t) return Texture::White();
    if (done) done(t);
    return t;
  }
  GameTool::Loaded now = GameTool::LoadAddressableTextureAsyncFirstCache(key, [done](GameTool::Loaded got) {
    if (Ptr<Texture> t = TextureOf(got); t && done) done(t);
  });
  if (now && now != GameTool::EmptyTex())
    if (Ptr<Texture> t = TextureOf(now)) {
      if (done) done(t);
      return t;
    }
  return Texture::White();
}

}  // namespace

void LinkResourceTextures() {
  TextureLoaders::cachedSwitch = RemotePicture;
  TextureLoaders::noCache = RemotePicture;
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
