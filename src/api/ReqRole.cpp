/*
 * Sends the calls that read, raise, reset and dress roles. Most take a roleId, and the changes
 * come back in different forms: a new PlayerRole, a part of it, or just a flag. Nothing here
 * updates a role held by the caller, so the callback has to apply the result. After a reply that
 * is only a bool, the caller needs Query or its own bookkeeping to see the new state.
 */
#include "api/ReqRole.h"

#include "api/RemoteCodec.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"

// Both arguments are int32_t, so their order matters: playerRoleId 12 with exp 500 goes out as 12,
// then 500, and swapped values would still compile.
void ReqRole::AddExp(Callback<int32_t> callback, int32_t playerRoleId, int32_t exp) {
  Send(kAddExp, std::move(callback), playerRoleId, exp);
}
void ReqRole::BuyRoleGarment(Callback<bool> callback, int32_t roleId, int32_t suit) {
  Send(kBuyRoleGarment, std::move(callback), roleId, suit);
}
void ReqRole::Complex(Callback<bool> callback) { Send(kComplex, std::move(callback)); }
// Takes an itemId, not a roleId. The flag comes before the ExRoleCardConfig, so the callback can
// test it first.
void ReqRole::HasRoleExperience(Callback<bool, Ptr<ExRoleCardConfig>> callback, int32_t itemId) {
  Send(kHasRoleExperience, std::move(callback), itemId);
}
void ReqRole::InitEquipAttr(Callback<bool> callback) { Send(kInitEquipAttr, std::move(callback)); }
// The reply carries the awards, an integer and a PlayerRoleAttr, not a whole PlayerRole, so the
// caller has to merge the attributes into the role it holds.
void ReqRole::LevelUpBy(Callback<std::vector<Ptr<Award>>, int32_t, Ptr<PlayerRoleAttr>> callback, int32_t roleId,
                        int32_t upLevel) {
  Send(kLevelUpBy, std::move(callback), roleId, upLevel);
}
// Has the same types as Samsara, down to the ResetReturn in the reply. Only the constant separates
// the two, so take care when copying one into the other.
void ReqRole::PreviewSamsara(Callback<Ptr<ResetReturn>> callback, int32_t roleId) {
  Send(kPreviewSamsara, std::move(callback), roleId);
}
void ReqRole::Query(Callback<Ptr<PlayerRole>> callback, int32_t roleId) { Send(kQuery, std::move(callback), roleId); }
void ReqRole::QueryAll(Callback<std::vector<Ptr<PlayerRole>>> callback) { Send(kQueryAll, std::move(callback)); }
// QueryAll, this method and QueryAllWithBook all deliver a list of PlayerRole. The type does not
// show which query filled it, so the caller must remember what it asked for.
void ReqRole::QueryAllIncludePoint(Callback<std::vector<Ptr<PlayerRole>>> callback) {
  Send(kQueryAllIncludePoint, std::move(callback));
}
void ReqRole::QueryAllRoleId(Callback<std::vector<int32_t>> callback) { Send(kQueryAllRoleId, std::move(callback)); }
void ReqRole::QueryAllWithBook(Callback<std::vector<Ptr<PlayerRole>>> callback) {
  Send(kQueryAllWithBook, std::move(callback));
}
void ReqRole::QueryIncludePoint(Callback<Ptr<PlayerRole>> callback, int32_t roleId) {
  Send(kQueryIncludePoint, std::move(callback), roleId);
}
// The only method here with a playerId, sent as a 64-bit value before the 32-bit roleId. The
// equipment and ring skills come as separate lists beside the role.
void ReqRole::QueryOneRole(
    Callback<Ptr<PlayerRole>, std::vector<Ptr<RoleEquip>>, std::vector<Ptr<RingPassiveSkill>>> callback,
    int64_t playerId, int32_t roleId) {
  Send(kQueryOneRole, std::move(callback), playerId, roleId);
}
void ReqRole::Rebirth(Callback<Ptr<PlayerRole>> callback, int32_t roleId) {
  Send(kRebirth, std::move(callback), roleId);
}
// Answers with an integer and a list of RoleBase, while Rebirth returns one PlayerRole, so the two
// need different callbacks.
void ReqRole::RebirthView(Callback<int32_t, std::vector<Ptr<RoleBase>>> callback, int32_t roleId) {
  Send(kRebirthView, std::move(callback), roleId);
}
void ReqRole::RefPoint(Callback<std::vector<int32_t>> callback, int32_t roleId) {
  Send(kRefPoint, std::move(callback), roleId);
}
// Here the first value is an itemId and the second an index; both are int32_t and no roleId is
// sent.
void ReqRole::RoleExperience(Callback<Ptr<FriendHelpInfo>> callback, int32_t itemId, int32_t index) {
  Send(kRoleExperience, std::move(callback), itemId, index);
}
void ReqRole::Samsara(Callback<Ptr<ResetReturn>> callback, int32_t roleId) {
  Send(kSamsara, std::move(callback), roleId);
}
void ReqRole::ShapeShifting(Callback<bool> callback, int32_t roleId) {
  Send(kShapeShifting, std::move(callback), roleId);
}
// Delivers two lists, the roles and the PlayerBook records, so one reply can refresh both
// collections.
void ReqRole::UnlockRole(Callback<std::vector<Ptr<PlayerRole>>, std::vector<Ptr<PlayerBook>>> callback,
                         int32_t roleId) {
  Send(kUnlockRole, std::move(callback), roleId);
}
// Three int32_t values in a row: roleId, skillId, addLevel. For example, 7, 31, 2 asks for skill
// 31 of role 7 with an addLevel of 2.
void ReqRole::UpSkillLevel(Callback<Ptr<SkillInfo>, int32_t> callback, int32_t roleId, int32_t skillId,
                           int32_t addLevel) {
  Send(kUpSkillLevel, std::move(callback), roleId, skillId, addLevel);
}
// The reply is a single Pack, not a role, so a caller that also needs the role has to query it
// separately. The count is passed on as given.
void ReqRole::UseExpBottle(Callback<Ptr<Pack>> callback, int32_t roleId, int32_t goodsId, int32_t count) {
  Send(kUseExpBottle, std::move(callback), roleId, goodsId, count);
}

// Covers all 23 constants used by the methods above. Adding a call means a new constant, a method
// and an entry here.
void ReqRole::Declare(Declarations& out) {
  out.Add(kAddExp, kBuyRoleGarment, kComplex, kHasRoleExperience, kInitEquipAttr, kLevelUpBy, kPreviewSamsara, kQuery,
          kQueryAll, kQueryAllIncludePoint, kQueryAllRoleId, kQueryAllWithBook, kQueryIncludePoint, kQueryOneRole,
          kRebirth, kRebirthView, kRefPoint, kRoleExperience, kSamsara, kShapeShifting, kUnlockRole, kUpSkillLevel,
          kUseExpBottle);
}
