/*
 * Forwards the top list queries to Send, for whole lists without arguments or for details by
 * player id.
 */
#include "api/ReqTop.h"

#include "api/RemoteCodec.h"
#include "model/HeroRecords.h"
#include "model/PvpRecords.h"

void ReqTop::QueryRole(Callback<Ptr<PlayerRole>> callback, int64_t playerId, int32_t roleId) {
  Send(kQueryRole, std::move(callback), playerId, roleId);
}
void ReqTop::QueryRoleList(Callback<std::vector<Ptr<TopPlayerRole>>> callback) {
  Send(kQueryRoleList, std::move(callback));
}
// The reply's parts come as the int32_t list first and the team second.
void ReqTop::QueryTeamBattleInfo(Callback<std::vector<int32_t>, Ptr<TopTeam>> callback, int64_t playerId) {
  Send(kQueryTeamBattleInfo, std::move(callback), playerId);
}
// Here the single team comes before the list, the reverse of the battle info reply.
void ReqTop::QueryTeamList(Callback<Ptr<TopTeam>, std::vector<Ptr<TopTeam>>> callback) {
  Send(kQueryTeamList, std::move(callback));
}

void ReqTop::Declare(Declarations& out) { out.Add(kQueryRole, kQueryRoleList, kQueryTeamBattleInfo, kQueryTeamList); }
