// ReqRank: the server calls of rank lists (the list and the player's own entry), the arena and super arena top three,
// the first-rank text, the advert rank and another player's card (handler "RankHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Several of these names return below as method names. The declarations must stand at global
// scope, outside the class, for ::ArenaRank and the like to find them.
class AdRank;
class ArenaRank;
class ArenaTopInfo;
class DiamondRank;
class FaceRank;
class FightingRank;
class LeagueRank;
class LeagueTrialArenaRank;
class LevelRank;
class OtherPlayer;
class OtherPlayerAndFriend;
class PVERank;
class PlayerRoleRank;
class SuperArenaRank;

// Describes and sends the rank calls. Eight methods carry the same name as a record type, and
// within the class the method hides the type, so those types are written with a leading ::
// throughout.
class ReqRank : public AbsRequest {
 public:
  // Without the :: the name would mean the type at this point and the method once that is
  // declared, which C++ does not allow within one class. The sequence <:: is read as < and ::, not
  // as the old digraph for a bracket.
  static constexpr Remote<"G:RankHandler.arenaRank", Args<>, Reply<List<::ArenaRank>, ::ArenaRank>> kArenaRank{};
  static constexpr Remote<"G:RankHandler.arenaRankTop3", Args<>, Reply<List<ArenaTopInfo>>> kArenaRankTop3{};
  static constexpr Remote<"G:RankHandler.diamondRank", Args<>, Reply<List<::DiamondRank>, ::DiamondRank>>
      kDiamondRank{};
  static constexpr Remote<"G:RankHandler.faceRank", Args<>, Reply<List<::FaceRank>, ::FaceRank>> kFaceRank{};
  // The single FightingRank stands before the list, and the callback of FightingRank follows that
  // order. Swapping them on one side only would break the match between the two.
  static constexpr Remote<"G:RankHandler.fightingRank", Args<>, Reply<::FightingRank, List<::FightingRank>>>
      kFightingRank{};
  // Follows the usual shape, the list and then one entry of the same type.
  static constexpr Remote<"G:RankHandler.leagueTrialArenaRank", Args<>,
                          Reply<List<::LeagueTrialArenaRank>, ::LeagueTrialArenaRank>>
      kLeagueTrialArenaRank{};
  static constexpr Remote<"G:RankHandler.levelRank", Args<>, Reply<List<::LevelRank>, ::LevelRank>> kLevelRank{};
  // The constant and its method are named after the career rank, but the records are PVERank; the
  // remote name does not depend on either.
  static constexpr Remote<"G:RankHandler.playerCareerRank", Args<>, Reply<List<PVERank>, PVERank>> kPlayerCareerRank{};
  static constexpr Remote<"G:RankHandler.playerRoleRank", Args<>, Reply<List<::PlayerRoleRank>, ::PlayerRoleRank>>
      kPlayerRoleRank{};
  // Brings a list with no single entry after it, so the callback has one parameter.
  static constexpr Remote<"G:RankHandler.queryAdRank", Args<>, Reply<List<AdRank>>> kQueryAdRank{};
  // The whole reply is one string; splitting or reading it is left to the callback.
  static constexpr Remote<"G:RankHandler.queryFirstRank", Args<>, Reply<std::string>> kQueryFirstRank{};
  // The player id is 64-bit, as in the two calls for OtherPlayerAndFriend.
  static constexpr Remote<"G:RankHandler.queryInfo", Args<int64_t>, Reply<OtherPlayer>> kQueryInfo{};
  static constexpr Remote<"G:RankHandler.queryLeagueRank", Args<>, Reply<List<LeagueRank>, LeagueRank>>
      kQueryLeagueRank{};
  static constexpr Remote<"G:RankHandler.queryOtherPlayerAndFriend", Args<int64_t>, Reply<OtherPlayerAndFriend>>
      kQueryOtherPlayerAndFriend{};
  static constexpr Remote<"G:RankHandler.queryOtherPlayerAndFriendDefend", Args<int64_t>, Reply<OtherPlayerAndFriend>>
      kQueryOtherPlayerAndFriendDefend{};
  static constexpr Remote<"G:RankHandler.superArenaRank", Args<>, Reply<List<::SuperArenaRank>, ::SuperArenaRank>>
      kSuperArenaRank{};
  // Shares the ArenaTopInfo list with kArenaRankTop3, so the same display code can take either
  // reply.
  static constexpr Remote<"G:RankHandler.superArenaRankTop3", Args<>, Reply<List<ArenaTopInfo>>> kSuperArenaRankTop3{};

  // A record in a callback is wrapped in Ptr both inside the list and as the single entry, while
  // the constant names the bare type.
  void ArenaRank(Callback<std::vector<Ptr<::ArenaRank>>, Ptr<::ArenaRank>> callback);
  void ArenaRankTop3(Callback<std::vector<Ptr<ArenaTopInfo>>> callback);
  void DiamondRank(Callback<std::vector<Ptr<::DiamondRank>>, Ptr<::DiamondRank>> callback);
  void FaceRank(Callback<std::vector<Ptr<::FaceRank>>, Ptr<::FaceRank>> callback);
  // Takes the single entry first, unlike ArenaRank above and LevelRank below.
  void FightingRank(Callback<Ptr<::FightingRank>, std::vector<Ptr<::FightingRank>>> callback);
  void LeagueTrialArenaRank(Callback<std::vector<Ptr<::LeagueTrialArenaRank>>, Ptr<::LeagueTrialArenaRank>> callback);
  void LevelRank(Callback<std::vector<Ptr<::LevelRank>>, Ptr<::LevelRank>> callback);
  void PlayerCareerRank(Callback<std::vector<Ptr<PVERank>>, Ptr<PVERank>> callback);
  void PlayerRoleRank(Callback<std::vector<Ptr<::PlayerRoleRank>>, Ptr<::PlayerRoleRank>> callback);
  void QueryAdRank(Callback<std::vector<Ptr<AdRank>>> callback);
  void QueryFirstRank(Callback<std::string> callback);
  void QueryInfo(Callback<Ptr<OtherPlayer>> callback, int64_t playerId);
  // LeagueRank needs no :: because the method is called QueryLeagueRank and does not hide it.
  void QueryLeagueRank(Callback<std::vector<Ptr<LeagueRank>>, Ptr<LeagueRank>> callback);
  void QueryOtherPlayerAndFriend(Callback<Ptr<OtherPlayerAndFriend>> callback, int64_t otherPlayerId);
  void QueryOtherPlayerAndFriendDefend(Callback<Ptr<OtherPlayerAndFriend>> callback, int64_t otherPlayerId);
  void SuperArenaRank(Callback<std::vector<Ptr<::SuperArenaRank>>, Ptr<::SuperArenaRank>> callback);
  void SuperArenaRankTop3(Callback<std::vector<Ptr<ArenaTopInfo>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
