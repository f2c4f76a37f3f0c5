/*
 * Loads a start picture by relative path, preferring the copy under "builtin" in the built-in
 * folder to one directly in that folder.
 */
#include "resources/StartPictures.h"

#include <filesystem>

#include "engine/host/Paths.h"
#include "engine/render/gl/Texture.h"

namespace StartPictures {

Ptr<Texture> Load(const std::string& path) {
  const std::string packed = Paths::Join(Paths::Join(Paths::BuiltinFolder(), "builtin"), path);
  return Texture::Load(std::filesystem::exists(packed) ? packed : Paths::Join(Paths::BuiltinFolder(), path));
}

}  // namespace StartPictures
