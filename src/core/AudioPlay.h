// Sound for the whole client: one music track at a time and any number of short effects over it. `Singleton`
// holds the music source with its fade-in, `AudioPlay` the effect sources, and the strategy `SoundPlayer` starts a
// track. Both components sit on roots that survive scene loads. Clips are found by name through `clipLoader`,
// which the resource layer installs; the music and effect switches are Global::sound() and Global::soundEV().
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/host/Audio.h"
#include "engine/scene/Component.h"

class Singleton;

namespace AudioClips {
// Asks for a clip by name; the answer comes at once or on a later frame, empty when there is no such clip.
using Loader = std::function<void(const std::string& name, std::function<void(Ptr<AudioClip>)> done)>;
inline Loader clipLoader;
void Load(const std::string& name, std::function<void(Ptr<AudioClip>)> done);
// The screen manager's gate of all sound (closed while the game must stay silent).
inline bool isAudioPlay = true;
// Set until the first track of the process has started: that one plays at once, later ones fade in.
inline bool isFirstEnter = true;
}  // namespace AudioClips

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayBGM(const std::string& name, Singleton& singleton, bool loop);
  virtual void StopBGM(Singleton* singleton);
  virtual void ReplayBGM(Singleton* singleton);
  virtual bool PlayGuide(const std::string& name);

  std::string currentPlayBGM;
  bool currentIsLoop = false;
  bool soundRecentChanged = false;
};

class Singleton : public Component {
 public:
  static constexpr const char* kNodeName = "Prefab_AudioSingleton";
  static constexpr const char* kTemplate = "UIPrefab/ServerSelect/Prefab_AudioSingleton";
  // The music holder, or null until the screen manager made it (EnsureCreated).
  static Singleton* GetInstance();
  static Singleton& EnsureCreated();

  AudioSource audioSource;  // the click sound
  AudioSource BGMScurce;    // the music
  std::string bgmClipName;  // the name the music clip was asked by
  std::string lastBGM;
  bool lastLoop = false;

  float BgmVolume() const { return bgmVolume; }
  void SetBgmVolume(float v) { bgmVolume = v; }
  float bgmVolume = 1;

  void PlayBGM(const std::string& name, bool loop);
  void PlayLastBGM() { PlayBGM(lastBGM, lastLoop); }
  // Turning the music on again: the track last asked for starts anew, whatever the strategy played before.
  void ResumeLastBGM();
  Routine AudioSourceVolume(AudioSource* source);
  void ClickAudioAbled(bool isable) { clickMuted = isable; }
  void PlayOnClick();
  bool clickMuted = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class AudioPlay : public Component {
 public:
  static constexpr const char* kNodeName = "Prefab_AudioControl";
  static constexpr const char* kTemplate = "UIPrefab/ServerSelect/Prefab_AudioControl";
  static AudioPlay& GetInstance();
  static inline float audioSpeed = 1;

  struct Effect {
    std::string name;
    std::shared_ptr<AudioSource> source;
  };

  float SEVolume = 1;
  float BGMVolume = 1;
  float totalVolue = 1;
  std::vector<Effect> audioList;
  bool IsPlayRoleTalk = true;

  bool LoadEffectOnceWithAudioName(const std::string& name, bool loop, float speed);
  // Plays a clip once as an effect (the click sounds).
  void PlayClipOnce(const Ptr<AudioClip>& clip);
  void PlayNotRepeat(int roleId, int n1, int n2, bool loop);
  bool IsPlaying(const std::string& name) const;
  void Stop(const std::string& str);
  void UnLoadAudioName(const std::string& name);
  void ChangeAudioSpeed(float f) { IsPlayRoleTalk = f == 1; }
  void ResetAudioSpeed() { IsPlayRoleTalk = true; }
  void SetSEVolume(float v);
  void SetBGMVolume(float v);
  void setSoundVolume(float v);
  void SetTotalVolume(float v);
  bool GetSoundMuteState() const { return !Audio::Paused(); }
  void setSoundMute() { Audio::SetPaused(!Audio::Paused()); }
  bool getSoundPauseState() const { return Audio::Paused(); }
  void SetAudioPoolSpeed(float f);
  // Stops and removes every effect (effects turned off).
  void StopAll() { audioList.clear(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void StartEffect(const std::string& name, const Ptr<AudioClip>& clip, bool loop, float speed);
  void OnSoundChanged();
};

namespace GameTool {
std::string VoiceSoundri(int roleId, int n1, int n2);
void PlayVoiceSoundOneShot(int roleId, int n1, int n2);
void PlayVoiceSound(int roleId, int n1, int n2);
void PlaySoundEffect(const std::string& soundUri);
void PlaySoundEffect(const Ptr<AudioClip>& ac);
}  // namespace GameTool
