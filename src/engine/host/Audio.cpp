/*
 * Turns WAV bytes or decoded samples into OpenAL buffers and plays them through OpenAL sources,
 * all sharing one mixer that D() creates on first use. Both kinds of input end in ClipOfPcm, and a
 * source needs SetClip before Play does anything. A buffer or source handle of 0 means silence;
 * playing_, paused_ and position_ then stand in for the device's own state. Audio::Update has to
 * run regularly, because Advance is what clears playing_ when a sound runs out.
 */
#include "engine/host/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"

namespace {

struct Mixer {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool paused = false;
  float master = 1;
  // Not owned: each AudioSource inserts itself on construction and erases itself on destruction,
  // even without a device voice.
  std::set<AudioSource*> sources;
};

// Stays null until D() has run, so Update and Close can test it without opening a device
// themselves.
Mixer* g_mixer = nullptr;  // opened by the first clip or source

// The initializer runs once and the mixer is never deleted, so sources destroyed during program
// exit can still reach it. On failure both pointers end up null, which is what Live() tests.
Mixer& D() {
  static Mixer* d = [] {
    auto* dev = new Mixer;
    const char* mode = std::getenv("MB_AUDIO");
    if (mode && std::strcmp(mode, "off") == 0) return dev;
    dev->device = alcOpenDevice(nullptr);
    if (dev->device) dev->context = alcCreateContext(dev->device, nullptr);
    if (!dev->context || !alcMakeContextCurrent(dev->context)) {
      if (dev->device) alcCloseDevice(dev->device);
      dev->device = nullptr;
      dev->context = nullptr;
      EngineLog::Info("audio: no device; playing in silence");
    }
    return dev;
  }();
  g_mixer = d;
  return *d;
}

bool Live() { return D().context != nullptr; }

// Little-endian: bytes 44 AC 00 00 (hex) give 68 + 44032 = 44100. The uint8_t casts keep bytes of
// 0x80 and above from sign-extending over the others.
uint32_t U32(const char* p) {
  return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
}
uint16_t U16(const char* p) { return static_cast<uint16_t>(uint8_t(p[0]) | uint8_t(p[1]) << 8); }

struct Pcm {
  int channels = 0, rate = 0, bits = 0;
  std::string_view data;
};

// Walks the chunks after the 12-byte header and skips unknown ones; "fmt " and "data" may come in
// either order. pcm.data is a view into `b`, so those bytes must outlive `pcm`.
bool ParseWav(std::string_view b, Pcm& pcm) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string_view id = b.substr(at, 4);
    size_t size = U32(b.data() + at + 4);
    size_t body = at + 8;
    // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, while body +
    // size might on a 32-bit size_t.
    if (size > b.size() - body) return false;
    if (id == "fmt " && size >= 16) {
      if (U16(b.data() + body) != 1) return false;  // PCM only
      pcm.channels = U16(b.data() + body + 2);
      pcm.rate = static_cast<int>(U32(b.data() + body + 4));
      pcm.bits = U16(b.data() + body + 14);
      haveFormat = true;
    } else if (id == "data") {
      pcm.data = b.substr(body, size);
    }
    // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return haveFormat && !pcm.data.empty() && (pcm.channels == 1 || pcm.channels == 2) &&
         (pcm.bits == 8 || pcm.bits == 16) && pcm.rate > 0;
}

ALenum Format(const Pcm& p) {
  if (p.channels == 1) return p.bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  return p.bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// The clip of whole frames of `pcm`, in a device buffer when there is a device.
Ptr<AudioClip> ClipOfPcm(const Pcm& pcm, std::string name) {
  // Callers must have checked channels, bits and rate, since a zero would divide by zero here. For
  // 16-bit stereo a frame is 4 bytes, so 10 bytes of data keep 8, which is 2 frames.
  size_t frame = static_cast<size_t>(pcm.channels * pcm.bits / 8);
  size_t usable = pcm.data.size() / frame * frame;
  float length = static_cast<float>(usable / frame) / static_cast<float>(pcm.rate);
  ALuint buffer = 0;
  if (Live()) {
    // Clears any earlier error, so that the check below reports on these calls alone.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, Format(pcm), pcm.data.data(), static_cast<ALsizei>(usable), pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
      // The clip is still returned with buffer 0; its length lets sources run it on the silent
      // clock.
      if (buffer) alDeleteBuffers(1, &buffer);
      buffer = 0;
    }
  }
  return MakePtr<AudioClip>(std::move(name), length, pcm.channels, pcm.rate, buffer);
}

