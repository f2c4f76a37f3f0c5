// GameTool's asset addresses: the naming scheme of the asset catalogue (a folder, then a decimal id or a name)
// for heads, items, skills, titles, backgrounds and models, and the sprite check of item icons.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class Award;
class Sprite;

namespace GameTool {

inline constexpr std::string_view PREFIX_BigHeadIco = "bundle/Icos/BigHeadIco/";
inline constexpr std::string_view PREFIX_EquipIco = "bundle/Icos/EquipIco/";
inline constexpr std::string_view PREFIX_SkillIco = "bundle/Icos/SkillIco/";
inline constexpr std::string_view PREFIX_Props = "bundle/Icos/Props/";
inline constexpr std::string_view PREFIX_Head = "bundle/Icos/HeadIco/";
inline constexpr std::string_view PREFIX_HP_Head = "bundle/Icos/HPHeadIco/";
inline constexpr std::string_view PREFIX_Boss = "bundle/Icos/Boss/";
inline constexpr std::string_view PREFIX_Module = "bundle/Icos/Module/";
inline constexpr std::string_view PREFIX_Charge = "bundle/Icos/Charge/";
inline constexpr std::string_view PREFIX_SummonBG = "bundle/Icos/SummonBG/";
inline constexpr std::string_view PREFIX_BattleDialogue = "bundle/Icos/BattleDialogue/";
inline constexpr std::string_view PREFIX_Title = "bundle/Icos/Title/";
inline constexpr std::string_view PREFIX_BigBackground = "bundle/BigBackground/";
inline constexpr std::string_view PREFIX_DollHouse_Texture_Model = "Res/bundle/DollHouse/Texture/Model/";
// The extension the catalogue gives an engine template's key.
inline constexpr std::string_view TEMPLATE_EXT = ".prefab";

std::string GetBigHeadIconByItemId(int32_t itemId);
std::string GetBigHeadIconByName(std::string_view name);
// The award's picture id comes from the stage campaigns' award-to-picture rule (GlobalManager::openers).
std::string GetBigHeadIconByAwardItemId(const Award& award);
std::string GetBigHeadIconByAwardImage(std::string_view awardImage);
std::string GetHeadIconByItemId(int32_t itemId);
std::string GetHPHeadIconByItemId(int32_t itemId);
std::string GetBossIconByItemId(int32_t itemId);
std::string GetTextureByItemId(int32_t itemId);
std::string GetTextureByName(std::string_view name);
std::string GetEquipIconByName(std::string_view name);
std::string GetSkillIconByItemId(int32_t itemId);
std::string GetSkillIconByName(std::string_view name);
std::string GetModuleIconByName(std::string_view name);
std::string GetTitleIconByTitleName(std::string_view titleName);
std::string GetFaceTitle(int32_t sex, int32_t faceLevel);
std::string GetChargeIconByItemId(int32_t id);
std::string GetSummonBGByItemId(int32_t id);
std::string GetSampleBgTexById(int32_t id);
std::string GetBattleDialogueIconByItemId(int32_t id);
std::string GetBigBackground(std::string_view name);
std::string GetPlayerHeadBgSmall(int32_t headFrameBg);
std::string GetPlayerHeadBgBig(int32_t headFrameBg);
std::string GetRoleModelPath(std::string_view name);

// Whether the sprite widget's atlases hold a sprite of exactly that name.
bool ExistenceSprite(const Sprite* sprite, std::string_view spriteName);

}  // namespace GameTool
