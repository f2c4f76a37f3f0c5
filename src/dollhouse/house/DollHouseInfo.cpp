#include "dollhouse/house/DollHouseInfo.h"

#include "core/Log.h"
#include "dollhouse/rules/HouseItems.h"
#include "model/DollHouseRecords.h"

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
  if (dh.empty()) {
    Log::w("doll house: no rooms to load");
    co_return;
  }
  dollHouse = dh.front();
  const size_t target = floors.size() < 2 ? 0 : floors.size() - 1;
  int32_t counter = 0, pevraCnt = 0, otherCnt = 0;
  for (const auto& room : dh) {
    if (!room) continue;
    for (const auto& item : room->items) {
      if (!item) continue;
      if (!self) co_return;
      Ref<Node> floor = target < floors.size() ? floors[target] : Ref<Node>();
      if (floor && initItem) initItem(*floor, item);
      floorInstite = floor;
      InitPevraOrOtherCnt(pevraCnt, otherCnt, *item);
      if (++counter % kItemsPerFrame == 0) co_await EndOfFrame();
    }
  }
  if (!self) co_return;
  if (afterDone) afterDone();
  if (placedCounts) placedCounts(pevraCnt, otherCnt);
}
