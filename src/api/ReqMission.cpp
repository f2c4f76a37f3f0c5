#include "api/ReqMission.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/QuestRecords.h"

void ReqMission::MissionFinishTest(Callback<bool> callback, int32_t missionId) {
  Send(kMissionFinishTest, std::move(callback), missionId);
}
void ReqMission::Query(Callback<Ptr<Mission>> callback) { Send(kQuery, std::move(callback)); }
void ReqMission::ReceiveAward(Callback<bool, int32_t> callback, int32_t defineId) {
  Send(kReceiveAward, std::move(callback), defineId);
}
void ReqMission::ReceiveBonus(Callback<Ptr<Award>, std::vector<Ptr<Award>>> callback) {
  Send(kReceiveBonus, std::move(callback));
}

void ReqMission::Declare(Declarations& out) { out.Add(kMissionFinishTest, kQuery, kReceiveAward, kReceiveBonus); }
