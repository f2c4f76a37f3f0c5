/*
 * Makes short 440 Hz tones with FFmpeg's encoders and checks what the engine's sound decoding
 * gives back. EncodeTone writes a tone to a temporary folder and returns the file's bytes; the
 * tests pass these to Video::DecodeSound directly, or to AudioClip::FromBytes, which reads
 * compressed sound only while a decoder is installed. Loudness then tells a decoded tone from
 * silence. The decoder is shared by the whole process, so tests that install one clear it at their
 * end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/host/Audio.h"
#include "engine/host/VideoLibrary.h"
#include "engine/host/video/Video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// `seconds` of a 440 Hz tone, written with FFmpeg's own encoders as a file of `container` ("ogg" with Vorbis,
// "mp3" with MP3), and read back as bytes.
std::string EncodeTone(const char* container, AVCodecID id, int channels, int rate, double seconds) {
  // An array rather than a pointer to a literal, because mkdtemp writes the folder's real name
  // over the X's.
  char folder[] = "/tmp/mb-sound-XXXXXX";
  if (!mkdtemp(folder)) return "";
  const std::string path = std::string(folder) + "/tone." + container;
  AVFormatContext* out = nullptr;
  avformat_alloc_output_context2(&out, nullptr, container, path.c_str());
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!out || !codec) return "";
  AVStream* stream = avformat_new_stream(out, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->sample_fmt = AV_SAMPLE_FMT_FLTP;
  c->sample_rate = rate;
  c->bit_rate = 64000;
  av_channel_layout_default(&c->ch_layout, channels);
  // One tick is one sample, so a frame's pts is simply the index of its first sample.
  c->time_base = {1, rate};
  std::string bytes;
  AVPacket* pkt = av_packet_alloc();
  // Opening the encoder comes first: it fills in the frame size and the codec headers that the
  // stream's parameters then copy. If a step fails, bytes stays empty.
  if (avcodec_open2(c, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, c) >= 0 &&
      avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0) {
    stream->time_base = c->time_base;
    if (avformat_write_header(out, nullptr) >= 0) {
      // One frame may yield no packet or several, so packets are drained until the encoder has
      // none ready.
      auto send = [&](AVFrame* f) {
        avcodec_send_frame(c, f);
        while (avcodec_receive_packet(c, pkt) >= 0) {
          // Writing the header may change the stream's time base, so packet times are converted
          // from the encoder's.
          av_packet_rescale_ts(pkt, c->time_base, stream->time_base);
          pkt->stream_index = stream->index;
          av_interleaved_write_frame(out, pkt);
        }
      };
      const int total = static_cast<int>(seconds * rate);
      // A frame size of 0 means the encoder takes any length. With steps of 1024, 1.5 s at 22050
      // Hz is 33075 samples: 32 full frames and a last one of 307.
      const int step = c->frame_size > 0 ? c->frame_size : 1024;
      for (int at = 0; at < total; at += step) {
        AVFrame* f = av_frame_alloc();
        f->format = c->sample_fmt;
        f->nb_samples = std::min(step, total - at);
        f->sample_rate = rate;
        av_channel_layout_copy(&f->ch_layout, &c->ch_layout);
        av_frame_get_buffer(f, 0);
        for (int ch = 0; ch < channels; ch++) {
          auto* plane = reinterpret_cast<float*>(f->data[ch]);
          // The phase runs on from at, so the sine has no jump between frames.
          for (int k = 0; k < f->nb_samples; k++)
            plane[k] = 0.5f * static_cast<float>(std::sin(2 * kPi * 440 * (at + k) / rate));
        }
        f->pts = at;
        send(f);
        av_frame_free(&f);
      }
      // A null frame flushes the samples the encoder still holds; this has to happen before the
      // trailer closes the file.
      send(nullptr);
      av_write_trailer(out);
    }
    // Closing writes out what is still buffered, so the read below sees the whole file.
    avio_closep(&out->pb);
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  av_packet_free(&pkt);
  avcodec_free_context(&c);
  avformat_free_context(out);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return bytes;
}

// Root mean square over all channels together, as a fraction of full scale: a sine of amplitude
// 0.5 gives about 0.354. The samples must not be empty, or the result is not a number.
double Loudness(const SoundSamples& s) {
  double sum = 0;
  for (int16_t v : s.samples) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.samples.size())) / 32768.0;
}

}  // namespace

TEST(SoundFile, OggAndMp3FilesDecodeToTheirToneAndBecomeClips) {
  setenv("MB_AUDIO", "off", 1);
  struct Case {
    const char* container;
    AVCodecID codec;
    int channels, rate;
  };
  const Case cases[] = {
      {"ogg", AV_CODEC_ID_VORBIS, 1, 22050},
      {"ogg", AV_CODEC_ID_VORBIS, 2, 44100},
      {"mp3", AV_CODEC_ID_MP3, 1, 22050},
      {"mp3", AV_CODEC_ID_MP3, 2, 44100},
  };
  Audio::SetDecoder(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.container) + " " + std::to_string(c.channels));
    const std::string bytes = EncodeTone(c.container, c.codec, c.channels, c.rate, 1.5);
    // A failed encoding returns no bytes and stops the test here, before it could look like a
    // decoding error.
    ASSERT_GT(bytes.size(), 500u);
    EXPECT_FALSE(AudioClip::FromBytes(bytes, "tone"));  // no decoder: only WAV is read

    auto sound = Video::DecodeSound(bytes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->rate, c.rate);
    // Samples holds every channel's values: 1.5 s of stereo at 44100 Hz is 132300 of them.
    const double seconds = static_cast<double>(sound->samples.size()) / c.channels / c.rate;
    EXPECT_NEAR(seconds, 1.5, 0.1);                             // the encoder's padding at most
    EXPECT_NEAR(Loudness(*sound), 0.5 / std::sqrt(2.0), 0.05);  // the tone, not silence or noise
  }

  VideoLibrary::Install(MB_VIDEO_MODULE);
  const std::string ogg = EncodeTone("ogg", AV_CODEC_ID_VORBIS, 2, 44100, 1.0);
  Ptr<AudioClip> clip = AudioClip::FromBytes(ogg, "Audio/music/Hall");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Audio/music/Hall");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->Length(), 1.0, 0.1);
  AudioSource source;
  source.SetClip(clip);
  source.Play();
  // Playback advances by the time given here: 0.5 s is inside the clip, and 1.2 s in total is past
  // the 1.1 s allowed above.
  Audio::Update(0.5);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Update(0.7);
  EXPECT_FALSE(source.IsPlaying());  // played through, like a WAV clip
  Audio::SetDecoder(nullptr);
}

TEST(SoundFile, BrokenFilesGiveNoClip) {
  setenv("MB_AUDIO", "off", 1);
  // With a decoder installed, a missing clip below is due to the bytes and not to the lack of a
  // decoder.
  VideoLibrary::Install(MB_VIDEO_MODULE);
  const std::string mp3 = EncodeTone("mp3", AV_CODEC_ID_MP3, 1, 22050, 1.0);
  ASSERT_GT(mp3.size(), 500u);
  const std::string broken[] = {"", "OggS", std::string(4000, '\x7f'), "RIFF....WAVEfmt ", "not a sound at all"};
  for (const auto& bytes : broken) {
    // The sizes all differ, so the printed one tells which input failed.
    EXPECT_FALSE(Video::DecodeSound(bytes)) << bytes.size();
    EXPECT_FALSE(AudioClip::FromBytes(bytes)) << bytes.size();
  }
  // A file cut short keeps what it holds.
  auto half = Video::DecodeSound(std::string_view(mp3).substr(0, mp3.size() / 2));
  ASSERT_TRUE(half);
  // At 64000 bits a second the tone takes about 8000 bytes, so half of them hold about 0.5 s.
  EXPECT_NEAR(static_cast<double>(half->samples.size()) / 22050, 0.5, 0.15);
  Audio::SetDecoder(nullptr);
}

TEST(SoundFile, CompressedSoundFilesLoadAsClips) {
  // The upper-case ending checks that letter case does not matter.
  for (const char* name : {"Audio/a.wav", "Audio/b.ogg", "Audio/c.MP3"})
    EXPECT_EQ(Assets::TypeOfFile(name), "AudioClip") << name;
  EXPECT_EQ(Assets::TypeOfFile("Audio/d.flac"), "");
}

// Sound files joined end to end may change their channels and rate halfway (two MP3 files, one after the other):
// the whole plays, at the channels of its start and one rate, both parts' tone in time and none of it lost.
TEST(SoundFile, AFileThatChangesItsChannelsAndRateHalfwayPlaysWhole) {
  const std::string stereo = EncodeTone("mp3", AV_CODEC_ID_MP3, 2, 44100, 1.0);
  const std::string mono = EncodeTone("mp3", AV_CODEC_ID_MP3, 1, 22050, 1.0);
  ASSERT_GT(stereo.size(), 500u);
  ASSERT_GT(mono.size(), 500u);
  for (const auto& [joined, channels] : {std::pair{stereo + mono, 2}, std::pair{mono + stereo, 1}}) {
    SCOPED_TRACE(channels);
    auto sound = Video::DecodeSound(joined);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, channels);
    ASSERT_GT(sound->rate, 0);
    // Both parts must be brought to one rate: 22050 mono samples left as they are but played at
    // 44100 Hz would last 0.5 s, making 1.5 s in all.
    EXPECT_NEAR(static_cast<double>(sound->samples.size()) / channels / sound->rate, 2.0, 0.15);
    // Each part sounds (a mono part spread over two channels is a little quieter in each).
    const size_t half = sound->samples.size() / 2;
    for (size_t from : {size_t{0}, half}) {
      // Only the first four fifths of each half are measured, which keeps the join and the padding
      // at the end out.
      SoundSamples part{{sound->samples.begin() + static_cast<long>(from),
                         sound->samples.begin() + static_cast<long>(from + half * 4 / 5)},
                        channels,
                        sound->rate};
      EXPECT_GT(Loudness(part), 0.2) << from;
    }
  }
}
