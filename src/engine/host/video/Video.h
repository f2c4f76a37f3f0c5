// The video library: movie decoding with FFmpeg, kept out of the engine so that only the game program pays for
// loading FFmpeg. The game's main calls Register once; tests and tools run without it.
#pragma once
#include <memory>
#include <string>

#include "engine/host/Movie.h"

namespace Video {

// Installs the FFmpeg decoder as the engine's movie opener.
void Register();
// Opens one movie file; null with `error` when it cannot be read.
std::unique_ptr<MovieDecoder> Open(const std::string& path, std::string* error);

}  // namespace Video
