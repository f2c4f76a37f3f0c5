#include "login/RegisterLogin.h"

#include "config/DbUtil.h"
#include "core/PersistInstance.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TweenComponent.h"
#include "login/LoadingButtonView.h"
#include "login/LoginHelper.h"
#include "login/LoginSeams.h"
#include "login/RegisterView.h"
#include "login/SelectServiceView.h"
#include "ui/MessagerUpdate.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

void RegisterLogin() {
  // Each start of the client begins without an account; the saved ones come from the device.
  LoginHelper::ResetAll();
  AccountModel::model() = nullptr;
  Screens::Register<LoadingButtonController, LoadingButtonView>("LoadingButtonController", "LoadingButtonView");
  Screens::Register<RegisterController, RegisterView>("RegisterController", "RegisterView");
  Screens::Register<SelectServiceController, SelectServiceView>("SelectServiceController", "SelectServiceView");
  Templates::RegisterComponent<LoginLoadingTips>("LoginLoadingTips");
  Templates::RegisterComponent<ServiceItem>("ServiceItem");
  TweenComponents::Register();  // the start page's effect twinkles by them
  MessagerUpdateController::content = [] { return LoginHelper::content; };
  MessagerUpdateController::updateUrl = [] { return LoginHelper::updateUrl; };
}

namespace {

SelectServiceView* ServerScreen() {
  for (const Ptr<BaseController>& c : UIManager::UIList())
    if (auto* s = dynamic_cast<SelectServiceController*>(c.get())) return s->view.get();
  return nullptr;
}

// Logs in once the login screen shows, then presses start once the server list can take it.
Routine DriveWalk(std::string username, std::string password) {
  co_await Until([] { return LoadingButtonView::Instance && LoadingButtonView::Instance->node().activeInHierarchy(); });
  LoadingButtonView::Instance->DriveLogin(username, password);
  co_await Until([] { return ServerScreen() && ServerScreen()->curServ && DbUtil::xmlLoadFinish; });
  co_await Until([] { return ServerScreen() && ServerScreen()->node().activeInHierarchy(); });
  ServerScreen()->OnClickStartGameButton();
}

}  // namespace

namespace LoginDrive {

void Enter(const std::string& username, const std::string& password) {
  LoginSeams::landed = false;
  PersistInstance::Instance().StartRoutine(DriveWalk(username, password));
}

bool Landed() { return LoginSeams::landed; }

}  // namespace LoginDrive
