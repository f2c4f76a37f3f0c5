/*
 * Turns the item of a catalogue cell into a selected object on the floor. AddItemToPlane sorts the
 * request: an unknown item is given back, wallpapers and floors go to the editor's texture choice,
 * and the rest start the LoadHouseItem coroutine, which passes the loaded model to
 * AddDetailItemToHouse. That method picks a position, adds the component for the category and runs
 * its Init. At address 1 the position search keeps its row in the static recodeY and its count of
 * row changes in HouseEditorLink::recordCloumn, so a search goes on from the row the last one
 * left, even for another cell.
 */
#include "dollhouse/items/AddItemToHouse.h"

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "model/DollHouseRecords.h"

namespace {

constexpr int32_t kDollLimit = 899;

}  // namespace

// Step 1 is column 8, followed by 9, 7, 10, 6 and so on. With the default end step 14 a pass from
// step 1 covers columns 2 (step 13) to 15 (step 14).
int32_t AddItemToHouse::StepColumn(int32_t n) { return n % 2 == 0 ? kStartRow + n / 2 : kStartRow - n / 2; }

DollGrid* AddItemToHouse::Grid() const { return floor ? floor->grid.get() : nullptr; }

bool AddItemToHouse::CellPos(int32_t a, int32_t b, Vec3& pos) const {
  DollGrid* g = Grid();
  // Cleared before the test, so a caller that ignores the result, as the hanging case does, gets
  // the origin when the cell does not exist.
  pos = Vec3::Zero();
  if (!g || a < 0 || b < 0 || a >= g->c || b >= g->r) return false;
  pos = g->node().TransformPoint(g->CellPos(a, b));
  return true;
}

bool AddItemToHouse::IsFree(Vec3 pos) const {
  DollGrid* g = Grid();
  Vec3 at;
  // A position off the grid counts as taken, as does every position when there is no grid.
  if (!g || !g->GetGridPos(pos, at)) return false;
  const DollSubGrid* cell = g->CellAt(at);
  return cell && !cell->fi && cell->fitemtValue == 0;
}

// --- taking an item --------------------------------------------------------------------------------------------

void AddItemToHouse::AddItemToPlane(AddItemToHouse& addItem) {
  HouseEditorLink* editor = addItem.view ? addItem.view : HouseEditorLink::Current();
  if (editor) editor->DelletedControlFromItem();
  const Ptr<DollHouseItem> record = addItem.item;
  if (!record) return;
  if (addItem.floor) addItem.floor->UnSelect();
  const auto def = XmlSysConfig::FindHouseItemById(record->itemId);
  if (!def) {
    GLog::LogWarning("doll house catalogue names unknown item ", record->itemId);
    if (editor) editor->ReturnStoreCount(record->itemId);
    return;
  }
  if (def->category == DollHouseItem::FLOOR || def->category == DollHouseItem::WALLPAPER) {
    if (editor) editor->BeginTextureChoice(record->itemId, def->category == DollHouseItem::WALLPAPER, def->texture);
    return;
  }
  const bool doll = record->itemId <= HouseItems::kFirstFurnitureId;
  const std::string folder = doll ? kRoleFolder : kModelFolder;
  addItem.StartRoutine(addItem.LoadHouseItem(folder, record->itemId, def));
}

Routine AddItemToHouse::LoadHouseItem(std::string strPath, int32_t itemId, Ptr<HouseItem> houseItem) {
  HouseEditorLink* editor = view ? view : HouseEditorLink::Current();
  Ref<DollHouseFloor> f = floor;
  Ref<Node> model;
  if (f) {
    if (itemId < HouseItems::kFirstFurnitureId)
      co_await f->LoadFitmentAsync("", itemId, [&model](Ref<Node> m) { model = m; });
    else
      co_await f->LoadFitmentAsync(houseItem->modelId, itemId, [&model](Ref<Node> m) { model = m; });
  }
  // Looked up again because the routine may have been suspended during the load, and by now
  // another editor may be current or another item selected.
  editor = view ? view : HouseEditorLink::Current();
  const bool busy = editor && editor->CurrentSelect();
  if (!model || !f || busy) {
    // Nothing is placed: what the store gave for it goes back.
    if (model) Destroy(model);
    if (editor) editor->ReturnStoreCount(itemId);
    co_return;
  }
  if (!item) co_return;
  AddDetailItemToHouse(*item, *houseItem, strPath, model);
  if (editor) editor->UpdataCurPevraOrOtherCnt(itemId, true, false);
}

