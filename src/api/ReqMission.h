// ReqMission: the server calls of missions (handler "MissionHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mission;

class ReqMission : public AbsRequest {
 public:
  static constexpr Remote<"G:MissionHandler.missionFinishTest", Args<int32_t>, Reply<bool>> kMissionFinishTest{};
  static constexpr Remote<"G:MissionHandler.query", Args<>, Reply<Mission>> kQuery{};
  static constexpr Remote<"G:MissionHandler.receiveAward", Args<int32_t>, Reply<bool, int32_t>> kReceiveAward{};
  static constexpr Remote<"G:MissionHandler.receiveBonus", Args<>, Reply<Award, List<Award>>> kReceiveBonus{};

  void MissionFinishTest(Callback<bool> callback, int32_t missionId);
  void Query(Callback<Ptr<Mission>> callback);
  void ReceiveAward(Callback<bool, int32_t> callback, int32_t defineId);
  void ReceiveBonus(Callback<Ptr<Award>, std::vector<Ptr<Award>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
