/*
 * Plays a movie file by decoding it with FFmpeg on a worker thread while the caller polls for
 * pictures and sound. Opening probes the file, opens its best video stream and, where there is
 * one, its audio stream, and only then starts the thread. That thread reads packets and turns them
 * into RGBA pictures and 16-bit samples, which it leaves in two queues under one mutex. The caller
 * takes pictures by clock time and sound in bulk. A full picture queue puts the thread to sleep
 * until a picture is taken or the decoder is destroyed.
 */
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/video/SoundResampler.h"
#include "engine/host/video/Video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr size_t kQueuedFrames = 4;

// Set on a thread while it probes a file. To learn a stream's picture format FFmpeg decodes a first picture and
// throws it away, and its JPEG decoder, skipping that picture, says "EOI missing, emulating" of every whole one:
// what FFmpeg says below an error while probing is no news, and stays at debug level.
thread_local bool t_probing = false;

// FFmpeg's messages as plain lines of the engine's log, named after the part that speaks ("video: mjpeg: ...").
void ForwardFfmpegLine(void* part, int level, const char* format, va_list args) {
  // FFmpeg's levels grow as messages matter less, so "greater than" here means "less important
  // than".
  if (level > AV_LOG_INFO) return;  // its verbose and debugging chatter
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  std::string line(text);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.empty()) return;
  // By FFmpeg's convention a struct that logs has a pointer to its AVClass as its first field, so
  // `part` is read as a pointer to that pointer. It may be null, and the line is then named
  // "ffmpeg".
  const AVClass* kind = part ? *static_cast<const AVClass* const*>(part) : nullptr;
  const std::string name = kind && kind->item_name ? kind->item_name(part) : "ffmpeg";
  const bool warn = level <= AV_LOG_ERROR || (level <= AV_LOG_WARNING && !t_probing);
  EngineLog::Write(warn ? EngineLog::Level::Warning : EngineLog::Level::Debug, "video: " + name + ": " + line);
}

// The callback is global to FFmpeg, so it is set once however many movies are opened.
void RouteFfmpegLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_callback(ForwardFfmpegLine); });
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// One stream of the file with its own decoder. `index` can be set even when Open fails later on,
// so a valid index alone does not mean that `codec` is ready; for sound, `resample_` is the sign
// to go by.
struct Stream {
  int index = -1;
  AVCodecContext* codec = nullptr;
  ~Stream() { avcodec_free_context(&codec); }
  bool Open(AVFormatContext* format, AVMediaType type) {
    const AVCodec* decoder = nullptr;
    index = av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) return false;
    codec = avcodec_alloc_context3(decoder);
    return codec && avcodec_parameters_to_context(codec, format->streams[index]->codecpar) >= 0 &&
           avcodec_open2(codec, decoder, nullptr) >= 0;
  }
};

// Reads and decodes on its own thread, a few pictures ahead of the clock.
class FfmpegDecoder final : public MovieDecoder {
 public:
  // The order matters: the thread uses the scaler and the format context, so it must be woken and
  // joined before either is freed. It may be asleep on a full queue, hence the notify after
  // `stop_` is set. When Open failed there is no thread to join, and both frees accept null.
  ~FfmpegDecoder() override {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
    sws_freeContext(scale_);
    avformat_close_input(&format_);
  }

  bool Open(const std::string& path, std::string* error) {
    RouteFfmpegLog();
    // On failure this frees the context and sets `format_` to null; a failure further down leaves
    // it for the destructor to close.
    int rc = avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
    if (rc >= 0) {
      t_probing = true;
      rc = avformat_find_stream_info(format_, nullptr);
      t_probing = false;
    }
    if (rc < 0) {
      if (error) *error = AvError(rc);
      return false;
    }
    if (!video_.Open(format_, AVMEDIA_TYPE_VIDEO)) {
      if (error) *error = "no video stream";
      return false;
    }
    AVRational rate = format_->streams[video_.index]->avg_frame_rate;
    // Inverts the rate into a duration: 25/1 gives 0.04 seconds. With no known rate it stays 0,
    // and the movie ends as soon as its last picture is shown.
    if (rate.num > 0 && rate.den > 0) frameSeconds_ = av_q2d(av_inv_q(rate));
    // Sound is optional: if its stream does not open, `resample_` stays null and the movie plays
    // silent.
    if (audio_.Open(format_, AVMEDIA_TYPE_AUDIO)) OpenResampler();
    // Comes last because the thread uses the streams, the resampler and the format context without
    // a lock; they must be set up by now.
    thread_ = std::thread([this] { Run(); });
    return true;
  }

  // Hands out the newest picture that is due and drops older ones. With pictures at 0.00, 0.04 and
  // 0.08 queued, time 0.05 yields the one at 0.04 and leaves 0.08 waiting. It does not wait for
  // decoding: when nothing new is due it returns false and leaves `out` as it was.
  bool FrameAt(double time, MovieFrame& out) override {
    std::unique_lock lock(mutex_);
    bool changed = false;
    while (!frames_.empty() && frames_.front().time <= time) {
      out = std::move(frames_.front());
      frames_.pop_front();
      shownUpTo_ = out.time;
      changed = true;
    }
    if (changed) cv_.notify_all();
    return changed;
  }

  void TakeAudio(std::vector<int16_t>& out) override {
    std::lock_guard lock(mutex_);
    out.insert(out.end(), samples_.begin(), samples_.end());
    samples_.clear();
  }

  int AudioChannels() const override { return resample_ ? channels_ : 0; }
  int AudioRate() const override { return rate_; }

