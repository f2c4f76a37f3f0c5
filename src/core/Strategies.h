// The strategy objects chosen for this build: the music player, the graphics level's strategy and the login
// strategy. The cache and connection strategies come with the resource and network layers.
#pragma once
#include <memory>
#include <string>

#include "core/GraphicStrategy.h"
#include "core/LoginStrategy.h"

class SoundPlayer;

namespace Global {

SoundPlayer& soundPlayer();
inline std::shared_ptr<GraphicStrategy> graphicStrategy = std::make_shared<GraphicStrategy>();
// The login strategy named by the settings file, made on first use and kept for the process.
inline std::string loginStrategyName = std::string(LoginStrategy::kName);
LoginStrategy& loginStrategy();
// Drops the strategy object, so that the next use makes the one now named (tests; a fresh client).
void ResetLoginStrategy();

}  // namespace Global
