// The video library (movies and sound files other than WAV, decoded with FFmpeg) is a module of its own that the
// program loads when it first needs it. FFmpeg and the codecs it links are most of the libraries a process start
// would otherwise map and read from disk, on a cold file cache the larger part of the wait for the first frame,
// and that frame shows neither a movie nor a compressed sound.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/Movie.h"

// What the module hands the program. Both sides are built together, from one tree, by one compiler.
struct VideoEntry {
  static constexpr int kVersion = 1;
  int version = kVersion;
  std::optional<SoundSamples> (*decodeSound)(std::string_view bytes) = nullptr;
  std::unique_ptr<MovieDecoder> (*open)(const std::string& path, std::string* error) = nullptr;
};

// The module's one exported function: takes where its log lines go, gives its decoders.
using VideoLogSink = void (*)(EngineLog::Level level, std::string_view text);
using VideoEntryFunction = const VideoEntry* (*)(VideoLogSink log);
inline constexpr const char kVideoEntryName[] = "mb_video_entry";
inline constexpr const char kVideoModuleFile[] = "libmb_video_module.so";

namespace VideoLibrary {

// The module beside the program: the lib folder next to the program's folder, else the program's folder itself.
std::string DefaultPath();

// Installs the engine's movie opener and its reader of sound files other than WAV; the module at `path` is loaded
// the first time either is used (once a process, whichever thread asks first; the others wait for that load).
// When it cannot be loaded, that is logged once, a movie ends at once and such a sound stays silent.
void Install(std::string path = DefaultPath());

// Starts loading the installed module on a thread of its own, for a movie or a sound the program is about to need;
// nothing when none is installed, or it is loaded or loading already. The process's exit waits for that load.
void LoadSoon();

// Whether the installed module has been loaded in this process.
bool Loaded();

}  // namespace VideoLibrary
