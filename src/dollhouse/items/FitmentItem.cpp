/*
 * Selecting an item lifts it off the grid or its holder, each move tests the new place and
 * previews it, and deselecting makes the result final. Init frees the cells the item held and
 * leaves its holder; drags and turns then run UpdateGridColor, which sets isPutDown and placeUp
 * and may hang the item on a seat or desk for show. UnInit tests once more and acts on those two
 * flags through IsPutDown and then PlaceUp, in that order, because PlaceUp's helpers read the
 * parent that IsPutDown sets. A holder's nameIndex, fiList and the stacked item's fiParent
 * describe one relation and have to change together.
 */
#include "dollhouse/items/FitmentItem.h"

#include <algorithm>

#include "core/DataLookups.h"
#include "core/Log.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "model/DollHouseRecords.h"

namespace {

// These are compared for equality with the typeDesc of item definitions, so they must match the
// data exactly.
constexpr const char* kBed = "床";
constexpr const char* kDoll = "娃娃";
constexpr const char* kSofa = "沙发";
constexpr const char* kPlant = "植物";
constexpr const char* kBasketball = "篮球";
constexpr const char* kFootball = "足球";
constexpr const char* kTable = "桌子";

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool BeginsWith(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

// The parent's id from its name, or -1 without a parent or under the floor (a name beginning "Doll").
int32_t ParentId(const Node& n) {
  // A parent whose name is not a number yields 0 rather than -1, so callers that test for -1 still
  // treat it as a parent.
  const Node* p = n.parent();
  if (!p || BeginsWith(p->name, "Doll")) return -1;
  return DollObjectItem::NameId(*p);
}

// Matches the object itself, not its item id: two pieces of the same furniture share an id, and
// only the given one may leave the list.
void Erase(std::vector<Ref<FitmentItem>>& list, const FitmentItem* item) {
  std::erase_if(list, [&](const Ref<FitmentItem>& f) { return f.raw() == item; });
}

}  // namespace

// --- lookups ---------------------------------------------------------------------------------------------------

bool FitmentItem::GetTypeResult(int32_t id, std::string_view name) {
  // An id without a definition matches every name here, while JudegIsPlaced answers false for it.
  const auto def = Global::GetHouseItem(id);
  return !def || def->typeDesc == name;
}

bool FitmentItem::JudegIsPlaced(int32_t id, std::string_view name) {
  const auto def = Global::GetHouseItem(id);
  return def && def->typeDesc == name && def->slot >= 1;
}

Node* FitmentItem::Model() const { return nodePtr() ? node().Find(node().name) : nullptr; }

// Does nothing for an item without a same-named child or an animator, so callers need not check
// for a model first. The animator is enabled before the blend because a disabled one would not
// play it.
void FitmentItem::PlayPose(const char* pose) {
  Node* model = Model();
  if (!model) return;
  Animator* animator = model->GetComponentInChildren<Animator>(true);
  if (!animator) return;
  animator->SetEnabled(true);
  animator->CrossFade(pose, kPoseFade);
}

// Makes the slot table on first use, with num free entries, and answers 0. Afterwards it gives the
// first free index: {41, 0} gives 1, and {41, 57} gives -1 for full. Callers here use the sign or
// the table it creates; the slot itself comes from NearestFreeSlot.
int32_t FitmentItem::GetCountByLie(int32_t, int32_t num, DollObjectItem& sofa) {
  if (sofa.nameIndex.empty()) {
    sofa.nameIndex.assign(static_cast<size_t>(std::max(num, 0)), 0);
    return 0;
  }
  for (size_t i = 0; i < sofa.nameIndex.size(); ++i)
    if (sofa.nameIndex[i] == 0) return static_cast<int32_t>(i);
  return -1;
}

int32_t FitmentItem::NearestFreeSlot(const FitmentItem& holder) const {
  float best = 1000;
  int32_t slot = -1;
  const Vec3 me = node().position();
  // The table and the markers are filled separately and may differ in length. Taking the shorter
  // keeps the result a valid index into both, which callers rely on when they index without a
  // check.
  const size_t n = std::min(holder.nameIndex.size(), holder.slotPosList.size());
  for (size_t i = 0; i < n; ++i) {
    if (holder.nameIndex[i] != 0 || !holder.slotPosList[i]) continue;
    const float d = Distance(holder.slotPosList[i]->position(), me);
    // The strict comparison keeps the lower index on a tie, and a marker 1000 units away or more
    // is not chosen.
    if (d < best) {
      best = d;
      slot = static_cast<int32_t>(i);
    }
  }
  return slot;
}

void FitmentItem::FaceLookPoint(const FitmentItem& holder, bool model) {
  if (!holder.lookPoint) return;
  // The direction runs from the holder's own origin, not from the slot, so all items on one holder
  // face the same way. Dropping the height keeps them upright, and a direction of almost no length
  // is skipped because it gives no facing.
  Vec3 dir = holder.lookPoint->position() - holder.node().position();
  dir.y = 0;
  if (dir.Length() < 1e-6f) return;
  const Quat face = Quat::LookRotation(dir);
  node().SetRotation(face);
  if (model)
    if (Node* m = Model()) m->SetRotation(face);
}

// Flattens both separator levels and drops empty pieces: "1,2;;3" becomes "1", "2", "3". The
// grouping by ';' is lost, so an index into the result is not a slot number.
std::vector<std::string> FitmentItem::GetSplitPosition(const std::string& strPos) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= strPos.size()) {
    size_t end = strPos.find(';', start);
    if (end == std::string::npos) end = strPos.size();
    const std::string part = strPos.substr(start, end - start);
    size_t s = 0;
    while (s <= part.size()) {
      size_t e = part.find(',', s);
      if (e == std::string::npos) e = part.size();
      if (e > s) out.push_back(part.substr(s, e - s));
      s = e + 1;
    }
    start = end + 1;
  }
  return out;
}

