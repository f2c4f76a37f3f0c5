// The doll house: each player's houses and their layouts, one record a room, the furniture the player owns, the
// editor's saved layouts (stored room by room and echoed back), the guide's first decoration, and the houses of the
// two helpers that the campaign lists as friends, to visit. The player record carries the active house's rooms; the
// player's other houses are kept while the stand-in runs. A layout over the house's limits, or holding a piece the
// player does not own (as many times as it is placed), is refused with a false answer and the stored layout.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "api/ReqDollHouse.h"
#include "api/ReqGuide.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kDollIdsBelow = 900;
constexpr int32_t kFriendStar = 900001;  // the campaign's friend helper: the four-room castle
constexpr int32_t kFriendWind = 900002;  // the other helper: the mushroom house
constexpr int64_t kGmSister = 19;        // the game's own hostess, first in every friend list of houses

// The sample house table: rooms, dolls and other pieces a house holds, and each room's columns (a layout's x
// counts a room's columns down from its first).
// The diamonds of the garden house and of the castle, as the served house table prices them.
constexpr int32_t kGardenPrice = 50000, kCastlePrice = 300000;
// House cards: 40000 + 10 × the house they bring.
constexpr int32_t kFirstHouseCard = 40000, kLastHouseCard = 40999, kHouseCardStep = 10;

struct HouseKind {
  int32_t addressId;
  int32_t dolls, items;
  std::vector<int32_t> roomColumns;
  int32_t defaultWall, defaultFloor;
};
const std::vector<HouseKind>& Kinds() {
  static const std::vector<HouseKind> kinds = {
      {1, 3, 30, {40}, 9501, 9601}, {2, 5, 60, {30, 30, 30}, 9502, 9602}, {3, 8, 120, {29, 41, 43, 27}, 9503, 9603}};
  return kinds;
}
const HouseKind* KindOf(int32_t addressId) {
  for (const auto& k : Kinds())
    if (k.addressId == addressId) return &k;
  return nullptr;
}

// The cells of the sample's pieces that the seeded layouts place: columns along the piece's x, rows along its z.
struct Footprint {
  int32_t id, width, length;
  bool hanging;
};
constexpr Footprint kFootprints[] = {
    {9001, 4, 6, false},  {11011, 7, 6, false}, {11030, 6, 3, false}, {11031, 2, 2, false}, {11032, 3, 3, false},
    {11033, 2, 2, false}, {11034, 6, 2, false}, {9004, 3, 3, false},  {11040, 5, 3, false}, {11041, 4, 2, false},
    {11042, 4, 3, false}, {9002, 4, 2, false},  {11050, 5, 2, false}, {11051, 4, 2, false}, {11052, 3, 2, false},
    {9005, 2, 2, false},  {11060, 2, 2, false}, {9006, 5, 3, false},  {9007, 2, 2, false},  {9012, 2, 2, false},
    {11100, 2, 2, false}, {9009, 8, 6, false},  {9050, 6, 6, false},  {11090, 7, 5, false}, {9011, 1, 3, true},
    {11070, 1, 2, true},  {11071, 1, 5, true},  {11072, 1, 2, true},  {11073, 1, 2, true},  {11074, 1, 4, true},
    {9008, 1, 5, true},   {11080, 1, 3, true},  {11010, 5, 7, false},
};
Footprint FootprintOf(int32_t id) {
  for (const auto& f : kFootprints)
    if (f.id == id) return f;
  return {id, 2, 2, false};  // a doll's stand
}

// Facings as a layout keeps them, and the wall a hanging piece is on.
enum Facing : int32_t { kFront = 1, kRight = 2, kBehind = 3, kLeft = 4 };

