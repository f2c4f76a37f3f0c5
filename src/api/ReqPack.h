// ReqPack: the server calls of the bag: using, selling and compounding items, choose-one packs, the protection lock,
// award pack contents, horn messages, advert tickets, decorations, buying and queries (handler "PackHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// The header needs no more than these names, since the records occur only inside template
// arguments. ReqPack.cpp includes model/ItemRecords.h ahead of the calls.
class AwardConfig;
class Pack;
class UseEffect;

// The remote name is a template argument, so it is fixed at compile time and descriptors with
// different names have different types. The constants are static constexpr and therefore inline,
// which is why the .cpp has no separate definitions for them.
class ReqPack : public AbsRequest {
 public:
  static constexpr Remote<"G:PackHandler.buy", Args<int32_t, int32_t>, Reply<bool>> kBuy{};
  static constexpr Remote<"G:PackHandler.closeItemLock", Args<>, Reply<bool>> kCloseItemLock{};
  static constexpr Remote<"G:PackHandler.combine", Args<int32_t, int32_t>, Reply<bool>> kCombine{};
  // The callback gets the bool first and the AwardConfig second. The remote name ends in "Infor",
  // and the string has to keep that spelling whatever the C++ method is called.
  static constexpr Remote<"G:PackHandler.getAwardConfigInfor", Args<int32_t>, Reply<bool, AwardConfig>>
      kGetAwardConfigInfor{};
  // One call carries a whole list of ids and gets a single bool back, so the reply does not tell
  // the ids apart.
  static constexpr Remote<"G:PackHandler.lock", Args<List<int32_t>>, Reply<bool>> kLock{};
  static constexpr Remote<"G:PackHandler.loudspeaker", Args<int32_t, std::string>, Reply<bool>> kLoudspeaker{};
  static constexpr Remote<"G:PackHandler.openItemLock", Args<>, Reply<bool>> kOpenItemLock{};
  static constexpr Remote<"G:PackHandler.queryPackListByType", Args<int32_t>, Reply<List<Pack>>> kQueryPackListByType{};
  static constexpr Remote<"G:PackHandler.queryUserPack", Args<>, Reply<List<Pack>>> kQueryUserPack{};
  static constexpr Remote<"G:PackHandler.sold", Args<int32_t, int32_t>, Reply<bool>> kSold{};
  static constexpr Remote<"G:PackHandler.unlock", Args<List<int32_t>>, Reply<bool>> kUnlock{};
  // Answers with a list of effects, where Sold, with the same two argument types, answers with a
  // bool; the callbacks are not interchangeable.
  static constexpr Remote<"G:PackHandler.use", Args<int32_t, int32_t>, Reply<List<UseEffect>>> kUse{};
  // The reply is a 64-bit number, not a success flag like that of most neighbours.
  static constexpr Remote<"G:PackHandler.useAdTicket", Args<>, Reply<int64_t>> kUseAdTicket{};
  static constexpr Remote<"G:PackHandler.useDecoration", Args<int64_t, int32_t>, Reply<bool>> kUseDecoration{};
  // Four int32_t in a row: packId, selectId, selectNum, selectType. The compiler cannot notice a
  // swap, so check the order at the call.
  static constexpr Remote<"G:PackHandler.useSpecialPack", Args<int32_t, int32_t, int32_t, int32_t>,
                          Reply<List<UseEffect>>>
      kUseSpecialPack{};

  void Buy(Callback<bool> callback, int32_t goodsId, int32_t num);
  void CloseItemLock(Callback<bool> callback);
  void Combine(Callback<bool> callback, int32_t id, int32_t num);
  void GetAwardConfigInfor(Callback<bool, Ptr<AwardConfig>> callback, int32_t packId);
  void Lock(Callback<bool> callback, const std::vector<int32_t>& goodsIds);
  void Loudspeaker(Callback<bool> callback, int32_t color, const std::string& words);
  void OpenItemLock(Callback<bool> callback);
  void QueryPackListByType(Callback<std::vector<Ptr<Pack>>> callback, int32_t goodsType);
  void QueryUserPack(Callback<std::vector<Ptr<Pack>>> callback);
  void Sold(Callback<bool> callback, int32_t goodsId, int32_t num);
  void Unlock(Callback<bool> callback, const std::vector<int32_t>& goodsIds);
  void Use(Callback<std::vector<Ptr<UseEffect>>> callback, int32_t goodsId, int32_t num);
  void UseAdTicket(Callback<int64_t> callback);
  void UseDecoration(Callback<bool> callback, int64_t goodsId, int32_t num);
  void UseSpecialPack(Callback<std::vector<Ptr<UseEffect>>> callback, int32_t packId, int32_t selectId,
                      int32_t selectNum, int32_t selectType);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
