// The video library as the module the program loads on first use (engine/host/VideoLibrary.h): FFmpeg is linked
// here alone. Only the entry is exported; the engine's log reaches the module through the sink it is given.
#include "engine/base/Log.h"
#include "engine/host/VideoLibrary.h"
#include "engine/host/video/Video.h"

namespace {
VideoLogSink g_sink = nullptr;
}  // namespace

// The module holds no engine: its log lines go to the program's.
void EngineLog::Write(Level level, std::string_view text) {
  if (g_sink) g_sink(level, text);
}

extern "C" __attribute__((visibility("default"))) const VideoEntry* mb_video_entry(VideoLogSink log) {
  static const VideoEntry entry = [] {
    VideoEntry e;
    e.decodeSound = Video::DecodeSound;
    e.open = Video::Open;
    return e;
  }();
  g_sink = log;
  Video::RouteLog();
  return &entry;
}
