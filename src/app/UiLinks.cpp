#include "app/UiLinks.h"

#include "login/LoadingButtonView.h"
#include "login/LoginHelper.h"
#include "login/SelectServiceView.h"
#include "ui/MessagerUpdate.h"
#include "ui/UiHooks.h"

void LinkUi() {
  // The login button screen and the server list, and any view derived from them.
  UiHooks::isLoginRoadView = [](const BaseView& v) {
    return dynamic_cast<const LoadingButtonView*>(&v) || dynamic_cast<const SelectServiceView*>(&v);
  };
  MessagerUpdateController::content = [] { return LoginHelper::content; };
  MessagerUpdateController::updateUrl = [] { return LoginHelper::updateUrl; };
}
