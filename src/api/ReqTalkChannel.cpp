/*
 * Passes channel membership, league invitation and chat calls on to Send. Each takes a bool
 * callback, and no joined channel is remembered here, so a caller that needs that list must keep
 * it.
 */
#include "api/ReqTalkChannel.h"

#include "api/RemoteCodec.h"

void ReqTalkChannel::Enter(Callback<bool> callback, const std::string& channel) {
  Send(kEnter, std::move(callback), channel);
}
// Sends the whole list as one argument of one call, instead of one Enter per channel; an empty
// list is passed on like any other.
void ReqTalkChannel::EnterBatch(Callback<bool> callback, const std::vector<std::string>& list) {
  Send(kEnterBatch, std::move(callback), list);
}
void ReqTalkChannel::Quit(Callback<bool> callback, const std::string& channel) {
  Send(kQuit, std::move(callback), channel);
}
void ReqTalkChannel::SendInviteJoinInviteLeague(Callback<bool> callback, const std::string& userName,
                                                const std::string& leagueName, const std::string& expand) {
  // All three arguments are strings, so the compiler can't catch a wrong order: userName,
  // leagueName, expand.
  Send(kSendInviteJoinInviteLeague, std::move(callback), userName, leagueName, expand);
}
void ReqTalkChannel::TalkForLeagueChat(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                                       const std::string& expand) {
  Send(kTalkForLeagueChat, std::move(callback), userName, textMsg, expand);
}
void ReqTalkChannel::TalkForWorldChat(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                                      const std::string& expand) {
  Send(kTalkForWorldChat, std::move(callback), userName, textMsg, expand);
}

void ReqTalkChannel::Declare(Declarations& out) {
  out.Add(kEnter, kEnterBatch, kQuit, kSendInviteJoinInviteLeague, kTalkForLeagueChat, kTalkForWorldChat);
}