Audio::SoundDecoder& InstalledSoundDecoder() {
  static Audio::SoundDecoder decoder;
  return decoder;
}

}  // namespace

Ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name) {
  Pcm pcm;
  if (!ParseWav(bytes, pcm)) return nullptr;
  return ClipOfPcm(pcm, std::move(name));
}

Ptr<AudioClip> AudioClip::FromSamples(const SoundSamples& sound, std::string name) {
  if ((sound.channels != 1 && sound.channels != 2) || sound.rate <= 0) return nullptr;
  if (sound.samples.size() < static_cast<size_t>(sound.channels)) return nullptr;
  Pcm pcm;
  pcm.channels = sound.channels;
  pcm.rate = sound.rate;
  pcm.bits = 16;
  pcm.data =
      std::string_view(reinterpret_cast<const char*>(sound.samples.data()), sound.samples.size() * sizeof(int16_t));
  return ClipOfPcm(pcm, std::move(name));
}

Ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, std::string name) {
  // The first four bytes decide: a RIFF file that ParseWav refuses is not offered to the decoder.
  if (bytes.substr(0, 4) == "RIFF") return FromWav(bytes, std::move(name));
  const Audio::SoundDecoder& decoder = InstalledSoundDecoder();
  if (!decoder) return nullptr;
  std::optional<SoundSamples> sound;
  Guarded("sound decoder", [&] { sound = decoder(bytes); });
  return sound ? FromSamples(*sound, std::move(name)) : nullptr;
}

AudioClip::~AudioClip() {
  // After Close the context is gone and Live() is false, so the delete is skipped.
  if (buffer_ && Live()) alDeleteBuffers(1, &buffer_);
}

AudioSource::AudioSource() {
  D().sources.insert(this);
  if (!Live()) return;
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) source_ = 0;  // out of device voices: this one plays in silence
}

AudioSource::~AudioSource() {
  D().sources.erase(this);
  if (source_) {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
  }
}

void AudioSource::SetClip(Ptr<AudioClip> clip) {
  // OpenAL refuses to change AL_BUFFER on a playing or paused source, so it has to be stopped
  // first.
  Stop();
  clip_ = std::move(clip);
  if (source_) alSourcei(source_, AL_BUFFER, clip_ ? static_cast<ALint>(clip_->Buffer()) : 0);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (source_) alSourcef(source_, AL_GAIN, volume_);
}

void AudioSource::SetPitch(float p) {
  // NaN fails the comparison and so also becomes 0.01f.
  pitch_ = p > 0.01f ? p : 0.01f;
  if (source_) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (source_) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::Play() {
  if (!clip_) return;
  // Set before the device check, so that a silent source counts as playing and Advance moves its
  // position_.
  playing_ = true;
  paused_ = false;
  position_ = 0;
  if (!source_ || !clip_->Buffer()) return;
  alSourceRewind(source_);
  if (D().paused)
    alSourcePause(source_);
  else
    alSourcePlay(source_);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  if (source_) alSourceStop(source_);
}

void AudioSource::Pause() {
  if (!playing_) return;
  // playing_ stays true, which is how UnPause tells a paused source from a stopped one.
  paused_ = true;
  if (source_) alSourcePause(source_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Under the global pause only the flag changes; the voice stays AL_PAUSED until Hold(false)
  // resumes it.
  if (source_ && clip_ && clip_->Buffer() && !D().paused) alSourcePlay(source_);
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || paused_) return false;
  if (!source_ || !clip_ || !clip_->Buffer()) return true;
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // paused_ was ruled out above, so AL_PAUSED here comes from the global pause. AL_STOPPED means
  // the clip ran out, even if Advance has not noticed yet.
  return state == AL_PLAYING || state == AL_PAUSED || state == AL_INITIAL;
}

float AudioSource::Time() const {
  if (source_ && clip_ && clip_->Buffer()) {
    ALfloat t = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &t);
    return t;
  }
  return static_cast<float>(position_);
}

