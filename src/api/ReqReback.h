// ReqReback: the server calls of returning-player awards (handler "PlayerRebackHandle").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mall;
class PlayerRebackAwards;

class ReqReback : public AbsRequest {
 public:
  static constexpr Remote<"G:PlayerRebackHandle.GetRebackAwards", Args<int32_t>, Reply<PlayerRebackAwards, List<Award>>>
      kGetRebackAwards{};
  static constexpr Remote<"G:PlayerRebackHandle.QueryRebackAwards", Args<>, Reply<PlayerRebackAwards, int32_t, Mall>>
      kQueryRebackAwards{};

  void GetRebackAwards(Callback<Ptr<PlayerRebackAwards>, std::vector<Ptr<Award>>> callback, int32_t type);
  void QueryRebackAwards(Callback<Ptr<PlayerRebackAwards>, int32_t, Ptr<Mall>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
