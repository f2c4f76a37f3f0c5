// Feeds arbitrary bytes to the decoder of pictures from outside. Only PNG and JPEG whose header gives a size a
// screen can show may decode, and a decoded picture is exactly that size.
#include <cstdint>
#include <cstdlib>

#include "engine/render/gl/Image.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int width = 0, height = 0;
  const bool sized = Image::HeaderSize(data, size, width, height);
  std::string why;
  Image image = Image::DecodeOutside(data, size, &why);
  if (image.Empty()) {
    Require(!why.empty());
    return 0;
  }
  Require(sized && image.width == width && image.height == height);
  Require(width <= Image::kMaxOutsideSide && height <= Image::kMaxOutsideSide);
  Require(image.pixels.size() == static_cast<size_t>(width) * height * 4);
  return 0;
}
