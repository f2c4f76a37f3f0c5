/*
 * Rebuilds a grid from scratch on each draw: the old rows are destroyed, an active copy of the
 * template is added per entry, and the layout is repositioned last, once the final set of children
 * stands. Grid and template belong to the caller, and a row that cannot be instantiated is skipped
 * without stopping the rest.
 */
#include "pvp/arena/ArenaLists.h"

#include "core/UserInstance.h"
#include "engine/scene/NodeChildren.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Layout.h"
#include "model/PvpRecords.h"

namespace ArenaLists {

void Empty(Node& grid) {
  DestroyChildrenNow(&grid);
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

void DrawAwardBands(Node& grid, const Node& rowTemplate, const std::vector<ArenaRules::AwardBand>& bands,
                    const char* secondChild) {
  DestroyChildrenNow(&grid);
  for (const ArenaRules::AwardBand& band : bands) {
    Ref<Node> row = Node::Instantiate(rowTemplate, &grid);
    if (!row) continue;
    row->SetActive(true);
    SetChildText(*row, "rank", band.rankText);
    SetChildText(*row, "gem", "X" + std::to_string(band.gem));
    SetChildText(*row, secondChild, "X" + std::to_string(band.apple));
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

bool DrawRecords(Node& grid, const Node& rowTemplate, std::vector<Ptr<PvpArenaRecord>> list, int32_t rank,
                 ArenaBattleRecodeItem::RecodeType type, Node* noRecord) {
  // Nulls go first because emptiness decides the seen flag, the notice and the return value: a
  // list of two nulls counts as no records.
  std::erase(list, nullptr);
  DestroyChildrenNow(&grid);
  if (!list.empty()) {
    // Only the flag changes here; ArenaView::ShowRecordRedPoint has to run before the mark on
    // screen follows.
    UserInstance::instance().redPoint.hasNewArenaRecord = 0;
    for (const Ptr<PvpArenaRecord>& r : list) {
      Ref<Node> row = Node::Instantiate(rowTemplate, &grid);
      if (!row) continue;
      row->SetActive(true);
      if (auto* item = row->GetComponent<ArenaBattleRecodeItem>()) item->Init(r, rank, type);
    }
  }
  // The notice is set on each drawing: a list that has records again hides it.
  if (noRecord) noRecord->SetActive(list.empty());
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
  return !list.empty();
}

}  // namespace ArenaLists
