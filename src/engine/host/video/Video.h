// The video library: movie and compressed sound decoding with FFmpeg, kept out of the engine so that no process
// pays for loading FFmpeg before it needs it. Programs load it as a module on first use (engine/host/VideoLibrary.h);
// its own tests link it.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/Audio.h"
#include "engine/host/Movie.h"

namespace Video {

// Sends FFmpeg's own messages to the engine's log (its verbose chatter left out).
void RouteLog();
// A whole sound file (OGG, MP3 and the other formats FFmpeg reads) as 16-bit samples, mono or stereo (more
// channels are mixed down to two) at the file's rate; none when it cannot be read or holds no sound.
std::optional<SoundSamples> DecodeSound(std::string_view bytes);
// Opens one movie file; null with `error` when it cannot be read.
std::unique_ptr<MovieDecoder> Open(const std::string& path, std::string* error);

}  // namespace Video
