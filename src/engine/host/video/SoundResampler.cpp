/*
 * Converts each frame through a libswresample context that is rebuilt when the frame's layout,
 * sample format or rate differs from the last setup. Convert first has Accept match the context to
 * the frame, then Take runs the samples through it. Flush uses Take with no input to draw out what
 * the context still buffers, and belongs after the last frame.
 */
#include "engine/host/video/SoundResampler.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace Video {

SoundResampler::~SoundResampler() {
  swr_free(&swr_);
  av_channel_layout_uninit(&inLayout_);
}

bool SoundResampler::Accept(const AVFrame& frame, std::vector<int16_t>& out) {
  AVChannelLayout in{};
  // Frames with an unspecified or invalid layout get the default one for their channel count, for
  // instance stereo for two.
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&frame.ch_layout) == 0)
    av_channel_layout_default(&in, frame.ch_layout.nb_channels);
  else if (av_channel_layout_copy(&in, &frame.ch_layout) < 0)
    return false;
  const bool same = swr_ && frame.format == inFormat_ && frame.sample_rate == inRate_ &&
                    av_channel_layout_compare(&in, &inLayout_) == 0;
  if (same || in.nb_channels <= 0 || frame.sample_rate <= 0 || frame.format < 0 || channels_ <= 0 || rate_ <= 0) {
    av_channel_layout_uninit(&in);
    return same;
  }
  // Must come before the old context is freed, or the samples it still buffers would be lost.
  Flush(out);
  swr_free(&swr_);
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, channels_);
  const bool ok = swr_alloc_set_opts2(&swr_, &outLayout, AV_SAMPLE_FMT_S16, rate_, &in,
                                      static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr) >= 0 &&
                  swr_init(swr_) >= 0;
  av_channel_layout_uninit(&outLayout);
  av_channel_layout_uninit(&inLayout_);
  // Takes over whatever `in` owns, so `in` is not uninitialised on this path.
  inLayout_ = in;
  inFormat_ = frame.format;
  inRate_ = frame.sample_rate;
  // With `swr_` null, the next frame cannot count as `same` and setup is tried again.
  if (!ok) swr_free(&swr_);
  return ok;
}

void SoundResampler::Take(const uint8_t** in, int count, std::vector<int16_t>& out) {
  // An upper bound that includes buffered samples. `out` grows to fit it and is then cut to what
  // came: for stereo, a bound of 1100 with 1024 delivered adds 2200 values and keeps 2048. An
  // error keeps none.
  const int most = swr_get_out_samples(swr_, count);
  if (most <= 0) return;
  const size_t before = out.size();
  out.resize(before + static_cast<size_t>(most) * static_cast<size_t>(channels_));
  auto* to = reinterpret_cast<uint8_t*>(out.data() + before);
  const int got = swr_convert(swr_, &to, most, in, count);
  out.resize(before + static_cast<size_t>(std::max(got, 0)) * static_cast<size_t>(channels_));
}

bool SoundResampler::Convert(const AVFrame& frame, std::vector<int16_t>& out) {
  if (!Accept(frame, out)) return false;
  // `extended_data` lists every plane, even when planar sound has more channels than `data` has
  // room for.
  Take(const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples, out);
  return true;
}

void SoundResampler::Flush(std::vector<int16_t>& out) {
  if (swr_) Take(nullptr, 0, out);
}

}  // namespace Video
