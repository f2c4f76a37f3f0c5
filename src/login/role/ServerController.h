// The role creation screen: an account without a role on the chosen server names its role here (a random name is
// proposed, and another on request), picks a head and confirms. The confirm checks the name as a rename does,
// sends one creation request at a time and hands the reply to the landing; a refusal (a name already taken, say)
// shows the server's message and leaves the screen as it was.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "login/BeginGame.h"
#include "ui/BaseController.h"
#include "ui/UIManager.h"

class EnterHall;
class Player;

class ServerController : public EasyBaseController<EnterHall> {
 public:
  static constexpr const char* kName = "ServerController";
  ServerController();
};

// One head choice: the head's picture and the marks of the chosen and the other cells.
class StartGameHeadItemView : public TemplateComponent {
 public:
  std::function<void(int)> back;
  int id = 0;

  void InitView(std::function<void(int)> back, int id, bool isSelect);
  void changeState(bool isSelect);
  void ClickItem();

 protected:
  void Awake() override;

 private:
  Outlet<Sprite> spImage{*this, "spImage"}, spSelect{*this, "spSelect"}, spNotSelect{*this, "spNotSelect"};
  Outlet<Button> button{*this, "button"};
};

// A screen whose view is the light build's start-game panel, built at once under the UI manager at full size.
template <class T>
class StartGameController : public BaseController {
  static_assert(std::is_base_of_v<BaseView, T>);

 public:
  static constexpr const char* kTemplate = "StartGame/Prefab_UIStartGame";
  Ref<T> view;

  explicit StartGameController(std::string name) : BaseController(std::move(name)) {}
  void DoInit() override {
    Ref<Node> go = UIManager::ShowPanel(kTemplate, UIManager::kLightCode);
    T* v = go ? go->GetComponent<T>() : nullptr;
    view = Ref<T>(v);
    if (!v) return;
    v->InitView();
    v->SetController(this);
    AfterShow();
  }
  BaseView* GetView() const override { return view.get(); }
};

class EnterHall : public BeginGame {
 public:
  static constexpr const char* kEmptyName = "昵称不能为空，请输入昵称";
  static constexpr const char* kTooLong = "昵称不能超过6个字或12个英文字符";
  // The heads a new role may take; the theme carries a picture "picture_" and the id for each.
  static inline const std::vector<int> kHeads = {1, 2, 3, 4};

  int32_t headId = kHeads.front();

  void InitView() override;
  void RandomName();
  void OnClick();
  // The name rule of a new name: true when `name` (already filtered) may be sent, else the refusal's toast.
  static const char* NameRefusal(const std::string& name);
  bool Busy() const { return busy_; }

 protected:
  void Start() override;

 private:
  void ChooseHead(int id);
  void OnCreated(int32_t i, int64_t id, Ptr<Player> player);
  void Unlock();
  bool busy_ = false;
  std::vector<Ref<StartGameHeadItemView>> cells_;
  Outlet<TextInput> inputName{*this, "inputName"};
  Outlet<Button> btnRandom{*this, "btnRandom"}, btnConfirm{*this, "btnConfirm"};
  Outlet<Node> heads{*this, "heads"}, headCell{*this, "headCell"};
  Outlet<Picture> bg{*this, "bg"};
};
