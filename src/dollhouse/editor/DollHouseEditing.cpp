// The editor's catalogue pages, and its removing, saving and leaving; the wallpaper and floor mode is in
// DollHouseTextures.cpp.
#include <fmt/format.h>

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/editor/DollHouseView.h"
#include "dollhouse/editor/DollItem.h"
#include "dollhouse/editor/UIFitmentDray.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/items/AddControlToItem.h"
#include "dollhouse/items/AddItemToHouse.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/WallItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Layout.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {

constexpr Vec2 kCategoryGridPos{124, 223};
// Both pages share one grid, so each page sets its own cell height after filling it.
constexpr float kCategoryCellHeight = 105, kItemCellHeight = 112;
// Ids up to and including this one open no info pop-up: a tap on unowned item 999 does nothing,
// while 1000 goes on.
constexpr int32_t kLastDollId = 999;

// Returns a reference, so callers can also assign through it. With player data it is the session's
// own house list; without it, every caller shares one static list, which spares them a null check.
std::vector<Ptr<DollHouse>>& PlayerHouses() {
  static std::vector<Ptr<DollHouse>> none;
  UserInstance& u = UserInstance::instance();
  return u.playerExtra ? u.playerExtra->dollHouseList : none;
}

void SetCellHeight(Node& grid, float h) {
  if (auto* g = grid.GetComponent<LayoutGroup>()) {
    g->cell.y = h;
    g->Reposition();
  }
}

void SetLabel(Node& cell, const char* name, const std::string& text) {
  if (Label* l = WidgetParts::Find<Label>(cell, name)) l->SetText(text);
}

// Frees an item's cells by its kind: wall cells, carpet cells or floor cells.
void FreeCells(DollGrid* grid, DollObjectItem& item) {
  // The kind decides which layer of the grid is written, and 0 marks the cells as free. An item
  // whose class does not match its category fails the cast and leaves the grid as it was.
  if (!grid) return;
  switch (HouseItems::GetItemCategoryById(item.ItemId())) {
    case DollHouseItem::HANGING:
      if (auto* w = dynamic_cast<WallItem*>(&item)) grid->SetWallValue(*w, 0);
      break;
    case DollHouseItem::CARPET:
      if (auto* c = dynamic_cast<CarpetItem*>(&item)) grid->SetCarptetValue(*c, 0);
      break;
    default:
      if (auto* f = dynamic_cast<FitmentItem*>(&item)) grid->SetValue(*f, 0);
  }
}

template <class List>
void Erase(List& list, const DollObjectItem* item) {
  // Compares by identity, not by item id, so other pieces with the same id stay in the list.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.raw() == item; }), list.end());
}

}  // namespace

// --- the catalogue -----------------------------------------------------------------------------------------------

void DollHouseView::GetCurFloorAllData() {
  // Collects what the house already uses from two places: the pieces standing on its floors, and
  // the wallpaper and floor ids kept per room by the manager. ReadStore needs both to work out
  // what is left in the store.
  std::vector<int32_t> placed, textures;
  if (dollHouseInfo)
    for (const Ref<Node>& f : dollHouseInfo->floors)
      if (auto* floor = f ? f->GetComponent<DollHouseFloor>() : nullptr)
        for (DollObjectItem* item : floor->PlacedItems())
          if (item) placed.push_back(item->ItemId());
  if (MangeDollHouse* m = MangeDollHouse::Instance())
    for (const auto& room : PlayerHouses()) {
      if (!room) continue;
      auto it = m->RoomWallAFloorTex.find(room->houseId);
      if (it == m->RoomWallAFloorTex.end()) continue;
      // Slot 0 holds the room's wallpaper id and slot 1 its floor id, the same order
      // OnClickDecroateConfirm writes.
      textures.push_back(it->second[0]);
      textures.push_back(it->second[1]);
    }
  dollHouseAllData = EditorStore::UsedByHouse(placed, textures);
}

// Two things can be outstanding: the house's layout as a whole, or single pieces of the current
// floor. Saving or counting before both are done would work from an incomplete floor.
bool DollHouseView::LayoutArriving() const {
  return (dollHouseInfo && dollHouseInfo->loadingLayout) || (currHouseFloor_ && currHouseFloor_->piecesOnTheWay > 0);
}

