/*
 * Sends the code text as given, with the awards going to the callback.
 */
#include "api/ReqCdKey.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"

void ReqCdKey::Exchange(Callback<std::vector<Ptr<Award>>> callback, const std::string& code) {
  Send(kExchange, std::move(callback), code);
}

void ReqCdKey::Declare(Declarations& out) { out.Add(kExchange); }
