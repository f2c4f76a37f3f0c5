// The login screen: the accounts saved on this device in a drop-down, a name and a password, the agreement tick
// with its two texts, and the roads in: log in, register, enter as a guest, or bind the guest account in use.
// Every road ends in a form to the account server whose reply opens the server list. `LoginLoadingTips` is the
// small spinning hint that the server list shows while its loads run.
#pragma once
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "login/AccountModel.h"
#include "login/BeginGame.h"
#include "ui/BaseController.h"

class LoadingButtonView;

class LoadingButtonController : public EasyBaseController<LoadingButtonView> {
 public:
  LoadingButtonController()
      : EasyBaseController("LoadingButtonController",
                           {.path = "Login/Prefab_Login", .noStaticTop = true, .noLoadingShow = true}) {}
};

class LoadingButtonView : public BeginGame {
 public:
  static constexpr float kLoginGuardSeconds = 2;
  static constexpr float kGuestGuardSeconds = 0.5f;
  static constexpr const char* kArrowClosed = "btn1";
  static constexpr const char* kArrowOpen = "btn2";
  // The channel type of the build that runs as a mini-game inside a host platform.
  static constexpr const char* kMiniGameType = "WeChat";

  LoadingButtonView() { effect = AppearEffect{AppearType::NONE}; }

  // The login screen that last opened; the saved accounts fill its list.
  static inline Ref<LoadingButtonView> Instance;

  std::string name, password;
  std::vector<std::string> loginList;
  float lastLoginTime = -5;
  double clickGuestTime = -1;

  void InitView() override;
  void InitData() override;
  void Init();
  void InitLoginList();
  void OnChangeDropDownName();
  std::string FindPasswordByUserName(const std::string& userName) const;
  void SetUserAccountInfo(const std::string& uName, const std::string& uPwd);
  void SetDropButtonState(bool state);
  void OnClickDropListButton();
  void OnChangeName(const std::string& value);
  void OnChangePassword(const std::string& value);
  void CheckPrivacy();
  bool DoCheckPrivacy();
  void OnClickLoginButton();
  void OnClickGuestReg();
  void OnClickRegister();
  void OnClickBindAccount();
  // The host platform's login: the host's one-time code instead of a name and password.
  void OnClickHostLogin();
  void ShowProtocol();
  void ShowPrivacy();
  // The scripted player's login: types the account, ticks the agreement and presses login.
  void DriveLogin(const std::string& user, const std::string& pwd);

  // Build the form of an attempt and run the account login on `mb`, ending with it.
  static Routine WaitForRequestUserNameLogin(Ref<LoadingButtonView> mb, AccountBaseModel model);
  static Routine WaitForRequestUserNameLoginWechat(Ref<LoadingButtonView> mb, AccountBaseModel model);

 protected:
  void Update() override;

 private:
  Routine LoadMusic();
  Routine LoginPanelShow();
  // The start page's effect from the remote asset system, under `fxPoint`.
  Routine LoadGameStartPageEffect();
  Routine LoginWechat();
  void OpenRegister(bool bind);
  void ShowAccountButtons(bool guest);

  Outlet<Picture> background{*this, "background"};
  Outlet<Node> fxPoint{*this, "fxPoint"};
  Outlet<DropDown> populist{*this, "populist"};
  Outlet<Label> userName{*this, "userName"};
  Outlet<Label> userPw{*this, "userPw"};
  Outlet<Node> button_dropList{*this, "button_dropList"};
  Outlet<Sprite> dropButton{*this, "dropButton"};
  Outlet<Node> panelLogin{*this, "panelLogin"};
  Outlet<Toggle> checkPrivacy{*this, "checkPrivacy"};
  Outlet<TextInput> inputUserName{*this, "inputUserName"};
  Outlet<TextInput> inputPassword{*this, "inputPassword"};
  Outlet<Label> label_version{*this, "label_version"};
  Outlet<Label> label_sysversion{*this, "label_sysversion"};
  Outlet<Node> bigLoginGroup{*this, "bigLoginGroup"};
  Outlet<Node> bindButtonGroup{*this, "bindButtonGroup"};
  Outlet<Button> btnLogin{*this, "btnLogin"};
  Outlet<Button> btnRegister{*this, "btnRegister"};
  Outlet<Button> btnGuest{*this, "btnGuest"};
  Outlet<Button> btnBind{*this, "btnBind"};
  Outlet<Button> btnHostLogin{*this, "btnHostLogin"};
  Outlet<Button> btnProtocol{*this, "btnProtocol"};
  Outlet<Button> btnPrivacy{*this, "btnPrivacy"};
  bool listOpen_ = false;
};

class LoginLoadingTips : public TemplateComponent {
 public:
  float loadingIconSpeed = 180;  // degrees a second
  void ShowLoadingInfo(const std::string& text);
  // Plays the fade of the tip backwards (to invisible).
  void FadeOut(float seconds);

 protected:
  void Update() override;
  void ReadAttributes(const Attributes& attrs) override;

 private:
  Outlet<Label> loadingText{*this, "loadingText"};
  Outlet<Node> loadingIcon{*this, "loadingIcon"};
};
