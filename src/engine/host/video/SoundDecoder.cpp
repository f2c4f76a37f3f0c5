// Compressed sound files (OGG, MP3 and whatever else FFmpeg reads) decoded whole from memory into 16-bit samples,
// mono or stereo at the file's own rate, for the engine's sound clips.
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/video/SoundResampler.h"
#include "engine/host/video/Video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kSoundIoBuffer = 4096;
// Longer than any music track: a file that claims more is refused rather than eating memory.
constexpr size_t kMostSoundSamples = size_t{48000} * 2 * 60 * 30;

// The bytes FFmpeg reads through its custom input.
struct SoundBytes {
  std::string_view bytes;
  size_t at = 0;
};

int ReadSoundBytes(void* opaque, uint8_t* buf, int size) {
  auto* in = static_cast<SoundBytes*>(opaque);
  size_t left = in->bytes.size() - in->at;
  if (left == 0) return AVERROR_EOF;
  size_t n = std::min(left, static_cast<size_t>(size));
  std::memcpy(buf, in->bytes.data() + in->at, n);
  in->at += n;
  return static_cast<int>(n);
}

int64_t SeekSoundBytes(void* opaque, int64_t offset, int whence) {
  auto* in = static_cast<SoundBytes*>(opaque);
  const auto size = static_cast<int64_t>(in->bytes.size());
  if (whence & AVSEEK_SIZE) return size;
  int64_t base = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
      base = 0;
      break;
    case SEEK_CUR:
      base = static_cast<int64_t>(in->at);
      break;
    case SEEK_END:
      base = size;
      break;
    default:
      return -1;
  }
  int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  in->at = static_cast<size_t>(to);
  return to;
}

// Everything one decoding holds, freed together.
class SoundReading {
 public:
  ~SoundReading() {
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    if (io_) av_freep(&io_->buffer);
    avio_context_free(&io_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
  }

  std::optional<SoundSamples> Decode(std::string_view bytes) {
    in_.bytes = bytes;
    if (!Open()) return std::nullopt;
    while (av_read_frame(format_, packet_) >= 0) {
      bool ours = packet_->stream_index == stream_;
      if (ours && avcodec_send_packet(codec_, packet_) >= 0 && !Drain()) return std::nullopt;
      av_packet_unref(packet_);
    }
    avcodec_send_packet(codec_, nullptr);
    if (!Drain()) return std::nullopt;
    resample_->Flush(out_.samples);
    if (out_.samples.empty()) return std::nullopt;
    return std::move(out_);
  }

 private:
  bool Open() {
    auto* buffer = static_cast<uint8_t*>(av_malloc(kSoundIoBuffer));
    if (!buffer) return false;
    io_ = avio_alloc_context(buffer, kSoundIoBuffer, 0, &in_, ReadSoundBytes, nullptr, SeekSoundBytes);
    if (!io_) {
      av_free(buffer);
      return false;
    }
    format_ = avformat_alloc_context();
    if (!format_) return false;
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (avformat_open_input(&format_, nullptr, nullptr, nullptr) < 0) return false;  // frees format_ on failure
    if (avformat_find_stream_info(format_, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return false;
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0)
      return false;
    out_.channels = std::min(2, codec_->ch_layout.nb_channels);
    out_.rate = codec_->sample_rate;
    if (out_.channels <= 0 || out_.rate <= 0) return false;
    resample_ = std::make_unique<Video::SoundResampler>(out_.channels, out_.rate);
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    return packet_ && frame_;
  }

  // Takes every decoded frame out of the codec, leaving out one that cannot be read; false when the sound grows
  // past what a clip may hold.
  bool Drain() {
    while (avcodec_receive_frame(codec_, frame_) >= 0) {
      resample_->Convert(*frame_, out_.samples);
      av_frame_unref(frame_);
      if (out_.samples.size() > kMostSoundSamples) return false;
    }
    return true;
  }

  SoundBytes in_;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  std::unique_ptr<Video::SoundResampler> resample_;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  SoundSamples out_;
};

}  // namespace

namespace Video {

std::optional<SoundSamples> DecodeSound(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  SoundReading reading;
  std::optional<SoundSamples> sound = reading.Decode(bytes);
  if (!sound) EngineLog::Warn("sound: a file of " + std::to_string(bytes.size()) + " bytes could not be decoded");
  return sound;
}

}  // namespace Video
