/*
 * Opens a box from a panel template, fills it and hands the player's answer to the caller's
 * callback. `Show` gets the box from `Create` and binds its three buttons, and `Layout` decides
 * which of them appear. A click ends in `Answer`, which closes the box before it reports.
 */
#include "ui/MessageBox.h"

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"

namespace {
void PlaceAt(Button& b, const Node& anchor) { b.node().SetPosition(anchor.position()); }
}  // namespace

MessageBox* MessageBox::Create() {
  UIManager* m = UIManager::instance();
  if (!m || m->messageBoxPath.empty()) return nullptr;
  Ref<Node> go = UIManager::ShowPanel(m->messageBoxPath);
  if (!go) return nullptr;
  auto* box = go->GetComponent<MessageBox>();
  // Without the component the panel would stay open with nothing here to fill or close it.
  if (!box) DestroyImmediate(go);
  return box;
}

void MessageBox::Show(const std::string& text, ButtonType type, Callback<ClickType> callback,
                      const std::string& caption) {
  MessageBox* box = Create();
  if (!box) return;
  box->node().SetAsLastSibling();
  box->message->SetText(text);
  box->title->node().SetActive(!caption.empty());
  if (!caption.empty()) box->title->SetText(caption);
  box->ok->OnClick({box, &MessageBox::Click_OK});
  box->cancel->OnClick({box, &MessageBox::Click_Cancel});
  box->close->OnClick({box, &MessageBox::Click_Close});
  box->Layout(type);
  box->eventcallback = std::move(callback);
}

void MessageBox::Layout(ButtonType type) {
  // Starting from all hidden, each case names just what it shows. OK sits at `pos0` without Cancel
  // and at `pos1` beside it; Close stays where the template has it.
  ok->node().SetActive(false);
  cancel->node().SetActive(false);
  close->node().SetActive(false);
  switch (type) {
    case ButtonType::OK:
      ok->node().SetActive(true);
      PlaceAt(*ok, *pos0);
      break;
    case ButtonType::OKCancel:
    case ButtonType::OkCancelClose:
      ok->node().SetActive(true);
      cancel->node().SetActive(true);
      close->node().SetActive(type == ButtonType::OkCancelClose);
      PlaceAt(*ok, *pos1);
      PlaceAt(*cancel, *pos2);
      break;
    case ButtonType::Close:
      close->node().SetActive(true);
      break;
    case ButtonType::OKClose:
      ok->node().SetActive(true);
      close->node().SetActive(true);
      PlaceAt(*ok, *pos0);
      break;
  }
}

void MessageBox::Destroy() { ::Destroy(GetNode()); }

void MessageBox::Answer(ClickType click) {
  // Copied out first, because the box that owns the callback is given up next.
  Callback<ClickType> cb = eventcallback;
  Destroy();
  if (cb) cb(click);
}