// One footprint point on a wall cell is enough; points outside the grid are passed over.
bool FitmentItem::IsInWallGrid() {
  DollGrid* g = Grid();
  if (!g) return false;
  for (const Ref<Node>& p : grids) {
    Vec3 cell;
    if (!p || !g->GetGridPos(p->position(), cell)) continue;
    if (g->behindWallList.Contains(cell) || g->rightWallList.Contains(cell) || g->leftWallList.Contains(cell) ||
        g->frontWallList.Contains(cell))
      return true;
  }
  return false;
}

// --- start, footprint ------------------------------------------------------------------------------------------

void FitmentItem::Start() { SetStartPos(); }

void FitmentItem::FindAllPoint() {
  DollObjectItem::FindAllPoint();
  lookPoint = node().Find("lookPoint");
  shadow = node().Find("shadow");
  FindFourPointToFrame();
}

// --- the placement test ----------------------------------------------------------------------------------------

void FitmentItem::Green(size_t k) {
  // Quads can be gone while the footprint points remain, as after ClearQuad in UnInit, hence the
  // bounds test. isPutDown is left alone here, since UpdateGridColor has already set it.
  if (k < renderList.size() && renderList[k]) ColorQuad(*renderList[k], kGreen);
  placeUp = false;
  PutDownButton(true);
  UpdateLinePos(true);
}

void FitmentItem::RejectColor(size_t r) {
  isPutDown = false;
  if (r < renderList.size() && renderList[r]) ColorQuad(*renderList[r], kRed);
  placeUp = false;
  PutDownButton(false);
  FindFourPointToFrame();
  UpdateLinePos(false);
}

