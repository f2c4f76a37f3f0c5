/*
 * Holds the colours and name suffixes of hero grades and the colours of qualities in two constant
 * tables, and applies them to name labels. Grade and Quality turn an index into a table row or
 * null, and the colour getters answer null with a fallback colour, so they accept any index. Byte
 * colours become engine colours through Of and Bytes. The functions that return a whole column
 * build it from the same tables, so a colour is changed in one place for both kinds of access.
 */
#include "heroes/rules/RoleNameRebirthColor.h"

#include <array>

#include "engine/widgets/Label.h"

namespace {

// Bytes are divided by 256, not 255, so a full 255 becomes about 0.996 and never quite 1.
constexpr float kByte = 256.0f;

struct Rgb {
  int r, g, b;
  float a = 1;
};

// One grade's colours and the suffix written with the hero's name. The grade is the row's position
// in the table, so rows must not be moved, and a new one inserted in the middle would shift all
// later grades.
struct GradeRow {
  Rgb rebirth, dark, wrapper, name;
  const char* info;
};

constexpr Rgb kGrey{130, 150, 156}, kGreen{71, 154, 112}, kBlue{81, 151, 191}, kPurple{202, 107, 152},
    kOrange{206, 148, 90}, kGold{202, 180, 73}, kRed{255, 72, 72}, kDeepRed{255, 0, 0}, kRose{255, 0, 180};
constexpr Rgb kNameWhite{255, 255, 255}, kNameGreen{59, 255, 174}, kNameBlue{84, 183, 255}, kNamePurple{223, 113, 247},
    kNameOrange{246, 171, 64}, kNameGold{248, 242, 84};
constexpr Rgb kWrapNavy{51, 51, 102}, kWrapTeal{51, 102, 102}, kWrapIndigo{51, 51, 153}, kWrapPlum{130, 38, 125},
    kWrapAmber{150, 107, 27}, kWrapBrown{82, 57, 38};

// WrapperColor groups grades 5 to 8 and 9 to 11, unlike the other columns.
constexpr std::array<GradeRow, RoleNameRebirthColor::kGrades> kGradeRows{{
    {kGrey, kGrey, kWrapNavy, kNameWhite, ""},
    {kGreen, kGreen, kWrapTeal, kNameGreen, ""},
    {kBlue, kBlue, kWrapIndigo, kNameBlue, ""},
    {kPurple, kPurple, kWrapPlum, kNamePurple, ""},
    {kPurple, kPurple, kWrapPlum, kNamePurple, "+1"},
    {kOrange, kOrange, kWrapAmber, kNameOrange, ""},
    {kOrange, kOrange, kWrapAmber, kNameOrange, "+1"},
    {kOrange, kOrange, kWrapAmber, kNameOrange, "+2"},
    {kGold, kGold, kWrapAmber, kNameGold, ""},
    {kGold, kGold, kWrapBrown, kNameGold, "+1"},
    {kGold, kGold, kWrapBrown, kNameGold, "+2"},
    {kGold, kGold, kWrapBrown, kNameGold, "+3"},
    {kRed, kDeepRed, kRed, kDeepRed, ""},
    {kRed, kDeepRed, kRed, kDeepRed, "+1"},
    {kRed, kDeepRed, kRed, kDeepRed, "+2"},
    {kRed, kDeepRed, kRed, kDeepRed, "+3"},
    {kRose, kRose, kRose, kRose, ""},
    {kRose, kRose, kRose, kRose, "+1"},
    {kRose, kRose, kRose, kRose, "+2"},
    {kRose, kRose, kRose, kRose, "+3"},
    {kRose, kRose, kRose, kRose, "+4"},
    {kRose, kRose, kRose, kRose, "+5"},
}};

// One quality's colours, again found by position in the table.
struct QualityRow {
  Rgb quality, rarity, rarityWrapper;
};

// The clear wrapper has alpha 0, so for the qualities that use it the wrapper is invisible; the
// shade is half transparent.
constexpr Rgb kRingPlain{34, 34, 34}, kRingClear{0, 0, 0, 0}, kRingShade{32, 47, 63, 0.5f};
constexpr std::array<QualityRow, RoleNameRebirthColor::kQualities> kQualityRows{{
    {kNameWhite, kRingPlain, kRingClear},
    {kNameGreen, kRingPlain, kRingClear},
    {kNameBlue, kRingPlain, kRingClear},
    {kNamePurple, kRingPlain, kRingClear},
    {kNameOrange, kOrange, kRingShade},
    {kNameGold, kGold, kRingShade},
    {kDeepRed, kRed, kRingShade},
    {kDeepRed, kRose, kRingShade},
}};

constexpr Rgb kFallbackBrown{135, 104, 66};

Color Of(const Rgb& c) { return RoleNameRebirthColor::Bytes(c.r, c.g, c.b, c.a); }

// The range is tested before the cast, since a negative grade cast to size_t would become a huge
// index. The pointer refers to the constant table and stays valid for the whole run.
const GradeRow* Grade(int rebirth) {
  return rebirth >= 0 && rebirth < RoleNameRebirthColor::kGrades ? &kGradeRows[size_t(rebirth)] : nullptr;
}

const QualityRow* Quality(int quality) {
  return quality >= 0 && quality < RoleNameRebirthColor::kQualities ? &kQualityRows[size_t(quality)] : nullptr;
}

void ApplyName(Label& label, int rebirth, const std::string& name, const Color& colour) {
  label.SetColor(colour);
  label.SetText(RoleNameRebirthColor::GetColorByRebirth(rebirth, name));
  // Passes the label's present outline width back in, so only the outline's colour changes.
  label.SetOutline(label.outlineWidth(), RoleNameRebirthColor::GetWrapperColorByRebirth(rebirth));
}

// Copies one field of each row into an array of the same length. The length is deduced from the
// table, so a column cannot get out of step with it.
template <size_t N, class Row, class Pick>
std::array<Color, N> Column(const std::array<Row, N>& rows, Pick pick) {
  std::array<Color, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = Of(pick(rows[i]));
  return out;
}

}  // namespace

