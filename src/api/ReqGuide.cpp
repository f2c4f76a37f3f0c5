/*
 * Forwards the guide's own versions of fights, shop purchases, house calls and step saving to
 * Send. Many of them take no arguments, so the constant alone says what is requested and the
 * caller has nothing to choose. The methods do not check that steps come in order; the caller has
 * to make the calls at the right point of the guide.
 */
#include "api/ReqGuide.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"

void ReqGuide::ArenaFight(Callback<Ptr<BattlePosInfo>> callback) { Send(kArenaFight, std::move(callback)); }
void ReqGuide::ArenaView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t> callback) {
  Send(kArenaView, std::move(callback));
}
void ReqGuide::CombineOrvel(Callback<bool> callback, int32_t id, int32_t num) {
  Send(kCombineOrvel, std::move(callback), id, num);
}
void ReqGuide::FirstPetBattle(Callback<Ptr<BattlePosInfo>> callback, int32_t gateId, int32_t mode, int64_t friendId,
                              int32_t npcPetId) {
  // Four integers go out in Args order, and only friendId is int64_t. The other three are int32_t
  // and could be swapped without a compile error.
  Send(kFirstPetBattle, std::move(callback), gateId, mode, friendId, npcPetId);
}
void ReqGuide::FirstSavePetBattleArray(Callback<bool> callback, const std::vector<int32_t>& pids) {
  Send(kFirstSavePetBattleArray, std::move(callback), pids);
}
// Differs from MagicShopBuy2 only in its constant; neither sends an argument.
void ReqGuide::MagicShopBuy1(Callback<std::vector<Ptr<Award>>> callback) { Send(kMagicShopBuy1, std::move(callback)); }
void ReqGuide::MagicShopBuy2(Callback<std::vector<Ptr<Award>>> callback) { Send(kMagicShopBuy2, std::move(callback)); }
void ReqGuide::NewbieBattleOneEnd(Callback<bool> callback) { Send(kNewbieBattleOneEnd, std::move(callback)); }
void ReqGuide::PhaseOneEnd(Callback<bool> callback) { Send(kPhaseOneEnd, std::move(callback)); }
void ReqGuide::QueryGmHouse(Callback<std::vector<Ptr<DollHouse>>, std::vector<Ptr<PlayerRoleGarment>>> callback) {
  Send(kQueryGmHouse, std::move(callback));
}
void ReqGuide::RobFight(Callback<bool, Ptr<BattlePosInfo>> callback) { Send(kRobFight, std::move(callback)); }
void ReqGuide::RobView(Callback<bool, Ptr<PvpSearch>> callback) { Send(kRobView, std::move(callback)); }
// Sends no array, unlike FirstSavePetBattleArray, which passes the caller's pids.
void ReqGuide::SaveBattleArray(Callback<bool> callback) { Send(kSaveBattleArray, std::move(callback)); }
void ReqGuide::SaveBattleDorvyn(Callback<bool> callback) { Send(kSaveBattleDorvyn, std::move(callback)); }
void ReqGuide::UpHouseItemLevel(Callback<Ptr<DollHouseItem>> callback, int32_t itemId,
                                const std::vector<int32_t>& consumeList) {
  Send(kUpHouseItemLevel, std::move(callback), itemId, consumeList);
}
void ReqGuide::UpdateStep(Callback<bool> callback, int32_t bigStep, int32_t smallStep) {
  // The big step goes first: bigStep 3 with smallStep 2 is sent as 3, 2, and the reverse order
  // would compile as well.
  Send(kUpdateStep, std::move(callback), bigStep, smallStep);
}

void ReqGuide::Declare(Declarations& out) {
  // All 16 constants are listed by hand; a new guide call needs its entry here besides its
  // constant and method.
  out.Add(kArenaFight, kArenaView, kCombineOrvel, kFirstPetBattle, kFirstSavePetBattleArray, kMagicShopBuy1,
          kMagicShopBuy2, kNewbieBattleOneEnd, kPhaseOneEnd, kQueryGmHouse, kRobFight, kRobView, kSaveBattleArray,
          kSaveBattleDorvyn, kUpHouseItemLevel, kUpdateStep);
}
