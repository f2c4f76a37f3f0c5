/*
 * Fills a store cell's widgets for a category or for one kind of piece, and for a kind also arms
 * the click that passes the cell to its handler. Key must be set before either Init runs, because
 * the icon's name, the choice of picture and the parameter are built from it.
 */
#include "dollhouse/editor/DollItem.h"

#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "model/DollHouseRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

Label* DollItem::label_name() const { return WidgetParts::Find<Label>(node(), "label_name"); }

void DollItem::Init(const std::string& str) {
  if (Label* l = label_name()) l->SetText(str);
  if (Sprite* icon = WidgetParts::Find<Sprite>(node(), "sprite_icon")) icon->SetSprite(kCategorySprite + Key);
}

void DollItem::Init(int32_t itemId, std::function<void(DollItem&)> handler, bool state) {
  const auto def = Global::GetHouseItem(itemId);
  if (Label* l = label_name()) l->SetText(def ? def->name : "");
  if (Node* icon = node().FindDeep("texture_icon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(Key == "doll" ? GameTool::GetBigHeadIconByItemId(itemId)
                                                                            : GameTool::GetTextureByItemId(itemId));
  id = itemId;
  // For Key "sofa" and id 12, `state` false gives "sofa;12" and `state` true gives "12".
  parameter = state ? std::to_string(itemId) : Key + ";" + std::to_string(itemId);
  if (Button* b = node().GetComponent<Button>()) {
    // Without this, filling a cell a second time would leave the earlier handler on the button
    // too.
    b->onClick.Clear();
    const Ref<DollItem> self(this);
    b->OnClick({this, [self, handler] {
                  if (self && handler) handler(*self);
                }});
  }
  if (Node* shadow = node().FindDeep("shadowObj")) shadow->SetActive(state);
}
