// The sale terms and kinds of the item table that the sandbox serves: read from the configuration archive of its
// content folder, so that a sale brings what the bag's pop-up promises, pieces that cannot be sold are refused, and
// a used piece does what its kind does.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"

class NpcRole;

struct ItemSale {
  bool canSell = false;
  int32_t sellGold = 0;  // gold a piece brings
  int32_t itemType = 0;  // the table's kind: 1 props, 3 role cards, 6 furniture, ...
  int32_t quality = 0;
};
using ItemSales = std::map<int32_t, ItemSale>;

// What a gate's table row gives for a win, as the gate panel shows it: gold, team experience, each fighting
// hero's experience and the items it drops; and, in the normal mode's entry, the pets that may appear there.
struct GateAward {
  int32_t gold = 0, exp = 0, roleExp = 0;
  std::vector<std::pair<int32_t, int32_t>> items;  // item id and count, in the row's order
  std::vector<int32_t> pets;                       // pet ids, in the row's order
};
using GateAwards = std::map<std::pair<int32_t, int32_t>, GateAward>;  // by gate id and mode (0 normal, 1 elite)

namespace ServedItems {

// The rows of one table of `contentFolder`'s current archive, as the client decodes them; empty with `error` set
// when the archive or the table does not read. Table is the record (ItemBase, LvConst, ...).
template <class Table>
std::vector<Ptr<Table>> ReadTable(const std::string& contentFolder, std::string& error);

// The item table of `contentFolder`'s current archive (config/latest.json names it); empty with `error` set when
// the archive, its item table or a row does not read.
ItemSales Read(const std::string& contentFolder, std::string& error);

// The win awards of the gate table of `contentFolder`'s current archive, both modes of each row that has them;
// empty with `error` set when the archive or its gate table does not read.
GateAwards ReadGateAwards(const std::string& contentFolder, std::string& error);

// The class of each hero of the served hero table (1 damage, 2 tank, 3 support, 4 healer), so that a fighter
// wears in battle the class that its card shows. `UseHeroClasses` reads them from `contentFolder` for the whole
// process (a sandbox does at its start; `error` set when the table does not read); `HeroClass` is 0 for a hero
// that the table lacks.
void UseHeroClasses(const std::string& contentFolder, std::string& error);

// The quality of each item of the served item table, for the whole process (a sandbox sets it at its start from the
// table it read); 0 for an item that the table lacks.
void UseItems(const ItemSales& sales);
int32_t ItemQuality(int32_t itemId);
int32_t HeroClass(int32_t roleId);
// Every hero of the served hero table, by id; empty before `UseHeroClasses` read one.
std::vector<int32_t> HeroIds();

// The enemies that the served stage NPC table lists for a gate and mode, so that a fight brings the monsters its
// screen shows, of their level. `UseStageEnemies` reads them from `contentFolder` for the whole process (a sandbox
// does at its start; `error` set when the table does not read); `StageEnemies` is empty for a gate and mode that
// the table lacks.
void UseStageEnemies(const std::string& contentFolder, std::string& error);
std::vector<Ptr<NpcRole>> StageEnemies(int32_t gateId, int32_t mode);

}  // namespace ServedItems
