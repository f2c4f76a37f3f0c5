// Turns decoded sound frames into 16-bit interleaved samples of one channel count and rate, whatever channels, rate
// and sample format each frame comes in. A file may change them halfway (two files joined end to end); a resampler
// set up for other input would read past the frame's planes, so it is set up again at each change, after giving
// out what it still holds.
#pragma once
#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

struct AVFrame;
struct SwrContext;

namespace Video {

class SoundResampler {
 public:
  SoundResampler(int channels, int rate) : channels_(channels), rate_(rate) {}
  ~SoundResampler();
  SoundResampler(const SoundResampler&) = delete;
  SoundResampler& operator=(const SoundResampler&) = delete;

  // Appends the frame's sound to `out`; false when the frame cannot be read (it adds nothing).
  bool Convert(const AVFrame& frame, std::vector<int16_t>& out);
  // Appends what the resampler still holds back (the tail of a change of rate).
  void Flush(std::vector<int16_t>& out);

 private:
  bool Accept(const AVFrame& frame, std::vector<int16_t>& out);
  void Take(const uint8_t** in, int count, std::vector<int16_t>& out);

  int channels_, rate_;
  SwrContext* swr_ = nullptr;
  AVChannelLayout inLayout_{};  // what `swr_` was set up for
  int inFormat_ = -1, inRate_ = 0;
};

}  // namespace Video
