// The strategy objects chosen for this build: the music player, the graphics level's strategy and the login
// strategy. The cache and connection strategies come with the resource and network layers.
#pragma once
#include <memory>

#include "core/GraphicStrategy.h"
#include "core/LoginStrategy.h"

class SoundPlayer;

namespace Global {

SoundPlayer& soundPlayer();
inline std::shared_ptr<GraphicStrategy> graphicStrategy = std::make_shared<GraphicStrategy>();
inline std::shared_ptr<LoginStrategy> loginStrategy = std::make_shared<PlainLoginStrategy>();

}  // namespace Global
