// What kind of thing an item id is: the id ranges and single ids that decide how the bag, the pop-ups and the
// reward icons treat an item, and the compounding category of an item. All bounds are inclusive; integer
// division truncates toward zero.
#pragma once
#include <cstdint>

class ItemBase;

namespace ItemKinds {

inline constexpr int32_t kLockItemId = 20;
inline constexpr int32_t kLoudspeakerId = 46;
inline constexpr int32_t ITEM_LIN_XI_ID = 85;
inline constexpr int32_t kGradeMaterialId = 89;

inline constexpr int32_t kRoleCardFirst = 3000, kRoleCardLast = 3999;
inline constexpr int32_t kGradeFragmentBase = 6990;
inline constexpr int32_t kHouseItemFirst = 9000, kHouseItemLast = 19999;
inline constexpr int32_t kGarmentFirst = 20000, kGarmentLast = 24999;
inline constexpr int32_t kTrialCardFirst = 30000, kTrialCardLast = 30999;
inline constexpr int32_t kChoosePackFirst = 35001, kChoosePackLast = 35999;
inline constexpr int32_t kHouseCardFirst = 40000, kHouseCardLast = 40999;

constexpr bool IsRoleCard(int32_t id) { return id >= kRoleCardFirst && id <= kRoleCardLast; }
constexpr int32_t RoleOfCard(int32_t id) { return (id - kRoleCardFirst) / 10; }
constexpr int32_t RoleCardOf(int32_t roleId) { return kRoleCardFirst + 10 * roleId; }
constexpr int32_t GradeFragmentOf(int32_t starId) { return kGradeFragmentBase + 10 * starId; }
constexpr bool IsHouseItem(int32_t id) { return id >= kHouseItemFirst && id <= kHouseItemLast; }
constexpr bool IsGarment(int32_t id) { return id >= kGarmentFirst && id <= kGarmentLast; }
constexpr bool IsTrialCard(int32_t id) { return id >= kTrialCardFirst && id <= kTrialCardLast; }
constexpr int32_t RoleOfTrialCard(int32_t id) { return (id - kTrialCardFirst) / 10; }
constexpr bool IsChoosePack(int32_t id) { return id >= kChoosePackFirst && id <= kChoosePackLast; }
constexpr bool IsHouseCard(int32_t id) { return id >= kHouseCardFirst && id <= kHouseCardLast; }
constexpr int32_t HouseCardLevel(int32_t id) { return (id - kHouseCardFirst) / 10; }

// A fragment is an item of the fragment item type; its picture is that of the id ending in 0, its mark the last
// digit.
bool IsFragment(const ItemBase& item);
constexpr int32_t FragmentPicture(int32_t id) { return id / 10 * 10; }
constexpr int32_t FragmentMark(int32_t id) { return id % 10; }

}  // namespace ItemKinds

namespace Global {
// The compounding category of the first recipe whose first output is the item: its category when 2 or more,
// else -1; -1 too when no recipe makes it. -1 tells every caller that the item cannot be compounded.
int32_t GetCombineTypeById(int32_t id);
}  // namespace Global
