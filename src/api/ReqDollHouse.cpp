/*
 * Turns the house and furniture calls into one Send apiece: the Remote constant of the same name,
 * the moved callback, then the arguments in the order the constant's Args lists them. The methods
 * check nothing and touch no members of their own, so ids, empty lists and null pointers reach
 * Send just as the caller gave them. The record headers supply the full classes that the class
 * header only forward-declares.
 */
#include "api/ReqDollHouse.h"

#include "api/RemoteCodec.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"

void ReqDollHouse::Buy(Callback<std::vector<Ptr<DollHouse>>> callback, int32_t addressId) {
  // The callback is a by-value parameter, so it can be moved on into Send; it is moved-from
  // afterwards and must not be used below this line.
  Send(kBuy, std::move(callback), addressId);
}
void ReqDollHouse::ChangeActiveHouse(Callback<bool> callback, int32_t addressId) {
  Send(kChangeActiveHouse, std::move(callback), addressId);
}
void ReqDollHouse::Decorate(Callback<bool, std::vector<Ptr<HouseDecorateInfo>>> callback,
                            const std::vector<Ptr<HouseDecorateInfo>>& hdis) {
  Send(kDecorate, std::move(callback), hdis);
}
void ReqDollHouse::Destroy(Callback<Ptr<DollHouse>> callback, int32_t addressId) {
  Send(kDestroy, std::move(callback), addressId);
}
void ReqDollHouse::FirstDecorate(Callback<bool, Ptr<DollHouse>> callback, const Ptr<HouseDecorateInfo>& hdi) {
  Send(kFirstDecorate, std::move(callback), hdi);
}
void ReqDollHouse::FirstUpLevel(Callback<Ptr<DollHouseItem>> callback, int32_t itemId,
                                const std::vector<int32_t>& consumeList) {
  // UpLevel sends the same argument types and expects the same reply type, so only the constant
  // tells the two calls apart.
  Send(kFirstUpLevel, std::move(callback), itemId, consumeList);
}
void ReqDollHouse::QueryActiveDollHouse(Callback<std::vector<Ptr<DollHouse>>> callback, int64_t playerId) {
  Send(kQueryActiveDollHouse, std::move(callback), playerId);
}
void ReqDollHouse::QueryAllHouseItems(Callback<std::vector<Ptr<DollHouseItem>>> callback) {
  Send(kQueryAllHouseItems, std::move(callback));
}
void ReqDollHouse::QueryAllHouses(Callback<std::vector<Ptr<DollHouse>>> callback) {
  Send(kQueryAllHouses, std::move(callback));
}
void ReqDollHouse::QueryDollHouse(Callback<Ptr<DollHouse>> callback, int32_t addressId, int32_t houseId) {
  // Both ids are int32_t, so a swapped pair would still compile: addressId 3 and houseId 12 must
  // go out as 3, then 12.
  Send(kQueryDollHouse, std::move(callback), addressId, houseId);
}
void ReqDollHouse::QueryOthersHouseItems(Callback<std::vector<Ptr<DollHouseItem>>> callback, int64_t playerId) {
  Send(kQueryOthersHouseItems, std::move(callback), playerId);
}
void ReqDollHouse::QueryOthersHouses(
    Callback<std::vector<Ptr<DollHouse>>, std::vector<Ptr<PlayerRoleGarment>>> callback, int64_t playerId) {
  Send(kQueryOthersHouses, std::move(callback), playerId);
}
void ReqDollHouse::TestDollhouseSuit(Callback<std::vector<Ptr<DollHouse>>> callback) {
  Send(kTestDollhouseSuit, std::move(callback));
}
void ReqDollHouse::UpLevel(Callback<Ptr<DollHouseItem>> callback, int32_t itemId,
                           const std::vector<int32_t>& consumeList) {
  Send(kUpLevel, std::move(callback), itemId, consumeList);
}
void ReqDollHouse::UseCard(Callback<std::vector<Ptr<DollHouse>>> callback, int32_t itemId) {
  Send(kUseCard, std::move(callback), itemId);
}

void ReqDollHouse::Declare(Declarations& out) {
  // The list is kept by hand and holds all 15 constants of the class; a new constant has to be
  // added here as well.
  out.Add(kBuy, kChangeActiveHouse, kDecorate, kDestroy, kFirstDecorate, kFirstUpLevel, kQueryActiveDollHouse,
          kQueryAllHouseItems, kQueryAllHouses, kQueryDollHouse, kQueryOthersHouseItems, kQueryOthersHouses,
          kTestDollhouseSuit, kUpLevel, kUseCard);
}
