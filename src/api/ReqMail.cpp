#include "api/ReqMail.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"

void ReqMail::OneKeyDeleteAllEmail(Callback<std::vector<Ptr<Mail>>> callback) {
  Send(kOneKeyDeleteAllEmail, std::move(callback));
}
void ReqMail::OneKeyReceiveAllAward(Callback<std::vector<Ptr<Award>>> callback) {
  Send(kOneKeyReceiveAllAward, std::move(callback));
}
void ReqMail::Delete(Callback<bool> callback, int64_t id) { Send(kDelete, std::move(callback), id); }
void ReqMail::Insert(Callback<bool> callback, const Ptr<Mail>& mail) { Send(kInsert, std::move(callback), mail); }
void ReqMail::QueryList(Callback<std::vector<Ptr<Mail>>, std::vector<Ptr<PvpRecord>>> callback) {
  Send(kQueryList, std::move(callback));
}
void ReqMail::Read(Callback<Ptr<Mail>> callback, int64_t id) { Send(kRead, std::move(callback), id); }
void ReqMail::ReadPvpRecord(Callback<Ptr<PvpRecord>> callback, int32_t id) {
  Send(kReadPvpRecord, std::move(callback), id);
}
void ReqMail::Receive(Callback<bool> callback, int64_t id) { Send(kReceive, std::move(callback), id); }
void ReqMail::Test(Callback<int32_t, std::vector<Ptr<Player>>> callback) { Send(kTest, std::move(callback)); }
void ReqMail::Test2(Callback<int32_t, std::vector<Ptr<Mail>>> callback) { Send(kTest2, std::move(callback)); }

void ReqMail::Declare(Declarations& out) {
  out.Add(kOneKeyDeleteAllEmail, kOneKeyReceiveAllAward, kDelete, kInsert, kQueryList, kRead, kReadPvpRecord, kReceive,
          kTest, kTest2);
}
