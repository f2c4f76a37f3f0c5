/*
 * Places the items of a list of rooms over several frames and tallies them on the way. Init starts
 * the LoadLayout routine, which passes items and a floor node to the initItem hook, then calls
 * afterDone and reports the totals through placedCounts. Counting and lookup by id are left to
 * HouseItems.
 */
#include "dollhouse/house/DollHouseInfo.h"

#include "core/Log.h"
#include "dollhouse/items/DollObjectItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/MeshRenderer.h"
#include "model/DollHouseRecords.h"
#include "resources/AssetLoading.h"

void DollHouseInfo::Awake() {
  // The scene's quad templates stand hidden below the root.
  if (!colorQuad)
    if (Node* q = node().FindDeep("colorQuad")) colorQuad = Ref<Node>(q);
  if (!arrowQuad)
    if (Node* q = node().FindDeep("arrowQuad")) arrowQuad = Ref<Node>(q);
}

void DollHouseInfo::Init(std::vector<Ptr<DollHouse>> dh, std::function<void()> afterDone, bool) {
  StartRoutine(LoadLayout(std::move(dh), std::move(afterDone)));
}

void DollHouseInfo::InitPevraOrOtherCnt(int32_t& pevraCnt, int32_t& otherCnt, const DollHouseItem& item) {
  HouseItems::InitPevraOrOtherCnt(pevraCnt, otherCnt, item);
}

Routine DollHouseInfo::LoadLayout(std::vector<Ptr<DollHouse>> dh, std::function<void()> afterDone) {
  Ref<DollHouseInfo> self(this);
  // An empty list ends here: afterDone is not called and loadingLayout stays as it was.
  if (dh.empty()) {
    Log::w("doll house: no rooms to load");
    co_return;
  }
  dollHouse = dh.front();
  loadingLayout = true;
  // Clears loadingLayout on every way out of the routine, unless the component is already gone.
  struct Handing {
    Ref<DollHouseInfo> info;
    ~Handing() {
      if (info) info->loadingLayout = false;
    }
  } handing{self};
  // With three floors this picks index 2, the last; with one or none, index 0.
  const size_t target = floors.size() < 2 ? 0 : floors.size() - 1;
  int32_t counter = 0, pevraCnt = 0, otherCnt = 0;
  for (const auto& room : dh) {
    if (!room) continue;
    for (const auto& item : room->items) {
      if (!item) continue;
      if (!self) co_return;
      Ref<Node> floor = target < floors.size() ? floors[target] : Ref<Node>();
      // Without a floor or hook the item is not placed, yet it still counts below.
      if (floor && initItem) initItem(*floor, item);
      floorInstite = floor;
      InitPevraOrOtherCnt(pevraCnt, otherCnt, *item);
      if (++counter % kItemsPerFrame == 0) co_await EndOfFrame();
    }
  }
  // The last wait may have outlived the component, so its hooks are checked for only after this.
  if (!self) co_return;
  if (afterDone) afterDone();
  if (placedCounts) placedCounts(pevraCnt, otherCnt);
}

Ptr<HouseItem> DollHouseInfo::GetHouseItemById(int32_t id) { return HouseItems::GetHouseItemById(id); }

void DollHouseInfo::SetFurnitureColor(DollObjectItem& doi, const HouseItem& houseItem, int32_t itemID) {
  if (itemID < HouseItems::kFirstFurnitureId) return;
  Global::SetFurnitureTexture(doi.GetNode(), itemID);
  // A texture found here replaces the one just set, on all materials of the renderer found.
  const Ptr<Texture> builtin = GameTool::LoadTexture(std::string(kBuiltinTextures) + houseItem.texture);
  if (!builtin) return;
  if (MeshRenderer* r = doi.node().GetComponentInChildren<MeshRenderer>(true))
    for (Material3D& m : r->materials()) m.texture = builtin;
}