namespace RoleNameRebirthColor {

const GradeColours& RebirthColor() {
  // Built on the first call and kept for the rest of the run, which is why a reference can be
  // returned. The other column functions work the same way.
  static const GradeColours t = Column(kGradeRows, [](const GradeRow& r) { return r.rebirth; });
  return t;
}
const GradeColours& RebirthDarkColor() {
  static const GradeColours t = Column(kGradeRows, [](const GradeRow& r) { return r.dark; });
  return t;
}
const GradeColours& WrapperColor() {
  static const GradeColours t = Column(kGradeRows, [](const GradeRow& r) { return r.wrapper; });
  return t;
}
const GradeColours& RoleNameColor() {
  static const GradeColours t = Column(kGradeRows, [](const GradeRow& r) { return r.name; });
  return t;
}
const QualityColours& QualityColor() {
  static const QualityColours t = Column(kQualityRows, [](const QualityRow& r) { return r.quality; });
  return t;
}
const QualityColours& RarityColor() {
  static const QualityColours t = Column(kQualityRows, [](const QualityRow& r) { return r.rarity; });
  return t;
}
const QualityColours& RarityWrapperColor() {
  static const QualityColours t = Column(kQualityRows, [](const QualityRow& r) { return r.rarityWrapper; });
  return t;
}

Color Bytes(int r, int g, int b, float alpha) { return {float(r) / kByte, float(g) / kByte, float(b) / kByte, alpha}; }

Color GetColorByRebirth(int rebirth) { return Of(Grade(rebirth) ? Grade(rebirth)->rebirth : kFallbackBrown); }
Color GetDarkColorByRebirth(int rebirth) { return Of(Grade(rebirth) ? Grade(rebirth)->dark : kFallbackBrown); }
// An unknown grade gets the navy wrapper and, in the next function, the white name, which are the
// colours of grade 0. The two functions above fall back to brown, which no grade uses.
Color GetWrapperColorByRebirth(int rebirth) { return Of(Grade(rebirth) ? Grade(rebirth)->wrapper : kWrapNavy); }
Color GetRoleNameColorByRebirth(int rebirth) { return Of(Grade(rebirth) ? Grade(rebirth)->name : kNameWhite); }

const std::string& RebirthInfo(int rebirth) {
  // The suffixes are turned into strings once, because the function returns a reference and a
  // temporary string would be gone by then. The empty string for unknown grades is static for the
  // same reason.
  static const std::array<std::string, kGrades> texts = [] {
    std::array<std::string, kGrades> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = kGradeRows[i].info;
    return t;
  }();
  static const std::string none;
  return Grade(rebirth) ? texts[size_t(rebirth)] : none;
}

std::string GetColorByRebirth(int rebirth, const std::string& name) {
  // An unknown grade gives an empty text, without the name.
  if (!Grade(rebirth)) return {};
  std::string info = RebirthInfo(rebirth);
  // The name goes behind the last closing bracket of the suffix, or to the front when there is
  // none: "Hero" with "+1" gives "Hero+1", and a suffix "[x]+1" would give "[x]Hero+1".
  const size_t close = info.rfind(']');
  return info.insert(close == std::string::npos ? 0 : close + 1, name);
}

Color GetColorByQuality(int quality) { return Of(Quality(quality) ? Quality(quality)->quality : kNameWhite); }
Color GetRoleRingRarityByQuality(int quality) { return Of(Quality(quality) ? Quality(quality)->rarity : kNameWhite); }
Color GetRoleRingRarityWrapperByQuality(int quality) {
  return Of(Quality(quality) ? Quality(quality)->rarityWrapper : kNameWhite);
}

// Splits a non-negative colour number into red, green and blue bytes. For 16744448, `high` is 255,
// green is 65408 - 65280 = 128 and blue is 0. The alpha comes from the caller, not from the
// number.
Color ShowColor(int32_t value, float alpha) {
  const int32_t high = value / 65536;
  return {float(high) / kByte, float(value / 256 - high * 256) / kByte, float(value % 256) / kByte, alpha};
}

void SetDarkColor(Label& label, int rebirth, const std::string& name) {
  ApplyName(label, rebirth, name, GetDarkColorByRebirth(rebirth));
}

void SetBrightColor(Label& label, int rebirth, const std::string& name) {
  ApplyName(label, rebirth, name, GetColorByRebirth(rebirth));
  // From this grade on the outline gets a fixed width, replacing the one that ApplyName kept; the
  // wrapper colour stays the same.
  if (rebirth >= kBrightOutlineFromGrade) label.SetOutline(kBrightOutline, GetWrapperColorByRebirth(rebirth));
}

}  // namespace RoleNameRebirthColor
