// ReqTalk: the server calls of talk to a channel, to one player and to the game masters, and the talk history (handler
// "TalkHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class GMTalkInfo;
class TalkMsg;

class ReqTalk : public AbsRequest {
 public:
  static constexpr Remote<"M:TalkHandler.queryTalkHistory", Args<int64_t, std::string>, Reply<List<GMTalkInfo>>>
      kQueryTalkHistory{};
  static constexpr Remote<"M:TalkHandler.talkForChannel", Args<std::string, std::string>, Reply<std::string>>
      kTalkForChannel{};
  static constexpr Remote<"M:TalkHandler.talkForGM", Args<std::string, std::string>, Reply<std::string>> kTalkForGM{};
  static constexpr Remote<"M:TalkHandler.talkForPrivate", Args<int64_t, std::string>, Reply<TalkMsg>> kTalkForPrivate{};

  void QueryTalkHistory(Callback<std::vector<Ptr<GMTalkInfo>>> callback, int64_t playerId, const std::string& type);
  void TalkForChannel(Callback<std::string> callback, const std::string& channel, const std::string& content);
  void TalkForGM(Callback<std::string> callback, const std::string& type, const std::string& content);
  void TalkForPrivate(Callback<Ptr<TalkMsg>> callback, int64_t rPlayerId, const std::string& content);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
