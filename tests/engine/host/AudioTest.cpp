/*
 * Tests WAV parsing, silent playback and the real output device with clips that Wav builds in
 * memory. MB_AUDIO steers each test: "off" means no device, so Audio::Update moves the time, and
 * unsetting it allows whatever device the machine has. The device, the pause flag and the master
 * volume are reached through Audio itself rather than a source, so they outlive any one source.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/host/Audio.h"

namespace {

// A WAV file of `seconds` of a square wave: 16-bit PCM at 8000 Hz.
std::string Wav(double seconds, int channels = 1, int bits = 16, int format = 1) {
  const int rate = 8000;
  int frames = static_cast<int>(seconds * rate);
  std::string data;
  for (int i = 0; i < frames * channels; i++) {
    // The sign flips every 20 samples, so a mono clip repeats every 40, which is 200 Hz at this
    // rate.
    int16_t v = (i / 20) % 2 ? 8000 : -8000;
    // 8-bit WAV samples are unsigned around 128, so 200 and 56 are equal swings of 72 up and down.
    if (bits == 16)
      data.append(reinterpret_cast<char*>(&v), 2);
    else
      data += static_cast<char>(v > 0 ? 200 : 56);
  }
  // Takes the integer's bytes as they lie in memory, which is the order WAV wants on a
  // little-endian machine.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<char*>(&v), 2); };
  std::string fmt = u16(static_cast<uint16_t>(format)) + u16(static_cast<uint16_t>(channels)) + u32(rate) +
                    u32(rate * channels * bits / 8) + u16(static_cast<uint16_t>(channels * bits / 8)) +
                    u16(static_cast<uint16_t>(bits));
  // The LIST chunk has an odd length of 3 plus the pad byte RIFF requires, so a reader must skip
  // it by its padded size to find the data chunk.
  std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "LIST" + u32(3) + "abc" + std::string(1, '\0') +
                     "data" + u32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

}  // namespace

TEST(Audio, WavClipsAreReadOrRefused) {
  setenv("MB_AUDIO", "off", 1);
  auto clip = AudioClip::FromWav(Wav(0.5), "tap");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_EQ(clip->SampleRate(), 8000);
  EXPECT_EQ(AudioClip::FromWav(Wav(1, 2, 8))->Channels(), 2);
  // Besides the empty and tag-only strings, these are a format code other than PCM's 1, three
  // channels, a cut at byte 30 inside the fmt chunk, and a cut at byte 40 inside the LIST header.
  for (const std::string& bad : {std::string(), std::string("RIFF"), Wav(0.1, 1, 16, 3), Wav(0.1, 3),
                                 Wav(0).substr(0, 30), Wav(0.2).substr(0, 40)})
    EXPECT_FALSE(AudioClip::FromWav(bad));
}

TEST(Audio, SilentSourcesKeepTimeOnTheFrameClock) {
  setenv("MB_AUDIO", "off", 1);
  ASSERT_FALSE(Audio::HasDevice());
  auto clip = AudioClip::FromWav(Wav(1.0));
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (int i = 0; i < 300; i++) {
    sources.push_back(std::make_unique<AudioSource>());
    sources.back()->SetClip(clip);
  }
  AudioSource& once = *sources[0];
  AudioSource& fast = *sources[1];
  AudioSource& loop = *sources[2];
  fast.SetPitch(2);
  loop.SetLoop(true);
  once.SetVolume(3);
  EXPECT_EQ(once.Volume(), 1.0f);
  for (auto& s : sources) s->Play();
  EXPECT_TRUE(once.IsPlaying());

  Audio::Update(0.6);
  EXPECT_TRUE(once.IsPlaying());
  EXPECT_FALSE(fast.IsPlaying());  // twice as fast: done after 0.5 s

  Audio::SetPaused(true);
  Audio::Update(5);
  EXPECT_TRUE(once.IsPlaying());  // held, not ended
  EXPECT_NEAR(once.Time(), 0.6, 1e-6);
  Audio::SetPaused(false);

  // The paused 5 s added nothing, so this makes 1.2 s in all: past the end for the 1 s clip played
  // once, and 0.2 s into the second round for the looping one.
  Audio::Update(0.6);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_NEAR(loop.Time(), 0.2, 1e-6);

  loop.Pause();
  EXPECT_FALSE(loop.IsPlaying());
  loop.UnPause();
  EXPECT_TRUE(loop.IsPlaying());
  loop.Stop();
  EXPECT_FALSE(loop.IsPlaying());

  Audio::SetMasterVolume(0.25f);
  EXPECT_EQ(Audio::MasterVolume(), 0.25f);
}

TEST(Audio, PlaysOnWhateverDeviceThereIs) {
  unsetenv("MB_AUDIO");
  auto clip = AudioClip::FromWav(Wav(0.2));
  AudioSource s;
  s.SetClip(clip);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  Audio::SetPaused(true);
  EXPECT_TRUE(s.IsPlaying());
  Audio::SetPaused(false);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  // Fails only when a device is open and the clip still has no buffer, so a machine without sound
  // passes.
  EXPECT_FALSE(Audio::HasDevice() && clip->Buffer() == 0);
}

// At the end the device is closed as its driver expects: a device that writes a sound file finishes the file's
// header only when it is closed. (The device opens once a process: run alone, as the test runner does.)
TEST(Audio, TheDeviceIsClosedAtTheEnd) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mb-audio-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path wav = dir / "out.wav", conf = dir / "alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wav.string() << "\n";
  // Has to be set before the device opens, since OpenAL Soft picks its driver from this
  // configuration.
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  unsetenv("MB_AUDIO");
  AudioSource s;
  s.SetClip(AudioClip::FromWav(Wav(0.2)));
  s.Play();
  if (!Audio::HasDevice()) GTEST_SKIP() << "the device was opened earlier in this process without the file driver";
  Audio::Close();
  EXPECT_FALSE(Audio::HasDevice());
  s.Play();  // silent now, and no fault
  std::ifstream in(wav, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  uint32_t riffSize = 0;
  std::memcpy(&riffSize, head.data() + 4, 4);
  EXPECT_EQ(head.substr(0, 4), "RIFF");
  // A plain 44-byte WAV header with no samples would state 36, its length less the first 8 bytes.
  EXPECT_GT(riffSize, 36u);  // the sizes are written when the device closes
  fs::remove_all(dir);
}
