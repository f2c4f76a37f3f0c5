// figure OUT.glb [DRESS_RGB_HEX]: writes the small skinned test doll, for trying the 3D engine before the art exists.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "figure/TestFigure.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: figure OUT.glb [DRESS_RGB_HEX]\n");
    return 2;
  }
  TestFigure::Options o;
  if (argc > 2) o.dress = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 16));
  auto bytes = TestFigure::Glb(o);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
