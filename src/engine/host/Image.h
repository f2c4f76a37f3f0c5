// Pictures as plain pixels: PNG (and the other formats SDL2_image reads) decoded to 8-bit RGBA rows, top row
// first, and RGBA encoded as PNG. Textures are made from these by the renderer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

namespace Images {

std::optional<DecodedImage> Decode(std::string_view bytes);
std::optional<std::string> EncodePng(const DecodedImage& image);

}  // namespace Images