// Checks once a frame until the layout is in or the summed frame times reach kLayoutPatience. The
// callback runs once in either case and is told which it was, so each caller decides what a
// timeout means.
Routine DollHouseView::AfterLayout(std::function<void(bool)> then) {
  for (float waited = 0; LayoutArriving() && waited < kLayoutPatience; waited += Time::deltaTime())
    co_await NextFrame();
  // Asked again instead of being judged from the time waited, so a layout that lands on the last
  // frame still counts as arrived.
  const bool arrived = !LayoutArriving();
  if (!arrived) GLog::LogWarning("doll house layout still arriving after ", kLayoutPatience, " s");
  then(arrived);
}

void DollHouseView::GetAlllHouseItems(std::vector<Ptr<DollHouseItem>> list) {
  // The store's counts depend on the pieces already placed, so the list is held back until the
  // layout is in. After a timeout the store is read all the same, from whatever pieces are there;
  // that is why the flag is ignored.
  if (!LayoutArriving()) {
    ReadStore(std::move(list));
    return;
  }
  StartRoutine(AfterLayout([this, list = std::move(list)](bool) { ReadStore(list); }));
}

// The order matters: GetCurFloorAllData fills dollHouseAllData, the sorting by type takes it into
// account, and only then is it cleared. Coming back from another screen reopens the category last
// shown instead of the category page.
void DollHouseView::ReadStore(std::vector<Ptr<DollHouseItem>> list) {
  GetCurFloorAllData();
  store.houseItemList = std::move(list);
  store.ClassfiyDiffTypeFurniture(dollHouseAllData);
  dollHouseAllData.clear();
  store.ClassifyHouseItemType(XmlSysConfig::houseItem());
  DollHouseController* c = GetController();
  if (c && c->isBack)
    InitSmallTypeByKey(furnitureType);
  else
    InitBigType();
}

// Asks for the owned items afresh; the answer passes through GetAlllHouseItems and ReadStore,
// which redraw the page.
void DollHouseView::BackFromSubModlue() { reqDollHouse.QueryAllHouseItems({this, &DollHouseView::GetAlllHouseItems}); }

// Maps item ids to count changes, where a positive number gives pieces back to the store.
// dollHouseAllData only carries the change here and is left empty, so the next reading starts from
// nothing.
void DollHouseView::AdjustStore(const EditorStore::Adjustments& change) {
  dollHouseAllData = change;
  store.Adjust(dollHouseAllData);
  dollHouseAllData.clear();
}

void DollHouseView::InitBigType() {
  noFurniture->SetActive(false);
  isChild = false;
  label_desc->SetText("家私仓库");
  GameTool::DeleteGridChild(grid.get());
  const Vec3 at = grid->localPosition();
  // Puts the grid back at its starting place, keeping its depth, so that a position left over from
  // the item page does not carry over.
  grid->SetLocalPosition({kCategoryGridPos.x, kCategoryGridPos.y, at.z});
  for (const auto& [key, caption] : EditorStore::Categories()) {
    Ref<Node> cell = Node::Instantiate(*item_type, grid.get());
    cell->name = key;
    cell->SetActive(true);
    DollItem& item = cell->GetOrAddComponent<DollItem>();
    item.Key = key;
    item.Init(caption);
    SetLabel(*cell, "label_cnt", fmt::format("[ffffff]([ffc000]{}[ffffff])", store.GetNotUsedFurnituredCnt(key)));
    // The handler runs long after this loop, so it keeps its own copy of the key.
    const std::string k = key;
    if (Button* b = cell->GetComponent<Button>()) b->OnClick({this, [this, k] { OnClickBigTypeItem(k); }});
  }
  SetCellHeight(*grid, kCategoryCellHeight);
}

