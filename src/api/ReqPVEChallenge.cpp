#include "api/ReqPVEChallenge.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/StageRecords.h"

void ReqPVEChallenge::NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t wave, int32_t petId) {
  Send(kNextFight, std::move(callback), progressId, wave, petId);
}
void ReqPVEChallenge::PveWaveRecover(Callback<bool> callback, int64_t snapId) {
  Send(kPveWaveRecover, std::move(callback), snapId);
}
void ReqPVEChallenge::QueryChallengeInfo(Callback<Ptr<ChallengeInfo>> callback, int32_t gateId) {
  Send(kQueryChallengeInfo, std::move(callback), gateId);
}
void ReqPVEChallenge::StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t gateId, int32_t mode,
                                 int64_t friendId) {
  Send(kStartFight, std::move(callback), gateId, mode, friendId);
}
void ReqPVEChallenge::Wipe(Callback<Ptr<BattleField>> callback, int32_t gateId, int32_t mode) {
  Send(kWipe, std::move(callback), gateId, mode);
}

void ReqPVEChallenge::Declare(Declarations& out) {
  out.Add(kNextFight, kPveWaveRecover, kQueryChallengeInfo, kStartFight, kWipe);
}
