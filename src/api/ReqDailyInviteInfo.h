// ReqDailyInviteInfo: the server calls of rewards for sharing to the host platform and the day's share counters
// (handler "DailyInviteInfoHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations suffice because the records serve only as template arguments in this
// header; the source file includes the model headers that define them.
class Award;
class BattleField;
class DailyInviteInfo;
class PetPlace;
class PlayerCareer;

// The replies reuse records from other areas, such as BattleField from fights and PetPlace from
// pets, next to the class's own DailyInviteInfo. A function and its constant must keep the same
// argument order and reply types, since the constant is what describes the call to Send.
class ReqDailyInviteInfo : public AbsRequest {
 public:
  // Two int32_t arguments, type and then id. The answer is a PlayerCareer, the record that
  // ReqCareer's FindChapterCareer also receives, there together with a list of tries.
  static constexpr Remote<"G:DailyInviteInfoHandler.battleBossVictoryShare", Args<int32_t, int32_t>,
                          Reply<PlayerCareer>>
      kBattleBossVictoryShare{};
  static constexpr Remote<"G:DailyInviteInfoHandler.battleFailShareRevive", Args<int64_t>, Reply<BattleField>>
      kBattleFailShareRevive{};
  // Shares its method name with a call of the arena handler, but takes an int32_t type where that
  // one has no arguments. The handler part of the name keeps the two apart.
  static constexpr Remote<"G:DailyInviteInfoHandler.clearWaitTime", Args<int32_t>, Reply<bool>> kClearWaitTime{};
  static constexpr Remote<"G:DailyInviteInfoHandler.contractShare", Args<int32_t>, Reply<bool>> kContractShare{};
  static constexpr Remote<"G:DailyInviteInfoHandler.dailyAssignmentShare", Args<>, Reply<bool>> kDailyAssignmentShare{};
  static constexpr Remote<"G:DailyInviteInfoHandler.getGoldOrStrength", Args<int32_t, int32_t>, Reply<bool>>
      kGetGoldOrStrength{};
  static constexpr Remote<"G:DailyInviteInfoHandler.getUserDailyInviteInfo", Args<>, Reply<DailyInviteInfo>>
      kGetUserDailyInviteInfo{};
  // The three "isHave" calls answer with a bool. This one and the gold or strength one need a
  // type, while kIsHaveSpiritPetShareButton takes no arguments.
  static constexpr Remote<"G:DailyInviteInfoHandler.isHaveClearWaitTimeShareButton", Args<int32_t>, Reply<bool>>
      kIsHaveClearWaitTimeShareButton{};
  static constexpr Remote<"G:DailyInviteInfoHandler.isHaveGoldOrStrengthShareButton", Args<int32_t>, Reply<bool>>
      kIsHaveGoldOrStrengthShareButton{};
  static constexpr Remote<"G:DailyInviteInfoHandler.isHaveSpiritPetShareButton", Args<>, Reply<bool>>
      kIsHaveSpiritPetShareButton{};
  // The reply is a list of awards even though the name speaks of a single draw, so the callback
  // has to take a vector.
  static constexpr Remote<"G:DailyInviteInfoHandler.singleLottery", Args<int32_t>, Reply<List<Award>>> kSingleLottery{};
  // Brings back a PetPlace, unlike kContractShare and kDailyAssignmentShare, which answer with a
  // bool.
  static constexpr Remote<"G:DailyInviteInfoHandler.spiritPetShare", Args<>, Reply<PetPlace>> kSpiritPetShare{};

  void BattleBossVictoryShare(Callback<Ptr<PlayerCareer>> callback, int32_t type, int32_t id);
  void BattleFailShareRevive(Callback<Ptr<BattleField>> callback, int64_t snapId);
  void ClearWaitTime(Callback<bool> callback, int32_t type);
  void ContractShare(Callback<bool> callback, int32_t type);
  void DailyAssignmentShare(Callback<bool> callback);
  void GetGoldOrStrength(Callback<bool> callback, int32_t type, int32_t times);
  void GetUserDailyInviteInfo(Callback<Ptr<DailyInviteInfo>> callback);
  void IsHaveClearWaitTimeShareButton(Callback<bool> callback, int32_t type);
  void IsHaveGoldOrStrengthShareButton(Callback<bool> callback, int32_t type);
  void IsHaveSpiritPetShareButton(Callback<bool> callback);
  void SingleLottery(Callback<std::vector<Ptr<Award>>> callback, int32_t type);
  void SpiritPetShare(Callback<Ptr<PetPlace>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
