// Pictures from outside: only PNG and JPEG, sized from their header before anything is decoded.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "engine/host/Paths.h"
#include "engine/render/gl/Image.h"

namespace fs = std::filesystem;

namespace {

// Hands back the file's bytes and deletes it, so the encoders below leave nothing behind in the
// temporary directory.
std::string Slurp(const std::string& path) {
  std::string bytes;
  Paths::ReadFile(path, bytes);
  fs::remove(path);
  return bytes;
}

// The process id keeps names apart between test processes running at once, and the counter between
// calls within one.
std::string TempPath(const char* ext) {
  static int n = 0;
  return fs::temp_directory_path() / ("mb-outside-" + std::to_string(getpid()) + "-" + std::to_string(n++) + ext);
}

std::string Png(int w, int h) {
  std::string path = TempPath(".png");
  // An ASSERT needs a function returning void, so a failed save is recorded here and the helper
  // still returns.
  EXPECT_TRUE(Image(w, h, 0x3366CCFF).SavePng(path));
  return Slurp(path);
}

// The caller owns the surface and must free it, as Jpeg and Bmp do.
SDL_Surface* Surface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  return s;
}

std::string Jpeg(int w, int h) {
  std::string path = TempPath(".jpg");
  SDL_Surface* s = Surface(w, h);
  EXPECT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return Slurp(path);
}

std::string Bmp(int w, int h) {
  std::string path = TempPath(".bmp");
  SDL_Surface* s = Surface(w, h);
  EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  return Slurp(path);
}

// The CRC-32 that PNG uses, worked bit by bit from the low end.
uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

void PutBigEndian(std::string& s, size_t at, uint32_t v, int bytes) {
  // Goes from the last byte to the first: 5000 (0x1388) in two bytes becomes 0x13, 0x88. The
  // string must already reach at + bytes.
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) s[at + i] = static_cast<char>(v & 0xFF);
}

// A real PNG whose header claims another size, with the header's checksum made right, so that only the size
// check stands between it and a decoder that would make room for every pixel.
std::string PngClaiming(int w, int h) {
  std::string png = Png(4, 4);
  PutBigEndian(png, 16, static_cast<uint32_t>(w), 4);
  PutBigEndian(png, 20, static_cast<uint32_t>(h), 4);
  // Must follow both size writes: the checksum at 29 covers the 17 bytes from 12 to 28, the
  // chunk's type and its data, width and height included.
  PutBigEndian(png, 29, Crc32(reinterpret_cast<const uint8_t*>(png.data()) + 12, 17), 4);
  return png;
}

// A JPEG whose frame claims another width.
std::string JpegClaimingWidth(int w) {
  std::string jpg = Jpeg(8, 8);
  // Starts past the two-byte start marker; the bound keeps both width bytes, at + 7 and at + 8,
  // inside the string.
  for (size_t at = 2; at + 9 < jpg.size(); ++at)
    if (static_cast<uint8_t>(jpg[at]) == 0xFF && static_cast<uint8_t>(jpg[at + 1]) == 0xC0) {
      PutBigEndian(jpg, at + 7, static_cast<uint32_t>(w), 2);
      return jpg;
    }
  ADD_FAILURE() << "no frame in the JPEG";
  return jpg;
}

// A high-water mark that never falls, in kilobytes on Linux.
long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

TEST(OutsidePictures, PngAndJpegOfAScreensSizeAloneAreDecoded) {
  const int side = Image::kMaxOutsideSide;
  // The length is given because the bytes hold zeros, at which a plain C string would end.
  const std::string gif = std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13);
  struct Case {
    const char* what;
    std::string bytes;
    int width, height;  // 0: refused
    const char* why;
  } cases[] = {
      {"png", Png(3, 2), 3, 2, ""},
      {"jpeg", Jpeg(5, 4), 5, 4, ""},
      {"png of the longest side", Png(side, 1), side, 1, ""},
      {"png a pixel too wide", Png(side + 1, 1), 0, 0, "larger than a screen shows"},
      {"png a pixel too tall", Png(1, side + 1), 0, 0, "larger than a screen shows"},
      {"png claiming 16384 a side", PngClaiming(16384, 16384), 0, 0, "16384x16384 is larger"},
      {"jpeg claiming 5000 wide", JpegClaimingWidth(5000), 0, 0, "5000x8 is larger"},
      {"bmp", Bmp(4, 4), 0, 0, "neither a PNG nor a JPEG"},
      {"gif", gif, 0, 0, "neither a PNG nor a JPEG"},
      {"nothing", "", 0, 0, "neither a PNG nor a JPEG"},
      {"png cut after its header", Png(3, 2).substr(0, 40), 0, 0, ""},
      {"jpeg cut before its frame", Jpeg(5, 4).substr(0, 20), 0, 0, "neither a PNG nor a JPEG"},
  };
  // Taken once the cases are built, so that encoding them is not counted.
  const long before = PeakKilobytes();
  for (const Case& c : cases) {
    std::string why;
    Image image = Image::DecodeOutside(c.bytes.data(), c.bytes.size(), &why);
    EXPECT_EQ(image.width, c.width) << c.what << ": " << why;
    EXPECT_EQ(image.height, c.height) << c.what;
    if (c.width == 0) {
      EXPECT_FALSE(why.empty()) << c.what;
      // An empty expected reason is found at position 0, so such a case accepts whatever message
      // came.
      EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
  }
  // The limit is 131072 KB, 128 MB; 16384 x 16384 pixels at four bytes each would take 1 GB.
  EXPECT_LT(PeakKilobytes() - before, 128 << 10) << "kilobytes more at the peak";

  int w = 0, h = 0;
  const std::string jpg = Jpeg(7, 3);
  EXPECT_TRUE(Image::HeaderSize(jpg.data(), jpg.size(), w, h));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 3);
  const std::string bmp = Bmp(2, 2);
  EXPECT_FALSE(Image::HeaderSize(bmp.data(), bmp.size(), w, h));
}
