// Pictures that arrive later: a picture widget is given a path, shows at once what the texture loader hands back
// (the picture when cached, else a placeholder) and takes the loaded picture when the loader reports it. Only the
// latest request of a widget assigns, and none after the widget is gone, so a reused cell never shows the picture
// of an earlier item. The loaders belong to the resources; until they plug in, pictures load from the built-in
// folder at once.
//
//   icon->GetOrAddComponent<RemoteTexture>().mainTextureLater("Res/Items/1001");
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Template.h"

namespace TextureLoaders {
// A loader returns what to show now (the picture when cached, or a placeholder) and reports the loaded picture
// through `done` (at once when cached, later when it arrives, never when it cannot serve the path).
using Done = std::function<void(Ptr<Texture>)>;
using Loader = std::function<Ptr<Texture>(const std::string& path, Done done)>;
inline Loader cachedSwitch, noCache, outsideCached, webCached;
// The built-in mirror of a remote picture ("Mirror/Res/" + path), or none.
inline std::function<Ptr<Texture>(const std::string& path)> mirror;
}  // namespace TextureLoaders

class RemoteTexture : public TemplateComponent {
 public:
  bool loadRemote = false;
  std::string remotePath;  // below "UI/", loaded when the widget wakes
  std::optional<std::string> tmpPath;

  void mainTextureLater(const std::string& path) { Load(TextureLoaders::cachedSwitch, path); }
  void mainTextureLaterNoCache(const std::string& path) { Load(TextureLoaders::noCache, path); }
  void mainTextureLateCache(const std::string& path) { Load(TextureLoaders::outsideCached, path); }
  void mainTextureWebLateCache(const std::string& path) { Load(TextureLoaders::webCached, path); }
  // The caller decides what to do with the loaded picture.
  void mainTextureLaterWithAction(const std::string& url, std::function<void(Ptr<Texture>)> action);
  // Keeps the current picture until a real one is known; falls back to the built-in mirror.
  void mainTextureLaterIfExists(const std::string& path) { mainTextureLaterIfExistsWithAction(path, nullptr); }
  void mainTextureLaterIfExistsWithAction(const std::string& path, std::function<void(Ptr<Texture>)> cb);
  void TurnGray(bool gray);

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Awake() override;

 private:
  void Load(const TextureLoaders::Loader& loader, const std::string& path);
  // A completion that assigns only while this widget lives and no later request was made.
  TextureLoaders::Done Latest(std::function<void(RemoteTexture&, Ptr<Texture>)> use);
  void Assign(const Ptr<Texture>& t);
  uint64_t request_ = 0;
};
