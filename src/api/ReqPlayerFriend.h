// ReqPlayerFriend: the server calls of friends: the paged list, recommendations, search, requests, energy and item
// gifts, more places, and battles against a friend's team (handler "PlayerFriendHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Incomplete types are enough for the declarations below. ReqPlayerFriend.cpp includes the battle,
// player and social records before it calls Send.
class BattleField;
class BattlePosInfo;
class PageInfo;
class PlayerFriendInfo;

// For each descriptor, Args gives what the method passes after the callback and Reply gives what
// the callback receives. A record type in Reply becomes a Ptr in the callback, and a List becomes
// a std::vector, so a change to one side needs the same change on the other.
class ReqPlayerFriend : public AbsRequest {
 public:
  static constexpr Remote<"G:PlayerFriendHandler.accost", Args<int64_t>, Reply<bool>> kAccost{};
  static constexpr Remote<"G:PlayerFriendHandler.addFriendCeiling", Args<>, Reply<bool>> kAddFriendCeiling{};
  static constexpr Remote<"G:PlayerFriendHandler.agree", Args<int32_t>, Reply<bool>> kAgree{};
  static constexpr Remote<"G:PlayerFriendHandler.delete", Args<int64_t>, Reply<bool>> kDelete{};
  // The reply holds 32-bit numbers, like the id of GetEnergy, while the reply of SendEnergy holds
  // 64-bit ones; the two lists need different callbacks.
  static constexpr Remote<"G:PlayerFriendHandler.getAllEnergy", Args<>, Reply<List<int32_t>>> kGetAllEnergy{};
  static constexpr Remote<"G:PlayerFriendHandler.getEnergy", Args<int32_t>, Reply<bool>> kGetEnergy{};
  static constexpr Remote<"G:PlayerFriendHandler.giveEnergy", Args<int32_t>, Reply<bool>> kGiveEnergy{};
  // The 64-bit friendId comes first and the 32-bit itemId second. Swapped arguments could still
  // compile, with the friend's id cut down to 32 bits.
  static constexpr Remote<"G:PlayerFriendHandler.giveItem", Args<int64_t, int32_t>, Reply<bool>> kGiveItem{};
  static constexpr Remote<"G:PlayerFriendHandler.nextFight", Args<int64_t, int32_t>, Reply<BattleField>> kNextFight{};
  static constexpr Remote<"G:PlayerFriendHandler.queryAccostList", Args<>, Reply<List<PlayerFriendInfo>>>
      kQueryAccostList{};
  static constexpr Remote<"G:PlayerFriendHandler.queryFriendList", Args<>, Reply<List<PlayerFriendInfo>>>
      kQueryFriendList{};
  // PageInfo is both argument and first reply part, so the record travels in both directions.
  static constexpr Remote<"G:PlayerFriendHandler.queryFriendListByIndex", Args<PageInfo>,
                          Reply<PageInfo, List<PlayerFriendInfo>>>
      kQueryFriendListByIndex{};
  static constexpr Remote<"G:PlayerFriendHandler.queryRecommendList", Args<>, Reply<List<PlayerFriendInfo>>>
      kQueryRecommendList{};
  static constexpr Remote<"G:PlayerFriendHandler.reject", Args<int32_t>, Reply<bool>> kReject{};
  // The search value is text, so a player number has to be turned into a string before the call.
  static constexpr Remote<"G:PlayerFriendHandler.search", Args<std::string>, Reply<List<PlayerFriendInfo>>> kSearch{};
  // Both lists hold int64_t. The reply is a list of its own, so do not assume from the type that
  // it equals the list that was sent.
  static constexpr Remote<"G:PlayerFriendHandler.sendEnergy", Args<List<int64_t>>, Reply<List<int64_t>>> kSendEnergy{};
  // Answers with a BattlePosInfo, while kNextFight answers with a BattleField, so starting and
  // continuing a fight need separate callbacks.
  static constexpr Remote<"G:PlayerFriendHandler.startFight", Args<int64_t>, Reply<BattlePosInfo>> kStartFight{};

  void Accost(Callback<bool> callback, int64_t friendId);
  void AddFriendCeiling(Callback<bool> callback);
  void Agree(Callback<bool> callback, int32_t id);
  void Delete(Callback<bool> callback, int64_t friendId);
  void GetAllEnergy(Callback<std::vector<int32_t>> callback);
  void GetEnergy(Callback<bool> callback, int32_t id);
  void GiveEnergy(Callback<bool> callback, int32_t id);
  void GiveItem(Callback<bool> callback, int64_t friendId, int32_t itemId);
  void NextFight(Callback<Ptr<BattleField>> callback, int64_t friendId, int32_t petId);
  void QueryAccostList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback);
  void QueryFriendList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback);
  void QueryFriendListByIndex(Callback<Ptr<PageInfo>, std::vector<Ptr<PlayerFriendInfo>>> callback,
                              const Ptr<PageInfo>& pageInfo);
  void QueryRecommendList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback);
  void Reject(Callback<bool> callback, int32_t id);
  void Search(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback, const std::string& value);
  void SendEnergy(Callback<std::vector<int64_t>> callback, const std::vector<int64_t>& friendsId);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t friendId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
