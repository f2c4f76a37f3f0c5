#include "login/RegisterLoginPlatforms.h"

#include "core/HostPlatforms.h"
#include "engine/scene/Template.h"
#include "login/ChannelStrategy.h"
#include "login/ZqSDKController.h"
#include "login/notice/Notice.h"
#include "login/op/OPController.h"
#include "login/platform/LocalHosts.h"
#include "login/privacy/PrivacyView.h"
#include "login/realname/RealName.h"
#include "login/recharge/MessagerRecharge.h"
#include "login/role/ServerController.h"
#include "ui/Screens.h"

void RegisterLoginPlatforms() {
  RegisterLoginStrategies();
  HostPlatforms::SetActivity(std::make_shared<LocalHostActivity>());
  HostPlatforms::SetMiniGame(std::make_shared<LocalMiniGameHost>());
  Templates::RegisterComponent<ZqSDKController>("ZqSDKController");
  Templates::RegisterComponent<KessaSdkEvent>("KessaSdkEvent");
  Templates::RegisterComponent<MessagerRechargeView>("MessagerRechargeView");
  Templates::RegisterComponent<StartGameHeadItemView>("StartGameHeadItemView");
  Templates::RegisterComponent<NoticeView>("NoticeView");
  Templates::RegisterComponent<PrivacyView>("PrivacyView");
  Templates::RegisterComponent<RealNameView>("RealNameView");
  Screens::Register<OPController, OPView>(OPController::kName, "OPView");
  Screens::Register<ServerController, EnterHall>(ServerController::kName, "EnterHall");
}
