// ReqTalkChannel: the server calls of chat channels (handler "TalkChannelHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Each remote call is a pair: a descriptor holding the remote name, argument types and reply
// types, and a method whose parameters after the callback follow Args in type and order. Change
// both together. The names here carry no "G:" or "M:" prefix, unlike those of the other request
// classes beside it.
class ReqTalkChannel : public AbsRequest {
 public:
  static constexpr Remote<"TalkChannelHandler.enter", Args<std::string>, Reply<bool>> kEnter{};
  // One argument that is itself a list, not a variable number of strings; the method takes it as a
  // vector.
  static constexpr Remote<"TalkChannelHandler.enterBatch", Args<List<std::string>>, Reply<bool>> kEnterBatch{};
  static constexpr Remote<"TalkChannelHandler.quit", Args<std::string>, Reply<bool>> kQuit{};
  static constexpr Remote<"TalkChannelHandler.sendInviteJoinInviteLeague", Args<std::string, std::string, std::string>,
                          Reply<bool>>
      kSendInviteJoinInviteLeague{};
  // This has the same argument and reply types as the world chat call below, so the remote name
  // alone tells the two apart.
  static constexpr Remote<"TalkChannelHandler.talkForLeagueChat", Args<std::string, std::string, std::string>,
                          Reply<bool>>
      kTalkForLeagueChat{};
  static constexpr Remote<"TalkChannelHandler.talkForWorldChat", Args<std::string, std::string, std::string>,
                          Reply<bool>>
      kTalkForWorldChat{};

  void Enter(Callback<bool> callback, const std::string& channel);
  void EnterBatch(Callback<bool> callback, const std::vector<std::string>& list);
  void Quit(Callback<bool> callback, const std::string& channel);
  void SendInviteJoinInviteLeague(Callback<bool> callback, const std::string& userName, const std::string& leagueName,
                                  const std::string& expand);
  void TalkForLeagueChat(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                         const std::string& expand);
  void TalkForWorldChat(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                        const std::string& expand);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
