#include "api/ReqMallTime.h"

#include "api/RemoteCodec.h"

void ReqMallTime::Buy(Callback<bool> callback, int32_t id) { Send(kBuy, std::move(callback), id); }

void ReqMallTime::Declare(Declarations& out) { out.Add(kBuy); }
