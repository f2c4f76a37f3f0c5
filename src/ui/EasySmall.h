// Small pop-ups (tips, dialogs, reward notices) that open over the current screen without joining the stack:
// opening one neither hides nor re-shows a screen, and closing one only plays its closing effect. A pop-up's
// controller owns at most one view at a time; the view carries the opening and closing effect.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/BaseController.h"
#include "ui/UIManager.h"

class EasySmallView : public BaseView {
 public:
  Tween oldEffect;
  // The view opens and closes itself with its effect (played on every platform).
  void InitWindow() { AppearEffect::FindForce(this).EasyTurnIn(node(), oldEffect); }
  void CloseWindow() {
    AppearEffect::FindForce(this).EasyTurnOut(node(), oldEffect);
    AfterWindowClosed();
  }
  virtual void AfterWindowClosed() {}
};

template <class T>
class EasySmallController {
 public:
  virtual ~EasySmallController() = default;

  Ref<T> goView;
  Tween oldEffect;

  virtual Ref<T> CreateView() = 0;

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
    return goView;
  }
  // The asynchronous build: `done` runs with the view when the template arrives, and not at all without one.
  void CreateViewAysc(const std::string& path, std::function<void(Ref<T>)> done) {
    UIManager* m = UIManager::instance();
    if (!m) return;
    m->StartRoutine(UIManager::ShowRemotePanel(path, [this, done](Ref<Node> go) {
      T* v = go ? go->GetComponent<T>() : nullptr;
      if (!v) {
        // A template without its view would stay on screen with nothing to close it.
        if (go) DestroyImmediate(go);
        return;
      }
      goView = Ref<T>(v);
      if (done) done(goView);
    }));
  }
};