// A piece whose cell "Point000" stands at (column, row) of a room of `columns` columns, facing `facing` (or, for a
// hanging piece, on the wall of that side), as the editor records it: the room cell under the footprint's corner of
// largest x and smallest z in the piece's own space, once turned, and the facing of its turn.
Ptr<DollHouseItem> Piece(int32_t id, int32_t columns, int32_t column, int32_t row, Facing facing,
                         std::vector<int32_t> stacked = {}) {
  const Footprint f = FootprintOf(id);
  // A doll's stand has its cells at and behind x (0 and -1) and at and beyond z (0 and 1).
  const bool doll = id < kDollIdsBelow;
  const int32_t i = doll ? 0 : -((f.width - 1) / 2) + f.width - 1, j = doll ? 0 : -((f.length - 1) / 2);
  // The turn about the vertical axis: furniture faces +z unturned; a hanging piece faces the room from its wall.
  int32_t yaw = 0;
  if (f.hanging)
    yaw = facing == kFront ? 90 : facing == kBehind ? -90 : facing == kLeft ? 180 : 0;
  else
    yaw = facing == kRight ? -90 : facing == kBehind ? 180 : facing == kLeft ? 90 : 0;
  int32_t di = i, dj = j;
  if (yaw == 90) di = j, dj = -i;
  if (yaw == -90) di = -j, dj = i;
  if (yaw == 180) di = -i, dj = -j;
  auto p = MakePtr<DollHouseItem>();
  p->itemId = id;
  p->num = 1;
  p->x = columns - (column + di);
  p->y = row + dj + 1;
  // A hanging piece's recorded facing follows its own turn: unturned 4, a quarter turn 3, a half turn 2, else 1.
  p->direction = f.hanging ? (yaw == 0 ? 4 : yaw == 90 ? 3 : yaw == 180 ? 2 : 1) : facing;
  p->slotInfo = std::move(stacked);
  p->slotPose.assign(p->slotInfo.size(), 0);
  return p;
}

Ptr<DollHouseItem> Texture(int32_t id) {
  auto p = MakePtr<DollHouseItem>();
  p->itemId = id;
  p->num = 1;
  return p;
}

Ptr<DollHouse> Room(int64_t owner, int32_t addressId, int32_t houseId, bool active,
                    std::vector<Ptr<DollHouseItem>> items) {
  auto r = MakePtr<DollHouse>();
  r->playerId = owner;
  r->addressId = addressId;
  r->houseId = houseId;
  r->active = active;
  r->items = std::move(items);
  // A layout names the room of each piece, as the editor saves it.
  for (auto& p : r->items)
    if (p) p->z = houseId;
  return r;
}

// A house of the kind with only its default walls and floors.
std::vector<Ptr<DollHouse>> Bare(int64_t owner, int32_t addressId, bool active) {
  const HouseKind& k = *KindOf(addressId);
  std::vector<Ptr<DollHouse>> rooms;
  for (size_t n = 0; n < k.roomColumns.size(); ++n)
    rooms.push_back(Room(owner, addressId, int32_t(n) + 1, active, {Texture(k.defaultWall), Texture(k.defaultFloor)}));
  return rooms;
}

// The veteran's garden house: a sitting room with the sofa, a bedroom, and a study.
std::vector<Ptr<DollHouse>> VeteranGarden(int64_t owner) {
  const int32_t c = 30;
  return {
      Room(owner, 2, 1, true,
           {Piece(9050, c, 9, 18, kFront), Piece(11030, c, 9, 14, kFront, {1, 2}),
            Piece(11042, c, 9, 19, kFront, {11103}), Piece(9006, c, 21, 2, kFront), Piece(9002, c, 4, 1, kFront),
            Piece(11100, c, 14, 1, kFront), Piece(9005, c, 27, 1, kFront), Piece(11032, c, 17, 17, kRight),
            Piece(4, c, 22, 26, kFront), Piece(9011, c, 9, 0, kBehind), Piece(11070, c, 29, 6, kLeft),
            Piece(9008, c, 0, 20, kRight), Texture(9512), Texture(9612)}),
      Room(owner, 2, 2, true,
           {Piece(9009, c, 14, 11, kFront), Piece(9001, c, 4, 4, kFront, {3}), Piece(11051, c, 11, 1, kFront),
            Piece(11041, c, 23, 1, kFront, {11062}), Piece(11033, c, 23, 4, kFront), Piece(11052, c, 26, 14, kFront),
            Piece(11073, c, 29, 10, kLeft), Piece(11072, c, 4, 0, kBehind), Piece(11074, c, 0, 10, kRight),
            Texture(9511), Texture(9601)}),
      Room(owner, 2, 3, true,
           {Piece(11040, c, 9, 3, kFront, {11101, 11102, 11105}), Piece(11031, c, 9, 6, kBehind, {5}),
            Piece(11050, c, 21, 1, kFront), Piece(9007, c, 27, 1, kFront), Piece(11060, c, 2, 17, kFront),
            Piece(11090, c, 18, 12, kFront), Piece(11071, c, 29, 9, kLeft), Piece(11080, c, 0, 9, kRight),
            Piece(9011, c, 15, 0, kBehind), Texture(9513), Texture(9611)}),
  };
}

