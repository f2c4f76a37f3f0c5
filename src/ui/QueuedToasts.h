// Toasts that wait their turn: each controller keeps a first-in, first-out queue and shows one toast at a time.
// `ToastController` shows a line at the top or the bottom edge; `ToastTaskContrller` slides a title and a line
// in from the right, low on the screen. An entry leaves its queue when its toast has ended.
//
//   ToastTaskContrller::Get().Show("完成了每日任务", "任务");
#pragma once
#include <deque>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

class Label;

enum class ToastDirection { up = 0, down = 1 };

struct ToastInfoModel {
  std::string content;
  ToastDirection direction = ToastDirection::down;
};

struct ToastTaskModel {
  std::string content;
  std::string title;
};

class ToastView : public TemplateComponent {
 public:
  Outlet<Label> lbContent{*this, "lbContent"};
  float height = 0;
  float space = 50;
  float showTime = 1;
  float appearTime = 0.5f;
  Callback<ToastInfoModel> back;
  ToastInfoModel model;

  void Show(ToastInfoModel m, Callback<ToastInfoModel> b);
  void appear();
  void hold();
  void hide();
  void finish() {}
  Vec3 getPos(ToastDirection direction) const;
  Vec3 getMoveDistant(ToastDirection direction) const;

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void OnDestroy() override;

 private:
  void Report();
  bool reported_ = false;
};

class ToastTaskView : public TemplateComponent {
 public:
  Outlet<Label> lbTitle{*this, "lbTitle"}, lbContent{*this, "lbContent"};
  Outlet<Node> panel{*this, "panel"};
  Callback<ToastTaskModel> back;
  ToastTaskModel model;
  float showTime = 1;
  float appearTime = 0.5f;
  Vec3 posStart{350, -436, 0}, posHold{220, -436, 0}, posEnd{220, -550, 0};

  void Show(ToastTaskModel m, Callback<ToastTaskModel> b);
  void appear();
  void hold();
  void hide();
  void finish();

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void OnDestroy() override;

 private:
  void Report();
  bool reported_ = false;
};

// The queue both toast kinds share the rules of.
template <class Model, class View>
class ToastQueue {
 public:
  bool isShowing = false;
  std::deque<Model>& listToast() { return _listToast; }

  void CheckDelayToast() {
    if (!_listToast.empty()) ShowFirstModel();
  }
  void ShowFirstModel() {
    if (isShowing || _listToast.empty()) return;
    View* v = getNewView();
    if (!v) return;  // the entry waits for CheckDelayToast
    isShowing = true;
    v->Show(_listToast.front(), Callback<Model>(this, [this](Model m) { ShowBack(std::move(m)); }));
  }
  void ShowBack(Model) {
    if (!_listToast.empty()) _listToast.pop_front();
    isShowing = false;
    ShowFirstModel();
  }

 protected:
  virtual ~ToastQueue() = default;
  virtual View* getNewView() = 0;
  std::deque<Model> _listToast;
};

class ToastController : public ToastQueue<ToastInfoModel, ToastView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Messager_Toast";
  void Show(const std::string& content) { Show(content, ToastDirection::down); }
  void Show(const std::string& content, ToastDirection direction);

 protected:
  ToastView* getNewView() override;
};

class ToastTaskContrller : public ToastQueue<ToastTaskModel, ToastTaskView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_ToastTask";
  static ToastTaskContrller& Get();
  void Show(const std::string& content, const std::string& title);

 protected:
  ToastTaskView* getNewView() override;
};
