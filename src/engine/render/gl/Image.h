// Image: an RGBA8 picture in memory, rows from the top. Textures keep one so that nothing needs a GL context until
// something is drawn, and screenshots come back as one.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

// Pixel bytes come from calloc, and a new image's bytes are not written again: the system hands out large blocks
// as pages that are zero until first touched, so a big picture that starts transparent costs nothing until
// something is drawn into it.
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, size_t) { std::free(p); }
  // Value-initialising a byte would write the zero that calloc already gave; any other construction is the usual.
  template <class U>
  void construct(U*) {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

using PixelBytes = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;

struct Image {
  int width = 0, height = 0;
  PixelBytes pixels;  // width * height * 4, row 0 at the top

  Image() = default;
  Image(int w, int h, uint32_t rgba = 0);
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The bytes of one pixel; a place outside the picture throws std::out_of_range.
  uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
  const uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }
  // 0xRRGGBBAA of one pixel (outside the picture: throws, as At does).
  uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint32_t rgba);
  void Fill(int x, int y, int w, int h, uint32_t rgba);
  // Copies `src` with its top-left corner at (x, y), clipped to this image.
  void Blit(const Image& src, int x, int y);
  // Whether every pixel of rows [y0, y1) is fully opaque; false for an empty picture.
  bool OpaqueRows(int y0, int y1) const;

  // PNG (or any format the picture library reads) from a file or from bytes; an empty image on failure.
  static Image Load(const std::string& path, std::string* error = nullptr);
  static Image Decode(const void* data, size_t size, std::string* error = nullptr);

  // The longest side of a picture from outside (a server, or its copy on the device): what a screen can show.
  static constexpr int kMaxOutsideSide = 4096;
  // The width and height that a PNG or JPEG file's header gives, read without decoding anything; false for any
  // other format, or a header that is cut short or gives no size.
  static bool HeaderSize(const void* data, size_t size, int& width, int& height, bool* png = nullptr);
  // A picture from outside: PNG or JPEG alone, whose header's size has no side over kMaxOutsideSide, checked
  // before any decoding. An empty image and why, otherwise.
  static Image DecodeOutside(const void* data, size_t size, std::string* error = nullptr);
  // Replaces the file at `path` whole: a reader sees the old picture or the new one, never a part of one.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

 private:
  size_t Offset(int x, int y) const;
};
