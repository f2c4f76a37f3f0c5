#include "engine/host/VideoLibrary.h"

#include <dlfcn.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

struct Loader {
  std::mutex mutex;
  std::string path;
  bool installed = false;
  bool tried = false;      // a load of `path` ran, well or not
  bool loading = false;    // on a thread of its own
  bool exitWaits = false;  // the process's exit waits for such a load
  std::condition_variable settled;
  const VideoEntry* entry = nullptr;
  std::string why;  // what the failed load said
};

// Never destroyed: a load begun on its own thread may still run while the process ends.
Loader& L() {
  static Loader* loader = new Loader;
  return *loader;
}

void ForwardLine(EngineLog::Level level, std::string_view text) { EngineLog::Write(level, text); }

// With the lock held: loads the module once a path.
const VideoEntry* LoadLocked(Loader& l) {
  if (l.tried) return l.entry;
  l.tried = true;
  void* module = dlopen(l.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* said = dlerror();
    l.why = said ? said : "cannot be loaded";
  } else if (auto fn = reinterpret_cast<VideoEntryFunction>(dlsym(module, kVideoEntryName)); !fn) {
    l.why = l.path + " has no " + kVideoEntryName;
  } else if (const VideoEntry* entry = fn(ForwardLine);
             !entry || entry->version != VideoEntry::kVersion || !entry->open || !entry->decodeSound) {
    l.why = l.path + " is of another build";
  } else {
    l.entry = entry;
  }
  // The module stays loaded for the process: the decoders it made live on in the engine.
  if (!l.entry) EngineLog::Error("video: no movies or compressed sounds: " + l.why);
  return l.entry;
}

const VideoEntry* Load(std::string* why) {
  Loader& l = L();
  std::lock_guard<std::mutex> lock(l.mutex);
  const VideoEntry* entry = LoadLocked(l);
  if (!entry && why) *why = "no video library (" + l.why + ")";
  return entry;
}

// At exit: the load begun on its own thread ends first. The libraries it maps start up as they are loaded, and
// beside a process tearing itself down they abort it.
void WaitForLoadAtExit() {
  Loader& l = L();
  std::unique_lock<std::mutex> lock(l.mutex);
  l.settled.wait(lock, [&] { return !l.loading; });
}

}  // namespace

namespace VideoLibrary {

std::string DefaultPath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return kVideoModuleFile;
  const std::filesystem::path beside = exe.parent_path().parent_path() / "lib" / kVideoModuleFile;
  if (std::filesystem::exists(beside, ec)) return beside.string();
  return (exe.parent_path() / kVideoModuleFile).string();
}

void Install(std::string path) {
  {
    Loader& l = L();
    std::lock_guard<std::mutex> lock(l.mutex);
    // A module once loaded stays the one; another path is tried only when none is.
    if (!l.entry && path != l.path) {
      l.path = std::move(path);
      l.tried = false;
    }
    l.installed = true;
  }
  Movie::SetOpener([](const std::string& file, std::string* error) -> std::unique_ptr<MovieDecoder> {
    std::string why;
    const VideoEntry* entry = Load(&why);
    if (!entry) {
      if (error) *error = why;
      return nullptr;
    }
    return entry->open(file, error);
  });
  Audio::SetDecoder([](std::string_view bytes) -> std::optional<SoundSamples> {
    const VideoEntry* entry = Load(nullptr);
    if (!entry) return std::nullopt;
    return entry->decodeSound(bytes);
  });
}

void LoadSoon() {
  Loader& l = L();
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    if (!l.installed || l.tried || l.loading) return;
    l.loading = true;
    if (!l.exitWaits) l.exitWaits = std::atexit(WaitForLoadAtExit) == 0;
  }
  std::thread([] {
    Load(nullptr);
    Loader& l = L();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.loading = false;
    l.settled.notify_all();
  }).detach();
}

bool Loaded() {
  Loader& l = L();
  std::lock_guard<std::mutex> lock(l.mutex);
  return l.entry != nullptr;
}

}  // namespace VideoLibrary