// The placement test. The whole footprint must pass the grid check and the single-room check;
// after that the points are walked in order, and the first one over another item settles the
// outcome and ends the walk. Points over free cells put the item back to standing on the floor.
void FitmentItem::UpdateGridColor() {
  DollGrid* g = Grid();
  if (!g) return;
  const bool a = g->Check(*this);
  const bool b = a && IsPalceSingleRoom();
  SnapQuadsToGrid(*g);
  FindFourPointToFrame();
  isPutDown = a;
  if (!(a && b)) {
    for (size_t k = 0; k < grids.size(); ++k) RejectColor(k);
    return;
  }
  // Each quad stands on the cell of its footprint point, so the points' cells are read: the test holds also
  // while no quads are shown.
  const bool doll = category == DollHouseItem::PEVRA;
  for (size_t k = 0; k < grids.size(); ++k) {
    if (!grids[k]) continue;
    Vec3 at;
    if (!g->GetGridPos(grids[k]->position(), at)) continue;
    DollSubGrid* cell = g->CellAt(at);
    FitmentItem* holder = cell && cell->fitemtValue > 0 ? cell->fi.get() : nullptr;
    // Cells the item has marked itself count as free, or it would be refused on its own place.
    if (holder == this) holder = nullptr;
    if (holder) {
      // Stacking needs both sides: the item below must offer slots and this one must be allowed on
      // top.
      if (!holder->isPlaced || !isPlace) return RejectColor(k);
      if (holder->category == DollHouseItem::DESK && doll) return RejectColor(k);
      // Set before the preview runs, because LetPevraSitOrLie takes it back when the seat is full.
      placeUp = true;
      if (k < renderList.size() && renderList[k]) ColorQuad(*renderList[k], kGreen);
      PutDownButton(true);
      UpdateLinePos(true);
      if (doll && holder->category == DollHouseItem::CHAIR)
        return LetPevraSitOrLie(*holder, GetTypeResult(holder->ItemId(), kBed));
      if (doll) return RejectColor(k);
      if (category == DollHouseItem::SMALL_STUFF && holder->category == DollHouseItem::DESK) {
        PutDownBonsai(*holder);
        Vec3 own;
        // The footprint may touch the desk while the item's own origin is over a cell no other
        // item holds. Then the stacking just previewed is undone: the item drops to grid height,
        // goes back under the floor, and Green clears placeUp.
        if (g->GetGridPos(node().position(), own)) {
          DollSubGrid* under = g->CellAt(own);
          if (under && !(under->fitemtValue > 0 && under->fi && under->fi.get() != this)) {
            const Vec3 p = node().position();
            node().SetPosition({p.x, GridHeight(), p.z});
            AwayDeskWithBonsai(node().position());
            Green(k);
          }
        }
        return;
      }
      return RejectColor(k);
    }
    if (doll) LetPevraStand();
    if (category == DollHouseItem::SMALL_STUFF) AwayDeskWithBonsai(g->node().TransformPoint(at));
    Green(k);
  }
}

// --- stacking previews -----------------------------------------------------------------------------------------

void FitmentItem::LetPevraSitOrLie(FitmentItem& parent, bool isLie) {
  // Previews the doll on the seat. It is parented and posed, but no entry is written to nameIndex
  // or fiList, so dragging it away leaves nothing to undo on the seat; placeUpPevra claims the
  // slot when the doll is deselected.
  if (Node* m = Model())
    if (Animator* an = m->GetComponentInChildren<Animator>(true)) an->SetEnabled(true);
  const auto def = HouseItems::GetHouseItemById(parent.ItemId());
  if (!def) return;
  isPlace = true;
  if (def->slot > static_cast<int32_t>(parent.fiList.size())) {
    const int32_t me = node().GetInstanceID();
    // A doll already entered in this seat's table must not take a second slot.
    if (std::find(parent.nameIndex.begin(), parent.nameIndex.end(), me) != parent.nameIndex.end()) {
      placeUp = false;
      isPutDown = false;
      return;
    }
    // Called for its side effect as well: it creates the table, without which NearestFreeSlot
    // finds nothing.
    if (GetCountByLie(ItemId(), def->slot, parent) < 0) return;
    const int32_t slot = NearestFreeSlot(parent);
    if (slot < 0) return;
    node().SetParent(&parent.node(), true);
    node().SetPosition(parent.slotPosList[static_cast<size_t>(slot)]->position());
    FaceLookPoint(parent, true);
    PlayPose(isLie ? "liePose1" : "sitPose1");
    // A seated doll shows no frame; LetPevraStand makes it again once the doll is over free floor.
    DeleteFourLine();
    return;
  }
  // The seat is full: the doll stays on the floor and may not be put down here.
  if (Node* floor = FloorNode()) node().SetParent(floor, true);
  placeUp = false;
  isPutDown = false;
  PutDownButton(false);
  UpdateLinePos(false);
}

