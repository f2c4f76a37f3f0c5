// The behaviour of a furniture catalogue cell: taking its item puts a new placed item into the house, on a cell
// chosen for it (a fixed cell for hanging items, the guide's cells while the guide runs, else the first free cell
// of a search of the grid), selected with the placement controls on it. Wallpapers and floors start the texture
// choice instead.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class DollGrid;
class DollHouseFloor;
class DollHouseItem;
class HouseEditorLink;
class HouseItem;

class AddItemToHouse : public Component {
 public:
  AddItemToHouse() = default;
  AddItemToHouse(const AddItemToHouse&) = default;

  static constexpr int32_t kStartRow = 8;
  static constexpr int32_t kFirstEndStep = 14;
  static constexpr const char* kRoleFolder = "UIPrefab/DollHouse/";
  static constexpr const char* kModelFolder = "Doll/Model/";

  HouseEditorLink* view = nullptr;
  Ref<DollHouseFloor> floor;  // the floor being decorated
  Ptr<DollHouseItem> item;    // the owned record of the cell's kind
  int32_t staticalCnt = kFirstEndStep;
  // Shared by every cell for the life of the process: the row of the next search (the count of row changes is the
  // editor's, HouseEditorLink::recordCloumn).
  static inline int32_t recodeY = kStartRow;

  void AddItemToPlane(AddItemToHouse& addItem);
  Routine LoadHouseItem(std::string strPath, int32_t itemId, Ptr<HouseItem> houseItem);
  Ref<Node> AddDetailItemToHouse(const DollHouseItem& item, const HouseItem& houseItem, const std::string& strPath,
                                 Ref<Node> go);
  Vec3 GetGuiderPosForChairOrPevra(int32_t type);
  Vec3 FindFitPositionToItem(int32_t type);
  Vec3 LoopCallGridFindTimes(int32_t x, int32_t y);
  bool SelectFitGridToPutDown(int32_t x, int32_t y, Vec3& lastPos);

  // The column that search step n stands for: a zig-zag about column 8 that goes right first.
  static int32_t StepColumn(int32_t n);

 private:
  DollGrid* Grid() const;
  // The scene position of column a, row b; false when the grid has no cell there.
  bool CellPos(int32_t a, int32_t b, Vec3& pos) const;
  bool IsFree(Vec3 pos) const;
};
