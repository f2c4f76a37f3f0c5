// ReqRole: the server calls of a hero's level, skills, rebirth, reincarnation and its preview, transformation, garment
// purchase, experience hero cards, unlocking and queries, also of another player's hero (handler "PlayerRoleHandle").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations are enough in this header because these types appear only as template
// arguments of Remote, Callback and Ptr. Code that reads the fields of a reply needs the full
// model headers as well.
class Award;
class ExRoleCardConfig;
class FriendHelpInfo;
class Pack;
class PlayerBook;
class PlayerRole;
class PlayerRoleAttr;
class ResetReturn;
class RingPassiveSkill;
class RoleBase;
class RoleEquip;
class SkillInfo;

// Pairs a Remote constant with a method for each server call. The types in Args follow the
// method's parameters after the callback, and the types in Reply follow the callback's parameters,
// so a signature change has to be made in both places. In a callback, a record X arrives as Ptr<X>
// and List<X> as a vector of Ptr<X>, while numbers and bool stay plain values. For example,
// Reply<bool, ExRoleCardConfig> becomes Callback<bool, Ptr<ExRoleCardConfig>>.
class ReqRole : public AbsRequest {
 public:
  // The remote name is a template argument, so it is part of the constant's type. Two calls with
  // equal Args and Reply therefore still have different types.
  static constexpr Remote<"G:PlayerRoleHandle.addExp", Args<int32_t, int32_t>, Reply<int32_t>> kAddExp{};
  static constexpr Remote<"G:PlayerRoleHandle.buyRoleGarment", Args<int32_t, int32_t>, Reply<bool>> kBuyRoleGarment{};
  static constexpr Remote<"G:PlayerRoleHandle.complex", Args<>, Reply<bool>> kComplex{};
  static constexpr Remote<"G:PlayerRoleHandle.hasRoleExperience", Args<int32_t>, Reply<bool, ExRoleCardConfig>>
      kHasRoleExperience{};
  static constexpr Remote<"G:PlayerRoleHandle.initEquipAttr", Args<>, Reply<bool>> kInitEquipAttr{};
  // Three values come back in a fixed order: the awards, a number and the attributes. LevelUpBy's
  // callback takes them in that same order.
  static constexpr Remote<"G:PlayerRoleHandle.levelUpBy", Args<int32_t, int32_t>,
                          Reply<List<Award>, int32_t, PlayerRoleAttr>>
      kLevelUpBy{};
  // This has the same argument and reply types as kSamsara, so only the remote name separates the
  // preview from the real action. Swapping the two constants would still compile.
  static constexpr Remote<"G:PlayerRoleHandle.previewSamsara", Args<int32_t>, Reply<ResetReturn>> kPreviewSamsara{};
  static constexpr Remote<"G:PlayerRoleHandle.query", Args<int32_t>, Reply<PlayerRole>> kQuery{};
  // The same shape is shared by kQueryAllIncludePoint and kQueryAllWithBook, so the compiler
  // cannot tell a wrong choice among the three.
  static constexpr Remote<"G:PlayerRoleHandle.queryAll", Args<>, Reply<List<PlayerRole>>> kQueryAll{};
  static constexpr Remote<"G:PlayerRoleHandle.queryAllIncludePoint", Args<>, Reply<List<PlayerRole>>>
      kQueryAllIncludePoint{};
  // The list holds plain numbers here, so the callback gets std::vector<int32_t> without Ptr,
  // unlike the other queryAll calls.
  static constexpr Remote<"G:PlayerRoleHandle.queryAllRoleId", Args<>, Reply<List<int32_t>>> kQueryAllRoleId{};
  static constexpr Remote<"G:PlayerRoleHandle.queryAllWithBook", Args<>, Reply<List<PlayerRole>>> kQueryAllWithBook{};
  static constexpr Remote<"G:PlayerRoleHandle.queryIncludePoint", Args<int32_t>, Reply<PlayerRole>>
      kQueryIncludePoint{};
  // The player id comes first and is 64 bits wide, while the hero id after it has 32. Equipment
  // and ring skills arrive in the same reply as the hero, so no second call is needed for them.
  static constexpr Remote<"G:PlayerRoleHandle.queryOneRole", Args<int64_t, int32_t>,
                          Reply<PlayerRole, List<RoleEquip>, List<RingPassiveSkill>>>
      kQueryOneRole{};
  static constexpr Remote<"G:PlayerRoleHandle.rebirth", Args<int32_t>, Reply<PlayerRole>> kRebirth{};
  // Unlike kRebirth, which replies with one PlayerRole, the view replies with a number and a list
  // of RoleBase, so the two callbacks are not interchangeable.
  static constexpr Remote<"G:PlayerRoleHandle.rebirthView", Args<int32_t>, Reply<int32_t, List<RoleBase>>>
      kRebirthView{};
  static constexpr Remote<"G:PlayerRoleHandle.refPoint", Args<int32_t>, Reply<List<int32_t>>> kRefPoint{};
  static constexpr Remote<"G:PlayerRoleHandle.roleExperience", Args<int32_t, int32_t>, Reply<FriendHelpInfo>>
      kRoleExperience{};
  static constexpr Remote<"G:PlayerRoleHandle.samsara", Args<int32_t>, Reply<ResetReturn>> kSamsara{};
  static constexpr Remote<"G:PlayerRoleHandle.shapeShifting", Args<int32_t>, Reply<bool>> kShapeShifting{};
  static constexpr Remote<"G:PlayerRoleHandle.unlockRole", Args<int32_t>, Reply<List<PlayerRole>, List<PlayerBook>>>
      kUnlockRole{};
  // All three arguments are int32_t, so only their order gives them meaning: hero, skill, then
  // levels to add, as in UpSkillLevel.
  static constexpr Remote<"G:PlayerRoleHandle.upSkillLevel", Args<int32_t, int32_t, int32_t>, Reply<SkillInfo, int32_t>>
      kUpSkillLevel{};
  static constexpr Remote<"G:PlayerRoleHandle.useExpBottle", Args<int32_t, int32_t, int32_t>, Reply<Pack>>
      kUseExpBottle{};