// Builds the item page by matching two lists: houseItemType says which items the category shows,
// and the store's owned entries say how many are left. Items without an owned entry are shown too,
// but only open their info.
void DollHouseView::InitSmallTypeByKey(const std::string& key) {
  isChild = true;
  GameTool::DeleteGridChild(grid.get());
  label_desc->SetText(EditorStore::CaptionOf(key));
  furnitureType = key;
  if (isGuider_) {
    // In the guide, the item it needs must be there to pick: one is added to the store if missing,
    // and its entry is moved to the front. Any category other than "sofa" uses kGuideDoll.
    const int32_t id = key == "sofa" ? kGuideSofa : kGuideDoll;
    if (!store.HasGetCurFurniture(key, id)) {
      auto r = MakePtr<DollHouseItem>();
      r->itemId = id;
      r->num = 1;
      store.furnitrenData[key].push_back(r);
    }
    if (auto* list = store.houseItemType.Find(key)) {
      auto it = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e && e->itemId == id; });
      // A swap, not an insertion: with the guide item last in [A, B, G] the list becomes [G, B,
      // A].
      if (it != list->end()) std::iter_swap(it, list->begin());
    }
  }
  const auto* list = store.houseItemType.Find(key);
  int cells = 0;
  if (list)
    for (const Ptr<DollHouseItem>& entry : *list) {
      if (!entry) continue;
      const Ptr<DollHouseItem> owned = store.HasGetCurFurniture(key, entry->itemId);
      // An owned item with none left gets no cell, and a count below zero is set back to 0. This
      // differs from an item with no owned entry at all, which keeps its cell with an empty count.
      if (owned && owned->num < 1) {
        owned->num = 0;
        continue;
      }
      Ref<Node> cell = Node::Instantiate(*item_furnitrue, grid.get());
      cell->SetActive(true);
      ++cells;
      const int32_t id = entry->itemId;
      cell->name = key + ";" + std::to_string(id);
      DollItem& item = cell->GetOrAddComponent<DollItem>();
      item.Key = key;
      SetLabel(*cell, "label_cnt", owned ? fmt::format("x{}", owned->num) : "");
      // A sideways drag takes a copy of the cell out over the house; an upright one scrolls the store.
      UIFitmentDray& drag = cell->GetOrAddComponent<UIFitmentDray>();
      drag.cloneOnDrag = true;
      drag.restriction = DragRestriction::Horizontal;
      drag.view = this;
      drag.item = owned;
      // An unowned cell stops here: its drag helper holds a null item, its tap leads to the info
      // pop-up, and it gets no AddItemToHouse.
      if (!owned) {
        item.Init(id, [this](DollItem& c) { InitDetailFurnitureNoGetEvent(std::atoi(c.parameter.c_str())); }, true);
        continue;
      }
      item.Init(id, [this](DollItem& c) { InitDetailFurnitureEvent(&c.node(), c.parameter); }, false);
      AddItemToHouse& add = cell->GetOrAddComponent<AddItemToHouse>();
      add.view = this;
      add.floor = currHouseFloor_;
      add.item = owned;
    }
  // Counts the cells really made, so the empty notice also appears when the category has entries
  // but all of them are used up.
  noFurniture->SetActive(cells == 0);
  SetCellHeight(*grid, kItemCellHeight);
}

// Redraws whichever page is open, which brings its counts up to date after the store has changed.
void DollHouseView::InitChildOrNot() {
  if (isChild)
    InitSmallTypeByKey(furnitureType);
  else
    InitBigType();
}

void DollHouseView::OnClickBigTypeItem(const std::string& key) { InitSmallTypeByKey(key); }

void DollHouseView::InitDetailFurnitureEvent(Node* cell, const std::string& param) {
  const auto sep = param.find(';');
  // Expects "key;id": "sofa;1201" gives the key "sofa" and the id 1201. Text with no separator,
  // nothing before it or nothing after it is ignored.
  if (sep == std::string::npos || sep == 0 || sep + 1 >= param.size()) return;
  AddSingleItemToFloors(cell, param.substr(0, sep), std::atoi(param.c_str() + sep + 1));
}

void DollHouseView::InitDetailFurnitureNoGetEvent(int32_t id) {
  // Also drops text that was not a number, since atoi turns that into 0.
  if (id <= kLastDollId) return;
  if (!openFurnitureInfo) {
    MsgToastController::Show("敬请期待");
    return;
  }
  openFurnitureInfo(id);
}

// Gives the selected piece and the pieces listed in its fiList back to the store's counts. A table
// carrying two lamps of one id returns one table and two lamps. The nodes, lists and grid cells
// are not touched here.
void DollHouseView::Remove() {
  DollObjectItem* item = CurrentSelect();
  if (!item) return;
  EditorStore::Adjustments change;
  change[item->ItemId()] += 1;
  for (const Ref<FitmentItem>& f : item->fiList)
    if (f) change[f->ItemId()] += 1;
  AdjustStore(change);
}

