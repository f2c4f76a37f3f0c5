/*
 * Forwards two configuration queries to Send: the client's version strings travel as one list
 * argument and are answered with int32_t values, while a single index is answered with one
 * SysConfig.
 */
#include "api/ReqSysDict.h"

#include "api/RemoteCodec.h"
#include "model/ConfigRecords.h"

void ReqSysDict::QueryConfigUpdate(Callback<std::vector<int32_t>> callback,
                                   const std::vector<std::string>& clientVers) {
  Send(kQueryConfigUpdate, std::move(callback), clientVers);
}
void ReqSysDict::QuerySysConfig(Callback<Ptr<SysConfig>> callback, int32_t index) {
  Send(kQuerySysConfig, std::move(callback), index);
}

void ReqSysDict::Declare(Declarations& out) { out.Add(kQueryConfigUpdate, kQuerySysConfig); }
