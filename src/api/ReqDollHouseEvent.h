// ReqDollHouseEvent: the server calls of house events and the money tree: events, handling and inviting, the help log,
// the tree, collecting, skipping the wait, manure and watering (handler "DollHouseEventHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Names alone are enough for the signatures below, which mention these records only inside Ptr,
// List and Remote.
class Award;
class DollHouseEventInfo;
class DollHouseInviteInfo;
class DollHouseRedPointInfo;
class DollHouseTreeInfo;
class LogDollHouseEventInfo;
class PlayerFriendInfo;
class TinyDollHouseTreeInfo;

// Keeps a Remote constant and a method for each call. The tree calls share DollHouseTreeInfo as
// the first part of their reply, so a caller can refresh its tree from any of those replies in the
// same way.
class ReqDollHouseEvent : public AbsRequest {
 public:
  // The reply brings the tree and one Award; startFarm and stopFarm reply with the tree alone.
  static constexpr Remote<"G:DollHouseEventHandler.endFarm", Args<>, Reply<DollHouseTreeInfo, Award>> kEndFarm{};
  // Three reply parts in a fixed order: the list of events, one invite record and one red point
  // record. The callback of GetEvent names them in the same order.
  static constexpr Remote<"G:DollHouseEventHandler.getEvent", Args<int64_t>,
                          Reply<List<DollHouseEventInfo>, DollHouseInviteInfo, DollHouseRedPointInfo>>
      kGetEvent{};
  static constexpr Remote<"G:DollHouseEventHandler.getStopFarmDiamondNum", Args<>, Reply<int32_t>>
      kGetStopFarmDiamondNum{};
  // The first part is a single full tree record, the second a list of the separate class
  // TinyDollHouseTreeInfo, so the two cannot share handling code by type.
  static constexpr Remote<"G:DollHouseEventHandler.getTree", Args<int64_t>,
                          Reply<DollHouseTreeInfo, List<TinyDollHouseTreeInfo>>>
      kGetTree{};
  // Replies with a list of awards, unlike endFarm and wartering, which carry a single Award; a
  // callback has to loop here.
  static constexpr Remote<"G:DollHouseEventHandler.handleEvent", Args<int64_t>, Reply<List<Award>>> kHandleEvent{};
  static constexpr Remote<"G:DollHouseEventHandler.invite", Args<int64_t, int64_t>, Reply<bool>> kInvite{};
  static constexpr Remote<"G:DollHouseEventHandler.inviteList", Args<int64_t>, Reply<List<PlayerFriendInfo>>>
      kInviteList{};
  static constexpr Remote<"G:DollHouseEventHandler.log", Args<int32_t>, Reply<List<LogDollHouseEventInfo>>> kLog{};
  static constexpr Remote<"G:DollHouseEventHandler.startFarm", Args<>, Reply<DollHouseTreeInfo>> kStartFarm{};
  static constexpr Remote<"G:DollHouseEventHandler.stopFarm", Args<int32_t>, Reply<DollHouseTreeInfo>> kStopFarm{};
  static constexpr Remote<"G:DollHouseEventHandler.useMuck", Args<int32_t>, Reply<DollHouseTreeInfo>> kUseMuck{};
  // The spelling is part of the function's name; changing it in the string alone would name a
  // different function.
  static constexpr Remote<"G:DollHouseEventHandler.wartering", Args<int64_t>, Reply<DollHouseTreeInfo, Award>>
      kWartering{};

  void EndFarm(Callback<Ptr<DollHouseTreeInfo>, Ptr<Award>> callback);
  void GetEvent(
      Callback<std::vector<Ptr<DollHouseEventInfo>>, Ptr<DollHouseInviteInfo>, Ptr<DollHouseRedPointInfo>> callback,
      int64_t playerId);
  // Delivers a plain int32_t, the same type that StopFarm takes as its diamond argument.
  void GetStopFarmDiamondNum(Callback<int32_t> callback);
  void GetTree(Callback<Ptr<DollHouseTreeInfo>, std::vector<Ptr<TinyDollHouseTreeInfo>>> callback, int64_t playerId);
  void HandleEvent(Callback<std::vector<Ptr<Award>>> callback, int64_t eventId);
  void Invite(Callback<bool> callback, int64_t eventId, int64_t playerId);
  void InviteList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback, int64_t eventId);
  void Log(Callback<std::vector<Ptr<LogDollHouseEventInfo>>> callback, int32_t type);
  void StartFarm(Callback<Ptr<DollHouseTreeInfo>> callback);
  void StopFarm(Callback<Ptr<DollHouseTreeInfo>> callback, int32_t diamond);
  void UseMuck(Callback<Ptr<DollHouseTreeInfo>> callback, int32_t num);
  // Takes a player id, while EndFarm, with the same reply types, takes none.
  void Wartering(Callback<Ptr<DollHouseTreeInfo>, Ptr<Award>> callback, int64_t playerId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