// --- removing ----------------------------------------------------------------------------------------------------

void DollHouseView::MoveTmpAddFurniture(bool all) {
  if (!currHouseFloor_) return;
  auto& list = currHouseFloor_->newItemList;
  // Runs from the end so that an erase only shifts entries already visited; with three entries it
  // visits 2, 1, 0.
  for (size_t i = list.size(); i-- > 0;) {
    if (all) {
      RemoveTmpFurniture(i);
    } else if (list[i].raw() == currHouseFloor_->currSelect.raw()) {
      RemoveTmpFurniture(i);
      break;
    }
  }
  // The new pieces go first, with their cells and children; this call then deals with what is
  // still in itemList, either everything or just the selected piece.
  RemoveSaveFurniture(all);
}

void DollHouseView::RemoveTmpFurniture(size_t i) {
  DollHouseFloor* f = currHouseFloor_.get();
  // The range check matters during a full removal, because RemoveChild can shorten the same list.
  // If entry 2 of three has entry 0 as its child, one entry is left; index 1 is then skipped here
  // and index 0 removes the remaining one.
  if (!f || i >= f->newItemList.size()) return;
  // Copied out before the erase, as the steps below still need the item after its list slot is
  // gone.
  const Ref<DollObjectItem> item = f->newItemList[i];
  f->newItemList.erase(f->newItemList.begin() + static_cast<std::ptrdiff_t>(i));
  if (!item) return;
  FreeCells(f->grid.get(), *item);
  RemoveChild(*item);
  Erase(f->itemList, item.get());
  Erase(f->carpetList, item.get());
  // The selected item is destroyed by its own removal; any other goes here.
  if (item.raw() != f->currSelect.raw()) Destroy(Ref<Node>(&item->node()));
}

// Takes the pieces belonging to an item out of both lists before destroying them, so that no later
// loop over the floor comes upon a destroyed piece.
void DollHouseView::RemoveChild(DollObjectItem& item) {
  DollHouseFloor* f = currHouseFloor_.get();
  if (!f) return;
  for (const Ref<FitmentItem>& child : item.fiList) {
    if (!child) continue;
    Erase(f->itemList, child.get());
    Erase(f->newItemList, child.get());
    Destroy(Ref<Node>(&child->node()));
  }
}

