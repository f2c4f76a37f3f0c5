// The small rules of the hero's property tab: the experience bottles and the red point they raise, class names,
// and where the level-up pop-up places a long gain.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace GrowthRules {

inline constexpr int kBottleKinds = 4;
// Bottle items in order, and the experience that one of each gives.
inline constexpr std::array<int32_t, kBottleKinds> kBottleItems{12, 13, 14, 15};
inline constexpr std::array<int32_t, kBottleKinds> exList{100, 500, 2000, 5000};
// A bottle kind the bag does not hold.
inline constexpr int32_t kNotHeld = -1;

// Whether the bottles held would take the hero past its level: only below the player's level, and only when the
// sum of experience exceeds the level's need (reaching it exactly is not enough).
bool BottleRedPoint(int32_t heroLevel, int32_t playerLevel, int32_t exp, int32_t levelMaxExp,
                    const std::array<int32_t, kBottleKinds>& counts);

// "攻击", "防御", "辅助", "治疗" for 1 to 4, else empty.
std::string GetClassStrByClassId(int32_t classId);

// The x of a gain label whose text is `length` characters long, when it moves (longer than 4 characters).
inline constexpr int kLongGain = 4;
float LevelUpGainX(int length);
float StrengthenGainX(int length);

// The level-up pop-up's gain text: "+" and the value in the short display form.
std::string GainText(int64_t value);

}  // namespace GrowthRules
