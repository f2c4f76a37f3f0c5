/*
 * Sends the daily and the advert sign-in requests, each kind with a query and a sign-in call. Both
 * sign-in calls reply with a single Award.
 */
#include "api/ReqSignIn.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"

void ReqSignIn::QueryAdSignIn(Callback<Ptr<AdSignInConfig>, bool, int32_t, std::vector<int32_t>> callback) {
  Send(kQueryAdSignIn, std::move(callback));
}
void ReqSignIn::QuerySignIn(Callback<Ptr<SignInConfig>, bool, int32_t, std::vector<int32_t>> callback) {
  Send(kQuerySignIn, std::move(callback));
}
// Needs a 64-bit record id after the times value, whereas SignInAd sends only the times value.
void ReqSignIn::SignIn(Callback<Ptr<Award>> callback, int32_t times, int64_t recordId) {
  Send(kSignIn, std::move(callback), times, recordId);
}
void ReqSignIn::SignInAd(Callback<Ptr<Award>> callback, int32_t times) { Send(kSignInAd, std::move(callback), times); }

void ReqSignIn::Declare(Declarations& out) { out.Add(kQueryAdSignIn, kQuerySignIn, kSignIn, kSignInAd); }
