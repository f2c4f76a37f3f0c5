// The register screen: a new account's name, password and its confirmation, with the agreement tick. Opened for
// binding, it gives the current guest account the name and password typed here.
#pragma once
#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/TextInput.h"
#include "login/AccountLoginType.h"
#include "ui/BaseController.h"

class RegisterView;

class RegisterController : public EasyBaseController<RegisterView> {
 public:
  RegisterController()
      : EasyBaseController("RegisterController", {.path = "Login/Prefab_Register", .noStaticTop = true},
                           MoudleType::window) {}
  std::string method{MethodName(AccountLoginType::register_)};
  std::string tryerName, tryerPassword;  // the guest account being bound
  bool isBinder = false;
  void LeaveBinding();
};

class RegisterView : public EasyBaseView<RegisterController> {
 public:
  // The register screen shown last; binding mode is read from it.
  static inline Ref<RegisterView> instance;

  std::string username, password, confrimPassword;

  void InitView() override;
  void OnChangeUserName(const std::string& value) { username = value; }
  void OnChangePassword(const std::string& value) { password = value; }
  void OnChangeConfirm(const std::string& value) { confrimPassword = value; }
  void CheckPrivacy();
  bool DoCheckPrivacy();
  void ShowProtocol();
  void ShowPrivacy();
  void OnClickRegisterButton();

 private:
  // The inputs sit on the nodes of their field labels.
  Outlet<TextInput> inputUserName{*this, "labelUserName"};
  Outlet<TextInput> inputPassword{*this, "labelPassword"};
  Outlet<TextInput> inputConfirm{*this, "labelConfirm"};
  Outlet<Toggle> checkPrivacy{*this, "checkPrivacy"};
  Outlet<Button> btnSubmit{*this, "btnSubmit"};
  Outlet<Button> btnProtocol{*this, "btnProtocol"};
  Outlet<Button> btnPrivacy{*this, "btnPrivacy"};
  Outlet<Button> btnClose{*this, "btnClose"};
  Outlet<Label> labelTitle{*this, "labelTitle"};
};
