// The plain rules of the player's profile window: the rename price and length rule, the experience bar, the head
// and frame grids' heights, the beauty titles' list and the breakdown of the beauty value.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class FaceConst;

namespace ProfileRules {

inline constexpr int32_t kRenamePrice = 300;
inline constexpr int kNameChars = 6;
inline constexpr float kBarFloor = 0.1f;
inline constexpr int32_t kTopGradeFace = 1500;
inline constexpr int32_t kTopGradeAbove = 20;
inline constexpr int32_t kFirstFurnitureFaceId = 9000;

int32_t RenamePrice(int32_t hasChangeName);
// Length in UTF-16 units; a name longer than 6 may run to 6 + (letters and digits) / 2.
bool NameLengthOk(const std::string& name);
std::string RenameQuestion(int32_t hasChangeName);
float ExperienceBar(int32_t exp, int32_t maxExp);

// The grids: four heads a row of 100, two frames a row of 180.
int32_t HeadRows(int32_t count);
float HeadGetBgHeight(int32_t owned);
float HeadLockDrop(int32_t owned);
float FrameBgHeight(int32_t count);

// "1.5%": a bonus in hundredths of a percent.
std::string BonusText(float missionBonusMulti);
// The bonus of a beauty level; "0%" for a level the table lacks.
std::string CurAddProperty(const std::vector<Ptr<FaceConst>>& table, int32_t faceLevel);
// The beauty a row needs: the previous row's value, 0 for the first.
int32_t RowValue(const std::vector<Ptr<FaceConst>>& table, size_t row);
// The row to centre on for a beauty level, or -1 for none (levels below 5).
int ScrollRow(int32_t faceLevel, int rows);

struct Breakdown {
  int32_t garments = 0, furniture = 0, topGrade = 0, decorations = 0, houses = 0, placement = 0;
};
Breakdown Split(int32_t face, int32_t garments, int32_t furniture, int32_t topGradeHeroes, int32_t decorations);

}  // namespace ProfileRules
