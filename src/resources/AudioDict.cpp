#include "resources/AudioDict.h"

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
  AssetHandle handle = GameTool::LoadAsset("Audio/" + key, "AudioClip");
  handle.OnCompleted([key, howToPlay](const AssetHandle& h) {
    GameTool::Loaded got = h.Result();
    Ptr<AudioClip> clip;
    if (got && got->object) clip = Ptr<AudioClip>(std::static_pointer_cast<AudioClip>(got->object));
    if (clip && !LoadedEachTime(key)) AudioDict::instance().clips[key] = clip;
    howToPlay(clip);
  });
}
