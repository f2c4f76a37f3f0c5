// The two halves of every screen. A controller (`BaseController`) is a plain object that feature code creates,
// fills and hands to the screen stack; its view (`BaseView`) is the component on the root of the screen's
// template, built when the stack initialises the controller. A screen says what it is once, in its constructor:
//
//   class PropsController : public EasyBaseController<PropsView> {
//    public:
//     PropsController() : EasyBaseController("PropsController", {.path = "Props/Prefab_Props"}) {}
//   };
//   class PropsView : public EasyBaseView<PropsController> {
//     Outlet<Button> sell{*this, "sell"};
//     void InitView() override { sell->OnClick({this, &PropsView::OnClickSell}); }
//   };
//   Screens::Register<PropsController, PropsView>("PropsController", "PropsView");   // in the feature's Register
//
// The template names the view (`<window view="PropsView" ...>`); the stack drives the life cycle: build
// (InitView once, InitData), hide under a module, stay visible under a window, re-show (InitData again), close.
#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/BaseModel.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "ui/AppearEffect.h"

class BaseView;
class GotoHelper;

enum class MoudleType { module = 0, window = 1 };
enum class LoadingFrom { LOCAL = 0, REMOTE = 1 };
enum class StaticTopType { OLD = 0, NEW = 1 };

// The attributes of a screen class. `path` is below "UIPrefab/"; none means the rule of the class name
// ("FooController" -> "Foo/Prefab_Foo"), and the empty text a controller without a view.
struct ScreenAttrs {
  std::optional<std::string> path;
  LoadingFrom loading = LoadingFrom::LOCAL;
  StaticTopType staticTopType = StaticTopType::OLD;
  bool noStaticTop = false;    // the top bar hides while the screen shows
  bool noLoadingShow = false;  // no switch mask for its opening
  bool appleIOSLimit = false;  // opens only on builds that offer recharging
};

class BaseController : public std::enable_shared_from_this<BaseController> {
 public:
  explicit BaseController(std::string name, ScreenAttrs attrs = {}, MoudleType type = MoudleType::module);
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;
  virtual ~BaseController() = default;

  std::string name;  // the class name: the stack finds screens by it
  bool HideTop = false;
  std::optional<bool> forceNoStaticTop;  // set: true hides the top bar, false shows it, whatever the class says
  MoudleType type;
  BaseModel model;  // the screen's own named values; starts empty
  Callback<> DoinitFinish;
  Tween oldMb;  // the latest effect played on the view

  const ScreenAttrs& GetPrefabAttr() const { return attrs_; }
  // The template below "UIPrefab/", empty for a controller without a view.
  std::string TemplatePath() const;
  bool IsRemote() const { return attrs_.loading == LoadingFrom::REMOTE; }

  virtual BaseView* GetView() const = 0;
  virtual bool CheckModuleEnable() { return true; }
  virtual void BeforDoinit(Callback<> finish);
  virtual void DoInit() {}
  // Asked when the stack unwinds to this screen, with the bag handed back to it (empty when none was): the old
  // view goes and a new one is built.
  virtual void DoinitBack(const BaseModel& returned);
  virtual void DoHide(bool isWin);
  virtual void OnHide() {}
  virtual void OnShow() {}
  virtual void DoShow(BaseController* subMoudle, const std::any& obj);
  virtual void DoDestory();
  virtual void DoMoveBack(const std::any& obj = {});
  virtual void DoBackHome();
  // Generic screens answer whether their view has been built and shown.
  virtual bool IsEasy() const { return false; }
  virtual bool CheckLoadViewFinish() const { return true; }

  void AfterShow();
  void DoDestoryImmediately();
  Tween TurnIn();
  void TurnInFast();
  Tween TurnOut();
  void TurnOutAndDestroy();

  Ptr<BaseController> self() { return Ptr<BaseController>(shared_from_this()); }

 protected:
  virtual void DropView() {}

 private:
  ScreenAttrs attrs_;
  bool closing_ = false;
};

