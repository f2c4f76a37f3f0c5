// Sound: clips decoded from WAV bytes (or, through a decoder that the program installs, OGG and MP3), and any
// number of sources that play them with a volume, a pitch (speed) and looping. A global pause and a master volume act
// on every source. Without an audio device (CI, a server, MB_AUDIO=off) everything works in silence: sources still
// advance through their clips on the frame clock, so IsPlaying and Time answer as they would with sound.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"

// A whole sound as 16-bit interleaved samples.
struct SoundSamples {
  std::vector<int16_t> samples;
  int channels = 0;
  int rate = 0;
};

class AudioClip {
 public:
  // 8- or 16-bit PCM, mono or stereo; nullptr for anything else.
  static Ptr<AudioClip> FromWav(std::string_view bytes, std::string name = "");
  // A sound file of any format read here: WAV, else what the installed decoder reads; nullptr when neither does.
  static Ptr<AudioClip> FromBytes(std::string_view bytes, std::string name = "");
  // Mono or stereo samples; nullptr for another channel count, no rate or no samples.
  static Ptr<AudioClip> FromSamples(const SoundSamples& sound, std::string name = "");
  ~AudioClip();

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return rate_; }
  unsigned Buffer() const { return buffer_; }  // the device's buffer, 0 in silence

  AudioClip(std::string name, float length, int channels, int rate, unsigned buffer)
      : name_(std::move(name)), length_(length), channels_(channels), rate_(rate), buffer_(buffer) {}

 private:
  std::string name_;
  float length_;
  int channels_;
  int rate_;
  unsigned buffer_;
};

class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(Ptr<AudioClip> clip);  // stops the source
  const Ptr<AudioClip>& Clip() const { return clip_; }
  void SetVolume(float v);  // 0 to 1
  float Volume() const { return volume_; }
  void SetPitch(float p);  // 1 is normal speed; above 0
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }

  void Play();  // from the start
  void Stop();
  void Pause();
  void UnPause();
  // True from Play until the clip ends or Stop; a source held by the global pause still counts as playing.
  bool IsPlaying() const;
  float Time() const;  // seconds into the clip

  // Internal: the silent clock, and the global pause holding or releasing the device's voice.
  void Advance(double seconds);
  void Hold(bool held);

 private:
  unsigned source_ = 0;
  Ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
};

// Sound that arrives in pieces (a movie's track): queued 16-bit interleaved samples play in order, at the master
// volume and under the global pause. In silence the samples are dropped.
class AudioStream {
 public:
  AudioStream();
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  void Queue(const int16_t* samples, size_t count, int channels, int rate);
  void Stop();

 private:
  unsigned source_ = 0;
};

namespace Audio {

bool HasDevice();
// Reads a sound file of a compressed format into samples; none when it cannot. A program installs one (the game's
// OGG and MP3 reader); without one only WAV is read.
using SoundDecoder = std::function<std::optional<SoundSamples>(std::string_view bytes)>;
void SetDecoder(SoundDecoder decoder);
// Pauses or resumes every source at once (the game going to the background, the sound setting).
void SetPaused(bool paused);
bool Paused();
void SetMasterVolume(float volume);
float MasterVolume();
// Advances silent sources; the host calls it every frame with the frame's real time.
void Update(double seconds);
// Closes the sound device at the program's end, so that it is left as the system expects; after it everything
// plays in silence.
void Close();

}  // namespace Audio
