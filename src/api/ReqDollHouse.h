// ReqDollHouse: the server calls of houses and furniture: buying a house, the player's and another player's houses and
// furniture, saving a layout, upgrading furniture and using a house card (handler "DollHouseHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// The four record classes appear below only as template arguments, so their names are enough here.
// Code that reads the fields of a reply has to include the model header that defines the class.
class DollHouse;
class DollHouseItem;
class HouseDecorateInfo;
class PlayerRoleGarment;

// Describes a server function twice: a Remote constant holds its name, argument types and reply
// types, and a method offers it with C++ types. The two must agree position by position:
// List<DollHouse> in a Reply is std::vector<Ptr<DollHouse>> in the Callback, a plain DollHouse is
// Ptr<DollHouse>, and bool and integers stay as they are.
class ReqDollHouse : public AbsRequest {
 public:
  // The function name is a template argument and so part of the constant's type. As static
  // constexpr members the constants are implicitly inline and need no definition in a .cpp file.
  static constexpr Remote<"G:DollHouseHandler.buy", Args<int32_t>, Reply<List<DollHouse>>> kBuy{};
  static constexpr Remote<"G:DollHouseHandler.changeActiveHouse", Args<int32_t>, Reply<bool>> kChangeActiveHouse{};
  // The layout travels both ways: a list of HouseDecorateInfo goes out, and a bool followed by a
  // list of the same class comes back.
  static constexpr Remote<"G:DollHouseHandler.decorate", Args<List<HouseDecorateInfo>>,
                          Reply<bool, List<HouseDecorateInfo>>>
      kDecorate{};
  static constexpr Remote<"G:DollHouseHandler.destroy", Args<int32_t>, Reply<DollHouse>> kDestroy{};
  // Takes a single HouseDecorateInfo where decorate takes a list, and replies with one DollHouse
  // after the bool instead of a list of layout records.
  static constexpr Remote<"G:DollHouseHandler.firstDecorate", Args<HouseDecorateInfo>, Reply<bool, DollHouse>>
      kFirstDecorate{};
  static constexpr Remote<"G:DollHouseHandler.firstUpLevel", Args<int32_t, List<int32_t>>, Reply<DollHouseItem>>
      kFirstUpLevel{};
  static constexpr Remote<"G:DollHouseHandler.queryActiveDollHouse", Args<int64_t>, Reply<List<DollHouse>>>
      kQueryActiveDollHouse{};
  static constexpr Remote<"G:DollHouseHandler.queryAllHouseItems", Args<>, Reply<List<DollHouseItem>>>
      kQueryAllHouseItems{};
  static constexpr Remote<"G:DollHouseHandler.queryAllHouses", Args<>, Reply<List<DollHouse>>> kQueryAllHouses{};
  static constexpr Remote<"G:DollHouseHandler.queryDollHouse", Args<int32_t, int32_t>, Reply<DollHouse>>
      kQueryDollHouse{};
  static constexpr Remote<"G:DollHouseHandler.queryOthersHouseItems", Args<int64_t>, Reply<List<DollHouseItem>>>
      kQueryOthersHouseItems{};
  // The reply has two parts, houses first and garments second; the callback's parameters have to
  // keep that order.
  static constexpr Remote<"G:DollHouseHandler.queryOthersHouses", Args<int64_t>,
                          Reply<List<DollHouse>, List<PlayerRoleGarment>>>
      kQueryOthersHouses{};
  static constexpr Remote<"G:DollHouseHandler.testDollhouseSuit", Args<>, Reply<List<DollHouse>>> kTestDollhouseSuit{};
  static constexpr Remote<"G:DollHouseHandler.upLevel", Args<int32_t, List<int32_t>>, Reply<DollHouseItem>> kUpLevel{};
  static constexpr Remote<"G:DollHouseHandler.useCard", Args<int32_t>, Reply<List<DollHouse>>> kUseCard{};

  void Buy(Callback<std::vector<Ptr<DollHouse>>> callback, int32_t addressId);
  // The reply is only a bool, so a caller that shows house data has to update it or query it again
  // itself.
  void ChangeActiveHouse(Callback<bool> callback, int32_t addressId);
  void Decorate(Callback<bool, std::vector<Ptr<HouseDecorateInfo>>> callback,
                const std::vector<Ptr<HouseDecorateInfo>>& hdis);
  void Destroy(Callback<Ptr<DollHouse>> callback, int32_t addressId);
  void FirstDecorate(Callback<bool, Ptr<DollHouse>> callback, const Ptr<HouseDecorateInfo>& hdi);
  void FirstUpLevel(Callback<Ptr<DollHouseItem>> callback, int32_t itemId, const std::vector<int32_t>& consumeList);
  // Player ids are int64_t, while address, house and item ids are int32_t; the width here must
  // stay equal to the one in Args.
  void QueryActiveDollHouse(Callback<std::vector<Ptr<DollHouse>>> callback, int64_t playerId);
  void QueryAllHouseItems(Callback<std::vector<Ptr<DollHouseItem>>> callback);
  void QueryAllHouses(Callback<std::vector<Ptr<DollHouse>>> callback);
  void QueryDollHouse(Callback<Ptr<DollHouse>> callback, int32_t addressId, int32_t houseId);
  void QueryOthersHouseItems(Callback<std::vector<Ptr<DollHouseItem>>> callback, int64_t playerId);
  void QueryOthersHouses(Callback<std::vector<Ptr<DollHouse>>, std::vector<Ptr<PlayerRoleGarment>>> callback,
                         int64_t playerId);
  void TestDollhouseSuit(Callback<std::vector<Ptr<DollHouse>>> callback);
  void UpLevel(Callback<Ptr<DollHouseItem>> callback, int32_t itemId, const std::vector<int32_t>& consumeList);
  void UseCard(Callback<std::vector<Ptr<DollHouse>>> callback, int32_t itemId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
