/*
 * Runs a toast as a chain of tweens: the rise, the wait with the fade, and the removal, each
 * started by the completion of the one before. The depth set by SetMoveZ is shared by later
 * toasts.
 */
#include "ui/MsgToast.h"

#include "core/Log.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Widget.h"
#include "ui/UIManager.h"

namespace {
float moveZ_ = 0;
}

void MsgToastView::SetMoveZ(float z) { moveZ_ = z; }

void MsgToastView::InitView(const std::string& content, Callback<> back_) {
  back = std::move(back_);
  Log::b(content);
  lbContent->SetText(content);
  // Copied per toast, so a later SetMoveZ leaves this one's depth alone.
  z_ = moveZ_;
  ParseOne();
}

void MsgToastView::ParseOne() {
  node().SetLocalPosition({0, kRiseFrom, z_});
  Tweens::LocalMoveTo(node(), {0, 0, z_}, kRiseSeconds).OnComplete({this, &MsgToastView::ParseTwo});
}

void MsgToastView::ParseTwo() {
  // The fade stops at 0.1, so the toast is still faintly there until End destroys it.
  Tweens::Fade(node().GetOrAddComponent<Panel>(), 0.1f, kFadeSeconds)
      .SetDelay(kStillSeconds)
      .OnComplete({this, &MsgToastView::End});
}

void MsgToastView::End() { Destroy(GetNode()); }

namespace MsgToastController {

MsgToastView* getView() {
  Ref<Node> go = UIManager::ShowPanel(kTemplate);
  if (!go) return nullptr;
  auto* v = go->GetComponent<MsgToastView>();
  if (!v) {
    DestroyImmediate(go);
    return nullptr;
  }
  go->SetAsLastSibling();
  return v;
}

void Show(const std::string& content, Callback<> back) {
  Log::b(content);
  if (MsgToastView* v = getView()) v->InitView(content, std::move(back));
}

}  // namespace MsgToastController