void FitmentItem::PutDownBonsai(FitmentItem& parent) {
  const auto def = HouseItems::GetHouseItemById(parent.ItemId());
  if (!def) return;
  if (def->slot > static_cast<int32_t>(parent.fiList.size())) {
    if (GetCountByLie(ItemId(), def->slot, parent) < 0) return;
    node().SetParent(&parent.node(), true);
    const Vec3 local = node().localPosition();
    // Only the height is fixed during the preview, so the item keeps following the drag across the
    // desk. placeUpBonsai later moves it to a slot marker.
    node().SetLocalPosition({local.x, kDeskHeight, local.z});
    DeleteFourLine();
    isMoveBonsai = true;
    return;
  }
  if (Node* floor = FloorNode()) node().SetParent(floor, true);
  isPlace = false;
}

void FitmentItem::AwayDeskWithBonsai(Vec3) {
  if (!node().parent()) return;
  isPlace = true;
  if (Node* floor = FloorNode()) node().SetParent(floor, true);
  FindFourPointToFrame();
  // The frame was removed while the item stood on the desk. The emptiness test avoids a second set
  // of lines, since this runs once for each free footprint point.
  if (lineRenderList.empty() && !isClickPutDown) CreateFourLinet();
}

void FitmentItem::LetPevraStand() {
  if (isClickPutDown) return;
  PlayPose("standPose1");
  if (Node* floor = FloorNode()) node().SetParent(floor, true);
  if (lineRenderList.empty()) CreateFourLinet();
}

// --- moving and turning ----------------------------------------------------------------------------------------

void FitmentItem::DelayCallMoveToNewPosMethod() {
  // Checked when the delayed call runs, as the editor may have begun moving the house since the
  // drag was read. The target is the hitPos field, so several pending calls all go to the newest
  // point.
  HouseEditorLink* e = HouseEditorLink::Current();
  if (e && e->isMoveHouse()) return;
  MoveToNewPos(hitPos);
}

void FitmentItem::MoveToNewPos(Vec3 pos) {
  DollGrid* g = Grid();
  Vec3 at;
  if (!g || !g->GetGridPos(pos, at)) return;
  const DollSubGrid* s = g->CellAt(at);
  const auto* cell = s ? g->FindCell(s->x, s->y) : nullptr;
  if (!cell) return;
  beforePos = node().position();
  // The item is moved first because the bounds check looks at the item itself; a true result means
  // the place is refused and the old position is restored.
  node().SetPosition(g->node().TransformPoint(cell->first));
  if (g->CheckBounds(*this)) {
    node().SetPosition(beforePos);
    return;
  }
  UpdateGridColor();
  if (HouseEditorLink* e = HouseEditorLink::Current()) e->UpdataControlPosition();
  JudegeFurnitureIsRotate();
}

void FitmentItem::RotateModel() {
  if (HouseItems::GetItemCategoryById(ItemId()) == DollHouseItem::PEVRA) {
    // Only a doll's model turns, so its footprint stays as it is. Other items turn whole, which
    // can change the cells they cover, hence the new test below.
    if (Node* m = Model()) m->RotateAround(m->position(), Vec3::Up(), 90);
  } else {
    QuarterTurn(90);
  }
  UpdateGridColor();
}

// --- selection -------------------------------------------------------------------------------------------------

