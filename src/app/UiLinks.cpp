#include "app/UiLinks.h"

#include <optional>
#include <utility>
#include <vector>

#include "activities/rules/ADPlayHelper.h"
#include "battle/engine/ScenceInit.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/lineup/PreFight.h"
#include "core/AudioPlay.h"
#include "core/UserInstance.h"
#include "items/shop/GoodsAttribute.h"
#include "login/LoadingButtonView.h"
#include "login/LoginHelper.h"
#include "login/SelectServiceView.h"
#include "model/PlayerRecords.h"
#include "resources/FxsLoader.h"
#include "resources/ResCaches.h"
#include "ui/FightingPowerText.h"
#include "ui/MessageItem.h"
#include "ui/MessagerUpdate.h"
#include "ui/UiHooks.h"
#include "ui/UiNetScreens.h"

namespace {

// The handles of the last battle's preload go to the screen stack's clean-up, which releases or keeps them.
std::optional<std::vector<AssetHandle>> TakeBattlePreload() {
  FxsLoader::PreloaderPtr last = std::exchange(FxsLoader::lastPreloader, nullptr);
  if (!last) return std::nullopt;
  std::vector<AssetHandle> handles;
  handles.reserve(last->handles.size());
  for (const auto& h : last->handles) handles.push_back(h.handle);
  return handles;
}

}  // namespace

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
  // The adverts: whether the player sees them, playing one, and the reward pop-up's ticket count.
  UiHooks::adsOn = [] {
    const auto& extra = UserInstance::instance().playerExtra;
    return extra && extra->isOpenAd;
  };
  UiHooks::playAd = [](int type) { ADPlayHelper::CallPlayAD(type); };
  MessageItemController::adTickets = [] { return ADPlayHelper::TicketCount(); };
  // The battle's clean-up from the screen stack.
  UiHooks::clearBattleFxs = [] {
    if (ResDictPtr& fxs = ResInstance::instance().fxs) fxs->Clear();
  };
  UiHooks::takeBattlePreload = TakeBattlePreload;
  UiHooks::releaseBattleScene = [] {
    if (ScenceInit::instance) ScenceInit::instance->ClearLiveDataAndReleaseMem();
  };
  // The guided line-up is left only by the guide's own steps.
  UiHooks::holdsPlayer = [] {
    const PreFightView* view = PreFightView::Instance();
    return view && view->IsGuider();
  };
}
