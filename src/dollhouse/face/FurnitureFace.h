// The beauty screen of a house: the owner's total beauty with its title, and two lists: every piece of the owner's
// furniture with its level and beauty (placed pieces first), and every suit with its bonus (the most complete
// first). Opened in a new window from the home screen's beauty button, for the own house or a visited one.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class DollHouse;
class DollHouseItem;
class FurnitureFaceView;
class PlayerFriendInfo;

class FurnitureFaceController : public EasyBaseController<FurnitureFaceView> {
 public:
  FurnitureFaceController()
      : EasyBaseController("FurnitureFaceController",
                           {.path = "DollHouse/FurnitureFace/Prefab_furnitureFace", .noStaticTop = true},
                           MoudleType::window) {}
  int64_t playerId = 0;
  std::vector<Ptr<DollHouse>> dollhouseList;  // the shown rooms
  std::vector<Ptr<DollHouseItem>> houseList;  // all furniture of the owner
  Ptr<PlayerFriendInfo> friend_;              // the visited owner; none for the own house
  int selectType = 0;                         // 1: open on the suits
};

class FurnitureFaceView : public EasyBaseView<FurnitureFaceController> {
 public:
  static constexpr int32_t kFirstFurnitureId = 9000;
  static constexpr const char* kTabOn = "green-button";
  static constexpr const char* kTabOff = "gold-button";

  std::vector<Ptr<DollHouseItem>> dollHouseData;  // every placed piece, stacked ones too
  std::vector<int32_t> key;                       // suit ids in display order
  std::vector<Ptr<DollHouseItem>> sortHouseList;  // furniture in display order
  int type = 0;                                   // 0 furniture, 1 suits

  void InitView() override;
  void OnClickFurniturFaceButton();
  void OnClickSuitAddButton();
  void OnClickCheckButton();

  // The placed list of rooms: each item, then the ids stacked on it.
  static std::vector<Ptr<DollHouseItem>> PlacedOf(const std::vector<Ptr<DollHouse>>& rooms);
  // Suit ids by how many of their pieces are placed, most first; ties keep table order.
  static std::vector<int32_t> SuitOrder(const std::vector<Ptr<DollHouseItem>>& placed);
  // Furniture records (from 9000 on): placed ones to the front, in reverse order, then the others in order.
  static std::vector<Ptr<DollHouseItem>> FurnitureOrder(const std::vector<Ptr<DollHouseItem>>& houseList,
                                                        const std::vector<Ptr<DollHouseItem>>& placed);

 private:
  Routine Loading();
  void SelectTab(int tab);
  void ShowFurniture();
  void ShowSuits();
  void ShowTotalFace();
  void ClearGrids();

  Outlet<Label> label_totalFace{*this, "label_totalFace"};
  Outlet<Picture> sprite_title{*this, "sprite_title"};
  Outlet<Node> grid_face{*this, "grid_face"}, grid_suit{*this, "grid_suit"};
  Outlet<Node> item_face{*this, "item_face"}, item_suit{*this, "item_suit"};
  Outlet<Button> tabFurniture{*this, "tabFurniture"}, tabSuit{*this, "tabSuit"}, checkButton{*this, "checkButton"};
  Outlet<Button> closeButton{*this, "closeButton"}, obj_mask{*this, "faceWindow/shade"};
};
