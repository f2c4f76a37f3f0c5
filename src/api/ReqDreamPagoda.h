// ReqDreamPagoda: the server calls of the tower mode: query, reset and fight (handler "DreamPagodaHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class BattleField;
class DreamPagoda;

class ReqDreamPagoda : public AbsRequest {
 public:
  static constexpr Remote<"G:DreamPagodaHandler.battle", Args<List<int32_t>>, Reply<BattleField, DreamPagoda>>
      kBattle{};
  static constexpr Remote<"G:DreamPagodaHandler.query", Args<>, Reply<DreamPagoda>> kQuery{};
  static constexpr Remote<"G:DreamPagodaHandler.reset", Args<>, Reply<DreamPagoda>> kReset{};

  void Battle(Callback<Ptr<BattleField>, Ptr<DreamPagoda>> callback, const std::vector<int32_t>& roleIds);
  void Query(Callback<Ptr<DreamPagoda>> callback);
  void Reset(Callback<Ptr<DreamPagoda>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
