/*
 * Fills one list row in either of two forms and keeps what a later tap on it needs. The owner sets
 * `dollhouseList`, and for a suit `idList`, before calling Init, because both overloads test
 * presence through IsJoinHouse while they fill the row. The furniture form also stores `level` and
 * `itemBase`, which OnClickIcon hands to `openInfo` together with the list as it stands at the
 * time of the tap.
 */
#include "dollhouse/widgets/FurnitureFaceItem.h"

#include "core/DataLookups.h"
#include "core/ScreenFit.h"
#include "dollhouse/widgets/FurnitureItem.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "ui/WidgetParts.h"

namespace {

void SetFaceRowText(Node& root, std::string_view part, const std::string& text) {
  if (Label* l = WidgetParts::Find<Label>(root, part)) l->SetText(text);
}

}  // namespace

bool FurnitureFaceItem::IsJoinHouse(int32_t id) const {
  // Matches on item id alone, whatever the level; null entries are passed over and an empty list
  // gives false.
  for (const auto& d : dollhouseList)
    if (d && d->itemId == id) return true;
  return false;
}

void FurnitureFaceItem::Init(const Ptr<DollHouseItem>& houseItem) {
  if (!houseItem) return;
  const Ptr<ItemBase> item = Global::GetItemBaseById(houseItem->itemId);
  if (!item) return;
  SetFaceRowText(node(), "label_name", item->name);
  SetFaceRowText(node(), "label_level", std::to_string(houseItem->level));
  // Set before the beauty is worked out below, which depends on this level.
  level = houseItem->level;
  itemBase = item;
  SetFaceRowText(node(), "label_addFace", std::to_string(GameTool::GetFurnitureFace(item->id, level)));
  WidgetParts::SetActive(node(), "obj_putDown", IsJoinHouse(item->id));
  if (Node* icon = WidgetParts::Find<Node>(node(), "item")) {
    if (FurnitureItem* f = icon->GetComponent<FurnitureItem>()) f->SetFrameBG(item);
    if (Button* b = icon->GetComponent<Button>()) b->OnClick({this, &FurnitureFaceItem::OnClickIcon});
  }
}

void FurnitureFaceItem::Init(const Ptr<SuitConf>& suitConf) {
  if (!suitConf) return;
  SetFaceRowText(node(), "label_name", suitConf->name);
  SetFaceRowText(node(), "label_addFace", kSuitFace + std::to_string(suitConf->face));
  Node* grid = WidgetParts::Find<Node>(node(), "grid");
  Node* item = WidgetParts::Find<Node>(node(), "item");
  // Starts true and one absent piece turns it false for good: with ids 1, 2, 3 and only 1 and 3
  // present, the suit is incomplete.
  bool complete = true;
  if (grid && item) {
    // Clears the icons of an earlier Init, which would otherwise stay in front of the new ones.
    GameTool::DeleteGridChild(grid);
    for (int32_t id : idList) {
      Ref<Node> icon = Node::Instantiate(*item, grid);
      icon->SetActive(true);
      const Ptr<ItemBase> base = Global::GetItemBaseById(id);
      FurnitureItem* f = icon->GetComponent<FurnitureItem>();
      if (!base || !f) {
        WidgetParts::SetActive(*icon, "textrue_icon", false);
        continue;
      }
      f->SetFrameBG(base);
      const bool present = IsJoinHouse(id);
      complete = complete && present;
      WidgetParts::SetActive(*icon, "obj_mask", !present);
      WidgetParts::SetActive(*icon, "tick", false);
      // The id is captured by value, as the loop variable is gone by the time of a tap.
      if (Button* b = icon->GetComponent<Button>())
        b->OnClick({this, [id] { GoodsDetailsGotController::Get().ShowDetails(id); }});
    }
    if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
  }
  WidgetParts::SetActive(node(), "obj_active", complete);
}

void FurnitureFaceItem::OnClickIcon() {
  // Calling an empty std::function throws, so a tap does nothing until `openInfo` is filled.
  if (openInfo && itemBase) openInfo(itemBase, level, dollhouseList);
}
