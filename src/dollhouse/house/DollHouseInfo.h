// The component at the root of a loaded house: it holds the house's floors, fills them with a saved layout three
// items a frame, and counts the placed dolls and other items for the home screen.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class DollHouse;
class DollHouseItem;
class DollObjectItem;
class HouseItem;
class HouseFloorParts;

class DollHouseInfo : public Component {
 public:
  DollHouseInfo() = default;
  DollHouseInfo(const DollHouseInfo&) = default;

  static constexpr int kItemsPerFrame = 3;
  static constexpr const char* kBuiltinTextures = "DollHouse/Materials/Texture/";

  // Whether the last press that hit the house was over the interface.
  static inline bool IsSelectUi = false;
  // The floors of the house (one per house model), by their floor objects.
  std::vector<Ref<Node>> floors;
  Ptr<DollHouse> dollHouse;
  Ref<Node> colorQuad, arrowQuad;
  // The floor that received the last loaded item; the home screen hides its walls each frame.
  Ref<Node> floorInstite;
  bool isSaveSuccess = false;
  // A layout is being handed to the floors (a few items a frame).
  bool loadingLayout = false;
  std::vector<Ref<Node>> houseList;
  std::vector<Ref<Node>> outDoorsList, lockList;
  Ref<Node> houseLookAt;

  // Starts the layout loading on this component.
  void Init(std::vector<Ptr<DollHouse>> dh, std::function<void()> afterDone, bool isReInit);
  // The loading itself, for callers that run it directly.
  Routine LoadLayout(std::vector<Ptr<DollHouse>> dh, std::function<void()> afterDone);
  // Adds one to the doll or the other count for the item and each item stacked on it.
  static void InitPevraOrOtherCnt(int32_t& pevraCnt, int32_t& otherCnt, const DollHouseItem& item);

  // The furniture definition of an id, or null.
  static Ptr<HouseItem> GetHouseItemById(int32_t id);
  // For furniture (ids above 899): the model's own texture through the house cache, and the built-in copy of it on
  // the item's material; nothing for a doll.
  static void SetFurnitureColor(DollObjectItem& doi, const HouseItem& houseItem, int32_t itemID);

  // Builds one saved item on a floor (the layout loading of the floor fills this).
  static inline std::function<void(Node& floor, Ptr<DollHouseItem> item)> initItem;
  // The counts once everything is handed over (the home screen takes them).
  static inline std::function<void(int32_t pevraCnt, int32_t otherCnt)> placedCounts;

 protected:
  void Awake() override;
};
