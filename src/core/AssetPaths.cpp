/*
 * Builds asset addresses as plain text: a fixed folder prefix followed by a decimal id or a name
 * given by the caller. Nothing is loaded here and no address is checked for existence. Where an
 * award or an item id has to become a picture name, the rule installed in GlobalManager::openers
 * is asked first. A few functions add a special case, such as a default id, a capped level or
 * another folder.
 */
#include "core/AssetPaths.h"

#include <algorithm>

#include "core/GlobalManager.h"
#include "engine/widgets/Sprite.h"
#include "model/ItemRecords.h"

namespace {

// The views are copied into strings first because two string views cannot be joined with +.
std::string Join(std::string_view prefix, std::string_view tail) { return std::string(prefix) + std::string(tail); }
std::string JoinId(std::string_view prefix, int32_t id) { return std::string(prefix) + std::to_string(id); }

constexpr int32_t kDefaultHeadBg = 1001;

// Without the stage campaigns' rule an award's picture is named by its item id.
std::string AwardImage(const Award& award) {
  // The rule is read at each call, so one installed later takes effect at once.
  const auto& rule = GlobalManager::openers.awardToImage;
  return rule ? rule(award) : std::to_string(award.itemId);
}
constexpr int32_t kLastFaceTitle = 15;

}  // namespace

namespace GameTool {

std::string GetBigHeadIconByItemId(int32_t itemId) { return JoinId(PREFIX_BigHeadIco, itemId); }
std::string GetBigHeadIconByName(std::string_view name) { return Join(PREFIX_BigHeadIco, name); }
std::string GetBigHeadIconByAwardItemId(const Award& award) { return Join(PREFIX_BigHeadIco, AwardImage(award)); }
std::string GetBigHeadIconByAwardImage(std::string_view awardImage) { return Join(PREFIX_BigHeadIco, awardImage); }
std::string GetHeadIconByItemId(int32_t itemId) { return JoinId(PREFIX_Head, itemId); }
std::string GetHPHeadIconByItemId(int32_t itemId) { return JoinId(PREFIX_HP_Head, itemId); }
std::string GetBossIconByItemId(int32_t itemId) { return JoinId(PREFIX_Boss, itemId); }
// The bare id is wrapped in a temporary award of the item type, so that it passes through the same
// award-to-picture rule as real awards.
std::string GetTextureByItemId(int32_t itemId) {
  Award item;
  item.type = Award::TYPE_ITEM;
  item.itemId = itemId;
  return Join(PREFIX_Props, AwardImage(item));
}
std::string GetTextureByName(std::string_view name) { return Join(PREFIX_Props, name); }
std::string GetEquipIconByName(std::string_view name) { return Join(PREFIX_EquipIco, name); }
std::string GetSkillIconByItemId(int32_t itemId) { return JoinId(PREFIX_SkillIco, itemId); }
std::string GetSkillIconByName(std::string_view name) { return Join(PREFIX_SkillIco, name); }
std::string GetModuleIconByName(std::string_view name) { return Join(PREFIX_Module, name); }
std::string GetTitleIconByTitleName(std::string_view titleName) { return Join(PREFIX_Title, titleName); }

std::string GetFaceTitle(int32_t sex, int32_t faceLevel) {
  // One title covers ten levels: 47 gives 4, 200 gives 20 and is capped to 15, and a negative
  // level gives 0. The result for sex 1 and level 47 ends in "face_1_4".
  const int32_t n = std::clamp(faceLevel / 10, 0, kLastFaceTitle);
  return GetTitleIconByTitleName("face_" + std::to_string(sex) + "_" + std::to_string(n));
}

// Ids 13 to 30 live in the charge folder outside the bundle prefix.
std::string GetChargeIconByItemId(int32_t id) {
  // Both ends are included: 13 gives "Icos/Charge/13", while 31 gives "bundle/Icos/Charge/31".
  if (id >= 13 && id <= 30) return "Icos/Charge/" + std::to_string(id);
  return JoinId(PREFIX_Charge, id);
}

std::string GetSummonBGByItemId(int32_t id) { return JoinId(PREFIX_SummonBG, id); }
std::string GetSampleBgTexById(int32_t id) { return JoinId(PREFIX_SummonBG, id); }
std::string GetBattleDialogueIconByItemId(int32_t id) { return JoinId(PREFIX_BattleDialogue, id); }
std::string GetBigBackground(std::string_view name) { return Join(PREFIX_BigBackground, name); }
// Background 0 stands for none chosen and takes the default, "MainBg/1001"; the big variant then
// becomes "MainBg/1001Plus".
std::string GetPlayerHeadBgSmall(int32_t bg) { return "MainBg/" + std::to_string(bg == 0 ? kDefaultHeadBg : bg); }
std::string GetPlayerHeadBgBig(int32_t bg) { return GetPlayerHeadBgSmall(bg) + "Plus"; }
std::string GetRoleModelPath(std::string_view name) {
  return "Assets/RoleModel/" + std::string(name) + std::string(TEMPLATE_EXT);
}

bool ExistenceSprite(const Sprite* sprite, std::string_view spriteName) {
  // A null widget gives false. Beyond that the widget is not consulted: the name is looked up
  // through UiAtlases.
  return sprite && UiAtlases::Has(std::string(spriteName));
}

}  // namespace GameTool
