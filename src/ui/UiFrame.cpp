#include "ui/UiFrame.h"

#include "engine/scene/Template.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace UiFrame {

void Register() {
  Templates::RegisterComponent<UIManager>("UIManager");
  Templates::RegisterComponent<MessagerView>("MessagerView");
  Templates::RegisterComponent<MsgToastView>("MsgToastView");
  Templates::RegisterComponent<StaticModelView>("StaticModelView");
  Templates::RegisterComponent<MainPageNavigator>("MainPageNavigator");
}

}  // namespace UiFrame
