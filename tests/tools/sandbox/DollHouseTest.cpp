/*
 * Drives the sandbox server's doll-house calls through a game client and checks both the replies
 * and the account records that the server keeps in the same process. A HousePlayer logs in and
 * enters the game first, then a test asks or saves through its client and compares the answer with
 * `extra()`. Saves start from `Layout`, which copies the active house with chosen rooms replaced,
 * and go out through `Decorate`. `ExpectWholeHouse` holds the rules of a seeded house, and
 * `FaceTableLevel` works out beauty levels from the served table independently of the server's own
 * function.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "SandboxRig.h"
#include "api/ReqDollHouse.h"
#include "api/ReqDollHouseEvent.h"
#include "api/ReqLogin.h"
#include "api/ReqRank.h"
#include "core/AssetPaths.h"
#include "model/AllRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// One of the built-in accounts on the game socket, entered.
struct HousePlayer {
  // Declared before the client that is built on it: members are destroyed in reverse order, so the
  // client goes while the rig still exists.
  SandboxRig rig;
  // Optional because the client needs the account's id, which is known only after the login in the
  // constructor's body.
  std::optional<GameClient> c;
  SandboxAccount* account = nullptr;
  int64_t id = 0;

  // The login reply supplies the id and the token, and the entry call hands both back. The id
  // comes as a string in the JSON; a missing field or a text that is no number throws and ends the
  // test.
  explicit HousePlayer(const char* username) {
    nlohmann::json login = rig.Login(username, "sandbox1");
    id = std::stoll(login.at("id").get<std::string>());
    c.emplace(rig, id);
    auto entry = c->Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], username, "0000", "d", "linux", "x"});
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and a constructor
    // cannot use it. A failed entry is reported, but the test body still runs.
    EXPECT_TRUE(entry && entry->ok);
    // Points at the rig's own account, so a test can read what the server stored, or set up a
    // store of furniture, without a call.
    account = rig.sandbox.accounts().Find(username);
  }
  PlayerExtra& extra() { return *account->extra; }

  // The editor's save of the active house as it stands, each room's items replaced where `change` says.
  std::vector<Ptr<HouseDecorateInfo>> Layout(std::map<int32_t, std::vector<Ptr<DollHouseItem>>> change = {}) {
    // Makes a new info record for each room, so a test may change its address or room number
    // without touching the stored house. A key in `change` that matches no room is ignored.
    std::vector<Ptr<HouseDecorateInfo>> out;
    for (const auto& r : extra().dollHouseList) {
      auto info = MakePtr<HouseDecorateInfo>();
      info->addressId = r->addressId;
      info->houseId = r->houseId;
      // The key's presence decides, not the list's length: an empty list under a room's number
      // sends that room empty.
      info->items = change.count(r->houseId) ? change[r->houseId] : r->items;
      out.push_back(info);
    }
    return out;
  }
  // Two answers are kept apart here: the call itself must succeed even when the save is refused,
  // and the returned flag says whether the layout was taken. The list is the house as the server
  // echoes it.
  std::tuple<bool, std::vector<Ptr<HouseDecorateInfo>>> Decorate(const std::vector<Ptr<HouseDecorateInfo>>& layout) {
    auto a = c->Call(ReqDollHouse::kDecorate, {layout});
    EXPECT_TRUE(a && a->ok);
    return c->Results(ReqDollHouse::kDecorate, *a);
  }
  int32_t Owned(int32_t itemId) {
    // Takes the first entry of the kind; a piece with no entry counts as 0 owned.
    for (const auto& p : extra().houseItemList)
      if (p->itemId == itemId) return p->num;
    return 0;
  }
};

// Places one piece. `slots` holds the ids of what sits on it, such as {3} for doll 3 on a chair;
// walls and floors are given cell 0, 0 in these tests.
Ptr<DollHouseItem> Item(int32_t id, int32_t x, int32_t y, int32_t direction = 1, std::vector<int32_t> slots = {}) {
  auto p = MakePtr<DollHouseItem>();
  p->itemId = id;
  p->num = 1;
  p->x = x;
  p->y = y;
  p->direction = direction;
  p->slotInfo = std::move(slots);
  return p;
}

// The pieces of a room as the layout records them.
std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> Cells(const std::vector<Ptr<DollHouseItem>>& items) {
  // Keeps the order of the pieces, so two rooms are equal only when their lists run alike. Slots
  // and `num` are left out of the comparison.
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> out;
  for (const auto& p : items) out.emplace_back(p->itemId, p->x, p->y, p->direction);
  return out;
}

// Repeated pieces fold into one id, so comparing two of these sets compares kinds and not how many
// there are.
std::set<int32_t> Ids(const std::vector<Ptr<DollHouseItem>>& items) {
  std::set<int32_t> ids;
  for (const auto& p : items) ids.insert(p->itemId);
  return ids;
}

// Each house's rooms by their columns and rows, as the house models lay them out.
const std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> kRooms = {
    {1, {{40, 40}}}, {2, {{30, 40}, {30, 20}, {30, 20}}}, {3, {{29, 25}, {41, 25}, {43, 24}, {27, 24}}}};

// A house as the sandbox seeds it: rooms 1 to n of one address, each with one wallpaper and one floor, every piece
// on a cell of its room, and no more dolls and other pieces than the house holds.
void ExpectWholeHouse(const std::vector<Ptr<DollHouse>>& rooms, int32_t address) {
  // Fatal, because the loop indexes the room sizes by `k` without a bounds check. It leaves only
  // this function; the calling test goes on.
  ASSERT_EQ(rooms.size(), kRooms.at(address).size());
  int32_t dolls = 0, others = 0;
  for (size_t k = 0; k < rooms.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(rooms[k]->addressId, address);
    EXPECT_EQ(rooms[k]->houseId, static_cast<int32_t>(k) + 1);
    int32_t walls = 0, floors = 0;
    for (const auto& p : rooms[k]->items) {
      if (p->itemId >= 9501 && p->itemId <= 9599) ++walls;
      if (p->itemId >= 9601 && p->itemId <= 9699) ++floors;
      // Wallpapers and floors have no cell of their own, so the whole span from 9501 to 9699 is
      // exempt from the position check. For the others only the recorded cell is checked, not the
      // cells that a wide piece would cover.
      if (p->itemId < 9501 || p->itemId > 9699) {
        EXPECT_GE(p->x, 1) << p->itemId;
        EXPECT_LE(p->x, kRooms.at(address)[k].first) << p->itemId;
        EXPECT_GE(p->y, 1) << p->itemId;
        EXPECT_LE(p->y, kRooms.at(address)[k].second) << p->itemId;
        EXPECT_GE(p->direction, 1);
        EXPECT_LE(p->direction, 4);
      }
      (p->itemId < 900 ? dolls : others) += 1;
      // What sits in a slot counts as well: a chair with doll 3 on it adds one to `others` and one
      // to `dolls`. Wallpaper and floor count among the others.
      for (int32_t s : p->slotInfo) (s < 900 ? dolls : others) += 1;
    }
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(floors, 1);
  }
  // By address, the most dolls and then the most other pieces, totalled over all rooms: the three
  // rooms of address 2 share 5 dolls and 60 pieces.
  const std::map<int32_t, std::pair<int32_t, int32_t>> limits = {{1, {3, 30}}, {2, {5, 60}}, {3, {8, 120}}};
  EXPECT_LE(dolls, limits.at(address).first);
  EXPECT_LE(others, limits.at(address).second);
}

TEST(SandboxDollHouse, AStarterHasTheMushroomHouseWithItsPlainWallsAndFloorsAndItsHeroesAsDolls) {
  HousePlayer p("starter1");
  const auto& rooms = p.extra().dollHouseList;
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0]->addressId, 1);
  EXPECT_TRUE(rooms[0]->active);
  EXPECT_EQ(Ids(rooms[0]->items), (std::set<int32_t>{9501, 9601}));
  // A hero's role id is also the item id of its doll, which is why the store can be searched by
  // it.
  for (const auto& hero : p.extra().fighters) EXPECT_EQ(p.Owned(hero->roleId), 1) << hero->roleId;
  EXPECT_GE(p.Owned(11030), 1) << "the guide's sofa";
  EXPECT_EQ(p.Owned(9501), 1);

  auto a = p.c->Call(ReqDollHouse::kQueryAllHouseItems, {});
  ASSERT_TRUE(a && a->ok);
  EXPECT_EQ(Ids(std::get<0>(p.c->Results(ReqDollHouse::kQueryAllHouseItems, *a))), Ids(p.extra().houseItemList));
}

TEST(SandboxDollHouse, TheVeteransHousesAreFurnishedWithWhatItOwns) {
  HousePlayer p("veteran1");
  // `dollHouseList` holds the rooms of the active house alone; the mushroom house shows up only in
  // the query for all houses below.
  ExpectWholeHouse(p.extra().dollHouseList, 2);
  auto all = p.c->Call(ReqDollHouse::kQueryAllHouses, {});
  ASSERT_TRUE(all && all->ok);
  const auto houses = std::get<0>(p.c->Results(ReqDollHouse::kQueryAllHouses, *all));
  ASSERT_EQ(houses.size(), 4u) << "the garden house's three rooms, then the mushroom house";
  EXPECT_EQ(houses[0]->addressId, 2);
  // Wrapped as a list of one, since the check takes a whole house and expects its rooms numbered
  // from 1.
  ExpectWholeHouse({houses[3]}, 1);
  EXPECT_FALSE(houses[3]->active);
  // Its own layout fits: every piece it shows is owned as often as it is placed.
  auto [ok, echoed] = p.Decorate(p.Layout());
  EXPECT_TRUE(ok);
  EXPECT_EQ(echoed.size(), 3u);
}

// The beauty level that the served face table gives a beauty value, read as the profile's level list reads it: a
// row's level needs the beauty of the row before it (nothing for the first), and the highest level reached holds.
static int32_t FaceTableLevel(int32_t face) {
  // Read once, at the first call, and kept for the rest of the run, so a read error is reported at
  // that call only.
  static const std::vector<Ptr<FaceConst>> rows = [] {
    std::string error;
    auto r = ServedItems::ReadTable<FaceConst>(SandboxDefaults::ContentFolder(), error);
    EXPECT_TRUE(error.empty()) << error;
    return r;
  }();
  EXPECT_FALSE(rows.empty());
  // `needs` carries the beauty of the row just passed. With rows (level 1, 50) and (level 2, 200),
  // a beauty of 50 takes the first row, is not below 50 and reaches level 2, then stops at 200; 49
  // stays at level 1. This relies on rows in rising order, and an empty table gives 0.
  int32_t level = 0, needs = 0;
  for (const auto& row : rows) {
    if (face < needs) break;
    level = row->lv;
    needs = row->face;
  }
  return level;
}

// A player's beauty is the sum of its pieces' (each kind once, at its level: 5, 10, 20, 40 or 60 by quality and 1,
// 2, 3, 5 or 8 a level), dolls none; its level is the face table's, on its own card too.
TEST(SandboxDollHouse, BeautyIsTheSumOfThePiecesAndItsLevelTheFaceTables) {
  // The pairs 49 and 50, 199 and 200, 44999 and 45000 straddle steps, where an off-by-one in the
  // comparison would show.
  for (int32_t face : {0, 49, 50, 199, 200, 8800, 44999, 45000, 100000})
    EXPECT_EQ(FaceLevelOf(face), FaceTableLevel(face)) << face;
  {
    // The starter's store: the bed 9001, the pot 9005 and the frame 9011 (quality 2), the sofa 11030 (3), the chairs
    // 11031 and the table 9004 (1), at level 1; the plain wall and floor are no furniture cards and add nothing.
    HousePlayer p("starter1");
    // At level 1 a piece of quality 2 gives 10 + 2 = 12, quality 3 gives 20 + 3 = 23 and quality 1
    // gives 5 + 1 = 6, so the sum is 36 + 23 + 12 = 71.
    EXPECT_EQ(p.account->player->face, 3 * 12 + 23 + 2 * 6);
    EXPECT_EQ(p.account->player->faceLevel, 2) << "past the 50 that level 1 is left at";
  }
  HousePlayer p("veteran1");
  const Player& v = *p.account->player;
  EXPECT_GT(v.face, 450) << "a furnished garden house and a store of furniture";
  EXPECT_EQ(v.faceLevel, FaceTableLevel(v.face));
  auto a = p.c->Call(ReqRank::kQueryInfo, {p.id});
  ASSERT_TRUE(a && a->ok);
  const auto card = std::get<0>(p.c->Results(ReqRank::kQueryInfo, *a));
  ASSERT_TRUE(card);
  EXPECT_EQ(card->faceTotal, v.face);
  EXPECT_EQ(card->faceLevel, v.faceLevel);
}

// The other players' beauty levels come from the same table: each row of the charm ranking and each player's card
// carries the level of its beauty, so the titles on the ranking rise with the beauty.
TEST(SandboxDollHouse, OtherPlayersHaveTheLevelTheFaceTableGivesTheirBeauty) {
  HousePlayer p("veteran1");
  auto ranked = p.c->Call(ReqRank::kFaceRank, {});
  ASSERT_TRUE(ranked && ranked->ok);
  const auto rows = std::get<0>(p.c->Results(ReqRank::kFaceRank, *ranked));
  // Keeps the loop from passing on an empty or nearly empty ranking.
  ASSERT_GE(rows.size(), 10u);
  std::set<std::string> titles;
  for (const auto& r : rows) {
    EXPECT_EQ(r->faceLevel, FaceTableLevel(r->face)) << r->name << " " << r->face;
    titles.insert(GameTool::GetFaceTitle(r->sex, r->faceLevel));
    // The player's own card is compared with its record in the beauty test above.
    if (r->uid == p.id) continue;
    auto a = p.c->Call(ReqRank::kQueryInfo, {r->uid});
    ASSERT_TRUE(a && a->ok);
    const auto card = std::get<0>(p.c->Results(ReqRank::kQueryInfo, *a));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->faceLevel, r->faceLevel) << r->name;
  }
  EXPECT_GE(titles.size(), 2u) << "beauty from 700 to 8,800 reaches more than one title";
}

TEST(SandboxDollHouse, ASavedLayoutIsStoredEchoedAndGivenAtTheNextEntry) {
  HousePlayer p("veteran1");
  const auto sofa = Item(11030, 20, 12, 2, {6});
  // One wallpaper and one floor are among the pieces, as a room may not have a second of either.
  const std::vector<Ptr<DollHouseItem>> room2 = {sofa, Item(9009, 14, 8, 1), Item(9011, 9, 1, 3), Item(9511, 0, 0),
                                                 Item(9601, 0, 0)};
  // Only room 2 is replaced; rooms 1 and 3 travel along with the items they already have, which is
  // why three rooms come back.
  auto [ok, echoed] = p.Decorate(p.Layout({{2, room2}}));
  ASSERT_TRUE(ok);
  ASSERT_EQ(echoed.size(), 3u);
  EXPECT_EQ(echoed[1]->houseId, 2);
  ASSERT_EQ(echoed[1]->items.size(), room2.size());
  EXPECT_EQ(echoed[1]->items[0]->itemId, 11030);
  EXPECT_EQ(echoed[1]->items[0]->x, 20);
  EXPECT_EQ(echoed[1]->items[0]->direction, 2);
  EXPECT_EQ(echoed[1]->items[0]->slotInfo, (std::vector<int32_t>{6}));

  // A new login brings the house as it was saved.
  auto again = p.c->Call(ReqLogin::kQueryPlayerExtra, {});
  ASSERT_TRUE(again && again->ok);
  const auto extra = std::get<0>(p.c->Results(ReqLogin::kQueryPlayerExtra, *again));
  ASSERT_EQ(extra->dollHouseList.size(), 3u);
  ASSERT_EQ(extra->dollHouseList[1]->items.size(), room2.size());
  EXPECT_EQ(extra->dollHouseList[1]->items[2]->itemId, 9011);
  EXPECT_EQ(extra->dollHouseList[1]->items[2]->direction, 3);
  EXPECT_EQ(extra->dollHouseList[0]->items.size(), p.extra().dollHouseList[0]->items.size()) << "rooms not saved stay";
}

TEST(SandboxDollHouse, ALayoutOverTheLimitsOrWithPiecesNotOwnedIsRefusedAndTheHouseStays) {
  HousePlayer p("starter1");
  // Plenty in store, so that only the rule under test refuses.
  for (int32_t id : {11031, 9004, 9005})
    for (auto& own : p.extra().houseItemList)
      if (own->itemId == id) own->num = 40;
  const auto plain = std::vector<Ptr<DollHouseItem>>{Item(9501, 0, 0), Item(9601, 0, 0)};
  // Adds pieces to a copy of the bare room, so each case starts from one wallpaper and one floor.
  // Adding 9501 again therefore makes the second wallpaper.
  auto with = [&](std::vector<Ptr<DollHouseItem>> extra) {
    auto items = plain;
    items.insert(items.end(), extra.begin(), extra.end());
    return items;
  };
  std::vector<Ptr<DollHouseItem>> many;
  // Fourteen each of 9004 and 11031, in columns 2 to 29 of row 5, all inside the 40 by 40 room and
  // within the 40 of each in store. With the wall and floor that is exactly the limit of 30; the
  // 9005 added to `tooMany` makes 31.
  for (int32_t k = 0; k < 28; ++k) many.push_back(Item(k % 2 ? 11031 : 9004, 2 + k, 5));
  auto tooMany = many;
  tooMany.push_back(Item(9005, 30, 30));
  // Doll 4 is put in the store so that its case fails on the number of dolls and not on ownership.
  auto fourth = MakePtr<DollHouseItem>();
  fourth->itemId = 4;
  fourth->num = 1;
  p.extra().houseItemList.push_back(fourth);
  const struct {
    const char* what;
    std::vector<Ptr<HouseDecorateInfo>> layout;
    bool ok;
  } cases[] = {
      {"28 pieces with the wall and floor make 30", p.Layout({{1, with(many)}}), true},
      {"31 pieces", p.Layout({{1, with(tooMany)}}), false},
      {"three dolls, one on a chair", p.Layout({{1, with({Item(1, 5, 5), Item(2, 9, 5), Item(11031, 12, 5, 1, {3})})}}),
       true},
      {"a fourth doll", p.Layout({{1, with({Item(1, 5, 5), Item(2, 9, 5), Item(3, 12, 5), Item(4, 15, 5)})}}), false},
      {"a piece not owned", p.Layout({{1, with({Item(11040, 10, 10)})}}), false},
      {"a doll not owned", p.Layout({{1, with({Item(7, 10, 10)})}}), false},
      {"one bed owned, two placed", p.Layout({{1, with({Item(9001, 5, 5), Item(9001, 15, 5)})}}), false},
      {"a second wallpaper", p.Layout({{1, with({Item(9501, 0, 0)})}}), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Taken anew for each case because accepted layouts stay: the 31 pieces must leave the 30 of
    // the case before in place, not the bare room.
    const auto before = Cells(p.extra().dollHouseList[0]->items);
    auto [ok, echoed] = p.Decorate(k.layout);
    EXPECT_EQ(ok, k.ok);
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(Cells(echoed[0]->items), k.ok ? Cells(k.layout[0]->items) : before) << "stored, or left as it was";
    // The echo must match the server's record in both outcomes, so a client can redraw the room
    // from it after a refusal.
    EXPECT_EQ(Cells(p.extra().dollHouseList[0]->items), Cells(echoed[0]->items));
  }
  auto wrongHouse = p.Layout();
  wrongHouse[0]->addressId = 2;
  EXPECT_FALSE(std::get<0>(p.Decorate(wrongHouse))) << "another house's rooms";
  auto noRoom = p.Layout();
  // The mushroom house has room 1 only, so the address is right and the room number alone is
  // wrong.
  noRoom[0]->houseId = 2;
  EXPECT_FALSE(std::get<0>(p.Decorate(noRoom))) << "a room the house lacks";
  EXPECT_FALSE(std::get<0>(p.Decorate({}))) << "nothing to save";
}

TEST(SandboxDollHouse, TheGuidesFirstDecorationFurnishesOneRoom) {
  HousePlayer p("starter1");
  // This call takes a single room and not a list, so the one entry of the starter's layout is
  // picked out.
  auto info = p.Layout({{1, {Item(11030, 20, 15, 1, {1}), Item(9501, 0, 0), Item(9601, 0, 0)}}})[0];
  auto a = p.c->Call(ReqDollHouse::kFirstDecorate, {info});
  ASSERT_TRUE(a && a->ok);
  auto [ok, room] = p.c->Results(ReqDollHouse::kFirstDecorate, *a);
  EXPECT_TRUE(ok);
  ASSERT_TRUE(room);
  EXPECT_EQ(Ids(room->items), (std::set<int32_t>{11030, 9501, 9601}));
  EXPECT_EQ(Ids(p.extra().dollHouseList[0]->items), (std::set<int32_t>{11030, 9501, 9601}));
}

TEST(SandboxDollHouse, FriendsHaveHousesToVisitAndTheirDollsWearGarments) {
  HousePlayer p("starter1");
  const struct {
    int64_t id;
    int32_t address;
  } friends[] = {{900001, 3}, {900002, 1}};
  for (const auto& f : friends) {
    SCOPED_TRACE(f.id);
    auto a = p.c->Call(ReqDollHouse::kQueryOthersHouses, {f.id});
    ASSERT_TRUE(a && a->ok);
    auto [rooms, garments] = p.c->Results(ReqDollHouse::kQueryOthersHouses, *a);
    ExpectWholeHouse(rooms, f.address);
    // Gathers the dolls that stand in the rooms and those that sit in a piece's slots, since both
    // need something to wear.
    std::set<int32_t> dolls;
    for (const auto& r : rooms)
      for (const auto& item : r->items) {
        if (item->itemId < 900) dolls.insert(item->itemId);
        for (int32_t s : item->slotInfo)
          if (s < 900) dolls.insert(s);
      }
    EXPECT_FALSE(dolls.empty());
    std::set<int32_t> dressed;
    for (const auto& g : garments) dressed.insert(g->roleId);
    // Equal sets rule out both a doll without garments and garments for a doll that is nowhere in
    // the house.
    EXPECT_EQ(dressed, dolls);

    auto pieces = p.c->Call(ReqDollHouse::kQueryOthersHouseItems, {f.id});
    ASSERT_TRUE(pieces && pieces->ok);
    const auto owned = Ids(std::get<0>(p.c->Results(ReqDollHouse::kQueryOthersHouseItems, *pieces)));
    // Checks that each placed kind is in the friend's store; neither the numbers owned nor the
    // slots are compared.
    for (const auto& r : rooms)
      for (const auto& item : r->items) EXPECT_TRUE(owned.count(item->itemId)) << item->itemId;
  }
  auto own = p.c->Call(ReqDollHouse::kQueryOthersHouseItems, {p.id});
  ASSERT_TRUE(own && own->ok);
  EXPECT_EQ(Ids(std::get<0>(p.c->Results(ReqDollHouse::kQueryOthersHouseItems, *own))), Ids(p.extra().houseItemList));
  auto stranger = p.c->Call(ReqDollHouse::kQueryOthersHouses, {int64_t{123456789}});
  ASSERT_TRUE(stranger);
  // An unknown player fails the call itself, unlike a refused save or house change, which answers
  // normally with a false flag.
  EXPECT_FALSE(stranger->ok);
}

TEST(SandboxDollHouse, TheActiveHouseChangesAndTheHomeScreensQuestionsAreAnswered) {
  HousePlayer p("veteran1");
  auto a = p.c->Call(ReqDollHouse::kChangeActiveHouse, {1});
  ASSERT_TRUE(a && a->ok);
  EXPECT_TRUE(std::get<0>(p.c->Results(ReqDollHouse::kChangeActiveHouse, *a)));
  // The change swaps the account's room list for that of the chosen house, so the same list now
  // has to pass as address 1; the switch back must bring all three garden rooms again.
  ExpectWholeHouse(p.extra().dollHouseList, 1);
  EXPECT_TRUE(p.extra().dollHouseList[0]->active);
  auto back = p.c->Call(ReqDollHouse::kChangeActiveHouse, {2});
  ASSERT_TRUE(back && back->ok);
  ExpectWholeHouse(p.extra().dollHouseList, 2);
  auto none = p.c->Call(ReqDollHouse::kChangeActiveHouse, {3});
  ASSERT_TRUE(none && none->ok);
  EXPECT_FALSE(std::get<0>(p.c->Results(ReqDollHouse::kChangeActiveHouse, *none))) << "a house not owned";

  auto events = p.c->Call(ReqDollHouseEvent::kGetEvent, {p.id});
  ASSERT_TRUE(events && events->ok);
  auto [list, invite, red] = p.c->Results(ReqDollHouseEvent::kGetEvent, *events);
  EXPECT_EQ(list.size(), 3u) << "two pieces of garbage and a repair";
  ASSERT_TRUE(invite && red);
  auto tree = p.c->Call(ReqDollHouseEvent::kGetTree, {int64_t{900001}});
  ASSERT_TRUE(tree && tree->ok);
  // The tree asked for is the friend's, so the owner must be the id sent and not the player who
  // asks.
  EXPECT_EQ(std::get<0>(p.c->Results(ReqDollHouseEvent::kGetTree, *tree))->ownerId, 900001);
}

}  // namespace
