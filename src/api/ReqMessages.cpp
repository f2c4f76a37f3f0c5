#include "api/ReqMessages.h"

#include "api/RemoteCodec.h"
#include "model/SocialRecords.h"

void ReqMessages::Insert(Callback<bool> callback, const Ptr<Messages>& message) {
  Send(kInsert, std::move(callback), message);
}
void ReqMessages::Load(Callback<Ptr<Messages>> callback, int64_t id) { Send(kLoad, std::move(callback), id); }
void ReqMessages::QueryList(Callback<std::vector<Ptr<Messages>>> callback) { Send(kQueryList, std::move(callback)); }
void ReqMessages::Remove(Callback<bool> callback, int64_t id) { Send(kRemove, std::move(callback), id); }
void ReqMessages::Update(Callback<bool> callback, const Ptr<Messages>& newMessage) {
  Send(kUpdate, std::move(callback), newMessage);
}

void ReqMessages::Declare(Declarations& out) { out.Add(kInsert, kLoad, kQueryList, kRemove, kUpdate); }
