// The furniture icon: a quality frame and background, the item's picture, a level label, a selection mark and a
// dimming mask. The upgrade screen shows its owned pieces and its cards with it; the info pop-up and the beauty
// list show a piece's picture with it.
//
//   row->upgradeView = view; row->index = 3; row->Init(pack);   // a card: a tap selects or releases it
#pragma once
#include <cstdint>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class DollHouseItem;
class ItemBase;
class Pack;
class UpgradeFurnitureView;

class FurnitureItem : public TemplateComponent {
 public:
  static constexpr const char* kFrame = "headframe_";
  static constexpr const char* kBackground = "headframe_bg_";
  static constexpr const char* kIconFolder = "bundle/Icos/Props/";

  int32_t id = 0;            // the item shown
  int index = 0;             // the row's position in its list
  bool selectState = false;  // a card row is selected
  Ref<UpgradeFurnitureView> upgradeView;

  // An owned piece: its level, picture and frame; a tap chooses it on the upgrade screen.
  void Init(const Ptr<DollHouseItem>& dHouseItem);
  // A card: picture and frame, unmarked; a tap selects or releases it.
  void Init(const Ptr<Pack>& pack);
  // The frame and background of the item's quality and its picture; nothing for null.
  void SetFrameBG(const Ptr<ItemBase>& item);
  // The selected look of a card row: mark, mask and state together.
  void SetSelected(bool on);
  // The selection mark alone (a chosen piece).
  void SetMark(bool on);

 private:
  void OnClickPiece();
  void OnClickCard();
};
