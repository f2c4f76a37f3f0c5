// Full-screen movie playback (the opening movie). The decoder lives in the video library, which only the game
// program links because it costs every process start; the game's main registers its opener here. Without one,
// or when a file cannot be opened, a movie ends at once. The movie runs on the frame clock, its sound plays
// through the audio device, and a tap skips it when it is skippable.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct InputFrame;

struct MovieFrame {
  int width = 0;
  int height = 0;
  double time = 0;            // seconds from the start of the movie
  std::vector<uint8_t> rgba;  // top row first
};

// One open movie file. Decoding runs on the decoder's own thread; these calls come from the main loop.
class MovieDecoder {
 public:
  virtual ~MovieDecoder() = default;
  // Moves `frame` to the newest picture due at `time`; false when there is none newer than the last one.
  virtual bool FrameAt(double time, MovieFrame& frame) = 0;
  // Appends the sound decoded so far (interleaved 16-bit samples).
  virtual void TakeAudio(std::vector<int16_t>& out) = 0;
  virtual int AudioChannels() const = 0;  // 0 without sound
  virtual int AudioRate() const = 0;
  // Every picture up to `time` has been shown and nothing follows.
  virtual bool Ended(double time) const = 0;
};

using MovieOpener = std::function<std::unique_ptr<MovieDecoder>(const std::string& path, std::string* error)>;

namespace Movie {

void SetOpener(MovieOpener opener);
bool Available();

// Starts a movie; `done(skipped)` runs once when it ends, is skipped, or cannot play (then at the next update).
// A movie already playing ends first, as skipped.
void Play(const std::string& path, std::function<void(bool skipped)> done, bool skippable = true);
bool IsPlaying();
void Skip();
// A tap (a pointer coming up) on a skippable movie skips it. True while a movie has the screen, so that the
// widgets below see no input.
bool HandleInput(const InputFrame& input);

// Advances the movie by `seconds` of real time; the host calls it once a frame.
void Update(double seconds);
// The newest picture of the movie, or null; the opening movie's screen shows it over everything, kept to its shape.
const MovieFrame* CurrentFrame();

}  // namespace Movie