  // The last picture gets its full time on screen: shown at 2.00 with 0.04 seconds a picture, the
  // movie ends at 2.04. `finished_` is needed too, as an empty queue may only mean that decoding
  // is behind.
  bool Ended(double time) const override {
    std::lock_guard lock(mutex_);
    return finished_ && frames_.empty() && time >= shownUpTo_ + frameSeconds_;
  }

 private:
  void OpenResampler() {
    channels_ = std::min(2, audio_.codec->ch_layout.nb_channels);
    rate_ = audio_.codec->sample_rate;
    if (channels_ > 0 && rate_ > 0) resample_ = std::make_unique<Video::SoundResampler>(channels_, rate_);
  }

  void Run() {
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (!Stopping() && av_read_frame(format_, packet) >= 0) {
      if (packet->stream_index == video_.index) Decode(video_, packet, frame);
      if (packet->stream_index == audio_.index && resample_) Decode(audio_, packet, frame);
      av_packet_unref(packet);
    }
    // A null packet tells the codec that no more input follows, so it gives out the pictures it
    // held back for reordering.
    Decode(video_, nullptr, frame);  // drain
    if (resample_) {
      Decode(audio_, nullptr, frame);
      std::vector<int16_t> tail;
      // Must follow the audio drain, which still feeds the resampler.
      resample_->Flush(tail);
      std::lock_guard lock(mutex_);
      samples_.insert(samples_.end(), tail.begin(), tail.end());
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    std::lock_guard lock(mutex_);
    finished_ = true;
  }

  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
  }

  // One packet may yield no frame or several, so frames are taken until the codec has none left;
  // this also makes room for the next packet. A packet the codec refuses is skipped and reading
  // goes on.
  void Decode(Stream& s, AVPacket* packet, AVFrame* frame) {
    if (avcodec_send_packet(s.codec, packet) < 0) return;
    while (avcodec_receive_frame(s.codec, frame) >= 0) {
      if (&s == &video_)
        Picture(frame);
      else
        Sound(frame);
      av_frame_unref(frame);
    }
  }

  void Picture(AVFrame* f) {
    MovieFrame out;
    out.width = f->width;
    out.height = f->height;
    int64_t pts = f->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : f->best_effort_timestamp;
    // Timestamps count in units of the stream's time base: 45000 at 1/90000 is 0.5 seconds.
    out.time = static_cast<double>(pts) * av_q2d(format_->streams[video_.index]->time_base);
    out.rgba.resize(static_cast<size_t>(f->width) * f->height * 4);
    // JPEG pictures arrive in the full-range formats that the scaler only takes as their plain forms plus a range
    // flag; handed over as they are, it would build a new scaler for every picture.
    auto format = static_cast<AVPixelFormat>(f->format);
    bool full = f->color_range == AVCOL_RANGE_JPEG;
    switch (format) {
      case AV_PIX_FMT_YUVJ420P:
        format = AV_PIX_FMT_YUV420P, full = true;
        break;
      case AV_PIX_FMT_YUVJ422P:
        format = AV_PIX_FMT_YUV422P, full = true;
        break;
      case AV_PIX_FMT_YUVJ444P:
        format = AV_PIX_FMT_YUV444P, full = true;
        break;
      case AV_PIX_FMT_YUVJ440P:
        format = AV_PIX_FMT_YUV440P, full = true;
        break;
      default:
        break;
    }
    SwsContext* before = scale_;
    // Returns the same scaler while size and format stay as they are, otherwise frees it and makes
    // another. The size does not change, only the pixel format.
    scale_ = sws_getCachedContext(scale_, f->width, f->height, format, f->width, f->height, AV_PIX_FMT_RGBA,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale_) return;
    if (scale_ != before || full != fullRange_) {
      const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
      // The 1 asks for full-range RGB output; 0 and the two 1 << 16 values (1.0 in 16.16 fixed
      // point) leave brightness, contrast and saturation alone.
      sws_setColorspaceDetails(scale_, coefficients, full, coefficients, 1, 0, 1 << 16, 1 << 16);
      fullRange_ = full;
    }
    uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {f->width * 4, 0, 0, 0};
    sws_scale(scale_, f->data, f->linesize, 0, f->height, planes, strides);
    std::unique_lock lock(mutex_);
    // Converting happens before the lock is taken, so the caller is not held up by it. Waiting
    // here pauses the reading of the whole file, sound included, which also keeps `samples_` from
    // running far ahead.
    cv_.wait(lock, [&] { return stop_ || frames_.size() < kQueuedFrames; });
    if (!stop_) frames_.push_back(std::move(out));
  }

  void Sound(AVFrame* f) {
    std::vector<int16_t> pcm;
    resample_->Convert(*f, pcm);
    if (pcm.empty()) return;
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), pcm.begin(), pcm.end());
  }

  AVFormatContext* format_ = nullptr;
  Stream video_, audio_;
  SwsContext* scale_ = nullptr;
  bool fullRange_ = false;  // the range the scaler was set up for
  std::unique_ptr<Video::SoundResampler> resample_;
  int channels_ = 0, rate_ = 0;
  std::thread thread_;
  // From here down, `mutex_` guards the two queues, `shownUpTo_` and both flags. The fields above
  // are set up before the thread starts or are used by that thread alone while it runs.
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<MovieFrame> frames_;
  std::vector<int16_t> samples_;
  double shownUpTo_ = 0;
  double frameSeconds_ = 0;  // how long the last picture stays
  bool finished_ = false;
  bool stop_ = false;
};

}  // namespace

namespace Video {

std::unique_ptr<MovieDecoder> Open(const std::string& path, std::string* error) {
  auto d = std::make_unique<FfmpegDecoder>();
  if (!d->Open(path, error)) return nullptr;
  return d;
}

void RouteLog() { RouteFfmpegLog(); }

}  // namespace Video
