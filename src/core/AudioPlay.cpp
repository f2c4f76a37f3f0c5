/*
 * Starts, fades and stops the music and the effects. A music request passes from Singleton, which
 * tests the switches, to the SoundPlayer strategy, which loads the clip and hands it back to
 * Singleton's source. An effect request loads its clip and then adds a source to AudioPlay's list,
 * where it stays until it ends or is removed. Clips may arrive on a later frame, so the callbacks
 * that touch a component hold a Ref to it and test it first.
 */
#include "core/AudioPlay.h"

#include <algorithm>

#include "core/DeviceSettings.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Strategies.h"
#include "engine/base/Text.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

// Both are set in Awake and cleared in OnDestroy.
Ref<AudioPlay> g_audioPlay;
Ref<Singleton> g_singleton;
constexpr float kFadeRate = 0.5f;

// A surviving root named `name`: from its template when one exists, else a bare node.
Node& MakeSurvivingRoot(const char* name, const char* templatePath) {
  // Instantiating can still yield nothing, hence the second test instead of an else. The name is
  // set afterwards in both cases, so a root made from a template carries the expected name too.
  Ref<Node> node;
  if (Templates::Exists(templatePath)) node = Templates::Instantiate(templatePath);
  if (!node) node = Node::Create(name);
  node->name = name;
  node->DontDestroyOnLoad();
  return *node;
}

}  // namespace

namespace AudioClips {
void Load(const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
  // Without an installed loader the request is dropped and `done` is not called.
  if (clipLoader) clipLoader(name, std::move(done));
}
}  // namespace AudioClips

// Name and loop flag are remembered before the clip is there, so that ReplayBGM can repeat the
// request. The callback captures its own copies, as the arguments may be gone when the answer
// comes.
void SoundPlayer::PlayBGM(const std::string& name, Singleton& singleton, bool loop) {
  currentPlayBGM = name;
  currentIsLoop = loop;
  Ref<Singleton> target(&singleton);
  AudioClips::Load(name, [target, name, loop](Ptr<AudioClip> clip) {
    if (!target) return;
    Singleton& s = *target;
    s.BGMScurce.SetClip(clip);
    // A missing clip clears the name as well, so that Singleton::PlayBGM does not take the track
    // for loaded and a later request tries again.
    s.bgmClipName = clip ? name : std::string();
    s.BGMScurce.SetVolume(s.bgmVolume);
    s.BGMScurce.SetLoop(loop);
    if (!clip) return;
    // The flag is used up only by a track that really has a clip; a failed first load leaves it
    // set for the next one.
    if (AudioClips::isFirstEnter) {
      s.BGMScurce.Play();
      AudioClips::isFirstEnter = false;
    } else {
      s.StartRoutine(s.AudioSourceVolume(&s.BGMScurce));
    }
  });
}

void SoundPlayer::StopBGM(Singleton* singleton) {
  if (singleton) singleton->BGMScurce.Stop();
}

void SoundPlayer::ReplayBGM(Singleton* singleton) {
  if (currentPlayBGM.empty() || !singleton) return;
  soundRecentChanged = true;
  PlayBGM(currentPlayBGM, *singleton, currentIsLoop);
}

bool SoundPlayer::PlayGuide(const std::string&) { return false; }

SoundPlayer& Global::soundPlayer() {
  static SoundPlayer player;
  return player;
}

Singleton* Singleton::GetInstance() { return g_singleton ? g_singleton.raw() : nullptr; }

Singleton& Singleton::EnsureCreated() {
  // An existing holder is returned as it is, so calling this repeatedly creates no second root.
  if (Singleton* s = GetInstance()) return *s;
  Node& node = MakeSurvivingRoot(kNodeName, kTemplate);
  return node.GetOrAddComponent<Singleton>();
}

void Singleton::Awake() { g_singleton = Ref<Singleton>(this); }
void Singleton::OnDestroy() {
  // The test keeps an old holder's destruction from clearing a newer one that has already
  // registered itself.
  if (g_singleton.raw() == this) g_singleton = nullptr;
}