// The veteran's first house, furnished when the garden house was bought.
std::vector<Ptr<DollHouse>> VeteranMushroom(int64_t owner) {
  const int32_t c = 40;
  return {Room(owner, 1, 1, false,
               {Piece(9001, c, 5, 4, kFront), Piece(9004, c, 18, 18, kFront, {9010}), Piece(11031, c, 18, 22, kBehind),
                Piece(9009, c, 18, 19, kFront), Piece(9005, c, 37, 1, kFront), Piece(9011, c, 18, 0, kBehind),
                Texture(9501), Texture(9601)})};
}

// 星河小铃's starry castle: four rooms, every one furnished, three dolls in them.
std::vector<Ptr<DollHouse>> FriendCastle(int64_t owner) {
  return {
      Room(owner, 3, 1, true,
           {Piece(11010, 29, 6, 5, kFront, {7}), Piece(11051, 29, 14, 1, kFront),
            Piece(11041, 29, 22, 1, kFront, {11061}), Piece(11090, 29, 17, 14, kFront),
            Piece(11074, 29, 12, 0, kBehind), Piece(11080, 29, 0, 12, kRight), Piece(11072, 29, 28, 14, kLeft),
            Piece(11070, 29, 14, 24, kFront), Texture(9514), Texture(9603)}),
      Room(owner, 3, 2, true,
           {Piece(9006, 41, 8, 2, kFront), Piece(11034, 41, 8, 6, kFront), Piece(9002, 41, 18, 1, kFront),
            Piece(9002, 41, 23, 1, kFront), Piece(11100, 41, 30, 1, kFront), Piece(9050, 41, 28, 14, kFront),
            Piece(11032, 41, 28, 12, kFront, {4}), Piece(9007, 41, 38, 1, kFront), Piece(11071, 41, 14, 0, kBehind),
            Piece(9011, 41, 0, 12, kRight), Texture(9503), Texture(9613)}),
      Room(owner, 3, 3, true,
           {Piece(11030, 43, 12, 9, kFront, {8}), Piece(11042, 43, 12, 14, kFront, {11103, 9003}),
            Piece(9009, 43, 12, 12, kFront), Piece(9005, 43, 2, 2, kFront), Piece(11060, 43, 40, 2, kFront),
            Piece(11052, 43, 30, 2, kFront), Piece(9012, 43, 34, 2, kFront), Piece(11072, 43, 22, 0, kBehind),
            Piece(9008, 43, 0, 12, kRight), Texture(9512), Texture(9612)}),
      Room(owner, 3, 4, true,
           {Piece(11040, 27, 12, 3, kFront, {11105, 11102}), Piece(11031, 27, 12, 6, kBehind),
            Piece(11050, 27, 21, 1, kFront), Piece(9004, 27, 6, 14, kFront, {11062}), Piece(11033, 27, 3, 14, kRight),
            Piece(11070, 27, 26, 8, kLeft), Piece(11073, 27, 0, 12, kRight), Texture(9513), Texture(9611)}),
  };
}

// 晚风糖's mushroom house: one cosy room.
std::vector<Ptr<DollHouse>> FriendMushroom(int64_t owner) {
  const int32_t c = 40;
  return {Room(owner, 1, 1, true,
               {Piece(11011, c, 8, 5, kFront, {9}), Piece(11030, c, 20, 16, kFront, {6}),
                Piece(11042, c, 20, 21, kFront), Piece(9050, c, 20, 20, kFront), Piece(11050, c, 30, 1, kFront),
                Piece(9005, c, 37, 1, kFront), Piece(11060, c, 1, 37, kFront), Piece(11073, c, 20, 0, kBehind),
                Piece(9008, c, 39, 12, kLeft), Texture(9511), Texture(9602)})};
}

// The pieces of a layout, stacked ones too, with the number of times each is placed.
std::map<int32_t, int32_t> Placed(const std::vector<Ptr<DollHouse>>& rooms) {
  std::map<int32_t, int32_t> n;
  for (const auto& r : rooms)
    for (const auto& p : r ? r->items : std::vector<Ptr<DollHouseItem>>{}) {
      if (!p) continue;
      ++n[p->itemId];
      for (int32_t s : p->slotInfo)
        if (s != 0) ++n[s];
    }
  return n;
}

