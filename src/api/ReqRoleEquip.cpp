/*
 * Sends the equipment requests of a hero. A method passes its Remote constant, the callback and
 * the arguments to Send and returns nothing, so a result can reach the caller only through the
 * callback. The arguments go out unchanged, with no range check on levels or types here.
 */
#include "api/ReqRoleEquip.h"

#include "api/RemoteCodec.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

// The callback is taken by value and moved into Send, which spares a second copy. After the move
// it must not be used again in the method.
void ReqRoleEquip::AllUpLevel(Callback<std::vector<Ptr<RoleEquip>>, std::vector<Ptr<Award>>> callback, int32_t roleId) {
  Send(kAllUpLevel, std::move(callback), roleId);
}
void ReqRoleEquip::BuyRoleEquip(Callback<std::vector<Ptr<Pack>>> callback, int32_t roleId, int32_t targetLv) {
  Send(kBuyRoleEquip, std::move(callback), roleId, targetLv);
}
// The piece's type stands before the target level. Both are int32_t, so swapped arguments would
// compile.
void ReqRoleEquip::BuyRoleSinglEquip(Callback<std::vector<Ptr<Award>>> callback, int32_t roleId, int32_t type,
                                     int32_t targetLv) {
  Send(kBuyRoleSinglEquip, std::move(callback), roleId, type, targetLv);
}
void ReqRoleEquip::Query(Callback<Ptr<RoleEquip>> callback, int32_t roleId, int32_t equipType) {
  Send(kQuery, std::move(callback), roleId, equipType);
}
void ReqRoleEquip::QueryAll(Callback<std::vector<Ptr<RoleEquip>>> callback, int32_t roleId) {
  Send(kQueryAll, std::move(callback), roleId);
}
void ReqRoleEquip::QueryAllForDetail(Callback<std::vector<Ptr<RoleEquip>>, Ptr<PlayerRoleAttr>, int32_t> callback,
                                     int32_t roleId) {
  Send(kQueryAllForDetail, std::move(callback), roleId);
}
void ReqRoleEquip::UpLevel(Callback<Ptr<RoleEquip>, std::vector<Ptr<Award>>> callback, int32_t roleId,
                           int32_t equipType, int32_t newLevel) {
  Send(kUpLevel, std::move(callback), roleId, equipType, newLevel);
}

// The constants are listed by hand, so a new Remote in the class reaches the declarations only
// when it is added to this call.
void ReqRoleEquip::Declare(Declarations& out) {
  out.Add(kAllUpLevel, kBuyRoleEquip, kBuyRoleSinglEquip, kQuery, kQueryAll, kQueryAllForDetail, kUpLevel);
}
