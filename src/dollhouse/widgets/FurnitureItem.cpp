/*
 * Draws a furniture icon for an owned piece or a card and passes taps on to `upgradeView`. Both
 * Init overloads take the picture and frame from SetFrameBG and differ in the tap handler they
 * bind. A tap changes nothing in the row itself: the view receives the id and index, or the whole
 * card row, and decides.
 */
#include "dollhouse/widgets/FurnitureItem.h"

#include <fmt/format.h>

#include "core/DataLookups.h"
#include "dollhouse/upgrade/UpgradeFurniture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

void FurnitureItem::Init(const Ptr<DollHouseItem>& dHouseItem) {
  if (!dHouseItem) return;
  // Written before the item lookup, so the level is updated even when the item is unknown and the
  // rest stays as it was.
  if (Label* lv = WidgetParts::Find<Label>(node(), "label_lv")) lv->SetText("Lv" + std::to_string(dHouseItem->level));
  const Ptr<ItemBase> item = Global::GetItemBaseById(dHouseItem->itemId);
  if (!item) return;
  id = item->id;
  SetFrameBG(item);
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &FurnitureItem::OnClickPiece});
}

void FurnitureItem::Init(const Ptr<Pack>& pack) {
  if (!pack) return;
  const Ptr<ItemBase> item = Global::GetItemBaseById(pack->goodsId);
  if (!item) return;
  id = item->id;
  SetFrameBG(item);
  // A row filled again with another card would otherwise keep the selected look of the last one.
  selectState = false;
  WidgetParts::SetActive(node(), "sprite_select", false);
  WidgetParts::SetActive(node(), "obj_mask", false);
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &FurnitureItem::OnClickCard});
}

void FurnitureItem::SetFrameBG(const Ptr<ItemBase>& item) {
  if (!item) return;
  // Pads to two digits: quality 3 gives "headframe_03" and "headframe_bg_03".
  const std::string q = fmt::format("{:02}", item->quality);
  if (WidgetParts::Find<Node>(node(), "sprite_frame")) WidgetParts::SetSprite(node(), "sprite_frame", kFrame + q);
  if (WidgetParts::Find<Node>(node(), "sprite_bg")) WidgetParts::SetSprite(node(), "sprite_bg", kBackground + q);
  if (Node* icon = WidgetParts::Find<Node>(node(), "textrue_icon")) {
    icon->SetActive(true);
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(kIconFolder + std::to_string(item->id));
  }
}

void FurnitureItem::SetSelected(bool on) {
  selectState = on;
  SetMark(on);
  WidgetParts::SetActive(node(), "obj_mask", on);
}

// Leaves `selectState` and the mask alone, unlike SetSelected.
void FurnitureItem::SetMark(bool on) { WidgetParts::SetActive(node(), "sprite_select", on); }

void FurnitureItem::OnClickPiece() {
  if (upgradeView) upgradeView->OnClickFurItem(id, index);
}

void FurnitureItem::OnClickCard() {
  if (upgradeView) upgradeView->OnClickCardRow(*this);
}
