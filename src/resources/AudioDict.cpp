/*
 * A request is answered from the cached clips first. After that the sound list, the guide player
 * and an asynchronous load are tried in turn, and the load's completion fills the cache.
 */
#include "resources/AudioDict.h"

#include "core/AudioPlay.h"
#include "core/Strategies.h"
#include "resources/ABHelper.h"
#include "resources/AssetLoading.h"

namespace {

bool LoadedEachTime(const std::string& key) {
  for (const char* part : {"GUIDE", "Login", "Scene"})
    if (key.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

AudioDict& AudioDict::instance() {
  static AudioDict audios;
  return audios;
}

Ptr<AudioClip> AudioDict::Item(const std::string& key) const {
  auto it = clips.find(key);
  return it == clips.end() ? nullptr : it->second;
}

void AudioDict::PlayAudio(const std::string& key, std::function<void(Ptr<AudioClip>)> howToPlay) {
  if (Ptr<AudioClip> clip = Item(key)) return howToPlay(clip);
  if (!ABHelper::IsSoundExists(key)) return;
  // A guide voice that the sound player plays itself never reaches the caller.
  bool guideVoice = key.find("GUIDE") != std::string::npos || key.find("battleDialogue") != std::string::npos;
  if (guideVoice && Global::soundPlayer().PlayGuide(key)) return;
  GameTool::LoadAudioInRes("Audio/" + key, [key, howToPlay](Ptr<AudioClip> clip) {
    // A null clip is handed on but not stored, so the next request for the name tries the load
    // again. Nothing is stored either for a name such as "SceneA".
    if (clip && !LoadedEachTime(key)) AudioDict::instance().clips[key] = clip;
    howToPlay(clip);
  });
}
