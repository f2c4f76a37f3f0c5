/*
 * Writes small movies and pictures with FFmpeg's encoders, reads them back through Video and
 * Movie, and compares colours, times, sound and log lines with what was put in. Video::Open gives
 * a decoder that works on a thread of its own, so the tests poll FrameAt with short sleeps and a
 * bounded number of tries. Movie is driven by Update with made-up time steps and reports its end
 * through a callback. Generated files live in temporary folders, and an empty path stands for a
 * file that could not be made. The last test reads a movie from the content build and is skipped
 * when there is none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/host/Input.h"
#include "engine/host/Movie.h"
#include "engine/host/VideoLibrary.h"
#include "engine/host/video/Video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int kFps = 10;
constexpr int kFrames = 20;  // 2 s
// A whole multiple of kFps, so one picture lasts exactly 800 samples.
constexpr int kRate = 8000;
// In studio range this grey has luma 16 + 32 * 219 / 255, about 43.5. Shown as if it were full
// range it would come out about 11 too bright, well past the tolerance of 6 in the checks.
constexpr int kGrey = 32;  // dark enough that a picture read in the wrong range is off by more than 10

// A small AVI written with FFmpeg's own encoders: solid pictures whose red level is the frame number times 10 (green
// and blue kGrey), and a 16-bit mono tone. The pictures are MPEG-4, or full-range JPEG with `jpeg`.
class MovieWriter {
 public:
  // The order matters: both streams have to exist before the header is written, because the header
  // describes them, and the file has to be open to receive it.
  MovieWriter(const std::string& path, bool jpeg) : jpeg_(jpeg) {
    avformat_alloc_output_context2(&out_, nullptr, "avi", path.c_str());
    OpenVideo();
    OpenAudio();
    avio_open(&out_->pb, path.c_str(), AVIO_FLAG_WRITE);
    ok_ = avformat_write_header(out_, nullptr) >= 0;
  }
  // The file is closed before the format context is freed, since its handle is a field of that
  // context.
  ~MovieWriter() {
    av_packet_free(&pkt_);
    avcodec_free_context(&v_);
    avcodec_free_context(&a_);
    avio_closep(&out_->pb);
    avformat_free_context(out_);
  }
  bool Write() {
    if (!ok_) return false;
    for (int i = 0; i < kFrames; i++) {
      Picture(i);
      Tone(i);
    }
    // A null frame tells an encoder that no more input comes, so that it hands out the packets it
    // still holds. Both encoders are drained before the trailer, which finishes the file.
    Send(v_, vs_, nullptr);
    Send(a_, as_, nullptr);
    return av_write_trailer(out_) == 0;
  }

 private:
  void OpenVideo() {
    const AVCodec* codec = avcodec_find_encoder(jpeg_ ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4);
    vs_ = avformat_new_stream(out_, nullptr);
    v_ = avcodec_alloc_context3(codec);
    v_->width = 64;
    v_->height = 48;
    v_->pix_fmt = jpeg_ ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    v_->color_range = jpeg_ ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    v_->time_base = {1, kFps};
    v_->framerate = {kFps, 1};
    // Makes each picture a key frame, coded without reference to its neighbours, so that one
    // picture's colour does not leak into the next.
    v_->gop_size = 1;
    // Keeps the quantiser fine, so that the decoded colours stay within the tolerance the test
    // allows.
    v_->qmax = 2;
    avcodec_open2(v_, codec, nullptr);
    // Copied after the codec is opened, because opening fills in fields the stream has to carry.
    avcodec_parameters_from_context(vs_->codecpar, v_);
    // Only a hint: writing the header may change a stream's time base, which is why Send converts
    // the timestamps of each packet.
    vs_->time_base = v_->time_base;
    vs_->avg_frame_rate = v_->framerate;
  }
  void OpenAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    as_ = avformat_new_stream(out_, nullptr);
    a_ = avcodec_alloc_context3(codec);
    a_->sample_fmt = AV_SAMPLE_FMT_S16;
    a_->sample_rate = kRate;
    av_channel_layout_default(&a_->ch_layout, 1);
    // One tick is one sample, so Tone can use sample counts as timestamps.
    a_->time_base = {1, kRate};
    avcodec_open2(a_, codec, nullptr);
    avcodec_parameters_from_context(as_->codecpar, a_);
    as_->time_base = a_->time_base;
  }
  // One frame may give no packet, one or several, hence the loop. av_interleaved_write_frame takes
  // over the packet's data and leaves it blank, so the single pkt_ is used again without an unref.
  void Send(AVCodecContext* c, AVStream* s, AVFrame* f) {
    avcodec_send_frame(c, f);
    while (avcodec_receive_packet(c, pkt_) >= 0) {
      av_packet_rescale_ts(pkt_, c->time_base, s->time_base);
      pkt_->stream_index = s->index;
      av_interleaved_write_frame(out_, pkt_);
    }
  }
  void Picture(int i) {
    AVFrame* f = av_frame_alloc();
    f->format = v_->pix_fmt;
    f->width = v_->width;
    f->height = v_->height;
    av_frame_get_buffer(f, 0);
    double r = 10.0 * i, g = kGrey, b = kGrey;  // as BT.601 Y, U and V, in full or studio range
    // For picture 19, red is 190 and y = 56.81 + 18.78 + 3.65 = 79.24, u = -26.6 and v = 79.0.
    // Studio range then gives luma 84, cb 105 and cr 197; full range gives 79, 101 and 207.
    double y = 0.299 * r + 0.587 * g + 0.114 * b, u = 0.564 * (b - y), v = 0.713 * (r - y);
    double ys = jpeg_ ? 1 : 219.0 / 255, cs = jpeg_ ? 1 : 224.0 / 255;
    int luma = int((jpeg_ ? 0 : 16) + ys * y + 0.5), cb = int(128 + cs * u + 0.5), cr = int(128 + cs * v + 0.5);
    // Filled row by row, because linesize may be larger than the width when rows are padded.
    for (int y = 0; y < f->height; y++) memset(f->data[0] + y * f->linesize[0], luma, f->width);
    // The 4:2:0 chroma planes have half the width and half the height, 32 x 24 here.
    for (int y = 0; y < f->height / 2; y++) {
      memset(f->data[1] + y * f->linesize[1], cb, f->width / 2);
      memset(f->data[2] + y * f->linesize[2], cr, f->width / 2);
    }
    f->pts = i;
    Send(v_, vs_, f);
    av_frame_free(&f);
  }
  void Tone(int i) {
    AVFrame* s = av_frame_alloc();
    s->format = a_->sample_fmt;
    s->nb_samples = kRate / kFps;
    av_channel_layout_copy(&s->ch_layout, &a_->ch_layout);
    av_frame_get_buffer(s, 0);
    auto* pcm = reinterpret_cast<int16_t*>(s->data[0]);
    // A square wave that flips every 10 samples: a period of 20 samples at 8000 Hz is 400 Hz.
    for (int k = 0; k < s->nb_samples; k++) pcm[k] = (k / 10) % 2 ? 3000 : -3000;
    // Counted in samples: block 3 starts at 2400, which is 0.3 s, together with picture 3.
    s->pts = static_cast<int64_t>(i) * s->nb_samples;
    Send(a_, as_, s);
    av_frame_free(&s);
  }

  AVFormatContext* out_ = nullptr;
  AVStream* vs_ = nullptr;
  AVStream* as_ = nullptr;
  AVCodecContext* v_ = nullptr;
  AVCodecContext* a_ = nullptr;
  AVPacket* pkt_ = av_packet_alloc();
  bool jpeg_ = false;
  // Stays false unless the header was written, and Write then refuses to send anything.
  bool ok_ = false;
};

std::string MakeMovie(bool jpeg) {
  char folder[] = "/tmp/mb-movie-XXXXXX";
  std::string path = std::string(mkdtemp(folder)) + "/opening.avi";
  // The writer is a temporary, destroyed as this statement ends, so the file is closed before a
  // caller can open it.
  return MovieWriter(path, jpeg).Write() ? path : "";
}

const std::string& MovieFile(bool jpeg = false) {
  struct Made {
    std::string path;
    ~Made() {
      // The error_code form does not throw on a failed removal, which matters in a destructor that
      // runs as the process exits.
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
    }
  };
  // The first call makes both files, whichever is asked for, and later calls share them until the
  // process exits.
  static Made mpeg{MakeMovie(false)}, photo{MakeMovie(true)};
  return jpeg ? photo.path : mpeg.path;
}

// One 64 x 48 JPEG picture from FFmpeg's encoder, as a file; `cut` leaves off its end-of-image marker.
std::string WriteJpeg(const std::string& name, bool cut) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->width = 64;
  c->height = 48;
  c->pix_fmt = AV_PIX_FMT_YUVJ420P;
  c->time_base = {1, kFps};
  AVFrame* f = av_frame_alloc();
  f->format = c->pix_fmt;
  f->width = c->width;
  f->height = c->height;
  AVPacket* pkt = av_packet_alloc();
  std::string bytes;
  if (avcodec_open2(c, codec, nullptr) >= 0 && av_frame_get_buffer(f, 0) >= 0) {
    // Plane 0 is luma with 48 rows; planes 1 and 2 are chroma with 24 rows, where 128 means no
    // colour. The fill covers whole rows, padding included.
    for (int plane = 0; plane < 3; plane++)
      memset(f->data[plane], plane ? 128 : kGrey, static_cast<size_t>(f->linesize[plane]) * (plane ? 24 : 48));
    avcodec_send_frame(c, f);
    avcodec_send_frame(c, nullptr);
    while (avcodec_receive_packet(c, pkt) >= 0) {
      bytes.append(reinterpret_cast<const char*>(pkt->data), static_cast<size_t>(pkt->size));
      av_packet_unref(pkt);
    }
  }
  av_packet_free(&pkt);
  av_frame_free(&f);
  avcodec_free_context(&c);
  // A JPEG has at least its 2-byte start and end markers, so anything shorter means the encoding
  // failed. It also keeps the cut below from going under zero.
  if (bytes.size() < 4) return "";
  // The end-of-image marker is the last two bytes.
  if (cut) bytes.resize(bytes.size() - 2);
  // A folder of its own, so that two runs of the tests at once never share the file.
  char folder[] = "/tmp/mb-jpeg-XXXXXX";
  if (!mkdtemp(folder)) return "";
  const std::string path = (std::filesystem::path(folder) / name).string();
  // The stream is a temporary, so the file is flushed and closed by the end of this statement.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Press and release arrive in the same input frame, at the same point and under one pointer id.
InputFrame Tap() {
  InputFrame f;
  f.pointers.push_back({1, PointerPhase::Down, {10, 10}});
  f.pointers.push_back({1, PointerPhase::Up, {10, 10}});
  return f;
}

}  // namespace

TEST(Movie, DecodesPicturesInTimeAndSound) {
  setenv("MB_AUDIO", "off", 1);
  for (bool jpeg : {false, true}) {
    SCOPED_TRACE(jpeg ? "full-range JPEG" : "MPEG-4");
    ASSERT_FALSE(MovieFile(jpeg).empty());
    std::string error;
    auto d = Video::Open(MovieFile(jpeg), &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->AudioChannels(), 1);
    EXPECT_EQ(d->AudioRate(), kRate);
    MovieFrame frame;
    std::vector<int16_t> sound;
    std::vector<double> times;
    // Steps of half a picture's length, so that no picture can fall between two questions. The
    // limit of 3 s only matters if the movie fails to end after its 2 s.
    for (double t = 0; t < 3 && !d->Ended(t); t += 0.05) {
      // Waits for the decoder only when the next picture is due. Holding the picture of 0.3 s, a
      // question at 0.35 s moves on at once, while one at 0.45 s waits up to about 2 s for the
      // picture of 0.4 s.
      for (int spin = 0; spin < 1000 && !d->FrameAt(t, frame) && frame.time + 0.1 <= t; spin++)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (times.empty() || frame.time != times.back()) times.push_back(frame.time);
      // Sound is taken on each pass, and the total checked below relies on it gathering in the one
      // vector.
      d->TakeAudio(sound);
      // A picture must not come early; the slack covers rounding from adding up 0.05.
      EXPECT_LE(frame.time, t + 1e-9);
    }
    EXPECT_TRUE(d->Ended(3));
    // One distinct time for each picture written: none dropped on the way.
    EXPECT_EQ(times.size(), static_cast<size_t>(kFrames));
    EXPECT_EQ(frame.width, 64);
    ASSERT_EQ(frame.rgba.size(), 64u * 48 * 4);
    EXPECT_NEAR(frame.rgba[0], 10 * (kFrames - 1), 6);  // the last picture's colour
    EXPECT_NEAR(frame.rgba[1], kGrey, 6);
    EXPECT_NEAR(frame.rgba[2], kGrey, 6);
    // 2 s at 8000 Hz is 16000 samples, with 1600 allowed either way.
    EXPECT_NEAR(static_cast<double>(sound.size()), 2.0 * kRate, kRate / 5.0);
  }

  std::string error;
  EXPECT_FALSE(Video::Open("/nonexistent/opening.mp4", &error));
  EXPECT_FALSE(error.empty());
}

// A movie whose sound track changes from stereo at 44.1 kHz to mono at 22.05 kHz halfway (the packets of two MP3
// encoders, one after the other): `seconds` of each, under plain JPEG pictures.
std::string MovieWithJoinedSound(double seconds) {
  char folder[] = "/tmp/mb-movie-XXXXXX";
  if (!mkdtemp(folder)) return "";
  const std::string path = std::string(folder) + "/joined.avi";
  AVFormatContext* out = nullptr;
  avformat_alloc_output_context2(&out, nullptr, "avi", path.c_str());
  const AVCodec* jpeg = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  const AVCodec* mp3 = avcodec_find_encoder(AV_CODEC_ID_MP3);
  if (!out || !jpeg || !mp3) return "";
  AVCodecContext* v = avcodec_alloc_context3(jpeg);
  v->width = 64, v->height = 48, v->pix_fmt = AV_PIX_FMT_YUVJ420P, v->time_base = {1, kFps};
  // Opens one MP3 encoder for each part. It takes planar float samples, and its time base is one
  // sample at its own rate.
  auto sound = [&](int channels, int rate) {
    AVCodecContext* a = avcodec_alloc_context3(mp3);
    a->sample_fmt = AV_SAMPLE_FMT_FLTP, a->sample_rate = rate, a->bit_rate = 64000, a->time_base = {1, rate};
    av_channel_layout_default(&a->ch_layout, channels);
    avcodec_open2(a, mp3, nullptr);
    return a;
  };
  AVCodecContext* parts[2] = {sound(2, 44100), sound(1, 22050)};
  avcodec_open2(v, jpeg, nullptr);
  AVStream* vs = avformat_new_stream(out, nullptr);
  avcodec_parameters_from_context(vs->codecpar, v);
  vs->time_base = v->time_base;
  AVStream* as = avformat_new_stream(out, nullptr);
  // The stream is described by the first part alone. Nothing in the header announces the change,
  // so a decoder meets it only in the packets.
  avcodec_parameters_from_context(as->codecpar, parts[0]);
  as->time_base = {1, 44100};
  AVPacket* pkt = av_packet_alloc();
  bool ok = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(out, nullptr) >= 0;
  auto send = [&](AVCodecContext* c, AVStream* s, AVFrame* f) {
    avcodec_send_frame(c, f);
    while (avcodec_receive_packet(c, pkt) >= 0) {
      av_packet_rescale_ts(pkt, c->time_base, s->time_base);
      pkt->stream_index = s->index;
      av_interleaved_write_frame(out, pkt);
    }
  };
  // Enough pictures for both parts: 2 * 0.5 s * 10 makes 10 pictures, or 1 s.
  for (int i = 0; ok && i < static_cast<int>(2 * seconds * kFps); i++) {
    AVFrame* f = av_frame_alloc();
    f->format = v->pix_fmt, f->width = 64, f->height = 48, f->pts = i;
    av_frame_get_buffer(f, 0);
    for (int plane = 0; plane < 3; plane++)
      memset(f->data[plane], plane ? 128 : kGrey, static_cast<size_t>(f->linesize[plane]) * (plane ? 24 : 48));
    send(v, vs, f);
    av_frame_free(&f);
  }
  int64_t at = 0, end = 0;  // where the part starts and where the sound written so far ends, in 1/44100 s
  // Differs from send in that the two encoders count in different units and the second part has to
  // follow the first. Everything is brought to ticks of 1/44100 s and shifted by the part's start.
  auto write = [&](AVCodecContext* a) {
    while (avcodec_receive_packet(a, pkt) >= 0) {
      // Skipping needs no unref, because avcodec_receive_packet clears the packet before filling
      // it again.
      if (pkt->pts < 0) continue;  // the encoder's lead-in, before the part's start
      const AVRational first{1, 44100};
      // At 22050 Hz a packet at sample 576 lies 1152 ticks after the start of its part.
      const int64_t from = at + av_rescale(pkt->pts, 44100, a->sample_rate);
      const int64_t length = av_rescale(pkt->duration, 44100, a->sample_rate);
      end = std::max(end, from + length);
      // MP3 packets are not reordered, so decoding and presentation times are the same.
      pkt->pts = pkt->dts = av_rescale_q(from, first, as->time_base);
      pkt->duration = av_rescale_q(length, first, as->time_base);
      pkt->stream_index = as->index;
      av_interleaved_write_frame(out, pkt);
    }
  };
  // The sound comes after all the pictures have been handed over; the interleaving writer holds
  // packets back and puts the two streams in time order.
  for (AVCodecContext* a : parts) {
    const int rate = a->sample_rate;
    // Whole encoder frames are sent, so a part runs slightly over: half a second at 44100 Hz is
    // 22050 samples, which takes 20 frames of 1152, about 0.52 s.
    for (int done = 0; ok && done < static_cast<int>(seconds * rate); done += a->frame_size) {
      AVFrame* f = av_frame_alloc();
      f->format = a->sample_fmt, f->nb_samples = a->frame_size, f->sample_rate = rate;
      av_channel_layout_copy(&f->ch_layout, &a->ch_layout);
      av_frame_get_buffer(f, 0);
      // Planar samples: each channel has a buffer of its own. Counting from done + k keeps the
      // sine unbroken from one frame to the next.
      for (int ch = 0; ch < a->ch_layout.nb_channels; ch++)
        for (int k = 0; k < f->nb_samples; k++)
          reinterpret_cast<float*>(f->data[ch])[k] = 0.5f * static_cast<float>(std::sin(0.06 * (done + k)));
      f->pts = done;
      avcodec_send_frame(a, f);
      write(a);
      av_frame_free(&f);
    }
    // The encoder is drained before the next part's start is set, otherwise its last packets would
    // be missing from end and the parts would overlap.
    avcodec_send_frame(a, nullptr);
    write(a);
    at = end;
  }
  // The trailer may be written only after a header, so it is left out when opening failed.
  if (ok) ok = av_write_trailer(out) == 0;
  av_packet_free(&pkt);
  for (AVCodecContext* a : parts) avcodec_free_context(&a);
  avcodec_free_context(&v);
  avio_closep(&out->pb);
  avformat_free_context(out);
  return ok ? path : "";
}

TEST(Movie, ASoundTrackThatChangesHalfwayPlaysOnAtItsFirstChannelsAndRate) {
  setenv("MB_AUDIO", "off", 1);
  const std::string path = MovieWithJoinedSound(0.5);
  ASSERT_FALSE(path.empty());
  std::string error;
  auto d = Video::Open(path, &error);
  ASSERT_TRUE(d) << error;
  ASSERT_EQ(d->AudioChannels(), 2);
  ASSERT_EQ(d->AudioRate(), 44100);
  MovieFrame frame;
  std::vector<int16_t> sound;
  // Asking for 10 s, far past the end, means that no picture is held back as too early, so the
  // loop runs as fast as decoding does.
  for (int spin = 0; spin < 2000 && !d->Ended(10); spin++) {
    d->FrameAt(10, frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  d->TakeAudio(sound);
  EXPECT_TRUE(d->Ended(10));
  // Both halves, the second spread over two channels and brought to the first's rate.
  EXPECT_NEAR(static_cast<double>(sound.size()) / 2 / 44100, 1.0, 0.15);
  double late = 0;
  // The last quarter of the samples lies well inside the second half. The sine was written at half
  // of full scale, near 16000 as 16-bit samples, so a peak under 5000 would mean that this part
  // was lost or nearly silent.
  for (size_t k = sound.size() * 3 / 4; k < sound.size(); k++) late = std::max(late, std::abs(double(sound[k])));
  EXPECT_GT(late, 5000);
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

// FFmpeg's messages reach the engine's log as its own lines. Probing a whole JPEG, which FFmpeg's decoder always
// remarks on, gives no warning; a picture that is really cut short does.
TEST(Movie, FfmpegSpeaksThroughTheLogAndWarnsOnlyOfARealFault) {
  // The hook can be called from the decoding thread while the test reads the lines, so both sides
  // take this lock.
  std::mutex mutex;
  std::vector<std::pair<EngineLog::Level, std::string>> lines;
  EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
    std::lock_guard lock(mutex);
    lines.emplace_back(level, std::string(text));
  });
  // A failed check leaves the test early: the hook, which writes to this test's locals, goes with it.
  struct Unhook {
    // Declared after the mutex and the lines, so it is destroyed before them and the hook is gone
    // while they still exist.
    ~Unhook() { EngineLog::SetHook(nullptr); }
  } unhook;
  struct Case {
    std::string path;
    bool warned;
  };
  const std::string whole = WriteJpeg("mb-whole.jpg", false), cut = WriteJpeg("mb-cut.jpg", true);
  for (const Case& k : {Case{whole, false}, Case{cut, true}, Case{MovieFile(true), false}}) {
    SCOPED_TRACE(k.path);
    ASSERT_FALSE(k.path.empty());
    {
      std::lock_guard lock(mutex);
      // Starts each case with no lines, so that a warning is put down to the file that caused it.
      lines.clear();
    }
    std::string error;
    auto d = Video::Open(k.path, &error);
    ASSERT_TRUE(d) << error;
    MovieFrame frame;
    for (int spin = 0; spin < 2000 && !d->Ended(10); spin++) {
      d->FrameAt(10, frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(frame.width, 64);
    d.reset();  // the decoding thread has ended
    std::lock_guard lock(mutex);
    std::vector<std::string> warnings;
    for (const auto& [level, text] : lines) {
      // Searching backwards from position 0 can only match at the very start, so this is a test
      // for the prefix.
      EXPECT_EQ(text.rfind("video: ", 0), 0u) << text;
      if (level >= EngineLog::Level::Warning) warnings.push_back(text);
    }
    if (k.warned) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0], "video: mjpeg: EOI missing, emulating");
    } else {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
  }
  // Only the two JPEG folders are removed here; the movie is shared with other tests and removes
  // itself at exit.
  std::error_code ec;
  for (const std::string& made : {whole, cut})
    if (!made.empty()) std::filesystem::remove_all(std::filesystem::path(made).parent_path(), ec);
}

TEST(Movie, PlaysOnTheFrameClockAndATapSkipsIt) {
  setenv("MB_AUDIO", "off", 1);
  VideoLibrary::Install(MB_VIDEO_MODULE);  // as the game does: the decoder comes from the module
  ASSERT_TRUE(Movie::Available());

  std::vector<bool> ends;
  Movie::Play(MovieFile(), [&](bool skipped) { ends.push_back(skipped); });
  EXPECT_TRUE(Movie::IsPlaying());
  int pictures = 0;
  // Each pass moves the movie on by 0.02 s but sleeps only 1 ms, so 2 s of movie take about 100
  // passes. The limit of 3000 keeps a stuck movie from hanging the test.
  for (int i = 0; i < 3000 && Movie::IsPlaying(); i++) {
    Movie::Update(0.02);
    // Counts the updates that had a picture to show, not different pictures, so more than 50 of
    // about 100 is expected.
    pictures += Movie::CurrentFrame() != nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_GT(pictures, 50);  // shown to its end, not failed at once
  EXPECT_TRUE(VideoLibrary::Loaded());

  // The last argument turns skipping off for this movie.
  Movie::Play(MovieFile(), [&](bool skipped) { ends.push_back(skipped); }, false);
  Movie::Update(0.1);
  EXPECT_TRUE(Movie::HandleInput(Tap()));  // the movie has the screen, but this one may not be skipped
  EXPECT_TRUE(Movie::IsPlaying());
  Movie::Play(MovieFile(), [&](bool skipped) { ends.push_back(skipped); });  // replaces it
  Movie::Update(0.1);
  EXPECT_TRUE(Movie::HandleInput(Tap()));
  EXPECT_FALSE(Movie::IsPlaying());
  EXPECT_FALSE(Movie::HandleInput(Tap()));
  // The first movie ran to its end, so false. The second was replaced and the third was tapped
  // away, and both report true.
  EXPECT_EQ(ends, (std::vector<bool>{false, true, true}));

  Movie::Play("/nonexistent/opening.mp4", [&](bool skipped) { ends.push_back(skipped); });
  Movie::Update(0.02);
  // A movie that cannot be opened ends at the next Update and counts as not skipped, so the caller
  // goes on as after a normal end.
  EXPECT_EQ(ends.back(), false);
  EXPECT_FALSE(Movie::IsPlaying());
}

// The opening movie the content build renders: 5 s of 960 x 540 pictures at 24 a second, each one decoded in turn.
TEST(Movie, TheBuiltOpeningMovieDecodes) {
  const char* source = std::getenv("MB_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "MB_SOURCE_DIR is not set";
  std::string path = std::string(source) + "/build/dev/content/builtin/pv.mp4";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no content build at " << path << " (build the target content)";
  std::string error;
  auto d = Video::Open(path, &error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->AudioChannels(), 0);
  constexpr double kStep = 1.0 / 24;
  MovieFrame frame;
  std::vector<double> times;
  std::vector<double> brightness;  // mean of the colour channels, 0 to 255
  // More rounds than the 120 pictures expected, so a movie that is too long shows up in the count
  // below instead of being cut off here.
  for (int n = 0; n < 200; n++) {
    // Asks in the middle of each picture's time, where rounding cannot tip the answer to a
    // neighbour: picture 0 at about 0.021 s, picture 1 at 0.0625 s.
    double t = (n + 0.5) * kStep;
    // Stops as soon as picture n has arrived, so one round takes no more than one picture.
    for (int spin = 0; spin < 2000 && !d->Ended(t) && (times.size() <= static_cast<size_t>(n)); spin++) {
      if (d->FrameAt(t, frame))
        times.push_back(frame.time);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Round 120 asks at about 5.02 s, past the end, and leaves here before the check for a new
    // picture.
    if (d->Ended(t)) break;
    ASSERT_EQ(times.size(), static_cast<size_t>(n) + 1) << "no picture due at " << t;
    ASSERT_EQ(frame.width, 960);
    ASSERT_EQ(frame.height, 540);
    ASSERT_EQ(frame.rgba.size(), 960u * 540 * 4);
    double sum = 0;
    // Steps over the fourth byte of each pixel, the alpha, which would raise the mean.
    for (size_t i = 0; i < frame.rgba.size(); i += 4) sum += frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2];
    brightness.push_back(sum / (960.0 * 540 * 3));
  }
  ASSERT_EQ(times.size(), 120u);
  for (size_t i = 0; i < times.size(); i++) EXPECT_NEAR(times[i], i * kStep, 1e-3);
  EXPECT_TRUE(d->Ended(5.0));
  EXPECT_LT(brightness.front(), 40);  // out of black
  // Picture 30 is due at 30 / 24 = 1.25 s.
  EXPECT_GT(brightness[30], 80);      // a painted shot
  EXPECT_LT(brightness.back(), 40);   // back to black
}
