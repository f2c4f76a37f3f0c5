// The colours of heroes' names by grade (with the "+1" style suffix), of items and roles by quality, and of ring
// attributes by rarity. Fixed in the client; each channel is a byte divided by 256, so 255 gives 0.99609375.
// A grade or quality outside its table gets the lookup's fallback.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"

class Label;

namespace RoleNameRebirthColor {

inline constexpr int kGrades = 22, kQualities = 8;
inline constexpr int kBrightOutlineFromGrade = 8;
inline constexpr float kBrightOutline = 0.35f;

using GradeColours = std::array<Color, kGrades>;
using QualityColours = std::array<Color, kQualities>;
// The tables themselves, built on first use, for screens that read an entry directly.
const GradeColours& RebirthColor();
const GradeColours& RebirthDarkColor();
const GradeColours& WrapperColor();
const GradeColours& RoleNameColor();
const QualityColours& QualityColor();
const QualityColours& RarityColor();
const QualityColours& RarityWrapperColor();

// A colour of three channel bytes, each divided by 256.
Color Bytes(int r, int g, int b, float alpha = 1);

Color GetColorByRebirth(int rebirth);
Color GetDarkColorByRebirth(int rebirth);
Color GetWrapperColorByRebirth(int rebirth);
Color GetRoleNameColorByRebirth(int rebirth);
// The name with the grade's suffix; empty outside the grades.
std::string GetColorByRebirth(int rebirth, const std::string& name);
// The suffix text of a grade ("", "+1", ...); empty outside the grades.
const std::string& RebirthInfo(int rebirth);
Color GetColorByQuality(int quality);
Color GetRoleRingRarityByQuality(int quality);
Color GetRoleRingRarityWrapperByQuality(int quality);
// A colour packed as 0xRRGGBB, each byte divided by 256.
Color ShowColor(int32_t value, float alpha = 1);

// Names on a dark background.
void SetDarkColor(Label& label, int rebirth, const std::string& name);
// Names on a bright background; from grade 8 up the outline widens, and it stays wide afterwards.
void SetBrightColor(Label& label, int rebirth, const std::string& name);

}  // namespace RoleNameRebirthColor
