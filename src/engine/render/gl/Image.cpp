#include "engine/render/gl/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

// Pictures come and go in blocks of megabytes (a decoded sheet, its converted copy, a texture's pixels). The C
// library hands blocks that large out as mappings of their own and returns them to the system when freed, but
// only up to a size it raises each time such a block is freed: after a few 32 MB pictures, freed pictures stayed
// in the heap, resident, and the process grew by tens of megabytes. Fixing the size keeps every block of a
// megabyte or more a mapping of its own.
[[maybe_unused]] const bool g_bigBlocksAreMappings = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
// A fixed mapping size fixes the size of free memory at the heap's top that the library hands back to the system
// too, at 128 KB, where it would otherwise grow with the other. The software rasteriser takes the memory of each
// frame's draws in 64 KB blocks and frees them when the frame is done: a frame that took a few of them gave them
// back, and the next took them again from the system, page by page, zeroed (in a whole fight, thousands of times).
// Up to a few megabytes stay in the heap for the next frame instead.
[[maybe_unused]] const bool g_frameMemoryStays = mallopt(M_TRIM_THRESHOLD, 4 << 20) == 1;

}  // namespace

Image::Image(int w, int h, uint32_t rgba) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
  if (rgba) Fill(0, 0, w, h, rgba);
}

size_t Image::Offset(int x, int y) const {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  // The bytes may be fewer than the size says when a caller filled them itself.
  if (!Contains(x, y) || at + 4 > pixels.size())
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a " +
                            std::to_string(width) + "x" + std::to_string(height) + " picture");
  return at;
}

uint32_t Image::Pixel(int x, int y) const {
  const uint8_t* p = At(x, y);
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Image::SetPixel(int x, int y, uint32_t rgba) {
  uint8_t* p = At(x, y);
  p[0] = uint8_t(rgba >> 24);
  p[1] = uint8_t(rgba >> 16);
  p[2] = uint8_t(rgba >> 8);
  p[3] = uint8_t(rgba);
}

void Image::Fill(int x, int y, int w, int h, uint32_t rgba) {
  int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  if (x1 <= x0) return;
  const uint8_t bytes[4] = {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
  for (int yy = y0; yy < y1; ++yy) {
    uint8_t* p = At(x0, yy);
    for (int xx = x0; xx < x1; ++xx, p += 4) std::memcpy(p, bytes, 4);
  }
}

void Image::Blit(const Image& src, int x, int y) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
  if (x1 <= x0) return;
  for (int yy = y0; yy < y1; ++yy) std::memcpy(At(x0, yy), src.At(x0 - x, yy - y), static_cast<size_t>(x1 - x0) * 4);
}

bool Image::OpaqueRows(int y0, int y1) const {
  y0 = std::max(0, y0), y1 = std::min(height, y1);
  if (Empty() || y1 <= y0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
  const uint8_t* p = pixels.data() + static_cast<size_t>(y0) * static_cast<size_t>(width) * 4;
  const uint8_t* end = pixels.data() + static_cast<size_t>(y1) * static_cast<size_t>(width) * 4;
  // A row at a time, so that a picture with a clear corner stops early without a branch on every pixel.
  const size_t row = static_cast<size_t>(width) * 4;
  for (; p < end; p += row) {
    uint8_t all = 255;
    for (size_t i = 3; i < row; i += 4) all &= p[i];
    if (all != 255) return false;
  }
  return true;
}

namespace {

Image FromSurface(SDL_Surface* loaded, std::string* error) {
  Image out;
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return out;
  }
  // Straight into the rows to keep, without a converted copy in between; pictures with a palette take the long way.
  if (!SDL_MUSTLOCK(loaded) && loaded->w > 0 && loaded->h > 0) {
    out = Image(loaded->w, loaded->h);
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_ABGR8888, out.pixels.data(), loaded->w * 4) == 0) {
      SDL_FreeSurface(loaded);
      return out;
    }
    out = Image();
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return out;
  }
  out = Image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.At(0, y), static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

Image Image::Load(const std::string& path, std::string* error) { return FromSurface(IMG_Load(path.c_str()), error); }

Image Image::Decode(const void* data, size_t size, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
}

namespace {

uint32_t ReadBigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

// PNG: the signature, then the first chunk, which must be the header with the width and height.
bool ReadPngHeader(const uint8_t* p, size_t size, int& width, int& height) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 24 || std::memcmp(p, kSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
  const uint32_t w = ReadBigEndian(p + 16, 4), h = ReadBigEndian(p + 20, 4);
  if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return false;
  width = static_cast<int>(w), height = static_cast<int>(h);
  return true;
}

// JPEG: segments after the start-of-image marker up to the first start of frame, which holds the size.
bool ReadJpegHeader(const uint8_t* p, size_t size, int& width, int& height) {
  if (size < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
  size_t at = 2;
  while (at + 4 <= size) {
    if (p[at] != 0xFF) return false;
    const uint8_t marker = p[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a segment
      at += 2;
      continue;
    }
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return false;  // no frame before the image data
    const size_t length = ReadBigEndian(p + at + 2, 2);
    if (length < 2) return false;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || at + 2 + 7 > size) return false;
      const uint32_t h = ReadBigEndian(p + at + 5, 2), w = ReadBigEndian(p + at + 7, 2);
      if (w == 0 || h == 0) return false;  // a height given only after the data
      width = static_cast<int>(w), height = static_cast<int>(h);
      return true;
    }
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool Image::HeaderSize(const void* data, size_t size, int& width, int& height, bool* png) {
  const auto* p = static_cast<const uint8_t*>(data);
  if (!p) return false;
  const bool isPng = ReadPngHeader(p, size, width, height);
  if (png) *png = isPng;
  return isPng || ReadJpegHeader(p, size, width, height);
}

Image Image::DecodeOutside(const void* data, size_t size, std::string* error) {
  auto refuse = [error](std::string why) {
    if (error) *error = std::move(why);
    return Image();
  };
  int width = 0, height = 0;
  bool png = false;
  if (size > static_cast<size_t>(INT32_MAX) || !HeaderSize(data, size, width, height, &png))
    return refuse("neither a PNG nor a JPEG picture");
  if (width > kMaxOutsideSide || height > kMaxOutsideSide)
    return refuse(std::to_string(width) + "x" + std::to_string(height) + " is larger than a screen shows (" +
                  std::to_string(kMaxOutsideSide) + " a side)");
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return refuse(SDL_GetError());
  SDL_Surface* loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (loaded && (loaded->w != width || loaded->h != height)) {
    SDL_FreeSurface(loaded);
    return refuse("the picture is not the size its header gives");
  }
  return FromSurface(loaded, error);
}

// The picture goes to a file of its own beside `path` and is renamed over it when whole, so that a reader of
// `path` (another process looking at a screenshot, or a second writer of the same name) never sees half a file.
bool Image::SavePng(const std::string& path, std::string* error) const {
  if (Empty()) {
    if (error) *error = "empty image";
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  static std::atomic<unsigned> serial{0};
  std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  int rc = IMG_SavePNG(s, temp.c_str());
  SDL_FreeSurface(s);
  std::error_code ec;
  if (rc != 0) {
    if (error) *error = IMG_GetError();
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    if (error) *error = "cannot write " + path + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}
