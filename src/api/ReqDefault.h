// ReqDefault: the server calls of several small handlers kept in one class: coordinates and matches, chat with the game
// master, league search, world and league talk, and a super handler (handlers "ChatHandler", "CoordHandler",
// "PvpMatchHandler", "LeaguePvpHandler", "PlayerTalkHandler", "SuperHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"
#include "api/ReqPvpMatch.h"

// Coord and CoordBase are sent as arguments, while the other four records come back in replies.
// Naming them is enough in this header.
class Coord;
class CoordBase;
class GMTalkInfo;
class PvpMatchPlayer;
class PvpMatchPlayerScoreRank;
class PvpMatchRoom;

// Ten functions have their Remote constant in this class. GetAllPlayer, GetBattleInfo,
// GetPlayerRanking, Join and PlayerLeave have none here and borrow theirs from ReqPvpMatch. The
// part before the colon in a server name also varies within the class: "D:" for chat, "M:" for
// coordinates and "G:" for the rest, so a new constant must take the one that belongs to its
// handler.
class ReqDefault : public AbsRequest {
 public:
  // The argument types are, in order, player id, player name, server id, account id, type and
  // content. The reply is plain text, not a bool as in the talk calls.
  static constexpr Remote<"D:ChatHandler.chatForGM",
                          Args<int64_t, std::string, std::string, int64_t, std::string, std::string>,
                          Reply<std::string>>
      kChatForGM{};
  static constexpr Remote<"M:CoordHandler.enterWorld", Args<>, Reply<bool>> kEnterWorld{};
  static constexpr Remote<"D:ChatHandler.queryChatHistory", Args<int64_t, std::string>, Reply<List<GMTalkInfo>>>
      kQueryChatHistory{};
  // The argument is the 64-bit playerId, not a Coord record as in kUpdateOrAddCoord.
  static constexpr Remote<"M:CoordHandler.remove", Args<int64_t>, Reply<bool>> kRemove{};
  // The arena also has a "search" method, but that one returns a list of opponents, while this one
  // answers with a bool alone.
  static constexpr Remote<"G:LeaguePvpHandler.search", Args<>, Reply<bool>> kSearch{};
  static constexpr Remote<"G:PlayerTalkHandler.talkForLeague", Args<std::string, std::string, std::string>, Reply<bool>>
      kTalkForLeague{};
  static constexpr Remote<"G:PlayerTalkHandler.talkForWorld", Args<std::string, std::string, std::string>, Reply<bool>>
      kTalkForWorld{};
  // Args names the bare record type, and the matching function takes it as a Ptr.
  static constexpr Remote<"M:CoordHandler.updateCoordBase", Args<CoordBase>, Reply<bool>> kUpdateCoordBase{};
  static constexpr Remote<"M:CoordHandler.updateOrAddCoord", Args<Coord>, Reply<bool>> kUpdateOrAddCoord{};
  // The three int32_t values follow the user name as level, gold and diamond; exchanging them
  // would still compile.
  static constexpr Remote<"G:SuperHandler.updatePlayer", Args<std::string, int32_t, int32_t, int32_t>, Reply<bool>>
      kUpdatePlayer{};

  void ChatForGM(Callback<std::string> callback, int64_t playerId, const std::string& playerName,
                 const std::string& serverId, int64_t accountId, const std::string& type, const std::string& content);
  void EnterWorld(Callback<bool> callback);
  // Declared here for callers of this class, though the call itself is described by
  // ReqPvpMatch::kGetAllPlayer.
  void GetAllPlayer(Callback<std::vector<Ptr<PvpMatchPlayer>>> callback);
  void GetBattleInfo(Callback<Ptr<PvpMatchRoom>> callback);
  void GetPlayerRanking(Callback<std::vector<Ptr<PvpMatchPlayerScoreRank>>, Ptr<PvpMatchPlayerScoreRank>> callback,
                        int64_t playerId);
  void Join(Callback<bool> callback);
  // Answers with a string, whereas Join answers with a bool, so the two need different callbacks.
  void PlayerLeave(Callback<std::string> callback, int64_t playerId);
  void QueryChatHistory(Callback<std::vector<Ptr<GMTalkInfo>>> callback, int64_t playerId, const std::string& type);
  void Remove(Callback<bool> callback, int64_t playerId);
  void Search(Callback<bool> callback);
  void TalkForLeague(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                     const std::string& expand);
  void TalkForWorld(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                    const std::string& expand);
  void UpdateCoordBase(Callback<bool> callback, const Ptr<CoordBase>& coordBase);
  void UpdateOrAddCoord(Callback<bool> callback, const Ptr<Coord>& coord);
  void UpdatePlayer(Callback<bool> callback, const std::string& userName, int32_t level, int32_t gold, int32_t diamond);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
