#include "api/ReqMoudleSwitch.h"

#include "api/RemoteCodec.h"
#include "model/GuideRecords.h"

void ReqMoudleSwitch::QueryMoudleSwitch(Callback<Ptr<MoudleSwitch>> callback, int32_t id) {
  Send(kQueryMoudleSwitch, std::move(callback), id);
}
void ReqMoudleSwitch::QueryMoudleSwitchs(Callback<std::vector<Ptr<MoudleSwitch>>> callback, int32_t type) {
  Send(kQueryMoudleSwitchs, std::move(callback), type);
}

void ReqMoudleSwitch::Declare(Declarations& out) { out.Add(kQueryMoudleSwitch, kQueryMoudleSwitchs); }