// What a player owns: every piece its houses hold and a few more in store; the heroes as dolls.
std::vector<Ptr<DollHouseItem>> Store(const std::vector<std::vector<Ptr<DollHouse>>>& houses,
                                      const std::vector<int32_t>& heroes, const std::map<int32_t, int32_t>& spare) {
  std::map<int32_t, int32_t> own;
  for (const auto& h : houses)
    for (const auto& [id, n] : Placed(h)) own[id] = std::max(own[id], n);
  for (int32_t r : heroes) own[r] = std::max(own[r], 1);
  for (const auto& [id, n] : spare) own[id] += n;
  std::vector<Ptr<DollHouseItem>> list;
  for (const auto& [id, n] : own) {
    auto p = MakePtr<DollHouseItem>();
    p->itemId = id;
    p->num = n;
    p->level = id < kDollIdsBelow ? 0 : 1;
    list.push_back(p);
  }
  return list;
}

int32_t AddressOf(const std::vector<Ptr<DollHouse>>& rooms) {
  return rooms.empty() || !rooms.front() ? 0 : rooms.front()->addressId;
}

// Every house of the player: the active one first.
std::vector<Ptr<DollHouse>> AllHouses(SandboxCall& c) {
  std::vector<Ptr<DollHouse>> all = c.extra().dollHouseList;
  for (const auto& [address, rooms] : c.account.otherHouses)
    if (address != AddressOf(c.extra().dollHouseList)) all.insert(all.end(), rooms.begin(), rooms.end());
  return all;
}

// Whether a layout may stand in the active house: its rooms are the house's, it keeps within the house's limits
// (each room's wallpaper and floor count as one piece each) and places no piece more often than the player owns it.
bool Fits(SandboxCall& c, const std::vector<Ptr<HouseDecorateInfo>>& layout) {
  const int32_t address = AddressOf(c.extra().dollHouseList);
  const HouseKind* kind = KindOf(address);
  if (!kind || layout.empty()) return false;
  std::vector<Ptr<DollHouse>> after = c.extra().dollHouseList;
  for (const auto& info : layout) {
    if (!info || info->addressId != address) return false;
    auto room =
        std::find_if(after.begin(), after.end(), [&](const auto& r) { return r && r->houseId == info->houseId; });
    if (room == after.end()) return false;
    *room = Room((*room)->playerId, address, info->houseId, (*room)->active, info->items);
  }
  int32_t dolls = 0, others = 0;
  for (const auto& [id, n] : Placed(after)) {
    (id < kDollIdsBelow ? dolls : others) += n;
    int32_t owned = 0;
    for (const auto& p : c.extra().houseItemList)
      if (p && p->itemId == id) owned += p->num;
    if (n > owned) return false;
  }
  return dolls <= kind->dolls && others <= kind->items;
}

void Store(SandboxCall& c, const Ptr<HouseDecorateInfo>& info) {
  for (auto& r : c.extra().dollHouseList)
    if (r && r->houseId == info->houseId) r->items = info->items;
}

std::vector<Ptr<HouseDecorateInfo>> Echo(SandboxCall& c) {
  std::vector<Ptr<HouseDecorateInfo>> out;
  for (const auto& r : c.extra().dollHouseList) {
    if (!r) continue;
    auto info = MakePtr<HouseDecorateInfo>();
    info->addressId = r->addressId;
    info->houseId = r->houseId;
    info->items = r->items;
    out.push_back(info);
  }
  return out;
}

// Another player's active house, and the garments its dolls wear.
std::vector<Ptr<DollHouse>> HouseOf(SandboxCall& c, int64_t playerId) {
  if (playerId == c.account.id) return c.extra().dollHouseList;
  if (auto rooms = FriendHouse(playerId); !rooms.empty()) return rooms;
  if (CastById(playerId)) return {};  // the other players whom chat and the rankings show have no house to visit
  if (SandboxAccount* other = c.accounts.ById(playerId); other && other->extra) return other->extra->dollHouseList;
  Refuse(SandboxCode::kBadRequest, "no such player");
}

std::vector<Ptr<DollHouseItem>> PiecesOf(SandboxCall& c, int64_t playerId) {
  if (playerId == c.account.id) return c.extra().houseItemList;
  if (playerId == kFriendStar || playerId == kFriendWind) return Store({HouseOf(c, playerId)}, {}, {});
  if (SandboxAccount* other = c.accounts.ById(playerId); other && other->extra) return other->extra->houseItemList;
  Refuse(SandboxCode::kBadRequest, "no such player");
}