// With true, empties itemList, freeing each piece's cells and destroying its node. With false, it
// only takes the selected piece out of the list and leaves its node alone.
void DollHouseView::RemoveSaveFurniture(bool isTrue) {
  DollHouseFloor* f = currHouseFloor_.get();
  if (!f) return;
  if (isTrue) {
    for (size_t i = f->itemList.size(); i-- > 0;) {
      const Ref<DollObjectItem> item = f->itemList[i];
      f->itemList.erase(f->itemList.begin() + static_cast<std::ptrdiff_t>(i));
      // Checked after the erase, so empty entries are dropped from the list as well.
      if (!item) continue;
      FreeCells(f->grid.get(), *item);
      Destroy(Ref<Node>(&item->node()));
    }
    return;
  }
  for (size_t i = 0; i < f->itemList.size(); ++i) {
    if (f->itemList[i].raw() != f->currSelect.raw()) continue;
    if (auto* carpet = dynamic_cast<CarpetItem*>(f->itemList[i].get()))
      if (f->grid) f->grid->SetCarptetValue(*carpet, 0);
    f->itemList.erase(f->itemList.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
}

void DollHouseView::RemoveAll() {
  MessageController::Get().Show("移除家私", "放入娃娃屋中的家私将全部回到仓库中,请确认操作!!!", "确定", "取消",
                                {this,
                                 [this] {
                                   DollHouseFloor* f = currHouseFloor_.get();
                                   if (f && !f->itemList.empty()) {
                                     isChange = true;
                                     // The selection and its buttons are let go first, while the
                                     // piece they belong to still exists.
                                     f->UnSelect();
                                     DelletedControlFromItem();
                                     EditorStore::Adjustments change;
                                     for (const auto& item : f->itemList) {
                                       if (!item) continue;
                                       change[item->ItemId()] += 1;
                                       for (const Ref<FitmentItem>& child : item->fiList)
                                         if (child) change[child->ItemId()] += 1;
                                     }
                                     // The counts have to be gathered before RemoveSaveFurniture,
                                     // which empties the list they are read from.
                                     AdjustStore(change);
                                     RemoveSaveFurniture(true);
                                     f->carpetList.clear();
                                     f->newItemList.clear();
                                   }
                                   // Runs even when the floor was already empty, so the counters
                                   // and the page are refreshed after every confirmed removal.
                                   UpdataCurPevraOrOtherCnt(-1, false, true);
                                   InitChildOrNot();
                                 }},
                                {});
}

// --- saving ------------------------------------------------------------------------------------------------------

void DollHouseView::SaveDollHouse() {
  // savePending_ is set only while a save waits for the layout; further presses in that time are
  // dropped instead of queueing a second save.
  if (!currHouseFloor_ || savePending_) return;
  if (LayoutArriving()) {
    savePending_ = true;
    StartRoutine(AfterLayout([this](bool arrived) {
      // Must be cleared before SaveDollHouse is called again, or that call would return at its own
      // first check.
      savePending_ = false;
      // Saved now, the pieces still missing would be lost from the house.
      if (arrived)
        SaveDollHouse();
      else
        MsgToastController::Show("家私保存失败!!!");
    }));
    return;
  }
  // A piece still being placed may stand where it cannot stay; saved so, it would be lost at the next load.
  if (CurrentSelect()) {
    MsgToastController::Show("请完成家私操作");
    return;
  }
  // A picture not yet confirmed is put back first, so the save does not run with a choice still
  // open.
  CancelTextureMode();
  // The list is a member that outlives each save, so rows from the last attempt are cleared before
  // the floor adds its own.
  saveHouseList.clear();
  std::string error;
  if (!currHouseFloor_->ClassfiySingleRoomData(saveHouseList, &error)) {
    MsgToastController::Show(error.empty() ? "家私保存失败!!!" : error);
    return;
  }
  // The guide sends only the first house through its own request and does nothing when there is
  // none; a normal save sends the whole list.
  if (isGuider_) {
    if (saveHouseList.empty()) return;
    ReqDollHouse req;
    req.FirstDecorate({this, &DollHouseView::GuiderSaveDollHouseCallBck}, saveHouseList.front());
    return;
  }
  reqDollHouse.Decorate({this, &DollHouseView::SaveDollHouseCallBack}, saveHouseList);
}

// Turns the rows of the save's answer into house records and replaces the player's whole list with
// them. Empty rows are skipped; every house is marked active with player id 0.
void DollHouseView::NewHouseList(const std::vector<Ptr<HouseDecorateInfo>>& hdis) {
  std::vector<Ptr<DollHouse>> dh;
  for (const auto& info : hdis) {
    if (!info) continue;
    auto h = MakePtr<DollHouse>();
    h->addressId = info->addressId;
    h->houseId = info->houseId;
    h->items = info->items;
    h->playerId = 0;
    h->active = true;
    dh.push_back(h);
  }
  PlayerHouses() = std::move(dh);
}

void DollHouseView::SaveDollHouseCallBack(bool success, std::vector<Ptr<HouseDecorateInfo>> hdis) {
  if (!success) {
    MsgToastController::Show("家私保存失败!!!");
    return;
  }
  NewHouseList(hdis);
  // The parameter is taken by value, so the list is copied before ReInitDollHouseData assigns it
  // back to the same place.
  ReInitDollHouseData(PlayerHouses());
}

// The guide's answer is a single house, which becomes the player's whole list.
void DollHouseView::GuiderSaveDollHouseCallBck(bool success, Ptr<DollHouse> dollhouse) {
  if (!success || !dollhouse) {
    MsgToastController::Show("家私保存失败!!!");
    return;
  }
  ReInitDollHouseData({dollhouse});
}

// The common end of the normal and the guide save: stores the houses, refreshes the home view and
// its counts, clears the signs of unsaved work, then leaves the editor through OkClick.
void DollHouseView::ReInitDollHouseData(std::vector<Ptr<DollHouse>> dh) {
  PlayerHouses() = std::move(dh);
  MangeDollHouse* m = MangeDollHouse::Instance();
  // The manager's count and this editor's own are added up: 10 there and 2 here give 12. A missing
  // manager counts as 0.
  const int32_t dolls = (m ? m->pevraCnt : 0) + pevraCnt;
  const int32_t others = (m ? m->otherCnt : 0) + otherCnt;
  if (MainDollHouseView* home = MainDollHouseView::Instance()) {
    home->InitDollHouseListData();
    home->InitPlaceUpFurnitueCnt(dolls, others);
  }
  // ClickBack takes this flag or any entry in newItemList as unsaved work, so both are reset after
  // a save.
  isChange = false;
  if (currHouseFloor_) currHouseFloor_->newItemList.clear();
  OkClick();
}

void DollHouseView::OkClick() {
  if (dollHouseInfo) dollHouseInfo->isSaveSuccess = true;
  if (currHouseFloor_) {
    currHouseFloor_->newItemList.clear();
    currHouseFloor_->carpetList.clear();
  }
  if (MangeDollHouse* m = MangeDollHouse::Instance(); m && m->parent) m->parent->SetLocalPosition(Vec3::Zero());
  HandBackToHome();
}

// The one way out of the editor, shared by saving, leaving unchanged and discarding. It calls the
// base ClickBack directly, because this class's own would run its checks and questions again.
void DollHouseView::HandBackToHome() {
  MainDollHouseView* home = MainDollHouseView::Instance();
  if (home) home->SetCamera(false);
  RestoreHomeCamera();
  if (MangeDollHouse* m = MangeDollHouse::Instance(); m && m->floorParts)
    m->SetMiddleObjetVisibleState(false, *m->floorParts);
  HouseEditorLink::SetCurrent(nullptr);
  BaseView::ClickBack();
}

// --- leaving -----------------------------------------------------------------------------------------------------

void DollHouseView::ClickBack() {
  // A wallpaper or floor still being chosen is put back first, so that nothing stays dimmed.
  CancelTextureMode();
  // From an item page, back only returns to the categories; the checks below are reached with a
  // second press.
  if (isChild) {
    InitBigType();
    return;
  }
  if (CurrentSelect()) {
    MsgToastController::Show("请完成家私操作");
    return;
  }
  // Newly placed pieces count as a change even when the flag was not set.
  const bool changed = isChange || (currHouseFloor_ && !currHouseFloor_->newItemList.empty());
  if (changed) {
    MessageController::Get().Show("编辑娃娃屋", "娃娃屋布置已经改变，是否保存？", "保存", "取消",
                                  {this, &DollHouseView::SaveDollHouse}, {this, &DollHouseView::LeaveWithoutSaving});
    return;
  }
  // The floor is rebuilt from the player's houses even when nothing changed, so the home view
  // starts from the stored layout.
  GetSinglDollHouseData();
  MangeDollHouse* m = MangeDollHouse::Instance();
  if (MainDollHouseView* home = MainDollHouseView::Instance())
    home->InitPlaceUpFurnitueCnt((m ? m->pevraCnt : 0) + pevraCnt, (m ? m->otherCnt : 0) + otherCnt);
  HandBackToHome();
}

// Discards the edits: the floor is rebuilt from the stored houses, then the wall and floor data is
// fetched again, and only after that are the walls and floors painted.
void DollHouseView::LeaveWithoutSaving() {
  GetSinglDollHouseData();
  MangeDollHouse* m = MangeDollHouse::Instance();
  if (MainDollHouseView* home = MainDollHouseView::Instance()) home->GetWallOrFloorData();
  if (m && m->floorParts) m->SetAllWallAFloors(*m->floorParts);
  HandBackToHome();
}

void DollHouseView::GetSinglDollHouseData() {
  // With no stored houses there is nothing to rebuild from, so the pieces on the floor are left as
  // they are.
  if (PlayerHouses().empty()) return;
  // Deselecting comes before the removal because RemoveTmpFurniture does not destroy the node of
  // the selected piece.
  if (currHouseFloor_) currHouseFloor_->UnSelect();
  DelletedControlFromItem();
  MoveTmpAddFurniture(true);
  if (currHouseFloor_) currHouseFloor_->carpetList.clear();
  MainDollHouseView* home = MainDollHouseView::Instance();
  if (home && home->dollHouseInfo) home->dollHouseInfo->Init(PlayerHouses(), [] {}, true);
}

// --- the save reminder -------------------------------------------------------------------------------------------

Routine DollHouseView::NeedSaveDollHouse() {
  // The question comes after two waits of kReminderHalf. Declining it starts the same wait again.
  co_await Seconds(kReminderHalf);
  co_await Seconds(kReminderHalf);
  MessageController::Get().Show("提示", "您已经操作蛮久了，是否先保存观看一下！？", "保存", "取消",
                                {this,
                                 [this] {
                                   // A piece may still be in hand when the player agrees to save,
                                   // so it is settled first: a new one is cancelled as if by its
                                   // own button, a saved one is put back.
                                   if (::AddControlToItem* c = GetCurItemControl()) {
                                     DollObjectItem* item = CurrentSelect();
                                     const bool isNew = item && currHouseFloor_ &&
                                                        std::any_of(currHouseFloor_->newItemList.begin(),
                                                                    currHouseFloor_->newItemList.end(),
                                                                    [&](const auto& r) { return r.raw() == item; });
                                     if (isNew) {
                                       c->OnClickCancelButton();
                                     } else {
                                       // A saved piece that was only being moved goes back where it stood.
                                       if (item) {
                                         item->node().SetPosition(item->startPos);
                                         item->node().SetRotation(item->startQuat);
                                       }
                                       if (currHouseFloor_) currHouseFloor_->UnSelect();
                                       DelletedControlFromItem();
                                       SetUIVisibleState(true, false);
                                     }
                                   }
                                   // Reached whether or not a piece had to be settled.
                                   SaveDollHouseByHeareBeat();
                                 }},
                                {this, [this] { StartRoutine(NeedSaveDollHouse()); }});
}

// Saves without leaving the editor. Unlike SaveDollHouse it does not refuse when a piece is
// selected, since the reminder has already settled it, and its answer goes to a callback that
// keeps the editor open.
void DollHouseView::SaveDollHouseByHeareBeat() {
  if (!currHouseFloor_) return;
  if (LayoutArriving()) {
    // Once the layout is in, the method starts again from the top, so all its checks are made
    // anew. After a timeout nothing is sent.
    StartRoutine(AfterLayout([this](bool arrived) {
      if (arrived)
        SaveDollHouseByHeareBeat();
      else
        MsgToastController::Show("家私保存失败!!!");
    }));
    return;
  }
  CancelTextureMode();
  saveHouseList.clear();
  std::string error;
  if (!currHouseFloor_->ClassfiySingleRoomData(saveHouseList, &error)) {
    MsgToastController::Show(error.empty() ? "家私保存失败!!!" : error);
    return;
  }
  reqDollHouse.Decorate({this, &DollHouseView::SaveDollHouseByHeartBeatCallback}, saveHouseList);
}

// Does the same bookkeeping as ReInitDollHouseData but stays in the editor, so what the next save
// relies on has to be reset by hand here.
void DollHouseView::SaveDollHouseByHeartBeatCallback(bool success, std::vector<Ptr<HouseDecorateInfo>> hdis) {
  if (!success) {
    MsgToastController::Show("家私保存失败!!!");
    return;
  }
  NewHouseList(hdis);
  MangeDollHouse* m = MangeDollHouse::Instance();
  const int32_t dolls = (m ? m->pevraCnt : 0) + pevraCnt;
  const int32_t others = (m ? m->otherCnt : 0) + otherCnt;
  if (MainDollHouseView* home = MainDollHouseView::Instance()) {
    home->InitDollHouseListData();
    home->InitPlaceUpFurnitueCnt(dolls, others);
  }
  MsgToastController::Show("家私保存成功!!!");
  isChange = false;
  if (currHouseFloor_) currHouseFloor_->newItemList.clear();
  // These were just included in the totals above. Editing goes on, so if they kept their values
  // the next sum would add them a second time.
  pevraCnt = otherCnt = 0;
  // Each reminder ends once its question is answered, so a finished save has to start the next
  // one.
  StartRoutine(NeedSaveDollHouse());
}
