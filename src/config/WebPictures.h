// Pictures for the screens from web addresses and from the remote bundles. Each call answers at once with a plain
// gray texture and hands the real picture to its callback later. Web pictures are kept on the device under
// "Download/", named by the MD5 of their address, and fetched again only when that copy is missing or unreadable.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"

namespace DbUtil {

using TextureCallback = Callback<Ptr<Texture>>;

// The asset front-end's cached texture load (it answers at once, and later through the callback). Filled by the
// resources; unset, bundle pictures stay gray.
inline std::function<Ptr<Texture>(const std::string& key, TextureCallback callback)> loadAddressableTexture;

// The plain gray stand-in, made once.
const Ptr<Texture>& GrayTexture();

// "Res/bundle/..." through the asset front-end with ".png" added; any other path logs and never calls back.
Ptr<Texture> LoadResourceTexture(const std::string& resPath, TextureCallback callback);
// A web picture: from the download cache when it reads, else fetched (and then cached); the callback gets null
// when it cannot be fetched or read.
Ptr<Texture> LoadWebTexture(const std::string& resPath, TextureCallback callback);
std::optional<std::vector<uint8_t>> LoadDownloadFileBytes(const std::string& fileName);
void SaveDownloadFileBytes(const std::string& fileName, const std::vector<uint8_t>& bts);

Routine LoadLocalImageLater(std::string resPath, std::string md5, Ptr<Texture> texture, TextureCallback callback,
                            std::vector<uint8_t> bytes);
Routine LoadImageLater(std::string resPath, std::string md5, Ptr<Texture> texture, TextureCallback callback);

}  // namespace DbUtil