// The veteran's pieces beside what its houses hold: spare copies, and pieces that no house shows yet, so that each
// kind of the editor's store offers a choice.
const std::map<int32_t, int32_t> kVeteranStore = {
    {11030, 1}, {11031, 2}, {11032, 1}, {9004, 1},  {9005, 2},  {9011, 2},  {11071, 1}, {11080, 1},
    {9009, 1},  {11100, 1}, {11062, 2}, {11104, 1}, {9502, 2},  {9601, 2},  {9514, 1},  {9613, 1},
    {11011, 1}, {11034, 1}, {11013, 1}, {11035, 1}, {11043, 1}, {11053, 1}, {11063, 1}, {11064, 2},
    {11081, 1}, {11084, 1}, {11091, 1}, {11093, 1}, {9515, 1},  {9615, 1},  {9008, 1},  {9050, 1},
    {11090, 1}, {9001, 1},  {11033, 1}, {11041, 1}, {11042, 1}, {9002, 1},  {11050, 1}, {11051, 1},
    {11060, 1}, {11070, 1}, {11072, 1}, {11073, 1}, {11074, 1}, {9007, 1},  {11040, 1}, {11052, 1}};

}  // namespace

std::vector<Ptr<DollHouse>> FriendHouse(int64_t playerId) {
  if (playerId == kFriendStar) return FriendCastle(playerId);
  if (playerId == kFriendWind) return FriendMushroom(playerId);
  return {};
}

void MakeHouses(PlayerExtra& extra, int64_t playerId, bool veteran,
                std::map<int32_t, std::vector<Ptr<DollHouse>>>& others) {
  std::vector<int32_t> heroes;
  for (const auto& h : extra.fighters)
    if (h) heroes.push_back(h->roleId);
  others.clear();
  if (!veteran) {
    extra.dollHouseList = Bare(playerId, 1, true);
    extra.houseItemList =
        Store({extra.dollHouseList}, heroes, {{9001, 1}, {11030, 1}, {11031, 2}, {9004, 1}, {9005, 1}, {9011, 1}});
    return;
  }
  extra.dollHouseList = VeteranGarden(playerId);
  others[1] = VeteranMushroom(playerId);
  extra.houseItemList = Store({extra.dollHouseList, others[1]}, heroes, kVeteranStore);
  // Spare copies in the bag are furniture cards, to feed to the pieces: a page and a half of them.
  for (const auto& [id, n] : std::map<int32_t, int32_t>{
           {11031, 3}, {9005, 2}, {11062, 4}, {11030, 2}, {11071, 1}, {9010, 3}, {11104, 2}, {9012, 3}, {11102, 2}}) {
    auto card = MakePtr<Pack>();
    card->goodsId = id;
    card->goodsCount = n;
    card->goodsType = SandboxCall::PackGoodsType(id);
    extra.packList.push_back(card);
  }
}

