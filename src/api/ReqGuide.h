// ReqGuide: the server calls of the fixed steps of the newbie guide: saving its big and small step, ending its phases,
// its scripted fights, purchases, compounding and house upgrades (handler "NewbieGuideHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// These records are used below only as template arguments, so their headers stay out of this one
// and are included where the fields are needed.
class ArenaTopInfo;
class Award;
class BattlePosInfo;
class DollHouse;
class DollHouseItem;
class PlayerRoleGarment;
class PvpSearch;

// Repeats several calls known from other request classes under a handler of its own. Types may
// match while names differ: upHouseItemLevel has the same Args and Reply as upLevel in
// ReqDollHouse, yet it is a separate function on NewbieGuideHandler.
class ReqGuide : public AbsRequest {
 public:
  static constexpr Remote<"G:NewbieGuideHandler.arenaFight", Args<>, Reply<BattlePosInfo>> kArenaFight{};
  // The reply is a list of ArenaTopInfo, one more single ArenaTopInfo and an int32_t. The single
  // record is a separate part and not an element of the list.
  static constexpr Remote<"G:NewbieGuideHandler.arenaView", Args<>, Reply<List<ArenaTopInfo>, ArenaTopInfo, int32_t>>
      kArenaView{};
  static constexpr Remote<"G:NewbieGuideHandler.combineOrvel", Args<int32_t, int32_t>, Reply<bool>> kCombineOrvel{};
  // The third argument is int64_t, the width used for player ids elsewhere, and the others are
  // int32_t; FirstPetBattle has to declare the same widths.
  static constexpr Remote<"G:NewbieGuideHandler.firstPetBattle", Args<int32_t, int32_t, int64_t, int32_t>,
                          Reply<BattlePosInfo>>
      kFirstPetBattle{};
  static constexpr Remote<"G:NewbieGuideHandler.firstSavePetBattleArray", Args<List<int32_t>>, Reply<bool>>
      kFirstSavePetBattleArray{};
  static constexpr Remote<"G:NewbieGuideHandler.magicShopBuy1", Args<>, Reply<List<Award>>> kMagicShopBuy1{};
  static constexpr Remote<"G:NewbieGuideHandler.magicShopBuy2", Args<>, Reply<List<Award>>> kMagicShopBuy2{};
  static constexpr Remote<"G:NewbieGuideHandler.newbieBattleOneEnd", Args<>, Reply<bool>> kNewbieBattleOneEnd{};
  static constexpr Remote<"G:NewbieGuideHandler.phaseOneEnd", Args<>, Reply<bool>> kPhaseOneEnd{};
  // Has the same two reply lists as queryOthersHouses in ReqDollHouse but takes no player id, so a
  // callback written for one also fits the other.
  static constexpr Remote<"G:NewbieGuideHandler.queryGmHouse", Args<>, Reply<List<DollHouse>, List<PlayerRoleGarment>>>
      kQueryGmHouse{};
  // A bool comes before the BattlePosInfo, while arenaFight replies with the BattlePosInfo alone;
  // the two callbacks are not interchangeable.
  static constexpr Remote<"G:NewbieGuideHandler.robFight", Args<>, Reply<bool, BattlePosInfo>> kRobFight{};
  static constexpr Remote<"G:NewbieGuideHandler.robView", Args<>, Reply<bool, PvpSearch>> kRobView{};
  static constexpr Remote<"G:NewbieGuideHandler.saveBattleArray", Args<>, Reply<bool>> kSaveBattleArray{};
  static constexpr Remote<"G:NewbieGuideHandler.saveBattleDorvyn", Args<>, Reply<bool>> kSaveBattleDorvyn{};
  static constexpr Remote<"G:NewbieGuideHandler.upHouseItemLevel", Args<int32_t, List<int32_t>>, Reply<DollHouseItem>>
      kUpHouseItemLevel{};
  // Replies with a bool only, so the saved step numbers are not sent back and the caller has to
  // keep them itself.
  static constexpr Remote<"G:NewbieGuideHandler.updateStep", Args<int32_t, int32_t>, Reply<bool>> kUpdateStep{};

  void ArenaFight(Callback<Ptr<BattlePosInfo>> callback);
  void ArenaView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t> callback);
  void CombineOrvel(Callback<bool> callback, int32_t id, int32_t num);
  void FirstPetBattle(Callback<Ptr<BattlePosInfo>> callback, int32_t gateId, int32_t mode, int64_t friendId,
                      int32_t npcPetId);
  // The list may be empty as far as this class is concerned; no length is checked before sending.
  void FirstSavePetBattleArray(Callback<bool> callback, const std::vector<int32_t>& pids);
  void MagicShopBuy1(Callback<std::vector<Ptr<Award>>> callback);
  void MagicShopBuy2(Callback<std::vector<Ptr<Award>>> callback);
  void NewbieBattleOneEnd(Callback<bool> callback);
  void PhaseOneEnd(Callback<bool> callback);
  void QueryGmHouse(Callback<std::vector<Ptr<DollHouse>>, std::vector<Ptr<PlayerRoleGarment>>> callback);
  void RobFight(Callback<bool, Ptr<BattlePosInfo>> callback);
  void RobView(Callback<bool, Ptr<PvpSearch>> callback);
  void SaveBattleArray(Callback<bool> callback);
  void SaveBattleDorvyn(Callback<bool> callback);
  // consumeList holds plain int32_t values, and the reply delivers one DollHouseItem.
  void UpHouseItemLevel(Callback<Ptr<DollHouseItem>> callback, int32_t itemId, const std::vector<int32_t>& consumeList);
  void UpdateStep(Callback<bool> callback, int32_t bigStep, int32_t smallStep);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
