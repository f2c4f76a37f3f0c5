/*
 * Connects the register screen's widgets to its view. The inputs copy each change into the view's
 * strings, and the submit button passes those to RegisterManger::DoRegister once the agreement
 * tick and the form rules agree. Binding uses the same screen: InitView reads the controller's
 * isBinder once, so the flag must be set before the view initializes.
 */
#include "login/RegisterView.h"

#include "engine/widgets/Label.h"
#include "login/LoginSeams.h"
#include "login/LoginText.h"
#include "login/RegisterManger.h"
#include "ui/MsgToast.h"

void RegisterController::LeaveBinding() {
  isBinder = false;
  tryerName.clear();
  tryerPassword.clear();
}

void RegisterView::InitView() {
  instance = Ref<RegisterView>(this);
  inputUserName->onChange.Add({this, &RegisterView::OnChangeUserName});
  inputPassword->onChange.Add({this, &RegisterView::OnChangePassword});
  inputConfirm->onChange.Add({this, &RegisterView::OnChangeConfirm});
  btnSubmit->OnClick({this, &RegisterView::OnClickRegisterButton});
  btnClose->OnClick(BackHandler());
  btnProtocol->OnClick({this, &RegisterView::ShowProtocol});
  btnPrivacy->OnClick({this, &RegisterView::ShowPrivacy});
  if (RegisterController* c = GetController(); c && c->isBinder) {
    labelTitle->SetText("绑定账号");
    btnSubmit->SetText("确认绑定");
  }
}

void RegisterView::CheckPrivacy() { checkPrivacy->Set(!checkPrivacy->value()); }

bool RegisterView::DoCheckPrivacy() {
  if (checkPrivacy->value()) return true;
  MsgToastController::Show(LoginText::kAgreeFirst);
  return false;
}

// The two texts open as on the login screen.
void RegisterView::ShowProtocol() {
  if (LoginSeams::showProtocol)
    LoginSeams::showProtocol();
  else
    MsgToastController::Show("敬请期待");
}

void RegisterView::ShowPrivacy() {
  if (LoginSeams::showPrivacy)
    LoginSeams::showPrivacy();
  else
    MsgToastController::Show("敬请期待");
}

void RegisterView::OnClickRegisterButton() {
  // The tick is tested first, so a press without it shows only the agreement toast.
  if (!DoCheckPrivacy() || !RegisterManger::CheckRegisterForm(username, password, confrimPassword)) return;
  RegisterController* c = GetController();
  // Without a controller the attempt is a plain registration. DoRegister takes the password before
  // the name.
  RegisterManger::DoRegister(c ? c->method : std::string(MethodName(AccountLoginType::register_)), password, username);
}
