/*
 * Keeps the floor's item lists and selection in step and finds the floor's grid. Stacked items are
 * reached only through their holder's `fiList`, so listing and forgetting both recurse through it.
 */
#include "dollhouse/floor/DollHouseFloor.h"

#include <algorithm>

#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/DollObjectItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"

namespace {

void EraseFrom(std::vector<Ref<DollObjectItem>>& list, const DollObjectItem* item) {
  std::erase_if(list, [&](const Ref<DollObjectItem>& i) { return i.raw() == item; });
}

// An item already in `out` ends the recursion, so one reached twice is listed once. A wrong item
// is skipped together with everything stacked on it.
void Collect(DollObjectItem& item, std::vector<DollObjectItem*>& out) {
  if (std::find(out.begin(), out.end(), &item) != out.end()) return;
  out.push_back(&item);
  for (const Ref<FitmentItem>& f : item.fiList)
    if (f && !f->isWrong) Collect(*f, out);
}

}  // namespace

void DollHouseFloor::UnSelect() {
  if (DollObjectItem* item = currSelect.get()) {
    item->UnInit();
    item->DeleteFourLine();
  }
  currSelect = nullptr;
  // The editor is told even when nothing was selected.
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->DelletedControlFromItem();
}

std::vector<DollObjectItem*> DollHouseFloor::PlacedItems() const {
  std::vector<DollObjectItem*> out;
  for (const Ref<DollObjectItem>& item : itemList)
    if (item && !item->isWrong) Collect(*item, out);
  return out;
}

void DollHouseFloor::ForgetItem(DollObjectItem& item) {
  EraseFrom(itemList, &item);
  EraseFrom(newItemList, &item);
  EraseFrom(carpetList, &item);
  if (currSelect.raw() == &item) currSelect = nullptr;
  for (const Ref<FitmentItem>& f : item.fiList)
    if (f) ForgetItem(*f);
}

void DollHouseFloor::AddOnce(std::vector<Ref<DollObjectItem>>& list, DollObjectItem& item) {
  if (std::none_of(list.begin(), list.end(), [&](const Ref<DollObjectItem>& i) { return i.raw() == &item; }))
    list.emplace_back(&item);
}

// A grid set beforehand is kept. A name that finds a node decides alone: if that node has no
// DollGrid, the children are not searched and `grid` stays null.
void DollHouseFloor::Awake() {
  if (grid) return;
  Node* n = gridName_.empty() ? nullptr : node().root().FindDeep(gridName_);
  grid = n ? n->GetComponent<DollGrid>() : node().GetComponentInChildren<DollGrid>(true);
}

void DollHouseFloor::ReadAttributes(const Attributes& attrs) { gridName_ = attrs.Get("grid"); }
