/*
 * Sends the settings requests. The code and the name are passed on as the strings the caller gave,
 * without trimming or a length check.
 */
#include "api/ReqSetting.h"

#include "api/RemoteCodec.h"
#include "model/PlayerRecords.h"

void ReqSetting::GiftCode(Callback<bool> callback, const std::string& code) {
  Send(kGiftCode, std::move(callback), code);
}
// The player id is 64 bits wide, so a caller should not keep it in an int32_t.
void ReqSetting::QueryPlayerInfo(Callback<Ptr<MyInfo>> callback, int64_t playerId) {
  Send(kQueryPlayerInfo, std::move(callback), playerId);
}
void ReqSetting::UpdateUserHead(Callback<bool> callback, int32_t type, int32_t head) {
  Send(kUpdateUserHead, std::move(callback), type, head);
}
void ReqSetting::UpdateUserName(Callback<bool> callback, const std::string& name) {
  Send(kUpdateUserName, std::move(callback), name);
}

void ReqSetting::Declare(Declarations& out) { out.Add(kGiftCode, kQueryPlayerInfo, kUpdateUserHead, kUpdateUserName); }
