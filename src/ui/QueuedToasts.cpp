/*
 * Plays queued toasts one after another. Show appends an entry and asks the queue to start; while
 * a toast is up that request does nothing. The view then runs appear, hold and hide through tween
 * and routine callbacks, and its Report calls back into the queue, which drops the front entry and
 * shows the next. Both views share this path but leave the screen differently.
 */
#include "ui/QueuedToasts.h"

#include "core/DelayComponents.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"
#include "ui/UIManager.h"

namespace {

template <class View>
View* NewToastView(const char* path) {
  Ref<Node> go = UIManager::ShowPanel(path);
  if (!go) return nullptr;
  View* v = go->GetComponent<View>();
  if (!v) {
    DestroyImmediate(go);
    return nullptr;
  }
  go->SetAsLastSibling();
  return v;
}

// The callback is taken by value: the routine's frame outlives this call, so a reference could
// dangle during the wait.
Routine CallAfter(float seconds, Callback<> what) {
  co_await Seconds(seconds);
  if (what) what();
}

}  // namespace

// ---- ToastView -------------------------------------------------------------------------------------------------

void ToastView::ReadAttributes(const Attributes& attrs) { height = attrs.Float("height", height); }

void ToastView::Show(ToastInfoModel m, Callback<ToastInfoModel> b) {
  model = std::move(m);
  back = std::move(b);
  lbContent->SetText(model.content);
  appear();
}

// Places the toast flush with its edge, measured from the screen's centre. With a visible height
// of 1080 and a toast height of 60, up gives 540 - 30 = 510 and down gives 30 - 540 = -510.
Vec3 ToastView::getPos(ToastDirection direction) const {
  UiRoot* root = UiRoot::For(node());
  int h = root ? static_cast<int>(root->VisibleSize().y) : 540;
  float y = direction == ToastDirection::up ? static_cast<float>(h / 2) - height * 0.5f
                                            : height * 0.5f + static_cast<float>(-h / 2);
  return {0, y, 0};
}

// Moves inward from the edge: with space 50, 510 becomes 460 and -510 becomes -460.
Vec3 ToastView::getMoveDistant(ToastDirection direction) const {
  Vec3 p = getPos(direction);
  p.y += direction == ToastDirection::up ? -space : space;
  return p;
}

void ToastView::appear() {
  node().SetLocalPosition(getPos(model.direction));
  Tweens::LocalMoveTo(node(), getMoveDistant(model.direction), appearTime).OnComplete({this, &ToastView::hold});
}

void ToastView::hold() { StartRoutine(CallAfter(showTime, {this, &ToastView::hide})); }

void ToastView::hide() {
  Report();
  Destroy(GetNode());
}

void ToastView::Report() {
  // hide reports and then destroys, which brings OnDestroy here again; without the flag the queue
  // would drop the following entry too.
  if (reported_) return;
  reported_ = true;
  if (back) back(model);
}

// A toast taken away by anything else (a scene change) still frees its queue.
void ToastView::OnDestroy() { Report(); }

// ---- ToastTaskView ---------------------------------------------------------------------------------------------

void ToastTaskView::ReadAttributes(const Attributes& attrs) {
  posStart = attrs.GetVec3("start", posStart);
  posHold = attrs.GetVec3("hold", posHold);
  posEnd = attrs.GetVec3("end", posEnd);
}

void ToastTaskView::Show(ToastTaskModel m, Callback<ToastTaskModel> b) {
  model = std::move(m);
  back = std::move(b);
  lbContent->SetText(model.content);
  lbTitle->SetText(model.title);
  appear();
}

void ToastTaskView::appear() {
  panel->SetLocalPosition(posStart);
  Tweens::LocalMoveTo(*panel, posHold, appearTime).OnComplete({this, &ToastTaskView::hold});
}

void ToastTaskView::hold() { StartRoutine(CallAfter(showTime, {this, &ToastTaskView::hide})); }

void ToastTaskView::hide() {
  // The report waits for this slide to end, so with the default times a task toast holds its turn
  // for 0.5 + 1 + 0.5 = 2 seconds.
  Tweens::LocalMoveTo(*panel, posEnd, appearTime).OnComplete({this, &ToastTaskView::finish});
}

void ToastTaskView::finish() {
  Report();
  Destroy(GetNode());
}

void ToastTaskView::Report() {
  if (reported_) return;
  reported_ = true;
  if (back) back(model);
}

void ToastTaskView::OnDestroy() { Report(); }

// ---- the controllers -------------------------------------------------------------------------------------------

void ToastController::Show(const std::string& content, ToastDirection direction) {
  _listToast.push_back({content, direction});
  ShowFirstModel();
}

ToastView* ToastController::getNewView() { return NewToastView<ToastView>(kTemplate); }

ToastTaskContrller& ToastTaskContrller::Get() {
  static ToastTaskContrller c;
  return c;
}

void ToastTaskContrller::Show(const std::string& content, const std::string& title) {
  _listToast.push_back({content, title});
  ShowFirstModel();
}

ToastTaskView* ToastTaskContrller::getNewView() { return NewToastView<ToastTaskView>(kTemplate); }
