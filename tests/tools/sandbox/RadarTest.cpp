#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "SandboxRig.h"
#include "api/ReqLogin.h"
#include "api/ReqPet.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"
#include "sandbox/ServedItems.h"

namespace {

// The veteran on the game socket, its campaign cleared up to `maxGateId`.
struct RadarPlayer {
  SandboxRig rig;
  std::optional<GameClient> c;
  SandboxAccount* account = nullptr;

  explicit RadarPlayer(int32_t maxGateId, int32_t vipLevel = 9) {
    nlohmann::json login = rig.Login("veteran1", "sandbox1");
    const int64_t id = std::stoll(login.at("id").get<std::string>());
    c.emplace(rig, id);
    auto entry =
        c->Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], "veteran1", "0000", "d", "linux", "x"});
    EXPECT_TRUE(entry && entry->ok);
    account = rig.sandbox.accounts().Find("veteran1");
    auto& career = account->extra->career;
    if (!career) career = MakePtr<PlayerCareer>();
    career->maxGateId = maxGateId;
    account->player->vipLevel = vipLevel;  // 9: four free searches a day
  }

  // A search of either kind, answered or refused.
  std::optional<GameClient::Answer> Try(bool paid) {
    return paid ? c->Call(ReqPet::kDiamondSearch, {}) : c->Call(ReqPet::kSearch, {});
  }
  int32_t Searches() const { return account->extra->dailyInfo ? account->extra->dailyInfo->searchPetCount : 0; }

  Ptr<PetPlace> Search() {
    auto a = c->Call(ReqPet::kSearch, {});
    EXPECT_TRUE(a && a->ok);
    return a && a->ok ? std::get<0>(c->Results(ReqPet::kSearch, *a)) : nullptr;
  }
  Ptr<PetPlace> Show() {
    auto a = c->Call(ReqPet::kShow, {});
    EXPECT_TRUE(a && a->ok);
    return a && a->ok ? std::get<0>(c->Results(ReqPet::kShow, *a)) : nullptr;
  }
  Ptr<PlaceInfo> AtGate(int32_t gateId) {
    auto a = c->Call(ReqPet::kQueryGateInfo, {gateId});
    EXPECT_TRUE(a && a->ok);
    return a && a->ok ? std::get<0>(c->Results(ReqPet::kQueryGateInfo, *a)) : nullptr;
  }
};

// Puts the rigs' clock back when a test that moved it ends.
struct ClockBack {
  int64_t saved = RigNow();
  ~ClockBack() { RigNow() = saved; }
};

}  // namespace

// The radar finds pets only at gates the player has cleared and whose row lists the pet; the pet's own information
// screen lets the player search for it only once its gate is cleared, and a pet further on could not be caught yet.
TEST(SandboxRadar, PetsAppearOnlyAtClearedGatesThatDropThem) {
  std::string error;
  const GateAwards rows = ServedItems::ReadGateAwards(SandboxDefaults::ContentFolder(), error);
  ASSERT_TRUE(error.empty()) << error;
  struct Case {
    int32_t maxGateId;
    size_t pets;
  };
  // The sample table's pets wait at the last gate of each chapter.
  for (const Case k : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{25, 2}, Case{100, 3}}) {
    SCOPED_TRACE(k.maxGateId);
    RadarPlayer p(k.maxGateId);
    for (int search = 0; search < 5; ++search) {
      auto place = search == 0 ? p.Show() : p.Search();  // the period's refresh, then the searches
      ASSERT_TRUE(place);
      EXPECT_EQ(place->petInfoList.size(), k.pets);
      std::set<int32_t> gates;
      for (const auto& pet : place->petInfoList) {
        ASSERT_TRUE(pet);
        EXPECT_LE(pet->gateId, k.maxGateId);
        gates.insert(pet->gateId);
        const auto row = rows.find({pet->gateId, 0});
        ASSERT_NE(row, rows.end()) << pet->gateId;
        EXPECT_NE(std::find(row->second.pets.begin(), row->second.pets.end(), pet->petId), row->second.pets.end())
            << "pet " << pet->petId << " at gate " << pet->gateId;
        auto waiting = p.AtGate(pet->gateId);
        ASSERT_TRUE(waiting);
        EXPECT_EQ(waiting->petId, pet->petId);
      }
      EXPECT_EQ(gates.size(), place->petInfoList.size()) << "one pet a gate";
    }
  }
}

