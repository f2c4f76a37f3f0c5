// Writing the house back: one layout record per room, its placed items, then its wall record and its floor record.
#include <map>

#include "core/DataLookups.h"
#include "core/Log.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/DollObjectItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "model/DollHouseRecords.h"

namespace {

constexpr const char* kOutsideRooms = "「%s」放在了房间外面，请把它移进房间再保存";

// Rooms are numbered from 1 up to this count. Any address other than 2 and 3 counts as one room;
// address 2 gives rooms 1, 2 and 3.
int32_t RoomCount(int32_t address) { return address == 3 ? 4 : address == 2 ? 3 : 1; }

// The item's id stands in when the definition is absent or its name is empty. The template must
// contain %s: without it find returns npos and replace throws.
std::string OutsideText(const DollObjectItem& item) {
  const auto def = Global::GetHouseItem(item.ItemId());
  const std::string name = def && !def->name.empty() ? def->name : std::to_string(item.ItemId());
  std::string text = kOutsideRooms;
  text.replace(text.find("%s"), 2, name);
  return text;
}

// The refusal goes to the caller that asks for it (and shows it); without one, the player is told here.
void Refuse(const std::string& text, std::string* error) {
  if (error)
    *error = text;
  else if (HouseLinks::tips)
    HouseLinks::tips(text);
}

}  // namespace

// Works in two passes, sorting the items by room and then building the records in a local list.
// The caller's list grows only after the last check, so a refusal adds nothing to it, and what it
// already held stays in front.
bool DollHouseFloor::ClassfiySingleRoomData(std::vector<Ptr<HouseDecorateInfo>>& saveHouseList, std::string* error) {
  const int32_t address = HouseLinks::AddressId();
  const int32_t rooms = RoomCount(address);
  std::map<int32_t, std::vector<DollObjectItem*>> byRoom;
  // Creating each key up front lets count() below tell a room of this house from any other number,
  // and gives a room without items its record too.
  for (int32_t room = 1; room <= rooms; ++room) byRoom[room];
  for (const Ref<DollObjectItem>& ref : itemList) {
    DollObjectItem* item = ref.get();
    if (!item || item->isWrong) continue;
    Vec3 cell;
    // Without a grid the room is -1, which is never a key, so the first item not marked wrong
    // refuses the save.
    item->roomId = grid ? grid->GetRoomNumByPos(item->node().position(), cell) : -1;
    // An item in no room has no room record to go into: the save is refused and the player moves it.
    if (!byRoom.count(item->roomId)) {
      GLog::LogWarning("doll house save refused: item ", item->ItemId(), " stands in no room");
      Refuse(OutsideText(*item), error);
      return false;
    }
    byRoom[item->roomId].push_back(item);
  }
  std::vector<Ptr<HouseDecorateInfo>> out;
  for (int32_t room = 1; room <= rooms; ++room) {
    auto info = MakePtr<HouseDecorateInfo>();
    info->houseId = room;
    info->addressId = address;
    info->items = GetSingleRoomData(byRoom[room], room);
    // The wall and floor records run through this check too, with the address id as z. They were
    // just made and are no item's itemData, so they can't cause a refusal.
    for (const Ptr<DollHouseItem>& record : info->items) {
      if (record->z >= 1 && record->z <= 4) continue;
      // The reference corner stands on the floor but in no room grid.
      for (DollObjectItem* item : byRoom[room])
        if (item->itemData == record) {
          GLog::LogWarning("doll house save refused: item ", item->ItemId(), " has its corner in no room");
          Refuse(OutsideText(*item), error);
          return false;
        }
    }
    out.push_back(info);
  }
  saveHouseList.insert(saveHouseList.end(), out.begin(), out.end());
  return true;
}

std::vector<Ptr<DollHouseItem>> DollHouseFloor::GetSingleRoomData(const std::vector<DollObjectItem*>& singleItemList,
                                                                  int32_t roomId) {
  std::vector<Ptr<DollHouseItem>> reList;
  for (DollObjectItem* item : singleItemList) {
    Ptr<DollHouseItem> record = item ? item->GetHouseItem() : nullptr;
    if (!record) continue;
    record->slotPose = record->slotInfo;
    reList.push_back(record);
  }
  // Comes after the items, so the last two entries are the wall and then the floor, even in an
  // empty room.
  SaveWallPaperOrFloorData(reList, roomId);
  return reList;
}

void DollHouseFloor::SaveWallPaperOrFloorData(std::vector<Ptr<DollHouseItem>>& reList, int32_t roomId) {
  // Without the hook both ids are 0, and the two records are still written.
  const auto [wall, floorId] =
      HouseLinks::roomWallAndFloor ? HouseLinks::roomWallAndFloor(roomId) : std::pair<int32_t, int32_t>{0, 0};
  CreateWallOrFloorItemData(reList, wall);
  CreateWallOrFloorItemData(reList, floorId);
}

void DollHouseFloor::CreateWallOrFloorItemData(std::vector<Ptr<DollHouseItem>>& reList, int32_t itemId) {
  auto record = MakePtr<DollHouseItem>();
  record->itemId = itemId;
  record->z = HouseLinks::AddressId();
  reList.push_back(record);
}

// A flat list across the rooms: it looks up no room, refuses nothing and adds no wall or floor
// records.
std::vector<Ptr<DollHouseItem>> DollHouseFloor::GetHouseData() {
  std::vector<Ptr<DollHouseItem>> reList;
  for (const Ref<DollObjectItem>& item : itemList) {
    if (!item || item->isWrong) continue;
    Ptr<DollHouseItem> record = item->GetHouseItem();
    if (!record) continue;
    record->slotPose = record->slotInfo;
    reList.push_back(record);
  }
  return reList;
}

void DollHouseFloor::CreateTmpSaveHouseItem(std::vector<Ptr<DollHouseItem>>& reList, int32_t id) {
  auto record = MakePtr<DollHouseItem>();
  record->itemId = id;
  record->z = 1;
  reList.push_back(record);
}