void Singleton::PlayBGM(const std::string& name, bool loop) {
  // Recorded before any test, so that a track asked for while the music is switched off can still
  // be started by ResumeLastBGM.
  lastBGM = name;
  lastLoop = loop;
  if (name.empty()) return;
  // Asking for the track already loaded leaves it running instead of restarting it. ResumeLastBGM
  // has no such test, which is why it does restart.
  if (BGMScurce.Clip() && bgmClipName == name) return;
  if (!Global::sound() || !AudioClips::isAudioPlay) return;
  Global::soundPlayer().PlayBGM(name, *this, loop);
}

void Singleton::ResumeLastBGM() {
  if (lastBGM.empty() || !Global::sound() || !AudioClips::isAudioPlay) return;
  Global::soundPlayer().PlayBGM(lastBGM, *this, lastLoop);
}

// Raises the volume from 0 by 0.5 per second of game time up to bgmVolume: about two seconds for a
// volume of 1, and 0.8 seconds for 0.4. The target is read again each frame, so a volume changed
// during the fade is honoured. `source` must outlive the routine; PlayBGM passes a member of the
// component that runs it.
Routine Singleton::AudioSourceVolume(AudioSource* source) {
  float level = 0;
  if (!source->IsPlaying()) source->Play();
  for (;;) {
    level += Time::deltaTime() * kFadeRate;
    if (level < 0 || level >= bgmVolume) {
      source->SetVolume(bgmVolume);
      if (level == 0) source->Stop();
      co_return;
    }
    source->SetVolume(level);
    co_await NextFrame();
  }
}

void Singleton::PlayOnClick() {
  if (!audioSource.Clip() || clickMuted) return;
  // Stopping first makes a quick second click sound from the beginning.
  audioSource.Stop();
  audioSource.Play();
}

AudioPlay& AudioPlay::GetInstance() {
  if (!g_audioPlay) {
    Node& node = MakeSurvivingRoot(kNodeName, kTemplate);
    node.GetOrAddComponent<AudioPlay>();
  }
  // Relies on Awake having set g_audioPlay while the component was being added.
  return *g_audioPlay;
}

void AudioPlay::Awake() {
  g_audioPlay = Ref<AudioPlay>(this);
  GlobalManager::eventController().PushSoundChangeEvent.Add(this, &AudioPlay::OnSoundChanged);
}

void AudioPlay::OnDestroy() {
  // Undoes the registration made in Awake, since the event must not call a destroyed component.
  GlobalManager::eventController().PushSoundChangeEvent.Remove(this, &AudioPlay::OnSoundChanged);
  if (g_audioPlay.raw() == this) g_audioPlay = nullptr;
}

// Effects turned off fall silent at once, looped ones included.
void AudioPlay::OnSoundChanged() {
  if (!Global::soundEV()) StopAll();
}

// Returns true when the clip has been asked for, not when it plays; a clip that is not found stays
// silent.
bool AudioPlay::LoadEffectOnceWithAudioName(const std::string& rawName, bool loop, float speed) {
  const std::string name = Text::Trim(rawName);
  if (!Global::soundEV() || name.empty() || !AudioClips::isAudioPlay) return false;
  // Role speech is recognised by "Voice" in its name, as VoiceSoundri builds it. ChangeAudioSpeed
  // with any speed but 1 holds it back, while other effects still play.
  if (!IsPlayRoleTalk && name.find("Voice") != std::string::npos) return false;
  Ref<AudioPlay> self(this);
  AudioClips::Load(name, [self, name, loop, speed](Ptr<AudioClip> clip) {
    if (self && clip) self->StartEffect(name, clip, loop, speed);
  });
  return true;
}

