/*
 * Keeps a list of strings with one chosen index and builds a pop-up list from scratch whenever it
 * opens. A click toggles the pop-up through OnPointer; a click on a row closes it and goes through
 * Select, which updates the caption and fires onChange. The pop-up hangs under the UI root rather
 * than under the control, and popup_ alone tells whether it is open.
 */
#include "engine/widgets/DropDown.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace {
constexpr int kPopupDepth = 50000;  // over the screens, under the drag layer
}

void DropDown::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // An index that still fits is kept. With index 4 and three new items it drops to -1 and then to
  // 0; with no items it stays -1. onChange does not fire here.
  if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
  if (selected_ < 0 && !items_.empty()) selected_ = 0;
  ShowChoice();
}

void DropDown::Select(int index, bool notify) {
  // An index out of range is ignored without notice, but choosing the current item again still
  // fires onChange.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  selected_ = index;
  ShowChoice();
  if (notify) onChange(index, items_[size_t(index)]);
}

void DropDown::ShowChoice() {
  Node* c = node().Find("label");
  Label* l = c ? c->GetComponent<Label>() : node().GetComponentInChildren<Label>(true);
  if (l) l->SetText(selected_ >= 0 ? items_[size_t(selected_)] : "");
}

void DropDown::Open() {
  if (popup_ || items_.empty()) return;
  UiRoot* root = UiRoot::For(node());
  Widget* self = node().GetComponent<Widget>();
  if (!root || !self) return;
  Rect r = self->UiRect();
  Node& popup = *Node::Create("dropdown-list", &root->node());
  popup.AddComponent<Panel>().SetDepth(kPopupDepth);
  // A transparent backdrop over the whole screen: a touch outside the list closes it.
  Node& backdrop = *Node::Create("backdrop", &popup);
  auto& hit = backdrop.AddComponent<HitArea>();
  hit.size = root->VisibleSize() * 2;
  EventListener::Get(backdrop).onClick.Add({this, [this](Node&) { Close(); }});
  float h = itemHeight * items_.size();
  Node& list = *Node::Create("list", &popup);
  // The list is placed by its centre, half its height below r.y, so its rows start at r.y and run
  // down.
  list.SetLocalPosition({r.Center().x, r.y - h / 2, 0});
  auto& bg = list.AddComponent<Sprite>();
  bg.SetSprite(listSprite);
  bg.SetKind(SpriteKind::Sliced);
  bg.SetSize({r.w, h + 8});
  for (size_t i = 0; i < items_.size(); ++i) {
    Node& row = *Node::Create("item" + std::to_string(i), &list);
    // Rows count down from the top: three rows of 40 give h = 120 and centres at 40, 0 and -40.
    row.SetLocalPosition({0, h / 2 - itemHeight * (i + 0.5f), 0});
    if (!itemSprite.empty()) {
      auto& s = row.AddComponent<Sprite>();
      s.SetSprite(itemSprite);
      s.SetKind(SpriteKind::Sliced);
      s.SetSize({r.w - 8, itemHeight - 4});
    }
    auto& area = row.AddComponent<HitArea>();
    area.size = {r.w, itemHeight};
    Node& text = *Node::Create("label", &row);
    auto& l = text.AddComponent<Label>();
    l.SetSize({r.w - 16, itemHeight});
    l.SetFontSize(fontSize);
    l.SetAlign(TextAlign::Center);
    l.SetColor(textColor);
    l.SetText(items_[i]);
    int index = static_cast<int>(i);
    EventListener::Get(row).onClick.Add({this, [this, index](Node&) {
                                           // Closing first means an onChange handler already finds
                                           // isOpen() false.
                                           Close();
                                           Select(index);
                                         }});
  }
  popup_ = Ref<Node>(&popup);
}

void DropDown::Close() {
  if (popup_) Destroy(popup_);
  popup_ = nullptr;
}

bool DropDown::OnPointer(PointerKind kind, const PointerInfo&) {
  if (kind == PointerKind::Click) {
    UiSound::Play("uiCommon/Click");
    isOpen() ? Close() : Open();
  }
  return kind == PointerKind::Click || kind == PointerKind::Press || kind == PointerKind::Release;
}
