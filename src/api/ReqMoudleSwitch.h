// ReqMoudleSwitch: the server calls of module switches by id or by type (handler "MoudleSwitchHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class MoudleSwitch;

class ReqMoudleSwitch : public AbsRequest {
 public:
  static constexpr Remote<"G:MoudleSwitchHandler.queryMoudleSwitch", Args<int32_t>, Reply<MoudleSwitch>>
      kQueryMoudleSwitch{};
  static constexpr Remote<"G:MoudleSwitchHandler.queryMoudleSwitchs", Args<int32_t>, Reply<List<MoudleSwitch>>>
      kQueryMoudleSwitchs{};

  void QueryMoudleSwitch(Callback<Ptr<MoudleSwitch>> callback, int32_t id);
  void QueryMoudleSwitchs(Callback<std::vector<Ptr<MoudleSwitch>>> callback, int32_t type);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
