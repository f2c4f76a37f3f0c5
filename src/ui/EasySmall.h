// Small pop-ups (tips, dialogs, reward notices) that open over the current screen without joining the stack:
// opening one neither hides nor re-shows a screen, and closing one only plays its closing effect. A pop-up's
// controller owns at most one view at a time; the view carries the opening and closing effect. A pop-up belongs to
// the screen it opened over and closes when that screen leaves the stack (a home or a jump from a screen opened
// out of the pop-up), shade and all; the banners and the few pop-ups meant to follow the player from screen to
// screen say so.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "ui/BaseController.h"
#include "ui/UIManager.h"

class EasySmallView : public BaseView {
 public:
  Tween oldEffect;
  // Ties the pop-up to `screen`: it closes once that screen has left the stack. Without a screen it belongs to the
  // current screen at the end of the frame, when a screen that leaves as another shows again has gone (a screen
  // shown again under the one that leaves opens its pop-ups while that one is still on top).
  void BelongTo(const Ptr<BaseController>& screen) {
    owner_ = screen.shared();
    bound_ = bool(screen);
    if (!watching_) {
      watching_ = true;
      StartWorldRoutine(Watch(Ref<EasySmallView>(this)));
    }
  }
  // Whether the screen the pop-up belongs to has left the stack.
  bool OwnerGone() const { return bound_ && !UIManager::IsOnStack(owner_.lock().get()); }
  // The view opens and closes itself with its effect (played on every platform).
  void InitWindow() { AppearEffect::FindForce(this).EasyTurnIn(node(), oldEffect); }
  void CloseWindow() {
    AppearEffect::FindForce(this).EasyTurnOut(node(), oldEffect);
    AfterWindowClosed();
  }
  virtual void AfterWindowClosed() {}

 private:
  static Routine Watch(Ref<EasySmallView> self) {
    if (self && !self->bound_) {
      co_await NextFrame();
      if (!self) co_return;
      const Ptr<BaseController> top = UIManager::getCurrUIController();
      if (!top) co_return;
      self->owner_ = top.shared();
      self->bound_ = true;
    }
    while (self && !self->OwnerGone()) co_await NextFrame();
    if (self) Destroy(self->GetNode());
  }
  std::weak_ptr<BaseController> owner_;
  bool bound_ = false, watching_ = false;
};

template <class T>
class EasySmallController {
 public:
  virtual ~EasySmallController() = default;

  Ref<T> goView;
  Tween oldEffect;

  virtual Ref<T> CreateView() = 0;
  // False for the pop-ups that stay over whatever screen comes next (the banners, the team's level-up after a
  // fight, the login road's checks, a purchase's outcome): they do not close with the screen they opened over.
  virtual bool ClosesWithItsScreen() const { return true; }

  void ShowWindow() {
    if (goView) AppearEffect::FindForce(goView.get()).EasyTurnIn(goView->node(), oldEffect);
  }
  void CloseWindow() {
    if (goView) AppearEffect::FindForce(goView.get()).EasyTurnOut(goView->node(), oldEffect);
  }

 protected:
  EasySmallController() = default;

  // The synchronous build: the template below "UIPrefab/" under the UI manager, and its view.
  Ref<T> BuildView(const std::string& path) {
    Ref<Node> go = UIManager::ShowPanel(path);
    T* v = go ? go->GetComponent<T>() : nullptr;
    if (go && !v) DestroyImmediate(go);
    goView = Ref<T>(v);
    if (v && ClosesWithItsScreen()) v->BelongTo(nullptr);
    return goView;
  }
  // The asynchronous build: `done` runs with the view when the template arrives, and not at all without one.
  void CreateViewAysc(const std::string& path, std::function<void(Ref<T>)> done) {
    UIManager* m = UIManager::instance();
    if (!m) return;
    // The pop-up belongs to the screen current at the end of the frame it was asked in (noted aside, so that the
    // template is fetched as soon as before); one whose screen has left by the time the template arrives is not
    // shown. A template that comes before the note binds the pop-up the same way.
    const bool closes = ClosesWithItsScreen();
    auto asked = std::make_shared<std::optional<std::weak_ptr<BaseController>>>();
    if (closes) StartWorldRoutine(NoteTheScreen(asked));
    m->StartRoutine(UIManager::ShowRemotePanel(path, [this, done, asked, closes](Ref<Node> go) {
      T* v = go ? go->GetComponent<T>() : nullptr;
      const Ptr<BaseController> screen(asked->has_value() ? (*asked)->lock() : nullptr);
      if (!v || (closes && asked->has_value() && !UIManager::IsOnStack(screen.get()))) {
        // A template without its view would stay on screen with nothing to close it.
        if (go) DestroyImmediate(go);
        return;
      }
      goView = Ref<T>(v);
      if (closes) v->BelongTo(screen);
      if (done) done(goView);
    }));
  }

 private:
  static Routine NoteTheScreen(std::shared_ptr<std::optional<std::weak_ptr<BaseController>>> asked) {
    co_await NextFrame();
    if (const Ptr<BaseController> top = UIManager::getCurrUIController()) *asked = top.shared();
  }
};
