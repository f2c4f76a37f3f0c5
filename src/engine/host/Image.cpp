/*
 * Converts between encoded pictures and tightly packed RGBA rows by way of SDL surfaces. Decode
 * reads from the caller's memory and tries a direct conversion before falling back to a converted
 * surface. EncodePng writes through a small set of SDL stream callbacks that append to a string.
 * Both return nothing on failure, and both free the surfaces they make.
 */
#include "engine/host/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"

namespace {

Sint64 RwSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 RwSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t RwRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Returns the number of items, not bytes, as SDL expects; any smaller number would mean a failed
// write.
size_t RwWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
  return n;
}
int RwClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

namespace Images {

std::optional<DecodedImage> Decode(std::string_view bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) return std::nullopt;
  // Straight into the rows to keep, without a converted copy in between; pictures with a palette take the long way.
  if (!SDL_MUSTLOCK(loaded) && loaded->w > 0 && loaded->h > 0) {
    DecodedImage image{loaded->w, loaded->h, {}};
    image.rgba.resize(static_cast<size_t>(loaded->w) * loaded->h * 4);
    const bool converted =
        SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), loaded->w * 4) == 0;
    if (converted) {
      SDL_FreeSurface(loaded);
      return image;
    }
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  DecodedImage image{rgba->w, rgba->h, {}};
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // A surface row may be padded, so pitch can exceed width * 4; copying row by row leaves the
  // padding out.
  for (int y = 0; y < rgba->h; y++)
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<std::string> EncodePng(const DecodedImage& image) {
  // SDL gets only a bare pointer and trusts the sizes, so the buffer must match them exactly: 2 by
  // 2 pixels need 16 bytes.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return std::nullopt;
  // The surface borrows the image's pixels, so freeing it leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return std::nullopt;
  std::string out;
  SDL_RWops* rw = SDL_AllocRW();
  rw->size = RwSize;
  rw->seek = RwSeek;
  rw->read = RwRead;
  rw->write = RwWrite;
  rw->close = RwClose;
  rw->hidden.unknown.data1 = &out;
  // The last argument makes SDL_image close the stream, which frees rw through RwClose; out is a
  // local and survives.
  int rc = IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  if (rc != 0) {
    EngineLog::Warn(std::string("PNG: ") + IMG_GetError());
    return std::nullopt;
  }
  return out;
}

}  // namespace Images
