// ReqLogin: the server calls of entering the game (start handler, no prefix): account login, player creation, fast
// entry, reconnecting, the protocol version, notices and logout; and the player's own data: extra snapshot, red points,
// heartbeat, energy recovery, head, name, sex and version report (handlers "StartHandler", "PlayerHandler",
// "UserHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class Farm;
class LeagueDyamicInfo;
class Notice;
class Player;
class PlayerExtra;
class PlayerTalkInfo;
class RedPointInfo;
class TinyAccount;

class ReqLogin : public AbsRequest {
 public:
  static constexpr Remote<"StartHandler.accountLogin",
                          Args<std::string, std::string, std::string, std::string, std::string>, Reply<TinyAccount>>
      kAccountLogin{};
  static constexpr Remote<"G:PlayerHandler.afterLogin", Args<>, Reply<Farm>> kAfterLogin{};
  static constexpr Remote<"G:PlayerHandler.changeHead", Args<int32_t>, Reply<int32_t>> kChangeHead{};
  static constexpr Remote<"G:PlayerHandler.changeName", Args<std::string>, Reply<bool>> kChangeName{};
  static constexpr Remote<"G:PlayerHandler.changeSex", Args<int32_t>, Reply<bool>> kChangeSex{};
  static constexpr Remote<"G:PlayerHandler.CheckPlayerOnline", Args<int32_t>, Reply<bool, std::string>>
      kCheckPlayerOnline{};
  static constexpr Remote<"G:PlayerHandler.clearRedPoint", Args<int32_t>, Reply<bool>> kClearRedPoint{};
  static constexpr Remote<
      "StartHandler.createPlayer",
      Args<int64_t, std::string, std::string, int32_t, std::string, std::string, std::string, std::string>,
      Reply<int32_t, int64_t, Player>>
      kCreatePlayer{};
  static constexpr Remote<"G:PlayerHandler.enegryRecover", Args<>, Reply<bool>> kEnegryRecover{};
  static constexpr Remote<"StartHandler.enterGame",
                          Args<int64_t, std::string, std::string, std::string, std::string, std::string, std::string>,
                          Reply<int32_t, int64_t, Player>>
      kEnterGame{};
  static constexpr Remote<"StartHandler.enterMatch", Args<std::string>, Reply<bool>> kEnterMatch{};
  static constexpr Remote<
      "StartHandler.fastEnterGame",
      Args<int64_t, std::string, int64_t, std::string, std::string, std::string, std::string, std::string, std::string>,
      Reply<int32_t, int64_t, Player>>
      kFastEnterGame{};
  static constexpr Remote<"G:PlayerHandler.getAllOnlinePlayer", Args<>, Reply<List<Player>>> kGetAllOnlinePlayer{};
  static constexpr Remote<"G:PlayerHandler.heartBeat", Args<>, Reply<bool>> kHeartBeat{};
  static constexpr Remote<"G:PlayerHandler.initData", Args<>, Reply<bool>> kInitData{};
  static constexpr Remote<"G:PlayerHandler.initRobot", Args<>, Reply<bool>> kInitRobot{};
  static constexpr Remote<"StartHandler.logout", Args<>, Reply<bool>> kLogout{};
  static constexpr Remote<"G:PlayerHandler.queryInfo", Args<>, Reply<Player>> kQueryInfo{};
  static constexpr Remote<"StartHandler.queryNotice", Args<std::string>, Reply<List<Notice>>> kQueryNotice{};
  static constexpr Remote<"G:PlayerHandler.queryOtherInfo", Args<>, Reply<bool>> kQueryOtherInfo{};
  static constexpr Remote<"G:PlayerHandler.queryPlayerExtra", Args<>, Reply<PlayerExtra, LeagueDyamicInfo>>
      kQueryPlayerExtra{};
  static constexpr Remote<"G:PlayerHandler.queryRedPoint", Args<>, Reply<RedPointInfo>> kQueryRedPoint{};
  static constexpr Remote<"G:UserHandler.queryTalkInfo", Args<int64_t>, Reply<PlayerTalkInfo>> kQueryTalkInfo{};
  static constexpr Remote<"G:PlayerHandler.queryVersion", Args<List<std::string>>, Reply<bool, List<std::string>>>
      kQueryVersion{};
  static constexpr Remote<"StartHandler.reconnect",
                          Args<int64_t, std::string, std::string, int64_t, std::string, std::string>,
                          Reply<int32_t, int64_t, Player>>
      kReconnect{};
  static constexpr Remote<"G:PlayerHandler.reportVersion", Args<std::string>, Reply<bool>> kReportVersion{};
  static constexpr Remote<"StartHandler.showServerVersion",
                          Args<int64_t, std::string, std::string, std::string, std::string, std::string, std::string>,
                          Reply<int32_t>>
      kShowServerVersion{};
  static constexpr Remote<"G:UserHandler.showServerVersionInner",
                          Args<int64_t, std::string, std::string, std::string, std::string, std::string, std::string>,
                          Reply<int32_t>>
      kShowServerVersionInner{};
  static constexpr Remote<"G:PlayerHandler.testLockA", Args<int64_t>, Reply<int32_t>> kTestLockA{};
  static constexpr Remote<"G:PlayerHandler.testLockB", Args<int64_t>, Reply<int32_t>> kTestLockB{};
  static constexpr Remote<"StartHandler.updateEmail", Args<std::string, std::string>, Reply<bool>> kUpdateEmail{};