void AddDollHouseHandlers(GameCalls& calls) {
  calls.On(ReqDollHouse::kQueryAllHouseItems, [](SandboxCall& c) { return c.extra().houseItemList; });
  calls.On(ReqDollHouse::kQueryAllHouses, [](SandboxCall& c) { return AllHouses(c); });
  calls.On(ReqDollHouse::kQueryActiveDollHouse, [](SandboxCall& c, int64_t playerId) { return HouseOf(c, playerId); });
  calls.On(ReqDollHouse::kQueryDollHouse, [](SandboxCall& c, int32_t addressId, int32_t houseId) {
    for (const auto& r : AllHouses(c))
      if (r && r->addressId == addressId && r->houseId == houseId) return r;
    Refuse(GameCode::kNoTableRow, "no such room");
  });
  calls.On(ReqDollHouse::kChangeActiveHouse, [](SandboxCall& c, int32_t addressId) {
    auto& others = c.account.otherHouses;
    const auto next = others.find(addressId);
    if (next == others.end()) return AddressOf(c.extra().dollHouseList) == addressId;
    std::vector<Ptr<DollHouse>> now = std::move(c.extra().dollHouseList);
    for (auto& r : now)
      if (r) r->active = false;
    c.extra().dollHouseList = next->second;
    for (auto& r : c.extra().dollHouseList)
      if (r) r->active = true;
    others.erase(next);
    if (!now.empty()) others[AddressOf(now)] = std::move(now);
    return true;
  });
  // A larger house for diamonds: the next address, its rooms bare; the house left behind stays the player's.
  calls.On(ReqDollHouse::kBuy, [](SandboxCall& c, int32_t addressId) {
    if (addressId != AddressOf(c.extra().dollHouseList)) Refuse(SandboxCode::kBadRequest, "not the current house");
    const int32_t next = addressId + 1;
    if (!KindOf(next)) Refuse(SandboxCode::kBadRequest, "no larger house");
    const int32_t price = next == 2 ? kGardenPrice : kCastlePrice;
    Player& p = c.player();
    if (p.diamond < price) Refuse(kNoDiamond, "not enough diamonds");
    p.diamond -= price;
    std::vector<Ptr<DollHouse>> now = std::move(c.extra().dollHouseList);
    for (auto& r : now)
      if (r) r->active = false;
    if (!now.empty()) c.account.otherHouses[addressId] = std::move(now);
    c.extra().dollHouseList = Bare(c.account.id, next, true);
    return c.extra().dollHouseList;
  });
  // A house card: card 40000 + 10 × n brings house n, the one after the player's own; the card is spent and the
  // rooms come bare, as a bought house's do.
  calls.On(ReqDollHouse::kUseCard, [](SandboxCall& c, int32_t itemId) {
    const int32_t current = AddressOf(c.extra().dollHouseList);
    const int32_t next = (itemId - kFirstHouseCard) / kHouseCardStep;
    if (itemId < kFirstHouseCard || itemId > kLastHouseCard || !KindOf(next))
      Refuse(SandboxCode::kBadRequest, "not a house card");
    if (next != current + 1) Refuse(SandboxCode::kBadRequest, "not the next house");
    if (c.ItemCount(itemId) < 1) Refuse(GameCode::kTooFewItems, std::to_string(itemId) + ",");
    c.TakeItem(itemId, 1);
    std::vector<Ptr<DollHouse>> now = std::move(c.extra().dollHouseList);
    for (auto& r : now)
      if (r) r->active = false;
    if (!now.empty()) c.account.otherHouses[current] = std::move(now);
    c.extra().dollHouseList = Bare(c.account.id, next, true);
    return c.extra().dollHouseList;
  });
  calls.On(ReqDollHouse::kDecorate, [](SandboxCall& c, const std::vector<Ptr<HouseDecorateInfo>>& layout) {
    if (!Fits(c, layout)) return std::make_tuple(false, Echo(c));
    for (const auto& info : layout) Store(c, info);
    return std::make_tuple(true, Echo(c));
  });
  calls.On(ReqDollHouse::kFirstDecorate, [](SandboxCall& c, const Ptr<HouseDecorateInfo>& info) {
    const bool ok = info && Fits(c, {info});
    if (ok) Store(c, info);
    Ptr<DollHouse> room = c.extra().dollHouseList.empty() ? nullptr : c.extra().dollHouseList.front();
    for (const auto& r : c.extra().dollHouseList)
      if (r && info && r->houseId == info->houseId) room = r;
    return std::make_tuple(ok, room);
  });
  // The hostess's house, which the friend list visits by its own call: a furnished castle of her own.
  calls.On(ReqGuide::kQueryGmHouse, [](SandboxCall&) {
    return std::make_tuple(FriendCastle(kGmSister), std::vector<Ptr<PlayerRoleGarment>>{});
  });
  calls.On(ReqDollHouse::kQueryOthersHouses, [](SandboxCall& c, int64_t playerId) {
    std::vector<Ptr<DollHouse>> rooms = HouseOf(c, playerId);
    // The friends dress their dolls in their garments.
    std::vector<Ptr<PlayerRoleGarment>> garments;
    if (playerId == kFriendStar || playerId == kFriendWind)
      for (const auto& [id, n] : Placed(rooms))
        if (id < kDollIdsBelow) {
          auto g = MakePtr<PlayerRoleGarment>();
          g->roleId = id;
          g->suit = 1;
          garments.push_back(g);
        }
    return std::make_tuple(rooms, garments);
  });
  calls.On(ReqDollHouse::kQueryOthersHouseItems,
           [](SandboxCall& c, int64_t playerId) { return PiecesOf(c, playerId); });
}
