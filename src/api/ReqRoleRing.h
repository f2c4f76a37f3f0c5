// ReqRoleRing: the server calls of a hero's rings of passive skills: viewing, unlocking a slot, random refresh, random
// pick and its confirmation (handler "RoleRingHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// The callbacks carry this record through Ptr, so its name is enough until a file reads its
// fields.
class RingPassiveSkill;

// Groups the ring calls by hero id. Calls that concern one position also take an index, and the
// view of another player's hero takes a player id in front.
class ReqRoleRing : public AbsRequest {
 public:
  static constexpr Remote<"G:RoleRingHandler.confirm", Args<int32_t>, Reply<List<RingPassiveSkill>>> kConfirm{};
  static constexpr Remote<"G:RoleRingHandler.randomFresh", Args<int32_t>, Reply<List<RingPassiveSkill>>> kRandomFresh{};
  // The single record and the list hold the same type, so it is their position in Reply that
  // separates them.
  static constexpr Remote<"G:RoleRingHandler.randomSelect", Args<int32_t, int32_t>,
                          Reply<int32_t, RingPassiveSkill, List<RingPassiveSkill>>>
      kRandomSelect{};
  // The reply is only a bool, with no skill list. A caller that needs the skills after an unlock
  // has to request them separately, for example with kView.
  static constexpr Remote<"G:RoleRingHandler.unlock", Args<int32_t, int32_t>, Reply<bool>> kUnlock{};
  // Two lists of one type follow each other. Exchanging them in a callback would compile and mix
  // up their contents.
  static constexpr Remote<"G:RoleRingHandler.view", Args<int32_t>,
                          Reply<List<RingPassiveSkill>, List<RingPassiveSkill>>>
      kView{};
  static constexpr Remote<"G:RoleRingHandler.viewOneRole", Args<int64_t, int32_t>,
                          Reply<List<RingPassiveSkill>, List<RingPassiveSkill>>>
      kViewOneRole{};

  void Confirm(Callback<std::vector<Ptr<RingPassiveSkill>>> callback, int32_t roleId);
  void RandomFresh(Callback<std::vector<Ptr<RingPassiveSkill>>> callback, int32_t roleId);
  void RandomSelect(Callback<int32_t, Ptr<RingPassiveSkill>, std::vector<Ptr<RingPassiveSkill>>> callback,
                    int32_t roleId, int32_t index);
  void Unlock(Callback<bool> callback, int32_t roleId, int32_t index);
  void View(Callback<std::vector<Ptr<RingPassiveSkill>>, std::vector<Ptr<RingPassiveSkill>>> callback, int32_t roleId);
  void ViewOneRole(Callback<std::vector<Ptr<RingPassiveSkill>>, std::vector<Ptr<RingPassiveSkill>>> callback,
                   int64_t playerId, int32_t roleId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
