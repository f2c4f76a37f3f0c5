#include "app/UiLinks.h"

#include "login/LoadingButtonView.h"
#include "login/SelectServiceView.h"
#include "ui/UiHooks.h"

void LinkUi() {
  // The login button screen and the server list, and any view derived from them.
  UiHooks::isLoginRoadView = [](const BaseView& v) {
    return dynamic_cast<const LoadingButtonView*>(&v) || dynamic_cast<const SelectServiceView*>(&v);
  };
  LinkUiToHall();
}