// The root component of a screen template.
class BaseView : public TemplateComponent {
 public:
  // Set by a view class that has an appear effect of its own.
  std::optional<AppearEffect> effect;
  bool noBackAppearEffect = false;  // a re-show plays the fast turn-in
  RoutineHandle hideLater;          // the stack's pending hide of this screen after the next one shows
  // Where the view stands among the screens and bars, found when it first shows: the highest depth of its
  // template's parts, its own panel and the panels nearest under it counted up from it (unset until then). The stack
  // raises a window to the screen it opened over (UIManager::SortViews); what the view holds stacks inside it.
  std::optional<int> ownDepth;

  BaseController* controller() const { return controller_.lock().get(); }
  Ptr<BaseController> controllerPtr() const { return Ptr<BaseController>(controller_.lock()); }
  void SetController(BaseController* c) { controller_ = c ? c->weak_from_this() : std::weak_ptr<BaseController>(); }

  virtual void InitViewExtend() { InitView(); }
  virtual void InitView() {}
  virtual void InitData() {}
  virtual void ClickBack();
  virtual void ClickHome();
  // False while the screen may be left only by its own steps (a guided step that the guide alone moves on): the
  // top bar's shortcuts to other screens and pop-ups wait then.
  virtual bool LetsLeave() const { return true; }
  // For a screen's own back and home buttons: `back->OnClick(BackHandler());`
  Callback<> BackHandler() { return {static_cast<BaseView*>(this), &BaseView::ClickBack}; }
  // Applies the top-bar rule for its controller, then InitData.
  void InitBack();
  // For buttons of features not available yet: the dialog's default prompt.
  void NoFunctionOnClick();
  GotoHelper Goto();

 private:
  std::weak_ptr<BaseController> controller_;
};

template <class C>
class EasyBaseView : public BaseView {
 public:
  void InitViewExtend() override {
    InitView();
    InitBack();
  }
  C* GetController() const { return dynamic_cast<C*>(controller()); }
};

namespace ScreenBuild {
// The shared steps of building a generic screen's view (kept out of the template).
void Prepare(BaseController& c);
void Fetch(BaseController& c, const std::string& path, std::function<void(Ref<Node>)> bind);
void Failed(BaseController& c, const std::string& path);
void ShowStep(BaseController& c, BaseView& v);
}  // namespace ScreenBuild

template <class T>
class EasyBaseController : public BaseController {
 public:
  using BaseController::BaseController;

  bool loadViewFinish = false;  // true once the view was built and shown; never reset
  Ref<T> view;

  BaseView* GetView() const override { return view.get(); }
  bool IsEasy() const override { return true; }
  bool CheckLoadViewFinish() const override { return loadViewFinish; }
  // Runs only for a controller without a template.
  virtual void InitData() {}

  EasyBaseController& Module(MoudleType t) {
    type = t;
    return *this;
  }

  void DoInit() override {
    ScreenBuild::Prepare(*this);
    std::string path = TemplatePath();
    if (path.empty()) {
      InitData();
      OnShow();
      AfterShow();
      return;
    }
    std::weak_ptr<BaseController> weak = weak_from_this();
    ScreenBuild::Fetch(*this, path, [weak, path](Ref<Node> go) {
      if (auto self = std::static_pointer_cast<EasyBaseController>(weak.lock())) self->Bind(go, path);
    });
  }

 protected:
  void DropView() override {
    if (view) DestroyImmediate(Ref<Node>(&view->node()));
    view = {};
  }

 private:
  void Bind(Ref<Node> go, const std::string& path) {
    T* v = go ? go->GetComponent<T>() : nullptr;
    if (!v) {
      if (go) DestroyImmediate(go);
      ScreenBuild::Failed(*this, path);
      return;
    }
    view = Ref<T>(v);
    v->SetController(this);
    ScreenBuild::ShowStep(*this, *v);
    loadViewFinish = true;
  }
};
