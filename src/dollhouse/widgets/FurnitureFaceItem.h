// One row of the beauty list: a piece of furniture with its level, its beauty at that level and whether it is
// placed in the house; or, in suit mode, a suit with its beauty bonus, one icon per piece (dimmed while the piece
// is not present) and whether it is complete. The furniture info pop-up shows the suits of an item with it.
//
//   row->dollhouseList = placed; row->idList = XmlSysConfig::suitConfiIdList().at(3); row->Init(suitRow);
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class DollHouseItem;
class ItemBase;
class SuitConf;

class FurnitureFaceItem : public TemplateComponent {
 public:
  static constexpr const char* kSuitFace = "颜值+";

  std::vector<int32_t> idList;                    // the suit's item ids
  std::vector<Ptr<DollHouseItem>> dollhouseList;  // the pieces that count as present
  int32_t level = 0;
  Ptr<ItemBase> itemBase;

  // A furniture row: name, level, beauty and the placed marker; a tap on its icon opens the item's info.
  void Init(const Ptr<DollHouseItem>& houseItem);
  // A suit row: name, bonus, the pieces' icons and the complete marker.
  void Init(const Ptr<SuitConf>& suitConf);
  bool IsJoinHouse(int32_t id) const;

  // Opens the furniture info pop-up of a row's piece, with its upgrade button (the info pop-up fills it).
  static inline std::function<void(Ptr<ItemBase> item, int32_t level, std::vector<Ptr<DollHouseItem>> pieces)> openInfo;

 private:
  void OnClickIcon();
};
