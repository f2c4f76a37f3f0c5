#include "app/UiLinks.h"

#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleView.h"
#include "core/AudioPlay.h"
#include "core/UserInstance.h"
#include "items/shop/GoodsAttribute.h"
#include "login/LoadingButtonView.h"
#include "login/LoginHelper.h"
#include "login/SelectServiceView.h"
#include "ui/FightingPowerText.h"
#include "ui/MessagerUpdate.h"
#include "ui/UiHooks.h"
#include "ui/UiNetScreens.h"

void LinkUi() {
  // The login button screen and the server list, and any view derived from them.
  UiHooks::isLoginRoadView = [](const BaseView& v) {
    return dynamic_cast<const LoadingButtonView*>(&v) || dynamic_cast<const SelectServiceView*>(&v);
  };
  MessagerUpdateController::content = [] { return LoginHelper::content; };
  MessagerUpdateController::updateUrl = [] { return LoginHelper::updateUrl; };
  UiHooks::playSound = [](const std::string& name) { GameTool::PlaySoundEffect(name); };
  UserInstance::hooks.showFightingChange = [](int32_t oldValue, int32_t change) {
    FightingPowerTextController::Show(oldValue, change);
  };
  // The network dialogs: the goods-details pop-up closes before the charge screen opens, the battle's
  // tap-to-continue prompt shows under the time-out dialog, and auto-battle stops when energy runs out.
  UiNetScreens::closeGoodsDetails = [] {
    if (GoodsAttributeView* details = GoodsAttributeView::Instance.get()) details->Close();
  };
  UiNetScreens::battleContinuePrompt = [] {
    BattleView* battle = BattleView::ins.get();
    if (battle && battle->clickContinue) battle->clickContinue->node().SetActive(true);
  };
  UiNetScreens::stopAutoClick = [] { AutoContinue::Clear(); };
}
