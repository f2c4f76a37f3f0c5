// The pet radar: the pets that have appeared at the campaign's gates, refreshed on a fixed three-hour schedule and
// found again by a search (free, or for diamonds). A pet appears only at a gate whose table row lists it among the
// pets it may drop, and only once the player has cleared that gate, as the pet's own information screen asks before
// it lets the player search for it. The time of a refresh is the start of its three-hour period, which a search
// keeps, so the radar's countdown runs down to the next scheduled refresh; the pets of a period leave with it, and
// the refresh of the next brings its own.
// Each VIP level grants a number of free searches a day, counted in the day's record and begun again when the
// server's day turns; a search where no cleared gate can hold a pet finds nothing, so it spends nothing.
#include <algorithm>
#include <vector>

#include "api/ReqDailyInviteInfo.h"
#include "api/ReqPet.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int64_t kPeriodSeconds = 3 * 3600;
constexpr int64_t kRadarUtc8 = 8 * 3600;    // the periods start at midnight of the server's day and every 3 hours on
constexpr int32_t kSearchPrice = 50;        // the function mall's "REFRESH_PET"
constexpr int32_t kRadarNoDiamond = 10009;  // "钻石不足"
constexpr int32_t kNoFreeSearch = 30024;    // "今日免费刷新次数已用完"
constexpr int64_t kDaySeconds = 24 * 3600;
constexpr size_t kPetsAFind = 3;
constexpr int32_t kPoints[][2] = {{-90, 60}, {70, 90}, {20, -100}};

// The free searches a day at a VIP level, as the sample VIP table's rows grant them.
int32_t FreeSearches(int32_t vipLevel) { return 1 + std::max(0, vipLevel) / 3; }

// The server's day (at UTC+8) that holds `nowSeconds`.
int64_t ServerDay(int64_t nowSeconds) { return (nowSeconds + kRadarUtc8) / kDaySeconds; }

// The start of the three-hour period that holds `nowSeconds`, in milliseconds as the radar's record carries it.
int64_t PeriodStartMs(int64_t nowSeconds) {
  const int64_t local = nowSeconds + kRadarUtc8;
  return (local - local % kPeriodSeconds - kRadarUtc8) * 1000;
}

struct PetGate {
  int32_t gateId;
  const std::vector<int32_t>* pets;
};

// The gates where a pet may appear for this player: cleared normal gates whose row lists pets, the latest first.
std::vector<PetGate> PetGates(const SandboxCall& c, int32_t maxGateId) {
  std::vector<PetGate> gates;
  for (const auto& [key, row] : c.gateAwards)
    if (key.second == 0 && !row.pets.empty() && key.first <= maxGateId) gates.push_back({key.first, &row.pets});
  std::sort(gates.begin(), gates.end(), [](const PetGate& a, const PetGate& b) { return a.gateId > b.gateId; });
  return gates;
}

std::vector<PetGate> ClearedPetGates(SandboxCall& c) {
  return PetGates(c, c.extra().career ? c.extra().career->maxGateId : 0);
}

// Up to three pets at different gates of `gates`, which gates and how rare turning with `turn`.
Ptr<PetPlace> Find(const std::vector<PetGate>& gates, int64_t refreshTime, int32_t turn) {
  auto place = MakePtr<PetPlace>();
  place->refreshTime = refreshTime;
  for (size_t k = 0; k < std::min(kPetsAFind, gates.size()); ++k) {
    const PetGate& gate = gates[(size_t(turn) + k) % gates.size()];
    auto pet = MakePtr<PlaceInfo>();
    pet->gateId = gate.gateId;
    pet->petId = (*gate.pets)[size_t(turn) % gate.pets->size()];
    pet->x = kPoints[k][0];
    pet->y = kPoints[k][1];
    pet->quality = (turn + int32_t(k)) % 4;
    place->petInfoList.push_back(pet);
  }
  return place;
}

// The radar as it stands in the current period: a record from another period (or none) gives way to the server's
// refresh of this period, pets found as a search finds them, turning with the period. The day's searches were
// counted on the day of the record's period, so a record of an earlier day takes them with it.
PetPlace& Current(SandboxCall& c) {
  auto& place = c.extra().petPlace;
  const int64_t start = PeriodStartMs(c.nowSeconds);
  if (!place || place->refreshTime < start || place->refreshTime >= start + kPeriodSeconds * 1000) {
    if (place && ServerDay(place->refreshTime / 1000) != ServerDay(c.nowSeconds)) DailyOf(c).searchPetCount = 0;
    place = Find(ClearedPetGates(c), start, int32_t(start / 1000 / kPeriodSeconds % 1000));
  }
  return *place;
}

// A search: the pets turning with the day's searches, the period's refresh time kept. Where no cleared gate holds
// a pet it finds none and is not counted.
// A shared search draws from its own numbers, past any day's free searches.
constexpr int32_t kSharedSearch = 1000;

Ptr<PetPlace> Search(SandboxCall& c) {
  const int64_t refreshTime = Current(c).refreshTime;
  const std::vector<PetGate> gates = ClearedPetGates(c);
  if (gates.empty()) return c.extra().petPlace;
  DailyInfo& daily = DailyOf(c);
  auto place = Find(gates, refreshTime, daily.searchPetCount);
  daily.searchPetCount += 1;
  c.extra().petPlace = place;
  return place;
}

}  // namespace

void AddRadarHandlers(GameCalls& calls) {
  calls.On(ReqPet::kShow, [](SandboxCall& c) {
    Current(c);
    return c.extra().petPlace;
  });
  calls.On(ReqPet::kSearch, [](SandboxCall& c) {
    Current(c);
    if (DailyOf(c).searchPetCount >= FreeSearches(c.player().vipLevel))
      Refuse(kNoFreeSearch, "the day's free searches are spent");
    return Search(c);
  });
  calls.On(ReqPet::kDiamondSearch, [](SandboxCall& c) {
    Current(c);
    // Diamonds buy a search that can find something: with no cleared gate to hold a pet, none are taken.
    if (ClearedPetGates(c).empty()) return Search(c);
    if (c.player().diamond < kSearchPrice) Refuse(kRadarNoDiamond, "not enough diamonds");
    c.player().diamond -= kSearchPrice;
    return Search(c);
  });
  // A shared search: one search more than the day's free ones, once for each of the day's pet-search shares; like
  // a bought one it takes nothing when no cleared gate can hold a pet.
  calls.On(ReqDailyInviteInfo::kSpiritPetShare, [](SandboxCall& c) {
    const int64_t refreshTime = Current(c).refreshTime;
    const std::vector<PetGate> gates = ClearedPetGates(c);
    if (gates.empty()) return c.extra().petPlace;
    SpendShare(c, "spiritPetShareCount");
    auto place = Find(gates, refreshTime, kSharedSearch + DailyOf(c).searchPetCount);
    c.extra().petPlace = place;
    return place;
  });
  calls.On(ReqPet::kQueryGateInfo, [](SandboxCall& c, int32_t gateId) {
    // The pet waiting at the gate in this period, or none.
    for (const auto& pet : Current(c).petInfoList)
      if (pet && pet->gateId == gateId) return pet;
    return Ptr<PlaceInfo>();
  });
}
