// ReqPlayerStar: the server calls of the constellation card stage: state, reset, opening a card, the guide's scripted
// openings, helpers, start and next fight (handler "PlayerStarHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Declared by name only; ReqPlayerStar.cpp includes the model headers before the calls that use
// these records.
class Award;
class BattleField;
class BattlePosInfo;
class OtherPlayer;
class PlayerPet;
class PlayerStar;

class ReqPlayerStar : public AbsRequest {
 public:
  static constexpr Remote<"G:PlayerStarHandler.help", Args<>, Reply<List<OtherPlayer>>> kHelp{};
  static constexpr Remote<"G:PlayerStarHandler.newbieGuideOpenBattle", Args<>, Reply<PlayerStar, List<Award>>>
      kNewbieGuideOpenBattle{};
  static constexpr Remote<"G:PlayerStarHandler.newbieGuideOpenLucky", Args<>, Reply<PlayerStar, List<Award>>>
      kNewbieGuideOpenLucky{};
  // The PlayerStar comes before the BattleField in the reply, so a handler can take over the stage
  // state before it goes on with the battle.
  static constexpr Remote<"G:PlayerStarHandler.nextFight", Args<int64_t, int32_t>, Reply<PlayerStar, BattleField>>
      kNextFight{};
  // cardIndex goes first and stunt second, both int32_t. Open with 3 and 0 sends cardIndex 3 and
  // stunt 0; neither value is range-checked before Send.
  static constexpr Remote<"G:PlayerStarHandler.open", Args<int32_t, int32_t>, Reply<PlayerStar, List<Award>>> kOpen{};
  static constexpr Remote<"G:PlayerStarHandler.query", Args<>, Reply<PlayerStar>> kQuery{};
  // Replies with the same record type as kQuery, so the caller gets the state from the reset call
  // without a separate query.
  static constexpr Remote<"G:PlayerStarHandler.reset", Args<>, Reply<PlayerStar>> kReset{};
  // Only helpPlayerId is 64 bits wide. The bool comes last, and since numbers convert to bool in
  // C++, a misplaced argument might not stop the build.
  static constexpr Remote<"G:PlayerStarHandler.startFight", Args<int32_t, int64_t, bool>,
                          Reply<BattlePosInfo, List<PlayerPet>>>
      kStartFight{};

  void Help(Callback<std::vector<Ptr<OtherPlayer>>> callback);
  void NewbieGuideOpenBattle(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>> callback);
  void NewbieGuideOpenLucky(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>> callback);
  void NextFight(Callback<Ptr<PlayerStar>, Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void Open(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>> callback, int32_t cardIndex, int32_t stunt);
  void Query(Callback<Ptr<PlayerStar>> callback);
  void Reset(Callback<Ptr<PlayerStar>> callback);
  void StartFight(Callback<Ptr<BattlePosInfo>, std::vector<Ptr<PlayerPet>>> callback, int32_t cardIndex,
                  int64_t helpPlayerId, bool isDouble);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
