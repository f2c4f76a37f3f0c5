/*
 * Shows the controller's drop list as a grid of icons and opens a shared tips panel when one is
 * held. Presses only record the icon and its index; LateUpdate counts the frames and then has
 * UpDateCommmTipsPostion place and fill the tips.
 */
#include "stages/worlddrop/WorldDropProp.h"

#include <any>

#include "config/XmlSysConfig.h"
#include "core/ScreenFit.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "model/ItemRecords.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kTipsTemplate = "Common/PropInfoShow";
}  // namespace

void WorldDorpPropView::InitView() {
  item->SetActive(false);
  if (Ref<Node> tips = UIManager::ShowPanel(kTipsTemplate, &node())) {
    commTips = tips;
    tips->SetLocalScale({kTipsScale, kTipsScale, kTipsScale});
    tips->SetLocalPosition({0, 0, 0});
    tips->SetActive(false);
  }
  InitWorldData();
}

void WorldDorpPropView::InitWorldData() {
  GameTool::DeletChild(grid.get());
  const WorldDorpPropController* c = GetController();
  if (!c) return;
  for (size_t i = 0; i < c->dropList.size(); ++i) {
    const auto& drop = c->dropList[i];
    if (!drop) continue;
    Ref<Node> icon = Node::Instantiate(*item, grid.get());
    icon->SetActive(true);
    if (Node* sprite = icon->FindDeep("Icon"))
      if (Sprite* s = sprite->GetComponent<Sprite>()) s->SetSprite(std::to_string(drop->itemId));
    Button& b = icon->GetOrAddComponent<Button>();
    // The index is the place in dropList, not in the grid, since null drops are skipped: A, null,
    // B gives 0 and 2. It must stay an int32_t, or the any_cast in OnPressItem finds nothing and
    // the old index remains.
    b.parameter = int32_t(i);
    Node* at = icon.get();
    b.onPress.Add(Callback<bool>(this, [this, at](bool down) { OnPressItem(*at, down); }));
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
}

void WorldDorpPropView::OnPressItem(Node& go, bool state) {
  isOnPress = state;
  held_ = Ref<Node>(&go);
  if (Button* b = go.GetComponent<Button>())
    if (const auto* i = std::any_cast<int32_t>(&b->parameter)) index = *i;
}

// Thirty frames of holding show the tips beside the held icon (the finger is on it).
void WorldDorpPropView::LateUpdate() {
  if (!isOnPress) {
    time = 1;
    return;
  }
  // Counting starts from 1, so the test passes on frame number kHoldFrames of the hold.
  if (++time <= kHoldFrames) return;
  tipsPos = held_ ? grid->localPosition() + held_->localPosition() : Vec3{};
  // Ends the count, so one hold opens the tips once.
  isOnPress = false;
  UpDateCommmTipsPostion();
}

void WorldDorpPropView::UpDateCommmTipsPostion() {
  if (!commTips) return;
  const WorldDorpPropController* c = GetController();
  if (!c || index < 0 || size_t(index) >= c->dropList.size() || !c->dropList[size_t(index)]) return;
  const int32_t id = c->dropList[size_t(index)]->itemId;
  // Cleared before the search, so an id without a row ends below instead of showing the previous
  // item's text.
  itemBase = nullptr;
  for (const auto& row : XmlSysConfig::ItemList())
    if (row && row->id == id) {
      itemBase = row;
      break;
    }
  if (!itemBase) return;
  tipsPos.x -= kTipsLeft;
  // Only the icon's horizontal place is used; the height is fixed.
  tipsPos.y = kTipsY;
  commTips->SetLocalPosition(tipsPos);
  if (Node* icon = commTips->FindDeep("icon"))
    if (Sprite* s = icon->GetComponent<Sprite>()) s->SetSprite(std::to_string(id));
  if (Node* name = commTips->FindDeep("Label_name"))
    if (Label* l = name->GetComponent<Label>()) l->SetText(itemBase->name);
  if (Node* desc = commTips->FindDeep("Label_desc"))
    if (Label* l = desc->GetComponent<Label>()) l->SetText(itemBase->info);
  commTips->SetActive(true);
}