void FitmentItem::Init(bool isInit_) {
  // Cleared first so that selecting the item again does not list its markers twice. The order of
  // the children becomes the slot number shared with nameIndex and the entries of pointsInfo.
  slotPosList.clear();
  for (const auto& child : node().children())
    if (BeginsWith(child->name, "slot")) slotPosList.emplace_back(child.get());
  DollObjectItem::Init(isInit_);
  // A new item has marked no cells yet, and a stacked one is not marked by PlaceUp, so neither has
  // cells to free. This must run before the two StartClick calls, which may clear fiParent.
  if (!fiParent && !isInit)
    if (DollGrid* g = Grid()) g->SetValue(*this, 0);
  StartClickPevra();
  StartClickBonsai();
  UpdateGridColor();
  // A new item whose first place is valid stops being new, and that place becomes its start. A
  // later cancelled move then returns it there instead of discarding it.
  if (isInit && isPutDown) {
    isInit = false;
    SetStartPos();
  }
}

void FitmentItem::LeaveHolder() {
  FitmentItem* holder = fiParent.get();
  if (!holder) return;
  const int32_t me = node().GetInstanceID();
  auto it = std::find(holder->nameIndex.begin(), holder->nameIndex.end(), me);
  // Writing 0 frees the slot without shifting the others, whose positions in the table are their
  // slot numbers.
  if (it != holder->nameIndex.end()) *it = 0;
  Erase(holder->fiList, this);
  fiParent = nullptr;
  if (Node* floor = FloorNode()) node().SetParent(floor, true);
  // PlaceUp took the item off the floor's list when it was stacked, so it is listed again here.
  if (belongFloor) DollHouseFloor::AddOnce(belongFloor->itemList, *this);
}

void FitmentItem::StartClickPevra() {
  // Ids above this bound are not dolls and are left alone.
  if (ItemId() > HouseItems::kFirstFurnitureId) return;
  if (FitmentItem* holder = fiParent.get()) {
    const int32_t me = node().GetInstanceID();
    if (std::find(holder->nameIndex.begin(), holder->nameIndex.end(), me) != holder->nameIndex.end()) LeaveHolder();
  }
  PlayPose("standPose1");
}

void FitmentItem::StartClickBonsai() {
  if (HouseItems::GetItemCategoryById(ItemId()) != DollHouseItem::SMALL_STUFF) return;
  // Lifted off its desk it stands on the floor again, listed there once.
  LeaveHolder();
}

void FitmentItem::UnInit() {
  DollObjectItem::UnInit();
  // Tested before the quads are cleared, so the branches below act on the item's present place and
  // not on an earlier result.
  UpdateGridColor();
  selected = false;
  ClearQuad();
  if (isPutDown) {
    IsPutDown();
    PlaceUp();
    return;
  }
  if (isInit) {
    // Discard destroys the item, so nothing may touch it afterwards.
    Discard();
    return;
  }
  const float y = node().position().y;
  // Only x and z return to the start; the present height is kept.
  node().SetPosition({startPos.x, y, startPos.z});
  node().SetRotation(startQuat);
  // Back at its start the item is tested again, so that a doll taken off a seat sits there again and nothing takes
  // cells another item holds.
  UpdateGridColor();
  ClearQuad();
  if (isPutDown) IsPutDown();
  PlaceUp();
}

void FitmentItem::IsPutDown() {
  DollGrid* g = Grid();
  Vec3 at;
  if (!g || !g->GetGridPos(node().position(), at)) return;
  DollSubGrid* cell = g->CellAt(at);
  FitmentItem* holder = cell ? cell->fi.get() : nullptr;
  if (holder == this) holder = nullptr;
  if (placeUp && holder)
    node().SetParent(&holder->node(), true);
  else if (Node* floor = FloorNode())
    node().SetParent(floor, true);
  const int32_t parentId = ParentId(node());
  const int32_t id = ItemId();
  // A doll on a sofa, or a plant or ball on a table, keeps its exact position, as snapping would
  // pull it off its slot. Everything else moves to the x and z of its cell, with its height
  // unchanged.
  const bool keep = parentId != -1 &&
                    ((GetTypeResult(id, kDoll) && GetTypeResult(parentId, kSofa)) ||
                     ((GetTypeResult(id, kPlant) || GetTypeResult(id, kBasketball) || GetTypeResult(id, kFootball)) &&
                      GetTypeResult(parentId, kTable)));
  if (keep) return;
  const Vec3 world = g->node().TransformPoint(at);
  node().SetPosition({world.x, node().position().y, world.z});
}

