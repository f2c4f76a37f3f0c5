#include "ui/StartPictures.h"

#include <filesystem>

#include "engine/host/Paths.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace StartPictures {

Ptr<Texture> Load(const std::string& path) {
  const std::string packed = Paths::Join(Paths::Join(Paths::BuiltinFolder(), "builtin"), path);
  // Start pictures show with a fade from nothing: the first frame has no need to wait for their pixels.
  return Texture::LoadInBackground(std::filesystem::exists(packed) ? packed
                                                                   : Paths::Join(Paths::BuiltinFolder(), path));
}

void Show(Node& picture, const std::string& path) {
  if (auto* p = picture.GetComponent<Picture>()) p->SetTexture(Load(path));
}

void SetAlpha(Node& picture, float alpha) {
  if (auto* p = picture.GetComponent<Picture>()) p->SetAlpha(alpha);
}

bool Decoding(Node& picture) {
  auto* p = picture.GetComponent<Picture>();
  return p && p->picture() && p->picture()->Decoding();
}

}  // namespace StartPictures
