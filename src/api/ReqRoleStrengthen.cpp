/*
 * Sends the strengthening requests of a hero. The free and the ordinary strengthening both reply
 * with a PlayerRole, so their results can be handled by the same callback code.
 */
#include "api/ReqRoleStrengthen.h"

#include "api/RemoteCodec.h"
#include "model/HeroRecords.h"

// The card list is taken by const reference and handed on whole after the hero id. An empty list
// is passed on like any other.
void ReqRoleStrengthen::ExchangeRolePower(Callback<int32_t> callback, int32_t roleId,
                                          const std::vector<int32_t>& cardList) {
  Send(kExchangeRolePower, std::move(callback), roleId, cardList);
}
void ReqRoleStrengthen::FreeStrengthenRole(Callback<Ptr<PlayerRole>> callback, int32_t roleId) {
  Send(kFreeStrengthenRole, std::move(callback), roleId);
}
void ReqRoleStrengthen::QueryStrengthenBaseInfo(Callback<std::vector<Ptr<RoleStrengthenConf>>> callback,
                                                int32_t roleId) {
  Send(kQueryStrengthenBaseInfo, std::move(callback), roleId);
}
// Takes a flag that FreeStrengthenRole does not have; the flag is the second remote argument.
void ReqRoleStrengthen::StrengthenRole(Callback<Ptr<PlayerRole>> callback, int32_t roleId, bool isMultLv) {
  Send(kStrengthenRole, std::move(callback), roleId, isMultLv);
}

void ReqRoleStrengthen::Declare(Declarations& out) {
  out.Add(kExchangeRolePower, kFreeStrengthenRole, kQueryStrengthenBaseInfo, kStrengthenRole);
}
