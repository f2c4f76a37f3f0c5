/*
 * Forwards talk calls and the history query to Send, with the arguments in the order of the
 * descriptor's Args. The answer reaches the caller through the callback, since the methods return
 * void.
 */
#include "api/ReqTalk.h"

#include "api/RemoteCodec.h"
#include "model/SocialRecords.h"

void ReqTalk::QueryTalkHistory(Callback<std::vector<Ptr<GMTalkInfo>>> callback, int64_t playerId,
                               const std::string& type) {
  Send(kQueryTalkHistory, std::move(callback), playerId, type);
}
void ReqTalk::TalkForChannel(Callback<std::string> callback, const std::string& channel, const std::string& content) {
  Send(kTalkForChannel, std::move(callback), channel, content);
}
void ReqTalk::TalkForGM(Callback<std::string> callback, const std::string& type, const std::string& content) {
  Send(kTalkForGM, std::move(callback), type, content);
}
// Unlike the channel and game master calls, which answer with a plain string, this one hands back
// a TalkMsg record.
void ReqTalk::TalkForPrivate(Callback<Ptr<TalkMsg>> callback, int64_t rPlayerId, const std::string& content) {
  Send(kTalkForPrivate, std::move(callback), rPlayerId, content);
}

void ReqTalk::Declare(Declarations& out) { out.Add(kQueryTalkHistory, kTalkForChannel, kTalkForGM, kTalkForPrivate); }