void FitmentItem::PlaceUp() {
  DollGrid* g = Grid();
  if (!g) return;
  // Standing on the floor: any link to a former holder is dropped, the floor lists the item, and
  // its cells are marked. A stacked item marks none, because the cells belong to its holder.
  if (!placeUp) {
    if (FitmentItem* holder = fiParent.get()) {
      Erase(holder->fiList, this);
      fiParent = nullptr;
    }
    if (belongFloor) DollHouseFloor::AddOnce(belongFloor->itemList, *this);
    g->SetValue(*this, 1);
    return;
  }
  Vec3 at;
  if (!g->GetGridPos(node().position(), at)) return;
  DollSubGrid* cell = g->CellAt(at);
  FitmentItem* holder = cell ? cell->fi.get() : nullptr;
  if (!holder || holder == this) return;
  // The item may already be in the list, and a double entry would use up capacity, since the
  // previews compare the list's size with the slot count.
  if (std::none_of(holder->fiList.begin(), holder->fiList.end(),
                   [&](const Ref<FitmentItem>& f) { return f.raw() == this; }))
    holder->fiList.emplace_back(this);
  fiParent = holder;
  // A stacked item is listed by its holder alone.
  if (belongFloor) std::erase_if(belongFloor->itemList, [&](const Ref<DollObjectItem>& i) { return i.raw() == this; });
  // Each of these returns early when the item and its parent are not of its kind, so both can be
  // called in turn.
  placeUpPevra();
  placeUpBonsai();
}

void FitmentItem::placeUpPevra() {
  FitmentItem* parent = node().parent() ? node().parent()->GetComponent<FitmentItem>() : nullptr;
  if (!parent) return;
  const auto parentDef = HouseItems::GetHouseItemById(parent->ItemId());
  if (!parentDef) return;
  const int32_t id = ItemId();
  if (!(parentDef->typeDesc == kBed || GetTypeResult(id, kDoll) || GetTypeResult(id, kSofa))) return;
  if (Node* m = Model())
    if (Animator* an = m->GetComponentInChildren<Animator>(true)) an->SetEnabled(true);
  const auto def = HouseItems::GetHouseItemById(static_cast<int16_t>(parent->ItemId()));
  if (!def) return;
  // Without a table NearestFreeSlot would answer -1, so it is created here if no preview has done
  // so.
  if (parent->nameIndex.empty()) GetCountByLie(id, def->slot, *parent);
  const int32_t slot = NearestFreeSlot(*parent);
  if (slot < 0) return;
  node().SetParent(&parent->node(), true);
  std::vector<std::string> entries;
  {
    size_t s = 0;
    const std::string& t = def->pointsInfo;
    // Empty entries are kept, unlike in GetSplitPosition, so that entry i stays with slot i:
    // "a;;b" gives three entries and slot 2 still reads "b".
    while (s <= t.size()) {
      size_t e = t.find(';', s);
      if (e == std::string::npos) e = t.size();
      entries.push_back(t.substr(s, e - s));
      s = e + 1;
    }
  }
  const std::string entry = static_cast<size_t>(slot) < entries.size() ? entries[static_cast<size_t>(slot)] : "";
  node().SetLocalPosition(DollHouseFloor::StringToVector3(entry));
  // This claims the slot. The instance id is stored rather than the item id, so two equal dolls on
  // one seat stay distinct and LeaveHolder frees the right entry.
  parent->nameIndex[static_cast<size_t>(slot)] = node().GetInstanceID();
  FaceLookPoint(*parent, false);
  PlayPose(GetTypeResult(parent->ItemId(), kBed) ? "liePose1" : "sitPose1");
}

