// Image: an RGBA8 picture in memory, rows from the top. Textures keep one so that nothing needs a GL context until
// something is drawn, and screenshots come back as one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4, row 0 at the top

  Image() = default;
  Image(int w, int h, uint32_t rgba = 0);
  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  // 0xRRGGBBAA of one pixel.
  uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint32_t rgba);
  void Fill(int x, int y, int w, int h, uint32_t rgba);
  // Copies `src` with its top-left corner at (x, y), clipped to this image.
  void Blit(const Image& src, int x, int y);

  // PNG (or any format the picture library reads) from a file or from bytes; an empty image on failure.
  static Image Load(const std::string& path, std::string* error = nullptr);
  static Image Decode(const void* data, size_t size, std::string* error = nullptr);
  // Replaces the file at `path` whole: a reader sees the old picture or the new one, never a part of one.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;
};