  void AccountLogin(Callback<Ptr<TinyAccount>> callback, const std::string& username, const std::string& channel,
                    const std::string& imei, const std::string& terminal, const std::string& terminalDetail);
  void AfterLogin(Callback<Ptr<Farm>> callback);
  void ChangeHead(Callback<int32_t> callback, int32_t roleId);
  void ChangeName(Callback<bool> callback, const std::string& newName);
  void ChangeSex(Callback<bool> callback, int32_t newSex);
  void CheckPlayerOnline(Callback<bool, std::string> callback, int32_t birthday);
  void ClearRedPoint(Callback<bool> callback, int32_t id);
  void CreatePlayer(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t serverLogicId, const std::string& name,
                    const std::string& username, int32_t head, const std::string& channel, const std::string& imei,
                    const std::string& terminal, const std::string& terminalDetail);
  void EnegryRecover(Callback<bool> callback);
  void EnterGame(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t serverLogicId, const std::string& serverId,
                 const std::string& username, const std::string& channel, const std::string& imei,
                 const std::string& terminal, const std::string& terminalDetail);
  void EnterMatch(Callback<bool> callback, const std::string& serverId);
  void FastEnterGame(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t logicServerId,
                     const std::string& serverId, int64_t accountId, const std::string& token,
                     const std::string& username, const std::string& channel, const std::string& imei,
                     const std::string& terminal, const std::string& terminalDetail);
  void GetAllOnlinePlayer(Callback<std::vector<Ptr<Player>>> callback);
  void HeartBeat(Callback<bool> callback);
  void InitData(Callback<bool> callback);
  void InitRobot(Callback<bool> callback);
  void Logout(Callback<bool> callback);
  void QueryInfo(Callback<Ptr<Player>> callback);
  void QueryNotice(Callback<std::vector<Ptr<Notice>>> callback, const std::string& serverId);
  void QueryOtherInfo(Callback<bool> callback);
  void QueryPlayerExtra(Callback<Ptr<PlayerExtra>, Ptr<LeagueDyamicInfo>> callback);
  void QueryRedPoint(Callback<Ptr<RedPointInfo>> callback);
  void QueryTalkInfo(Callback<Ptr<PlayerTalkInfo>> callback, int64_t playerId);
  void QueryVersion(Callback<bool, std::vector<std::string>> callback, const std::vector<std::string>& userConfiglist);
  void Reconnect(Callback<int32_t, int64_t, Ptr<Player>> callback, int64_t serverLogicId, const std::string& serverId,
                 const std::string& username, int64_t accountId, const std::string& token, const std::string& terminal);
  void ReportVersion(Callback<bool> callback, const std::string& version);
  void ShowServerVersion(Callback<int32_t> callback, int64_t serverLogicId, const std::string& serverId,
                         const std::string& username, const std::string& channel, const std::string& imei,
                         const std::string& terminal, const std::string& terminalDetail);
  void ShowServerVersionInner(Callback<int32_t> callback, int64_t serverLogicId, const std::string& serverId,
                              const std::string& username, const std::string& channel, const std::string& imei,
                              const std::string& terminal, const std::string& terminalDetail);
  void TestLockA(Callback<int32_t> callback, int64_t pId);
  void TestLockB(Callback<int32_t> callback, int64_t pId);
  void UpdateEmail(Callback<bool> callback, const std::string& email, const std::string& password);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
