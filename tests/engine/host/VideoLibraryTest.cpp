#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/Movie.h"
#include "engine/host/VideoLibrary.h"

namespace {

// Whether a library whose file name holds `part` is mapped into this process.
bool Mapped(const std::string& part) {
  std::ifstream maps("/proc/self/maps");
  std::string text((std::istreambuf_iterator<char>(maps)), {});
  return text.find(part) != std::string::npos;
}

struct Lines {
  Lines() {
    EngineLog::SetHook([this](EngineLog::Level level, std::string_view text) {
      if (level >= EngineLog::Level::Warning) seen.emplace_back(text);
    });
  }
  ~Lines() { EngineLog::SetHook(nullptr); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& line : seen) n += line.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> seen;
};

}  // namespace

// A program starts without FFmpeg: the first movie brings the module in, and FFmpeg with it.
TEST(VideoLibrary, TheFirstMovieLoadsTheDecodersAndNothingBefore) {
  VideoLibrary::Install(MB_VIDEO_MODULE);
  EXPECT_TRUE(Movie::Available());
  EXPECT_FALSE(VideoLibrary::Loaded());
  EXPECT_FALSE(Mapped("libavcodec"));
  EXPECT_FALSE(Mapped("libmb_video_module"));
  Lines lines;
  bool ended = false;
  Movie::Play("/nonexistent/opening.mp4", [&](bool) { ended = true; });
  Movie::Update(0.02);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(VideoLibrary::Loaded());
  EXPECT_TRUE(Mapped("libmb_video_module"));
  EXPECT_TRUE(Mapped("libavcodec"));
  // The module opened the file and said why it could not: the library itself was there.
  EXPECT_EQ(lines.Count("no video library"), 0);
  EXPECT_EQ(lines.Count("/nonexistent/opening.mp4"), 1);
}

// Asked ahead of a movie, the module loads on a thread of its own, once however often asked.
TEST(VideoLibrary, ALoadAskedAheadRunsBesideTheFrames) {
  VideoLibrary::LoadSoon();  // nothing installed: nothing to load
  VideoLibrary::Install(MB_VIDEO_MODULE);
  EXPECT_FALSE(Mapped("libavcodec"));
  VideoLibrary::LoadSoon();
  VideoLibrary::LoadSoon();
  for (int i = 0; i < 2000 && !VideoLibrary::Loaded(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(VideoLibrary::Loaded());
  EXPECT_TRUE(Mapped("libavcodec"));
  EXPECT_FALSE(Movie::IsPlaying());
}

// A process that ends while the module loads on its own thread ends cleanly: its exit waits for the load, whose
// libraries would otherwise start up beside the process tearing itself down, and at times abort it.
TEST(VideoLibrary, AnExitDuringALoadAskedAheadWaitsForIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // Registered first, so that it runs after whatever the library asks of the exit.
        std::atexit([] {
          if (!Mapped("libavcodec")) _exit(3);
        });
        VideoLibrary::Install(MB_VIDEO_MODULE);
        VideoLibrary::LoadSoon();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Without the module a movie ends at once and a compressed sound stays silent; the fault is said once, not at each
// use, and a later install of the right path still loads it.
TEST(VideoLibrary, AMissingModuleEndsTheMovieAndLeavesTheSoundSilent) {
  setenv("MB_AUDIO", "off", 1);
  Lines lines;
  VideoLibrary::Install("/nonexistent/libmb_video_module.so");
  std::vector<bool> ends;
  Movie::Play("opening.mp4", [&](bool skipped) { ends.push_back(skipped); });
  Movie::Update(0.02);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_FALSE(Movie::IsPlaying());
  EXPECT_FALSE(AudioClip::FromBytes("OggS and the rest of a sound file", "Audio/music/Hall"));
  VideoLibrary::LoadSoon();
  EXPECT_FALSE(VideoLibrary::Loaded());
  EXPECT_EQ(lines.Count("video: no movies or compressed sounds"), 1);
  EXPECT_EQ(lines.Count("no video library"), 1);  // the movie's own line
  EXPECT_FALSE(Mapped("libavcodec"));

  VideoLibrary::Install(MB_VIDEO_MODULE);
  Movie::Play("/nonexistent/opening.mp4", [&](bool skipped) { ends.push_back(skipped); });
  Movie::Update(0.02);
  EXPECT_TRUE(VideoLibrary::Loaded());
  EXPECT_EQ(lines.Count("video: no movies or compressed sounds"), 1);
}
