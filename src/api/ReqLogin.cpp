#include "api/ReqLogin.h"

#include "api/RemoteCodec.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"

void ReqLogin::AccountLogin(Callback<Ptr<TinyAccount>> callback, const std::string& username,
                            const std::string& channel, const std::string& imei, const std::string& terminal,
                            const std::string& terminalDetail) {
  Send(kAccountLogin, std::move(callback), username, channel, imei, terminal, terminalDetail);
}
void ReqLogin::AfterLogin(Callback<Ptr<Farm>> callback) { Send(kAfterLogin, std::move(callback)); }
void ReqLogin::ChangeHead(Callback<int32_t> callback, int32_t roleId) {
  Send(kChangeHead, std::move(callback), roleId);
}
void ReqLogin::ChangeName(Callback<bool> callback, const std::string& newName) {
  Send(kChangeName, std::move(callback), newName);
}
void ReqLogin::ChangeSex(Callback<bool> callback, int32_t newSex) { Send(kChangeSex, std::move(callback), newSex); }
void ReqLogin::CheckPlayerOnline(Callback<bool, std::string> callback, int32_t birthday) {
  Send(kCheckPlayerOnline, std::move(callback), birthday);
}
void ReqLogin::ClearRedPoint(Callback<bool> callback, int32_t id) { Send(kClearRedPoint, std::move(callback), id); }
void ReqLogin::CreatePlayer(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t serverLogicId,
                            const std::string& name, const std::string& username, int32_t head,
                            const std::string& channel, const std::string& imei, const std::string& terminal,
                            const std::string& terminalDetail) {
  Send(kCreatePlayer, std::move(callback), serverLogicId, name, username, head, channel, imei, terminal,
       terminalDetail);
}
void ReqLogin::EnegryRecover(Callback<bool> callback) { Send(kEnegryRecover, std::move(callback)); }
void ReqLogin::EnterGame(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t serverLogicId,
                         const std::string& serverId, const std::string& username, const std::string& channel,
                         const std::string& imei, const std::string& terminal, const std::string& terminalDetail) {
  Send(kEnterGame, std::move(callback), serverLogicId, serverId, username, channel, imei, terminal, terminalDetail);
}
void ReqLogin::EnterMatch(Callback<bool> callback, const std::string& serverId) {
  Send(kEnterMatch, std::move(callback), serverId);
}
void ReqLogin::FastEnterGame(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t logicServerId,
                             const std::string& serverId, int64_t accountId, const std::string& token,
                             const std::string& username, const std::string& channel, const std::string& imei,
                             const std::string& terminal, const std::string& terminalDetail) {
  Send(kFastEnterGame, std::move(callback), logicServerId, serverId, accountId, token, username, channel, imei,
       terminal, terminalDetail);
}
void ReqLogin::GetAllOnlinePlayer(Callback<std::vector<Ptr<Player>>> callback) {
  Send(kGetAllOnlinePlayer, std::move(callback));
}
void ReqLogin::HeartBeat(Callback<bool> callback) { Send(kHeartBeat, std::move(callback)); }
void ReqLogin::InitData(Callback<bool> callback) { Send(kInitData, std::move(callback)); }
void ReqLogin::InitRobot(Callback<bool> callback) { Send(kInitRobot, std::move(callback)); }
void ReqLogin::Logout(Callback<bool> callback) { Send(kLogout, std::move(callback)); }
void ReqLogin::QueryInfo(Callback<Ptr<Player>> callback) { Send(kQueryInfo, std::move(callback)); }
void ReqLogin::QueryNotice(Callback<std::vector<Ptr<Notice>>> callback, const std::string& serverId) {
  Send(kQueryNotice, std::move(callback), serverId);
}
void ReqLogin::QueryOtherInfo(Callback<bool> callback) { Send(kQueryOtherInfo, std::move(callback)); }
void ReqLogin::QueryPlayerExtra(Callback<Ptr<PlayerExtra>, Ptr<LeagueDyamicInfo>> callback) {
  Send(kQueryPlayerExtra, std::move(callback));
}
void ReqLogin::QueryRedPoint(Callback<Ptr<RedPointInfo>> callback) { Send(kQueryRedPoint, std::move(callback)); }
void ReqLogin::QueryTalkInfo(Callback<Ptr<PlayerTalkInfo>> callback, int64_t playerId) {
  Send(kQueryTalkInfo, std::move(callback), playerId);
}
void ReqLogin::QueryVersion(Callback<bool, std::vector<std::string>> callback,
                            const std::vector<std::string>& userConfiglist) {
  Send(kQueryVersion, std::move(callback), userConfiglist);
}
void ReqLogin::Reconnect(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t serverLogicId,
                         const std::string& serverId, const std::string& username, int64_t accountId,
                         const std::string& token, const std::string& terminal) {
  Send(kReconnect, std::move(callback), serverLogicId, serverId, username, accountId, token, terminal);
}
void ReqLogin::ReportVersion(Callback<bool> callback, const std::string& version) {
  Send(kReportVersion, std::move(callback), version);
}
void ReqLogin::ShowServerVersion(Callback<int32_t> callback, int64_t serverLogicId, const std::string& serverId,
                                 const std::string& username, const std::string& channel, const std::string& imei,
                                 const std::string& terminal, const std::string& terminalDetail) {
  Send(kShowServerVersion, std::move(callback), serverLogicId, serverId, username, channel, imei, terminal,
       terminalDetail);
}
void ReqLogin::ShowServerVersionInner(Callback<int32_t> callback, int64_t serverLogicId, const std::string& serverId,
                                      const std::string& username, const std::string& channel, const std::string& imei,
                                      const std::string& terminal, const std::string& terminalDetail) {
  Send(kShowServerVersionInner, std::move(callback), serverLogicId, serverId, username, channel, imei, terminal,
       terminalDetail);
}
void ReqLogin::TestLockA(Callback<int32_t> callback, int64_t pId) { Send(kTestLockA, std::move(callback), pId); }
void ReqLogin::TestLockB(Callback<int32_t> callback, int64_t pId) { Send(kTestLockB, std::move(callback), pId); }
void ReqLogin::UpdateEmail(Callback<bool> callback, const std::string& email, const std::string& password) {
  Send(kUpdateEmail, std::move(callback), email, password);
}

void ReqLogin::Declare(Declarations& out) {
  out.Add(kAccountLogin, kAfterLogin, kChangeHead, kChangeName, kChangeSex, kCheckPlayerOnline, kClearRedPoint,
          kCreatePlayer, kEnegryRecover, kEnterGame, kEnterMatch, kFastEnterGame, kGetAllOnlinePlayer, kHeartBeat,
          kInitData, kInitRobot, kLogout, kQueryInfo, kQueryNotice, kQueryOtherInfo, kQueryPlayerExtra, kQueryRedPoint,
          kQueryTalkInfo, kQueryVersion, kReconnect, kReportVersion, kShowServerVersion, kShowServerVersionInner,
          kTestLockA, kTestLockB, kUpdateEmail);
}