Ref<Node> AddItemToHouse::AddDetailItemToHouse(const DollHouseItem& record, const HouseItem& houseItem,
                                               const std::string&, Ref<Node> go) {
  const int32_t id = houseItem.id;
  HouseEditorLink* editor = view ? view : HouseEditorLink::Current();
  // The name carries the id from here on: DollObjectItem::NameId parses it back, and carpets
  // compare names to tell one kind from another.
  go->name = std::to_string(id);
  if (id <= kDollLimit) {
    go->SetLocalScale(Vec3::One() * DollHouseFloor::kRoleBaseScale);
    if (Node* role = go->Find(go->name)) role->SetLocalScale(Vec3::One() * DollHouseFloor::kRoleScale);
  }
  go->SetParent(&floor->node(), false);
  const bool guide = editor && editor->isGuider();
  // The position must be set before the component is added, because a carpet takes its bare-floor
  // height yPos from it just below.
  go->SetPosition(guide ? GetGuiderPosForChairOrPevra(houseItem.category) : FindFitPositionToItem(houseItem.category));
  go->SetActive(true);
  DollObjectItem* placed = nullptr;
  if (houseItem.category == DollHouseItem::CARPET) {
    auto& carpet = go->AddComponent<CarpetItem>();
    carpet.yPos = go->localPosition().y;
    placed = &carpet;
  } else if (houseItem.category == DollHouseItem::HANGING) {
    placed = &go->AddComponent<WallItem>();
  } else {
    auto& fi = go->AddComponent<FitmentItem>();
    fi.isPlace = houseItem.category != DollHouseItem::CHAIR && houseItem.category != DollHouseItem::DESK;
    fi.category = houseItem.category;
    fi.isPlaced = houseItem.slot >= 1;
    // A slot value of 2 gives two zero entries; zero or a negative value gives an empty list.
    fi.nameIndex.assign(static_cast<size_t>(std::max(houseItem.slot, 0)), 0);
    placed = &fi;
  }
  if (editor) editor->AddControlToItem(*placed);
  if (!placed->itemData) {
    auto data = MakePtr<DollHouseItem>();
    data->itemId = record.itemId;
    const Vec3 local = go->localPosition();
    // The casts drop the fraction, so 3.9 becomes 3. For a carpet, GetHouseItem later overwrites
    // these values with cell indices.
    data->x = static_cast<int32_t>(local.x);
    data->y = static_cast<int32_t>(local.y);
    data->z = 1;
    placed->itemData = data;
  }
  // Has to precede Init, which reaches the grid through belongFloor to place the markers and the
  // frame.
  placed->belongFloor = floor;
  placed->selected = true;
  placed->Init(true);
  floor->currSelect = placed;
  floor->itemList.emplace_back(placed);
  floor->newItemList.emplace_back(placed);
  // Comes after Init, since DollObjectItem::Init makes the same call with false as its second
  // argument.
  if (editor) editor->SetUIVisibleState(false, true);
  Global::SetFurnitureTexture(go, id);
  return go;
}

// --- where it appears ------------------------------------------------------------------------------------------

Vec3 AddItemToHouse::GetGuiderPosForChairOrPevra(int32_t type) {
  // The row is shared, so the next search at address 1 starts from row 14. The origin is returned
  // when the guide's cell is missing or taken.
  recodeY = 14;
  const int32_t a = type == DollHouseItem::CHAIR ? 20 : 16;
  const int32_t b = type == DollHouseItem::CHAIR ? 14 : 15;
  Vec3 pos;
  if (!CellPos(a, b, pos) || !IsFree(pos)) return Vec3::Zero();
  return pos;
}

Vec3 AddItemToHouse::FindFitPositionToItem(int32_t type) {
  const int32_t address = HouseLinks::AddressId();
  // Hanging items get one fixed cell per address, without a test whether it is free.
  if (type == DollHouseItem::HANGING) {
    Vec3 pos;
    if (address == 2)
      CellPos(15, 0, pos);
    else if (address == 3)
      CellPos(26, 25, pos);
    else
      CellPos(39, 8, pos);
    return pos;
  }
  if (address == 1) {
    Vec3 found = LoopCallGridFindTimes(1, recodeY);
    if (found == Vec3::Zero()) {
      // Once the rows have left the grid every later search would end at the origin: start again from row 8.
      recodeY = kStartRow;
      // Row and count are reset as a pair: from count 1 the next row changes give 7, 9, 6 and 10,
      // spreading out from row 8.
      HouseEditorLink::recordCloumn = 1;
      found = LoopCallGridFindTimes(1, recodeY);
    }
    return found;
  }
  const int32_t start = address == 2 ? 20 : 25;
  recodeY = address == 2 ? 20 : 35;
  // The end step has to lie at or beyond the start, or the search would end at once with the
  // origin. On the first call at address 2 it goes from 14 to 34, so the pass runs from step 20 to
  // step 34, columns 18 to 25 on the right.
  staticalCnt += start;
  return LoopCallGridFindTimes(start, recodeY);
}

bool AddItemToHouse::SelectFitGridToPutDown(int32_t x, int32_t y, Vec3& lastPos) {
  lastPos = Vec3::Zero();
  Vec3 pos;
  if (!CellPos(StepColumn(x), y, pos)) return false;
  // The end step moves the shared row on before the cell is tested, so the next search changes row
  // even if this cell is taken now. When the end step is off the grid, the return above leaves the
  // row as it is.
  if (x == staticalCnt) {
    const int32_t n = ++HouseEditorLink::recordCloumn;
    recodeY = n % 2 != 0 ? kStartRow + n / 2 : kStartRow - n / 2;
  }
  if (!IsFree(pos)) return false;
  lastPos = pos;
  return true;
}

Vec3 AddItemToHouse::LoopCallGridFindTimes(int32_t x, int32_t y) {
  int32_t start = x, row = y;
  // Each pass walks one row up to the end step. If it finds nothing, the next pass starts at step
  // 1 on the row that the end step stored in recodeY. The search ends when that row leaves the
  // grid, and the origin stands for "nothing found".
  while (true) {
    bool endOnGrid = false;
    for (int32_t n = start; n <= staticalCnt; ++n) {
      Vec3 pos;
      if (SelectFitGridToPutDown(n, row, pos)) return pos;
      if (n == staticalCnt) {
        Vec3 unused;
        endOnGrid = CellPos(StepColumn(n), row, unused);
      }
    }
    // A pass from step 1 whose end step lay off the grid would only repeat itself.
    if (start == 1 && !endOnGrid) return Vec3::Zero();
    if (start > staticalCnt) return Vec3::Zero();
    start = 1;
    row = recodeY;
  }
}
