// A small skinned doll written as a glTF binary, for tests and benchmarks that need an animated model before the
// art exists: a big head, a dress, arms and legs on eight bones, three clips ("f_Idle" looping, "f_Hit" with the
// events "OnHit" at 0.35 s and "OnOver" with the text "f_Hit" at its end, "f_TinyIdle") and anchor nodes
// "HeadTop" and "HandR".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace TestFigure {

struct Options {
  uint32_t dress = 0xE0607A;  // rose
  uint32_t hair = 0x5D411D;   // brown
  float hitLength = 0.8f;
};

std::vector<uint8_t> Glb(const Options& options = {});
// The same document as text with its buffer inlined, for tests that damage it by hand.
std::string Gltf(const Options& options = {});

}  // namespace TestFigure
