/*
 * Turns a picture path into a texture in two ways: bundle paths go through the
 * loadAddressableTexture hook, web addresses through two routines. LoadWebTexture looks for a
 * cached copy and starts the local or the download routine, and the local one falls back to the
 * download when the copy does not decode. Both fill a texture made for that one call and hand it
 * to the callback, while the caller holds the shared gray one.
 */
#include "config/WebPictures.h"

#include "config/XmlUtils.h"
#include "core/Log.h"
#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/Http.h"
#include "engine/host/Paths.h"

namespace {

constexpr uint32_t kGray = 0x808080FF;

// Decodes `bytes` into `texture`; false (and the texture untouched, and a log line) when they are no picture
// that a screen can show: a PNG or JPEG of at most Image::kMaxOutsideSide a side.
bool DecodeInto(Texture& texture, const std::vector<uint8_t>& bytes, const std::string& from) {
  std::string why;
  Image image = Image::DecodeOutside(bytes.data(), bytes.size(), &why);
  if (image.Empty()) {
    EngineLog::Warn("picture refused, " + from + ": " + why);
    return false;
  }
  texture.Reset(std::move(image));
  return true;
}

}  // namespace

namespace DbUtil {

const Ptr<Texture>& GrayTexture() {
  static Ptr<Texture> gray = MakePtr<Texture>(Image(1, 1, kGray), "gray");
  return gray;
}

Ptr<Texture> LoadResourceTexture(const std::string& resPath, TextureCallback callback) {
  if (resPath.starts_with("Res/bundle/") && loadAddressableTexture)
    return loadAddressableTexture(resPath + ".png", std::move(callback));
  if (!resPath.starts_with("Res/bundle/")) EngineLog::Info("Non bundle res: " + resPath);
  return GrayTexture();
}

Ptr<Texture> LoadWebTexture(const std::string& resPath, TextureCallback callback) {
  std::string md5 = Crypto::Md5Hex(resPath);
  // The picture goes into this texture, not into the returned one, so a caller that ignores the
  // callback keeps showing gray.
  auto texture = MakePtr<Texture>(Image(1, 1, kGray), resPath);
  if (std::optional<std::vector<uint8_t>> cached = LoadDownloadFileBytes(md5))
    StartWorldRoutine(LoadLocalImageLater(resPath, md5, texture, std::move(callback), std::move(*cached)));
  else
    StartWorldRoutine(LoadImageLater(resPath, md5, texture, std::move(callback)));
  return GrayTexture();
}

std::optional<std::vector<uint8_t>> LoadDownloadFileBytes(const std::string& fileName) {
  std::string bytes;
  if (!Paths::ReadFile(XmlUtils::DownloadPath() + fileName, bytes)) return std::nullopt;
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void SaveDownloadFileBytes(const std::string& fileName, const std::vector<uint8_t>& bts) {
  std::string_view view(reinterpret_cast<const char*>(bts.data()), bts.size());
  if (!Paths::WriteFileAtomically(XmlUtils::DownloadPath() + fileName, view))
    EngineLog::Error("picture not cached: " + fileName);
}

// The arguments come by value because the coroutine outlives the call that started it; references
// could dangle after the first co_await.
Routine LoadLocalImageLater(std::string resPath, std::string md5, Ptr<Texture> texture, TextureCallback callback,
                            std::vector<uint8_t> bytes) {
  co_await EndOfFrame();
  if (DecodeInto(*texture, bytes, resPath)) {
    if (callback) callback(texture);
    co_return;
  }
  EngineLog::Info("Load image failed:" + resPath);
  // A fetch that decodes is saved under the same md5 name, which replaces the copy that failed
  // here.
  co_await LoadImageLater(resPath, md5, texture, callback);
}

Routine LoadImageLater(std::string resPath, std::string md5, Ptr<Texture> texture, TextureCallback callback) {
  HttpOptions options;
  options.fromServer = true;
  options.maxBytes = Http::kPictureLimit;
  Ptr<HttpRequest> request = HttpRequest::Get(resPath, options);
  co_await Http::Wait(request);
  const std::string& body = request->Body();
  std::vector<uint8_t> bytes(body.begin(), body.end());
  if (request->Succeeded() && DecodeInto(*texture, bytes, resPath)) {
    Log::b(resPath);
    // The bytes are stored after they have decoded, so an error page or a refused picture does not
    // become the cached copy.
    SaveDownloadFileBytes(md5, bytes);
    if (callback) callback(texture);
    co_return;
  }
  if (callback) callback(Ptr<Texture>());
}

}  // namespace DbUtil