void AudioPlay::StartEffect(const std::string& name, const Ptr<AudioClip>& clip, bool loop, float speed) {
  auto source = std::make_shared<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(SEVolume);
  // A speed of 0 means the shared audioSpeed; any other value is used as the pitch.
  source->SetPitch(speed == 0 ? audioSpeed : speed);
  source->SetLoop(loop);
  source->Play();
  audioList.push_back({name, std::move(source)});
}

void AudioPlay::PlayClipOnce(const Ptr<AudioClip>& clip) {
  if (clip) StartEffect(clip->Name(), clip, false, 0);
}

void AudioPlay::PlayNotRepeat(int roleId, int n1, int n2, bool loop) {
  const std::string name = GameTool::VoiceSoundri(roleId, n1, n2);
  if (!IsPlaying(name)) LoadEffectOnceWithAudioName(name, loop, 0);
}

// An effect counts as playing while it is listed, from StartEffect until Update, Stop or StopAll
// removes it.
bool AudioPlay::IsPlaying(const std::string& name) const {
  return std::any_of(audioList.begin(), audioList.end(), [&](const Effect& e) { return e.name == name; });
}

void AudioPlay::Stop(const std::string& str) {
  // Removes every effect of that name, since the same sound may be listed several times.
  std::erase_if(audioList, [&](const Effect& e) { return e.name == str; });
}
void AudioPlay::UnLoadAudioName(const std::string& name) { Stop(name); }

void AudioPlay::SetSEVolume(float v) {
  SEVolume = v;
  // Running effects change at once; later ones take SEVolume in StartEffect.
  for (auto& e : audioList) e.source->SetVolume(v);
}

void AudioPlay::SetBGMVolume(float v) {
  BGMVolume = v;
  if (Singleton* s = Singleton::GetInstance()) {
    // bgmVolume is also the fade's target, so a fade in progress ends at the new volume.
    s->bgmVolume = v;
    s->BGMScurce.SetVolume(v);
  }
}

void AudioPlay::setSoundVolume(float v) {
  SetSEVolume(v);
  SetBGMVolume(v);
}

void AudioPlay::SetTotalVolume(float v) {
  totalVolue = v;
  Audio::SetMasterVolume(v);
}

void AudioPlay::SetAudioPoolSpeed(float f) {
  for (auto& e : audioList)
    if (!e.source->IsPlaying()) e.source->SetPitch(f);
}

void AudioPlay::Update() {
  if (!Global::soundEV()) {
    StopAll();
    return;
  }
  // Finished effects are dropped here each frame, which keeps the list to sounds still playing.
  std::erase_if(audioList, [](const Effect& e) { return !e.source->IsPlaying(); });
}

namespace GameTool {

std::string VoiceSoundri(int roleId, int n1, int n2) {
  // Role 3 with 1 and 2 gives "Voice/C3_1_2.mp3".
  return "Voice/C" + std::to_string(roleId) + "_" + std::to_string(n1) + "_" + std::to_string(n2) + ".mp3";
}

void PlayVoiceSoundOneShot(int roleId, int n1, int n2) {
  // Takes the path that obeys IsPlayRoleTalk; PlayVoiceSound goes through PlaySoundEffect, which
  // tests the stored switch instead.
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(VoiceSoundri(roleId, n1, n2), false, 0);
}

void PlayVoiceSound(int roleId, int n1, int n2) { PlaySoundEffect(VoiceSoundri(roleId, n1, n2)); }

void PlaySoundEffect(const std::string& soundUri) {
  AudioClips::Load(soundUri, [](Ptr<AudioClip> clip) {
    if (clip) PlaySoundEffect(clip);
  });
}

// The click sounds follow the stored switch itself, so the panel's choice reaches them at once.
void PlaySoundEffect(const Ptr<AudioClip>& ac) {
  // A switch that was never stored counts as on. The effect is listed under the clip's own name,
  // which is the name Stop must be given.
  if (ac && Settings::GetInt(Global::kSysEVSound, 1) == 1) AudioPlay::GetInstance().PlayClipOnce(ac);
}

}  // namespace GameTool
