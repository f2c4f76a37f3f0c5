// ReqRoleEquip: the server calls of a hero's equipment: details, raising one piece or all, buying pieces (handler
// "RoleEquipHandle").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// The header needs only the names of these records. The source file includes the hero and item
// model headers for their full definitions.
class Award;
class Pack;
class PlayerRoleAttr;
class RoleEquip;

// Keeps the remote signatures beside the methods that use them. The constants are static constexpr
// and so implicitly inline, which means they need no definition in the source file and no object
// to be read.
class ReqRoleEquip : public AbsRequest {
 public:
  // One hero id is enough for this call, with no piece or level given, and the reply is a list of
  // pieces. kUpLevel names one piece and a new level and gets a single RoleEquip back.
  static constexpr Remote<"G:RoleEquipHandle.allUpLevel", Args<int32_t>, Reply<List<RoleEquip>, List<Award>>>
      kAllUpLevel{};
  static constexpr Remote<"G:RoleEquipHandle.buyRoleEquip", Args<int32_t, int32_t>, Reply<List<Pack>>> kBuyRoleEquip{};
  // The purchase of one piece replies with Award records, while kBuyRoleEquip replies with Pack
  // records, so the two callbacks differ in type.
  static constexpr Remote<"G:RoleEquipHandle.buyRoleSinglEquip", Args<int32_t, int32_t, int32_t>, Reply<List<Award>>>
      kBuyRoleSinglEquip{};
  static constexpr Remote<"G:RoleEquipHandle.query", Args<int32_t, int32_t>, Reply<RoleEquip>> kQuery{};
  static constexpr Remote<"G:RoleEquipHandle.queryAll", Args<int32_t>, Reply<List<RoleEquip>>> kQueryAll{};
  // Adds the hero's attributes and a number to the list that kQueryAll returns for the same
  // argument.
  static constexpr Remote<"G:RoleEquipHandle.queryAllForDetail", Args<int32_t>,
                          Reply<List<RoleEquip>, PlayerRoleAttr, int32_t>>
      kQueryAllForDetail{};
  static constexpr Remote<"G:RoleEquipHandle.upLevel", Args<int32_t, int32_t, int32_t>, Reply<RoleEquip, List<Award>>>
      kUpLevel{};

  void AllUpLevel(Callback<std::vector<Ptr<RoleEquip>>, std::vector<Ptr<Award>>> callback, int32_t roleId);
  void BuyRoleEquip(Callback<std::vector<Ptr<Pack>>> callback, int32_t roleId, int32_t targetLv);
  void BuyRoleSinglEquip(Callback<std::vector<Ptr<Award>>> callback, int32_t roleId, int32_t type, int32_t targetLv);
  void Query(Callback<Ptr<RoleEquip>> callback, int32_t roleId, int32_t equipType);
  void QueryAll(Callback<std::vector<Ptr<RoleEquip>>> callback, int32_t roleId);
  void QueryAllForDetail(Callback<std::vector<Ptr<RoleEquip>>, Ptr<PlayerRoleAttr>, int32_t> callback, int32_t roleId);
  void UpLevel(Callback<Ptr<RoleEquip>, std::vector<Ptr<Award>>> callback, int32_t roleId, int32_t equipType,
               int32_t newLevel);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
