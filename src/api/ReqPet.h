// ReqPet: the server calls of pets: the free and the diamond search, the search state, a gate's pet place and the pet
// line-up (handler "PetHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class PetPlace;
class PlaceInfo;

class ReqPet : public AbsRequest {
 public:
  static constexpr Remote<"G:PetHandler.diamondSearch", Args<>, Reply<PetPlace>> kDiamondSearch{};
  static constexpr Remote<"G:PetHandler.queryGateInfo", Args<int32_t>, Reply<PlaceInfo>> kQueryGateInfo{};
  static constexpr Remote<"G:PetHandler.saveBattleArray", Args<List<int32_t>>, Reply<bool>> kSaveBattleArray{};
  static constexpr Remote<"G:PetHandler.search", Args<>, Reply<PetPlace>> kSearch{};
  static constexpr Remote<"G:PetHandler.show", Args<>, Reply<PetPlace>> kShow{};

  void DiamondSearch(Callback<Ptr<PetPlace>> callback);
  void QueryGateInfo(Callback<Ptr<PlaceInfo>> callback, int32_t gateId);
  void SaveBattleArray(Callback<bool> callback, const std::vector<int32_t>& petIds);
  void Search(Callback<Ptr<PetPlace>> callback);
  void Show(Callback<Ptr<PetPlace>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
