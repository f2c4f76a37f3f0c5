#include "ui/RemoteTexture.h"

#include <memory>

#include "config/WebPictures.h"
#include "engine/host/Paths.h"
#include "engine/widgets/Sprite.h"
#include "resources/AssetLoading.h"

namespace {

// Until the resources plug in their loaders: the built-in folder's picture at once, or the white placeholder.
Ptr<Texture> BuiltinPicture(const std::string& path, const TextureLoaders::Done& done) {
  Ptr<Texture> t = Texture::Load(Paths::Join(Paths::Join(Paths::BuiltinFolder(), "builtin"), path + ".png"));
  if (!t) return Texture::White();
  if (done) done(t);
  return t;
}

// The stand-ins that the loaders answer while a picture loads.
bool IsPlaceholder(const Ptr<Texture>& t) {
  return !t || t == Texture::White() || t == DbUtil::GrayTexture() || t == GameTool::TextureOf(GameTool::EmptyTex());
}

}  // namespace

void RemoteTexture::ReadAttributes(const Attributes& attrs) {
  loadRemote = attrs.Bool("load-remote", loadRemote);
  remotePath = attrs.Get("remote-path", remotePath);
}

void RemoteTexture::Awake() {
  if (loadRemote && !remotePath.empty()) mainTextureLater("UI/" + remotePath);
}

void RemoteTexture::Assign(const Ptr<Texture>& t) {
  if (auto* p = node().GetComponent<Picture>()) p->SetTexture(t);
}

TextureLoaders::Done RemoteTexture::Latest(std::function<void(RemoteTexture&, Ptr<Texture>)> use) {
  uint64_t mine = ++request_;
  Ref<RemoteTexture> self(this);
  return [self, mine, use](Ptr<Texture> t) {
    if (self && self->request_ == mine) use(*self, std::move(t));
  };
}

void RemoteTexture::Load(const TextureLoaders::Loader& loader, const std::string& path) {
  TextureLoaders::Done done = Latest([](RemoteTexture& w, Ptr<Texture> t) { w.Assign(t); });
  Assign(loader ? loader(path, done) : BuiltinPicture(path, done));
}

void RemoteTexture::mainTextureLaterWithAction(const std::string& url, std::function<void(Ptr<Texture>)> action) {
  TextureLoaders::Done done = Latest([action](RemoteTexture&, Ptr<Texture> t) {
    if (action) action(std::move(t));
  });
  const TextureLoaders::Loader& loader = TextureLoaders::cachedSwitch;
  Assign(loader ? loader(url, done) : BuiltinPicture(url, done));
}

void RemoteTexture::mainTextureLaterIfExistsWithAction(const std::string& path, std::function<void(Ptr<Texture>)> cb) {
  tmpPath = path;
  TextureLoaders::Done done = Latest([path, cb](RemoteTexture& w, Ptr<Texture> t) {
    if (IsPlaceholder(t) && TextureLoaders::mirror) t = TextureLoaders::mirror(path);
    if (!IsPlaceholder(t)) w.Assign(t);
    if (!cb) return;
    auto* p = w.node().GetComponent<Picture>();
    cb(p && !IsPlaceholder(p->picture()) ? p->picture() : Ptr<Texture>());
  });
  const TextureLoaders::Loader& loader = TextureLoaders::cachedSwitch;
  // A loader reports a held picture at once; the answer is used only when it did not, so `cb` hears one report.
  auto reported = std::make_shared<bool>(false);
  TextureLoaders::Done once = [done, reported](Ptr<Texture> t) {
    *reported = true;
    done(std::move(t));
  };
  // The placeholder is never shown: the widget keeps its picture until a real one is known.
  Ptr<Texture> now = loader ? loader(path, once) : BuiltinPicture(path, nullptr);
  if (!*reported && !IsPlaceholder(now)) done(now);
}

void RemoteTexture::TurnGray(bool gray) {
  if (auto* p = node().GetComponent<Picture>()) p->SetGrey(gray);
}
