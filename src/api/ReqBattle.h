// ReqBattle: the server calls of campaign fights (start, next wave, revive, wave recovery, sweeping, test fights) and
// line-ups (the attack line-up, the defence team, the first newbie battle) (handlers "BattleCareerHandler",
// "BattleHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// The records are only named here because they occur solely as template arguments; code that looks
// inside a reply has to include the record's full definition.
class BattleField;
class BattlePosInfo;
class Pack;
class PlayerDefaultRole;
class PlayerRole;

// A call is made of two halves that must agree. The static Remote constant fixes the server
// method's name, its argument types and its reply types. The member function takes the callback
// first and then the same arguments in the same order. A record T in the Reply list reaches the
// callback as Ptr<T>, and a List of records as std::vector<Ptr<T>>, so a change to one half has to
// be made in the other.
class ReqBattle : public AbsRequest {
 public:
  // The four arguments share one type, so the compiler cannot notice a swapped pair; the order is
  // gateId, mode, num, recordId. The reply is a list of BattleField where kWipe gives a single
  // one.
  static constexpr Remote<"G:BattleCareerHandler.multiWipe", Args<int32_t, int32_t, int32_t, int32_t>,
                          Reply<List<BattleField>>>
      kMultiWipe{};
  static constexpr Remote<"G:BattleHandler.newbieBattleOne", Args<>, Reply<BattleField>> kNewbieBattleOne{};
  // PveNext, PveRevive and PveWaveRecover take a 64-bit snapId first. The first two answer with a
  // BattleField, the third only with a bool.
  static constexpr Remote<"G:BattleCareerHandler.pveNext", Args<int64_t, int32_t, int32_t>, Reply<BattleField>>
      kPveNext{};
  static constexpr Remote<"G:BattleCareerHandler.pveRevive", Args<int64_t>, Reply<BattleField>> kPveRevive{};
  static constexpr Remote<"G:BattleCareerHandler.pveWaveRecover", Args<int64_t>, Reply<bool>> kPveWaveRecover{};
  static constexpr Remote<"G:BattleHandler.queryBattleArray", Args<>,
                          Reply<List<PlayerRole>, List<Pack>, List<PlayerDefaultRole>>>
      kQueryBattleArray{};
  // Both lists have the same type, so only their position tells rIds (first) from gIds (second).
  static constexpr Remote<"G:BattleHandler.saveBattleArray", Args<List<int32_t>, List<int32_t>>, Reply<bool>>
      kSaveBattleArray{};
  static constexpr Remote<"G:BattleHandler.saveBattleDefendTeam", Args<List<int32_t>>, Reply<bool>>
      kSaveBattleDefendTeam{};
  static constexpr Remote<"G:BattleCareerHandler.startFight", Args<int32_t, int32_t, int64_t, int32_t>,
                          Reply<BattlePosInfo>>
      kStartFight{};
  static constexpr Remote<"G:BattleCareerHandler.testMethod", Args<int32_t, bool, int32_t, bool, bool, bool, bool>,
                          Reply<BattlePosInfo, BattleField>>
      kTestMethod{};
  // Takes the arguments of kTestMethod plus a list of passive ids after skillId, which moves the
  // four trailing flags from places 4 to 7 to places 5 to 8.
  static constexpr Remote<"G:BattleCareerHandler.tm",
                          Args<int32_t, bool, int32_t, List<int32_t>, bool, bool, bool, bool>,
                          Reply<BattlePosInfo, BattleField>>
      kTm{};
  static constexpr Remote<"G:BattleCareerHandler.wipe", Args<int32_t, int32_t>, Reply<BattleField>> kWipe{};

  void MultiWipe(Callback<std::vector<Ptr<BattleField>>> callback, int32_t gateId, int32_t mode, int32_t num,
                 int32_t recordId);
  void NewbieBattleOne(Callback<Ptr<BattleField>> callback);
  void PveNext(Callback<Ptr<BattleField>> callback, int64_t snapId, int32_t wave, int32_t petId);
  void PveRevive(Callback<Ptr<BattleField>> callback, int64_t snapId);
  void PveWaveRecover(Callback<bool> callback, int64_t snapId);
  void QueryBattleArray(
      Callback<std::vector<Ptr<PlayerRole>>, std::vector<Ptr<Pack>>, std::vector<Ptr<PlayerDefaultRole>>> callback);
  void SaveBattleArray(Callback<bool> callback, const std::vector<int32_t>& rIds, const std::vector<int32_t>& gIds);
  void SaveBattleDefendTeam(Callback<bool> callback, const std::vector<int32_t>& roleIds);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t gateId, int32_t mode, int64_t friendId,
                  int32_t npcPetId);
  void TestMethod(Callback<Ptr<BattlePosInfo>, Ptr<BattleField>> callback, int32_t modelId, bool allSkill,
                  int32_t skillId, bool isSuft, bool hasPevra, bool isLeft, bool isBoss);
  void Tm(Callback<Ptr<BattlePosInfo>, Ptr<BattleField>> callback, int32_t modelId, bool allSkill, int32_t skillId,
          const std::vector<int32_t>& passiveIds, bool isSuft, bool hasPevra, bool isLeft, bool isBoss);
  void Wipe(Callback<Ptr<BattleField>> callback, int32_t gateId, int32_t mode);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