  void AddExp(Callback<int32_t> callback, int32_t playerRoleId, int32_t exp);
  void BuyRoleGarment(Callback<bool> callback, int32_t roleId, int32_t suit);
  void Complex(Callback<bool> callback);
  void HasRoleExperience(Callback<bool, Ptr<ExRoleCardConfig>> callback, int32_t itemId);
  void InitEquipAttr(Callback<bool> callback);
  void LevelUpBy(Callback<std::vector<Ptr<Award>>, int32_t, Ptr<PlayerRoleAttr>> callback, int32_t roleId,
                 int32_t upLevel);
  void PreviewSamsara(Callback<Ptr<ResetReturn>> callback, int32_t roleId);
  void Query(Callback<Ptr<PlayerRole>> callback, int32_t roleId);
  void QueryAll(Callback<std::vector<Ptr<PlayerRole>>> callback);
  void QueryAllIncludePoint(Callback<std::vector<Ptr<PlayerRole>>> callback);
  void QueryAllRoleId(Callback<std::vector<int32_t>> callback);
  void QueryAllWithBook(Callback<std::vector<Ptr<PlayerRole>>> callback);
  void QueryIncludePoint(Callback<Ptr<PlayerRole>> callback, int32_t roleId);
  void QueryOneRole(Callback<Ptr<PlayerRole>, std::vector<Ptr<RoleEquip>>, std::vector<Ptr<RingPassiveSkill>>> callback,
                    int64_t playerId, int32_t roleId);
  void Rebirth(Callback<Ptr<PlayerRole>> callback, int32_t roleId);
  void RebirthView(Callback<int32_t, std::vector<Ptr<RoleBase>>> callback, int32_t roleId);
  void RefPoint(Callback<std::vector<int32_t>> callback, int32_t roleId);
  void RoleExperience(Callback<Ptr<FriendHelpInfo>> callback, int32_t itemId, int32_t index);
  void Samsara(Callback<Ptr<ResetReturn>> callback, int32_t roleId);
  void ShapeShifting(Callback<bool> callback, int32_t roleId);
  void UnlockRole(Callback<std::vector<Ptr<PlayerRole>>, std::vector<Ptr<PlayerBook>>> callback, int32_t roleId);
  void UpSkillLevel(Callback<Ptr<SkillInfo>, int32_t> callback, int32_t roleId, int32_t skillId, int32_t addLevel);
  void UseExpBottle(Callback<Ptr<Pack>> callback, int32_t roleId, int32_t goodsId, int32_t count);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
