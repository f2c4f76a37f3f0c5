// RemoteCatalog: every remote function and every server push that the client declares, with the wire words of
// their types, for the tools (`wire calls`) and for the stand-in server's checks.
#pragma once
#include <string>
#include <vector>

#include "api/Remote.h"

namespace RemoteCatalog {

// All declarations, each function and each push once, in the order their classes list them.
const Declarations& All();

// One JSON line per function, then one per push:
//   {"function": "G:PackHandler.sold", "arguments": ["int32", "int32"], "reply": ["bool"]}
//   {"push": "pushChargeInfo", "reply": ["ChargeInfo"]}
std::vector<std::string> CallLines();
std::string FunctionLine(const RemoteInfo& info);
std::string PushLine(const PushInfo& info);

}  // namespace RemoteCatalog
