// The lists that the arena and the super arena draw alike: the rank-award table and the battle records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pvp/arena/Arena.h"
#include "pvp/rules/ArenaRules.h"

class Node;

namespace ArenaLists {

// Draws one row of `rowTemplate` a band in `grid`: its ranks, its gems and, in `secondChild`, its other currency.
void DrawAwardBands(Node& grid, const Node& rowTemplate, const std::vector<ArenaRules::AwardBand>& bands,
                    const char* secondChild);

// Draws the records (the null ones left out) in `grid` against the player's `rank`; a list with records marks them
// seen. Shows `noRecord` when there are none. Returns whether there were any.
bool DrawRecords(Node& grid, const Node& rowTemplate, std::vector<Ptr<PvpArenaRecord>> list, int32_t rank,
                 ArenaBattleRecodeItem::RecodeType type, Node* noRecord);

// Empties a list's grid and lays it out again.
void Empty(Node& grid);

}  // namespace ArenaLists
