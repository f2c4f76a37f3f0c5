// ReqPvpSearch: the server calls of prop search and robbing: the search state, rob targets for an item, and the attack
// and defence rosters (handler "PvpSearchHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Pack;
class PlayerRole;
class PvpSearch;

class ReqPvpSearch : public AbsRequest {
 public:
  static constexpr Remote<"G:PvpSearchHandler.query", Args<>, Reply<bool, PvpSearch>> kQuery{};
  static constexpr Remote<"G:PvpSearchHandler.queryAttackRoles", Args<>,
                          Reply<List<PlayerRole>, List<int32_t>, List<Pack>, List<int32_t>>>
      kQueryAttackRoles{};
  static constexpr Remote<"G:PvpSearchHandler.queryDefendRoles", Args<>,
                          Reply<List<PlayerRole>, List<int32_t>, List<Pack>, List<int32_t>>>
      kQueryDefendRoles{};
  static constexpr Remote<"G:PvpSearchHandler.saveDefendRoles", Args<List<int32_t>, List<int32_t>>, Reply<bool>>
      kSaveDefendRoles{};
  static constexpr Remote<"G:PvpSearchHandler.search", Args<int32_t>, Reply<bool, PvpSearch>> kSearch{};

  void Query(Callback<bool, Ptr<PvpSearch>> callback);
  void QueryAttackRoles(
      Callback<std::vector<Ptr<PlayerRole>>, std::vector<int32_t>, std::vector<Ptr<Pack>>, std::vector<int32_t>>
          callback);
  void QueryDefendRoles(
      Callback<std::vector<Ptr<PlayerRole>>, std::vector<int32_t>, std::vector<Ptr<Pack>>, std::vector<int32_t>>
          callback);
  void SaveDefendRoles(Callback<bool> callback, const std::vector<int32_t>& roleIds,
                       const std::vector<int32_t>& gemIds);
  void Search(Callback<bool, Ptr<PvpSearch>> callback, int32_t goodsId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
