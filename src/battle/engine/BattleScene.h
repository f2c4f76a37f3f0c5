// BattleScene: builds a battle ground from its scene file: the nodes with their places, the cameras, the light,
// the props (whose models load as they arrive) and the set-up object with its stands and camera spots; and the
// source of the battle's templates (the character template, role models, the common effects) that the teams use.
#pragma once
#include <string>

class Node;

namespace BattleScene {

// Builds the scene described by `json` (a "Fight_" scene) into the world; false, with a log line, when it cannot.
bool Build(const std::string& json, const std::string& name);
// Lets the asset system activate "Fight_" scenes through Build.
void InstallActivator();
// Fills the battle's template source from the remote assets where nothing else has.
void InstallTemplateSource();
// Forgets the held templates and the source made from them: a new world does not have them, and the next fight
// ground loads them again.
void ForgetTemplates();

}  // namespace BattleScene
