// The battle test: plays the sample battle that the content carries (its line-ups and first wave) as a battle of
// the test type on its ground, with no server and no screen before it. The scripted player opens it by name.
#pragma once
#include <string>

namespace BattleTest {

inline constexpr const char* kName = "BattleTest";
inline constexpr const char* kSample = "UIPrefab/Battle/TestBattle.xml";

// Reads the sample battle into the battle settings; false, with a log line, when it cannot.
bool LoadSample(const std::string& xmlText);
// Once the asset system is up, loads the sample and its battle ground.
void Start();

}  // namespace BattleTest