void FitmentItem::placeUpBonsai() {
  FitmentItem* parent = node().parent() ? node().parent()->GetComponent<FitmentItem>() : nullptr;
  if (!parent) return;
  if (HouseItems::GetItemCategoryById(ItemId()) != DollHouseItem::SMALL_STUFF ||
      HouseItems::GetItemCategoryById(parent->ItemId()) != DollHouseItem::DESK)
    return;
  const auto def = HouseItems::GetHouseItemById(static_cast<int16_t>(parent->ItemId()));
  if (!def) return;
  if (parent->nameIndex.empty()) GetCountByLie(ItemId(), def->slot, *parent);
  const int32_t slot = NearestFreeSlot(*parent);
  if (slot < 0) return;
  node().SetParent(&parent->node(), true);
  const Vec3 marker = parent->slotPosList[static_cast<size_t>(slot)]->localPosition();
  // The marker gives x and z only; the height is the fixed desk height, 0.64 in the desk's own
  // space.
  node().SetLocalPosition({marker.x, kDeskHeight, marker.z});
  if (belongFloor) std::erase_if(belongFloor->itemList, [&](const Ref<DollObjectItem>& i) { return i.raw() == this; });
  parent->nameIndex[static_cast<size_t>(slot)] = node().GetInstanceID();
}

// --- removal ---------------------------------------------------------------------------------------------------

void FitmentItem::RemoveSingleFit() { ReturnToStore(); }

void FitmentItem::RemoveModel() {
  if (DollGrid* g = Grid()) g->SetValue(*this, 0);
  if (FitmentItem* holder = fiParent.get()) {
    const int32_t me = node().GetInstanceID();
    // The slot and list entry are released before the base class removes the item, so the holder
    // is not left with a slot taken by something gone.
    std::replace(holder->nameIndex.begin(), holder->nameIndex.end(), me, 0);
    Erase(holder->fiList, this);
    fiParent = nullptr;
  }
  DollObjectItem::RemoveModel();
}

// --- the layout record -----------------------------------------------------------------------------------------

Ptr<DollHouseItem> FitmentItem::GetHouseItem() {
  // A stacked item has no record of its own; its id is saved in the slotInfo of its holder.
  if (fiParent) return nullptr;
  DollGrid* g = Grid();
  const Vec3 p = GetModelMinPosToSave();
  if (!g || !g->CheckGridPos(p)) return nullptr;
  const Vec3 cell = g->GetGridXAndY(p);
  RecordAt(Mathf::RoundToInt(cell.x), Mathf::RoundToInt(cell.y), Mathf::RoundToInt(cell.z));
  // The record is reused between calls, so without clearing, each call would append the same ids
  // again. RecordAt has to come first, as it makes the record when there is none.
  itemData->slotInfo.clear();
  for (const Ref<FitmentItem>& f : fiList)
    if (f) itemData->slotInfo.push_back(f->ItemId());
  return itemData;
}

// --- dragging --------------------------------------------------------------------------------------------------

void FitmentItem::LateUpdate() {
  // Only the selected item follows the finger; the rest of a full house costs nothing here.
  if (!selected) return;
  HouseEditorLink* e = HouseEditorLink::Current();
  if (e && e->isGuider()) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const HouseLinks::Pointer p = HouseLinks::PointerNow();
  const Vec3 pos = node().position();
  // The item's depth from the camera, so that the screen point converts to a world point at the
  // item's distance.
  const float depth = camera->WorldToScreenPoint(pos).z;
  if (selected && p.down) {
    isScale = false;
    // Until a press has been seen while the item is selected, a pointer that was already held does
    // not drag it.
    fff = true;
    offsetPos = pos - camera->ScreenToWorldPoint({p.position.x, p.position.y, depth});
  }
  if (HouseLinks::IsSelectUi() || !selected || !p.held || !fff) return;
  // Two fingers are not a drag, so the item stays put while both are down.
  isScale = p.touchCount == 2;
  if (isScale) return;
  const Vec3 q = camera->ScreenToWorldPoint({p.position.x, p.position.y, depth});
  // The item's own height is kept; dragging changes only x and z, and MoveToNewPos then snaps the
  // point to a cell.
  hitPos = {q.x, pos.y, q.z};
  Invoke({this, &FitmentItem::DelayCallMoveToNewPosMethod}, kDragDelay);
}
