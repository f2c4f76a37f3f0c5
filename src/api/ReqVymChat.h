// ReqVymChat: the server calls of chat: sending to the world, the league or one player, each channel's records,
// blocking and unblocking players, and the league invitation in the world chat (handler "VymChatHandle").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// The header needs just the names of these records; the .cpp includes their full definitions
// before it calls Send.
class ChatInfo;
class SuperPlayerInfo;

// Descriptors and methods come in pairs of the same name, the descriptor with a leading k. Reply
// fixes the callback's shape: List<ChatInfo> arrives as a vector of Ptr<ChatInfo>, a single record
// as a Ptr, a bool as it is. Being static constexpr, the descriptors are implicitly inline and
// need no definition in the .cpp.
class ReqVymChat : public AbsRequest {
 public:
  static constexpr Remote<"G:VymChatHandle.QueryChatLeagueIdRecords", Args<>, Reply<List<ChatInfo>>>
      kQueryChatLeagueIdRecords{};
  static constexpr Remote<"G:VymChatHandle.QueryChatPrivateRecord", Args<int64_t>, Reply<List<ChatInfo>>>
      kQueryChatPrivateRecord{};
  // The plural name differs from the one above by a single letter, but the call takes no argument
  // and has two reply lists instead of one.
  static constexpr Remote<"G:VymChatHandle.QueryChatPrivateRecords", Args<>, Reply<List<ChatInfo>, List<ChatInfo>>>
      kQueryChatPrivateRecords{};
  // The remote name says "Word" where the send call says "World"; it is an identifier shared with
  // the server, so it can't be respelled on this side alone.
  static constexpr Remote<"G:VymChatHandle.QueryChatWordRecords", Args<>, Reply<List<ChatInfo>>>
      kQueryChatWordRecords{};
  static constexpr Remote<"G:VymChatHandle.QueryShieldPlayers", Args<>, Reply<List<SuperPlayerInfo>>>
      kQueryShieldPlayers{};
  static constexpr Remote<"G:VymChatHandle.RefreshOnLinePlayer", Args<>, Reply<bool>> kRefreshOnLinePlayer{};
  // Takes one player id in spite of the plural name, so unblocking several players needs one call
  // for each.
  static constexpr Remote<"G:VymChatHandle.RemoveShieldPlayers", Args<int64_t>, Reply<bool>> kRemoveShieldPlayers{};
  static constexpr Remote<"G:VymChatHandle.SendChatForLeagueId", Args<int32_t, std::string>, Reply<bool>>
      kSendChatForLeagueId{};
  // The one send call here with a target: the player id comes before the chatType and content that
  // the league and world calls also take.
  static constexpr Remote<"G:VymChatHandle.SendChatForPrivate", Args<int64_t, int32_t, std::string>, Reply<bool>>
      kSendChatForPrivate{};
  static constexpr Remote<"G:VymChatHandle.SendChatForWorld", Args<int32_t, std::string>, Reply<bool>>
      kSendChatForWorld{};
  static constexpr Remote<"G:VymChatHandle.SendLeagueInvite", Args<>, Reply<bool>> kSendLeagueInvite{};
  // Answers with the SuperPlayerInfo of a player, the same record type that QueryShieldPlayers
  // lists, whereas RemoveShieldPlayers answers with a bool.
  static constexpr Remote<"G:VymChatHandle.ShieldPlayer", Args<int64_t>, Reply<SuperPlayerInfo>> kShieldPlayer{};
  static constexpr Remote<"G:VymChatHandle.Test", Args<>, Reply<bool>> kTest{};

  void QueryChatLeagueIdRecords(Callback<std::vector<Ptr<ChatInfo>>> callback);
  void QueryChatPrivateRecord(Callback<std::vector<Ptr<ChatInfo>>> callback, int64_t playerId);
  void QueryChatPrivateRecords(Callback<std::vector<Ptr<ChatInfo>>, std::vector<Ptr<ChatInfo>>> callback);
  void QueryChatWordRecords(Callback<std::vector<Ptr<ChatInfo>>> callback);
  void QueryShieldPlayers(Callback<std::vector<Ptr<SuperPlayerInfo>>> callback);
  void RefreshOnLinePlayer(Callback<bool> callback);
  void RemoveShieldPlayers(Callback<bool> callback, int64_t playerId);
  void SendChatForLeagueId(Callback<bool> callback, int32_t chatType, const std::string& content);
  void SendChatForPrivate(Callback<bool> callback, int64_t playerId, int32_t chatType, const std::string& content);
  void SendChatForWorld(Callback<bool> callback, int32_t chatType, const std::string& content);
  void SendLeagueInvite(Callback<bool> callback);
  void ShieldPlayer(Callback<Ptr<SuperPlayerInfo>> callback, int64_t playerId);
  void Test(Callback<bool> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
