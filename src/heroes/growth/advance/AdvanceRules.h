// The rules behind the grade-advance, strengthen and lingxi exchange screens: grade names, a hero's attributes at a
// grade and level, the materials an advance or a strengthening step needs and whether the bag covers them, and the
// role cards that can be exchanged for lingxi power with what they give and cost.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class ExchangeRoleCardConf;
class Pack;
class RoleConfig;

namespace GradeRules {

inline constexpr int32_t kTopGrade = 21;
inline constexpr int32_t kGradeMaterialId = 89;
// Cell width of the material grid with and without the grade material.
inline constexpr float kCellWithMaterial = 90, kCellWithoutMaterial = 105;
// From this grade on the two heroes below advance under a special condition instead of gold.
inline constexpr int32_t kConditionFromGrade = 20;
inline constexpr int32_t kConditionRoles[] = {18, 19};
inline constexpr const char* kShort = "升阶道具不足！";
inline constexpr const char* kConfirm = "是否确定升阶？";

// The coloured name of a grade, empty outside 0 to 21.
std::string GetStrNameByLevel(int level);

// The role card of a hero and the grade fragment of a star.
int32_t RoleCardId(int32_t roleId);
int32_t FragmentId(int32_t starId);

// What the bag holds towards the next advance.
struct Owned {
  int32_t cards = 0, fragments = 0, material = 0;
};
// The owned materials cover the advance from `grade`: false without a row, with a malformed one, or with a row
// whose gold is 0 (nothing to advance to). The gold in hand takes no part.
bool MaterialCheck(int32_t grade, const Owned& owned);

// The skill that a newly reached grade opens: skill2 at grade 2, skill3 at 3, skill4 at 5; 0 at other grades.
int32_t UnlockedSkill(const RoleConfig& rc, int32_t grade);
bool UnlocksSkill(int32_t grade);

bool HasCondition(int32_t roleId, int32_t grade);

}  // namespace GradeRules

namespace StrengthenRules {

inline constexpr int32_t kOpenLevel = 100;
inline constexpr int32_t kMaxLevel = 350;
inline constexpr int32_t kAdvancedBeadAbove = 299;
// The element beads by element 1 to 4, and the advanced ones used above strengthen level 299.
inline constexpr int32_t bead[] = {81, 82, 83, 84};
inline constexpr int32_t beadPro[] = {92, 93, 94, 95};
inline constexpr const char* kShort = "强化道具不足！";
inline constexpr const char* kGoldShort = "金币不足，是否前往购买金币？";
inline constexpr const char* kAllConfirm = "将消耗资源强化到当前可强化的最高等级，是否继续强化？";

enum class OpenState { UNOPENED = 0, OPEN = 1, MAX = 2 };

// The bead item of an element (1 to 4), the advanced one once `strengthen` is above 299; 0 for another element.
int32_t BeadId(int32_t element, int32_t strengthen);
bool IsAdvancedBead(int32_t beadId);
int32_t FragmentId(int32_t starType);
// The level whose cost row the next step reads: strengthen + 1, kept within 1 to 350.
int32_t CostLevel(int32_t strengthen);

// The "STRENGTH-" row of the next step: the four numbers as written, and parsed where they parse.
struct Cost {
  std::string fragmentsText, beadsText, lingxiText;
  std::optional<int32_t> fragments, beads, gold;
};
// Nothing without a row or with fewer than four values.
std::optional<Cost> CostOf(int32_t strengthen);
// The owned fragments and beads cover the step; lingxi power and gold take no part. A need that does not parse is
// not covered.
bool CanStrengthen(const Cost& cost, int32_t fragments, int32_t beads);

}  // namespace StrengthenRules

namespace ExchangeRules {

inline constexpr int32_t ITEM_LIN_XI_ID = 85;
inline constexpr size_t kMaxPut = 10;
inline constexpr int32_t kListBudget = 50;
inline constexpr int32_t kRoleCardType = 1;
inline constexpr const char* kEmptyTips = "请放入角色卡：";
inline constexpr const char* kTipsPrefix = "当前角色卡可替换灵犀之力：";

// The bag's role cards that have an item definition, the highest quality first, then by ascending item id.
std::vector<Ptr<Pack>> OwnRoleCards(const std::vector<Ptr<Pack>>& bag);
// The left list: each card once per copy, in order, at most 50 cells.
std::vector<Ptr<Pack>> CurRoleCardList(const std::vector<Ptr<Pack>>& cards);
// The exchange row of a card, or null.
Ptr<ExchangeRoleCardConf> RowOf(int32_t cardId);
// Removes the cells at `indices` from the list, highest first; false (and nothing removed) when one lies beyond it.
bool RemoveCells(std::vector<Ptr<Pack>>& list, std::vector<int> indices);

}  // namespace ExchangeRules
