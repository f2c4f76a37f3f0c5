// Sound clips by name (below "Audio/"), as the sound player asks for them. Clips of guide voices, of the login and
// of scene music are loaded each time; every other clip stays cached for the process.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Ptr.h"
#include "engine/host/Audio.h"

class AudioDict {
 public:
  static AudioDict& instance();
  Ptr<AudioClip> Item(const std::string& key) const;
  // Calls `howToPlay` with the clip (at once when cached, else once loaded, with null when it fails); a name that
  // the sound list lacks never reaches it.
  void PlayAudio(const std::string& key, std::function<void(Ptr<AudioClip>)> howToPlay);

  std::unordered_map<std::string, Ptr<AudioClip>> clips;
};
