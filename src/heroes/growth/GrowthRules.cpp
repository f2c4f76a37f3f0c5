/*
 * Stateless helpers for the hero's property tab: the red point is worked out from bag counts, and
 * the level-up pop-up takes its gain text and label positions from here.
 */
#include "heroes/growth/GrowthRules.h"

#include "core/Formats.h"
#include "engine/base/Text.h"

bool GrowthRules::BottleRedPoint(int32_t heroLevel, int32_t playerLevel, int32_t exp, int32_t levelMaxExp,
                                 const std::array<int32_t, kBottleKinds>& counts) {
  if (heroLevel >= playerLevel) return false;
  float total = static_cast<float>(exp);
  for (int i = 0; i < kBottleKinds; ++i) {
    // A missing kind counts as -1, so adding it would lower the total. With 900 of 1000
    // experience, one 100 bottle reaches exactly 1000 and raises nothing; two reach 1100 and do.
    if (counts[size_t(i)] == kNotHeld) continue;
    total += static_cast<float>(counts[size_t(i)]) * static_cast<float>(exList[size_t(i)]);
    if (total > static_cast<float>(levelMaxExp)) return true;
  }
  return false;
}

std::string GrowthRules::GetClassStrByClassId(int32_t classId) {
  switch (classId) {
    case 1:
      return "攻击";
    case 2:
      return "防御";
    case 3:
      return "辅助";
    case 4:
      return "治疗";
    default:
      return "";
  }
}

float GrowthRules::LevelUpGainX(int length) { return 150.0f - 8.0f * static_cast<float>(length); }
float GrowthRules::StrengthenGainX(int length) { return 86.0f + 8.0f * static_cast<float>(length); }

std::string GrowthRules::GainText(int64_t value) { return "+" + GameTool::DisplayValue(value); }
