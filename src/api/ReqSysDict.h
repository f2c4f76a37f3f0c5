// ReqSysDict: the server calls of configuration queries (handler "SysDictHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class SysConfig;

class ReqSysDict : public AbsRequest {
 public:
  static constexpr Remote<"G:SysDictHandler.queryConfigUpdate", Args<List<std::string>>, Reply<List<int32_t>>>
      kQueryConfigUpdate{};
  static constexpr Remote<"G:SysDictHandler.querySysConfig", Args<int32_t>, Reply<SysConfig>> kQuerySysConfig{};

  void QueryConfigUpdate(Callback<std::vector<int32_t>> callback, const std::vector<std::string>& clientVers);
  void QuerySysConfig(Callback<Ptr<SysConfig>> callback, int32_t index);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
