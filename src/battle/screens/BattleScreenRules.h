// The plain rules of the battle screens: which battle scene and music a fight loads, the HUD's speed steps and
// panel texts, which fights offer a pet, the stored list of pets that go on stage by themselves, and the
// process-wide auto-continue switch. The screens call these; tests reach them without a window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class BattleInstance;
class ChallengeDefine;

namespace BattleStartRules {

constexpr int32_t kStarDefineGate = 10003;
constexpr const char* kDefaultScene = "1";
constexpr const char* kPvpScene = "3";
constexpr const char* kGuideScene = "4";
constexpr const char* kMineMonsterScene = "6";

// The scene of a star fight's gate in its challenge definition ("gate,scene;gate,scene"), "1" when none.
std::string GetStartSceneId(const Ptr<ChallengeDefine>& define, int32_t gateId);
// Sets the battle's scene id and music from its type and gate; when no rule finds a scene both stay as they were.
void LoadInScene(BattleInstance& battle, bool guideAtFirstStep);
// The name of the scene that a scene id loads.
std::string FightSceneName(const std::string& sceneId);

}  // namespace BattleStartRules

namespace HudRules {

constexpr float kMaxSpeed = 2;
// The speed after a tap on the speed button: 1, 1.5, 2, then 1 again.
float NextSpeed(float current, float maxSpeed = kMaxSpeed);
// The speed button's sprite for a speed: "button_x1", "button_x2", "button_x3".
std::string SpeedSprite(float speed);
// A bonus in hundredths of a percent as shown on the attribute panel: 1250 gives "12.5%".
std::string PercentText(double hundredths);
// The element letter of the attribute panel; "" for an unknown element.
std::string GetElementStr(int32_t element);
// Fights whose type sends no pet: the record replays, the match and the three-team series.
bool HasNoSummon(int32_t battleType);

}  // namespace HudRules

namespace SummonRules {

constexpr int32_t kSummonSeconds = 30;
// The device-store key of a player's pets that go on stage by themselves.
std::string AutoOnStageKey(int64_t playerId);
// The stored "12;7;" list read as pet ids; empty pieces and values of 0 or less are dropped.
std::vector<int32_t> ParseAutoOnStage(const std::string& stored);
// The count-down label for n seconds left: "29s..".
std::string CountdownText(int32_t seconds);

}  // namespace SummonRules

namespace AutoContinue {

// The victory screen's switch changed. Its first change event, raised when the screen sets the switch from the
// flag, leaves the flag alone; the player's later switches set or clear it at once.
void OnSwitch(bool on, bool initialEvent);
bool IsOn();
void Clear();

}  // namespace AutoContinue
