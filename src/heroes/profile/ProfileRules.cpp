/*
 * Holds the profile window's arithmetic and wording as free functions that keep no state and touch
 * no widgets, so the result depends on the arguments alone. The grid heights rest on one
 * rounding-up division, and the bonus lookup passes its row's number on to the text formatter.
 * Missing rows and zero maxima give a fallback value, not an error.
 */
#include "heroes/profile/ProfileRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "model/HeroRecords.h"

namespace {

bool LetterOrDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Adding d - 1 before dividing rounds up: 5 heads at 4 a row give (5 + 3) / 4 = 2 rows. Zero or
// less gives 0.
int32_t CeilDiv(int32_t n, int32_t d) { return n <= 0 ? 0 : (n + d - 1) / d; }

}  // namespace

int32_t ProfileRules::RenamePrice(int32_t hasChangeName) { return hasChangeName != 0 ? kRenamePrice : 0; }

bool ProfileRules::NameLengthOk(const std::string& name) {
  const int length = Text::Utf16Length(name);
  if (length <= kNameChars) return true;
  int letters = 0;
  for (char32_t c : Text::ToUtf32(name))
    if (LetterOrDigit(c)) ++letters;
  // Integer division drops an odd letter: 8 units with 4 letters pass (6 + 2), with 3 letters they
  // fail (6 + 1).
  return length <= kNameChars + letters / 2;
}

std::string ProfileRules::RenameQuestion(int32_t hasChangeName) {
  if (hasChangeName == 0) return "首次免费修改昵称，是否更换?";
  return "更换昵称需要" + std::to_string(kRenamePrice) + "钻石，是否更换？";
}

float ProfileRules::ExperienceBar(int32_t exp, int32_t maxExp) {
  const float v = maxExp > 0 ? float(exp) / float(maxExp) : 0;
  // Only the lower end is held: 5 of 100 shows as 0.1, while a value above the maximum gives more
  // than 1.
  return std::max(v, kBarFloor);
}

int32_t ProfileRules::HeadRows(int32_t count) { return CeilDiv(count, 4); }
// Five owned heads fill 2 rows, giving a height of 240 here and a drop of 260 below.
float ProfileRules::HeadGetBgHeight(int32_t owned) { return 140 + 100 * float(HeadRows(owned)) - 100; }
float ProfileRules::HeadLockDrop(int32_t owned) { return 100 * float(HeadRows(owned)) + 60; }
float ProfileRules::FrameBgHeight(int32_t count) { return 180 * float(CeilDiv(count, 2)) + 60; }

std::string ProfileRules::BonusText(float missionBonusMulti) {
  // The quotient stays a float and prints as the shortest text that reads back as it: 1.05 shows "0.0105%", not
  // the digits of the float widened to a double.
  return Text::FormatFloat(missionBonusMulti / 100.f) + "%";
}

std::string ProfileRules::CurAddProperty(const std::vector<Ptr<FaceConst>>& table, int32_t faceLevel) {
  for (const auto& row : table)
    if (row && row->lv == faceLevel) return BonusText(row->missionBonusMulti);
  return "0%";
}

int32_t ProfileRules::RowValue(const std::vector<Ptr<FaceConst>>& table, size_t row) {
  // Checked before row - 1 is formed, because row is unsigned and 0 - 1 would wrap to a huge
  // index.
  if (row == 0 || row > table.size() || !table[row - 1]) return 0;
  return table[row - 1]->face;
}

int ProfileRules::ScrollRow(int32_t faceLevel, int rows) {
  if (faceLevel < 5) return -1;
  // With 20 rows the result stops at 16, so levels 17 and up share one position.
  return std::min(faceLevel, rows - 4);
}

ProfileRules::Breakdown ProfileRules::Split(int32_t face, int32_t garments, int32_t furniture, int32_t topGradeHeroes,
                                            int32_t decorations) {
  Breakdown b;
  b.garments = garments;
  b.furniture = furniture;
  b.topGrade = kTopGradeFace * topGradeHeroes;
  b.decorations = decorations;
  b.houses = 0;
  // The remainder after the other parts, so the six always add up to face. It turns negative if
  // the counted parts exceed face.
  b.placement = face - b.garments - b.houses - b.furniture - b.topGrade - b.decorations;
  return b;
}
