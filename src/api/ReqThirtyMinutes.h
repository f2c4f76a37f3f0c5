// ReqThirtyMinutes: the server calls of online-time rewards (handler "ThirtyMinutesHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations are enough here because the records appear just as template arguments; the
// .cpp includes the model headers with the full types.
class Award;
class AwardPack;
class ThirtyMinutes;

class ReqThirtyMinutes : public AbsRequest {
 public:
  // The remote name has a capital R after the dot, unlike the other two; it is a string, so a
  // change of case would still compile.
  static constexpr Remote<"G:ThirtyMinutesHandler.RecordPlayerAdRecord", Args<int32_t, int32_t>, Reply<bool>>
      kRecordPlayerAdRecord{};
  static constexpr Remote<"G:ThirtyMinutesHandler.query", Args<>, Reply<List<AwardPack>, int32_t>> kQuery{};
  // A two-part reply becomes two callback parameters: the list as a vector of Ptr<Award>, then one
  // Ptr<ThirtyMinutes>.
  static constexpr Remote<"G:ThirtyMinutesHandler.receiveAward", Args<int32_t>, Reply<List<Award>, ThirtyMinutes>>
      kReceiveAward{};

  void RecordPlayerAdRecord(Callback<bool> callback, int32_t minute, int32_t recordId);
  void Query(Callback<std::vector<Ptr<AwardPack>>, int32_t> callback);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>, Ptr<ThirtyMinutes>> callback, int32_t minute);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