void AudioSource::Advance(double seconds) {
  if (!playing_ || paused_ || !clip_) return;
  if (source_ && clip_->Buffer()) {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A looping voice does not reach AL_STOPPED by itself, so this ends only sounds that do not
    // loop.
    if (state == AL_STOPPED) playing_ = false;
    return;
  }
  // With a 2 s clip at pitch 1.5, two steps of 1 s reach 3.0: a looping source wraps to 1.0, any
  // other ends at 0. A clip of length 0 ends at once even when looping, which keeps zero out of
  // fmod.
  position_ += seconds * pitch_;
  double length = clip_->Length();
  if (position_ < length) return;
  if (loop_ && length > 0) {
    position_ = std::fmod(position_, length);
  } else {
    playing_ = false;
    position_ = 0;
  }
}

void AudioSource::Hold(bool held) {
  if (!source_ || !playing_ || paused_ || !clip_ || !clip_->Buffer()) return;
  // The state is checked so that a voice that already finished is not started again when the pause
  // is lifted.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (held && state == AL_PLAYING) alSourcePause(source_);
  if (!held && state == AL_PAUSED) alSourcePlay(source_);
}

AudioStream::AudioStream() {
  if (!Live()) return;
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) source_ = 0;
}

AudioStream::~AudioStream() {
  if (!source_) return;
  Stop();
  alDeleteSources(1, &source_);
}

// `count` is samples over all channels, not frames: 1024 stereo samples are 512 frames and 2048
// bytes.
void AudioStream::Queue(const int16_t* samples, size_t count, int channels, int rate) {
  if (!source_ || count == 0 || rate <= 0 || (channels != 1 && channels != 2)) return;
  ALint done = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &done);
  // Played buffers must be unqueued before they can be deleted; without this they would pile up
  // for as long as the stream runs.
  while (done-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source_, 1, &b);
    alDeleteBuffers(1, &b);
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
               static_cast<ALsizei>(count * sizeof(int16_t)), rate);
  alSourceQueueBuffers(source_, 1, &buffer);
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A source that has played its whole queue stops by itself, so new data has to start it again.
  if (state != AL_PLAYING && !D().paused) alSourcePlay(source_);
}

void AudioStream::Stop() {
  if (!source_) return;
  // Stopping marks all queued buffers as processed; OpenAL would refuse to unqueue pending ones.
  alSourceStop(source_);
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  while (queued-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source_, 1, &b);
    alDeleteBuffers(1, &b);
  }
}

namespace Audio {

bool HasDevice() { return Live(); }

void SetDecoder(SoundDecoder decoder) { InstalledSoundDecoder() = std::move(decoder); }

void SetPaused(bool paused) {
  Mixer& d = D();
  if (d.paused == paused) return;
  // Stored before the device check, because in silence this flag alone makes Update freeze the
  // sources.
  d.paused = paused;
  if (!Live()) return;
  for (AudioSource* s : d.sources) s->Hold(paused);
}

bool Paused() { return D().paused; }

void SetMasterVolume(float volume) {
  D().master = std::clamp(volume, 0.0f, 1.0f);
  // The listener's gain scales the whole mix, so the sources keep their own AL_GAIN.
  if (Live()) alListenerf(AL_GAIN, D().master);
}

float MasterVolume() { return D().master; }

void Update(double seconds) {
  if (!g_mixer || g_mixer->paused) return;
  std::vector<AudioSource*> sources(D().sources.begin(), D().sources.end());
  for (AudioSource* s : sources) s->Advance(seconds);
}

void Close() {
  if (!g_mixer || !g_mixer->context) return;
  Mixer& m = *g_mixer;
  // Order matters: voices stop while the context is current, then the context is detached and
  // destroyed before its device closes. The null pointers make a second Close return at once.
  for (AudioSource* s : m.sources) s->Stop();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m.context);
  alcCloseDevice(m.device);
  m.context = nullptr;
  m.device = nullptr;
}

}  // namespace Audio