// The radar's refresh time is the start of the server's three-hour period: a search keeps it, so the countdown to
// the next refresh runs down and never jumps back up. The server's refresh at the start of a period brings that
// period's pets, and the pets found before leave with the period that found them.
TEST(SandboxRadar, ASearchKeepsThePeriodsRefreshTimeAndItsPetsLeaveWithIt) {
  ClockBack back;
  constexpr int64_t kPeriod = 3 * 3600, kUtc8 = 8 * 3600;
  // 1798000000 is 2026-12-23 04:26:40 UTC, 12:26:40 on the server's day: the period began at 12:00 there.
  const int64_t start = 1798000000 - (1798000000 + kUtc8) % kPeriod;
  ASSERT_EQ(1798000000 - start, 1600);
  RigNow() = 1798000000;
  RadarPlayer p(100);
  auto pets = [](const Ptr<PetPlace>& place) {
    std::vector<std::pair<int32_t, int32_t>> list;
    for (const auto& pet : place->petInfoList) list.emplace_back(pet->gateId, pet->petId);
    return list;
  };
  auto shown = p.Show();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->refreshTime, start * 1000);
  EXPECT_EQ(shown->petInfoList.size(), 3u) << "the period's refresh";
  EXPECT_EQ(p.Searches(), 0) << "a refresh is no search";

  RigNow() += 600;
  auto found = p.Search();
  ASSERT_TRUE(found);
  ASSERT_FALSE(found->petInfoList.empty());
  EXPECT_EQ(found->refreshTime, start * 1000) << "a search does not restart the countdown";
  RigNow() += 600;
  EXPECT_EQ(p.Search()->refreshTime, start * 1000);
  auto again = p.Show();
  EXPECT_EQ(again->refreshTime, start * 1000);
  EXPECT_EQ(again->petInfoList.size(), 3u) << "the found pets stay for the period";

  RigNow() = start + kPeriod;
  auto next = p.Show();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->refreshTime, (start + kPeriod) * 1000);
  EXPECT_EQ(next->petInfoList.size(), 3u) << "the next period's refresh brings its own pets";
  EXPECT_NE(pets(next), pets(again));
  for (const auto& [gate, pet] : pets(again)) {
    auto waiting = p.AtGate(gate);
    const auto now = pets(next);
    const auto held = std::find_if(now.begin(), now.end(), [gate](const auto& g) { return g.first == gate; });
    if (held == now.end())
      EXPECT_FALSE(waiting) << "the pet at gate " << gate << " has left with its period";
    else
      EXPECT_TRUE(waiting && waiting->petId == held->second) << gate;
  }
  EXPECT_EQ(p.Search()->refreshTime, (start + kPeriod) * 1000);
}

namespace {

template <class Table>
std::vector<Ptr<Table>> ServedRows() {
  std::string error;
  auto rows = ServedItems::ReadTable<Table>(SandboxDefaults::ContentFolder(), error);
  EXPECT_TRUE(error.empty()) << error;
  return rows;
}

}  // namespace

// Each VIP level's row grants its free searches a day: that many are answered, the next is refused with the code
// whose message says the day's free searches are spent, and a paid search still goes at the function mall's
// price. The count is the day's: once the server's day turns the free searches are there again.
TEST(SandboxRadar, FreeSearchesAreTheVipRowsADayAndComeBackNextDay) {
  ClockBack back;
  int32_t price = -1;
  for (const auto& row : ServedRows<FuncMall>())
    if (row && row->name == "REFRESH_PET") price = row->price;
  ASSERT_GT(price, 0);
  std::map<int32_t, int32_t> free;
  for (const auto& row : ServedRows<VipConst>())
    if (row) free[row->vipLevel] = row->freeRefreshPet;
  for (const int32_t vip : {0, 3, 8}) {
    SCOPED_TRACE(vip);
    ASSERT_TRUE(free.count(vip));
    RigNow() = 1798000000;  // 12:26:40 on the server's day
    RadarPlayer p(100, vip);
    const int32_t diamonds = p.account->player->diamond;
    for (int32_t k = 0; k < free.at(vip); ++k) ASSERT_TRUE(p.Search()) << "free search " << k;
    EXPECT_EQ(p.account->player->diamond, diamonds);
    auto spent = p.Try(false);
    ASSERT_TRUE(spent);
    EXPECT_FALSE(spent->ok);
    EXPECT_EQ(spent->FailureCode(), 30024);
    EXPECT_EQ(p.Searches(), free.at(vip));
    auto paid = p.Try(true);
    ASSERT_TRUE(paid && paid->ok);
    EXPECT_EQ(p.account->player->diamond, diamonds - price);

    RigNow() += 11 * 3600;  // 23:26:40, the same day: still spent
    auto late = p.Try(false);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->FailureCode(), 30024);
    RigNow() += 3600;  // 00:26:40 of the next day
    auto next = p.Try(false);
    ASSERT_TRUE(next && next->ok) << "the next day's free search";
    EXPECT_EQ(p.Searches(), 1);
    const auto names = next->PushNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "pushDailyInfo"), names.end()) << "the client hears the count";
  }
}

// A search where no cleared gate can hold a pet finds nothing: it takes no diamonds and no free search, and the
// radar stays empty for the client to say so.
TEST(SandboxRadar, ASearchThatCanFindNothingSpendsNothing) {
  for (const int32_t cleared : {0, 9}) {
    SCOPED_TRACE(cleared);
    RadarPlayer p(cleared, 0);  // one free search a day
    const int32_t diamonds = p.account->player->diamond;
    for (const bool paid : {false, true, true}) {
      auto a = p.Try(paid);
      ASSERT_TRUE(a && a->ok) << paid;
      auto [place] = p.c->Results(ReqPet::kSearch, *a);
      ASSERT_TRUE(place);
      EXPECT_TRUE(place->petInfoList.empty());
    }
    EXPECT_EQ(p.account->player->diamond, diamonds);
    EXPECT_EQ(p.Searches(), 0);
    auto now = p.Try(false);
    ASSERT_TRUE(now && now->ok) << "the free search is still there for a gate cleared later";
  }
}
