/*
 * Connects the login screens to the play-time rules, notices, real-name check and channel login by
 * filling callback slots with lambdas, then registers the components and screens by name. The
 * lambdas read the login state when they are called, not when they are installed, since at
 * start-up there is no account yet. RegisterLogin has to run first: its ResetAll clears the
 * OnLoginSuccess subscribers, which would include the one added here.
 */
#include "login/RegisterLoginPlatforms.h"

#include <optional>

#include "core/HostPlatforms.h"
#include "engine/scene/Template.h"
#include "login/ChannelLoginForm.h"
#include "login/ChannelStrategy.h"
#include "login/LoginHelper.h"
#include "login/LoginSeams.h"
#include "login/SelectServiceView.h"
#include "login/WxLogin.h"
#include "login/ZqSDKController.h"
#include "login/notice/Notice.h"
#include "login/op/OPController.h"
#include "login/platform/LocalHosts.h"
#include "login/privacy/PrivacyView.h"
#include "login/realname/RealName.h"
#include "login/recharge/MessagerRecharge.h"
#include "login/role/ServerController.h"
#include "login/rules/AntiAddiction.h"
#include "resources/BeginScence.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

// Keeps "not sent" apart from a value: empty text becomes nullopt, while "0" stays "0".
std::optional<std::string> Given(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Where the login screens meet this half: the play-time data, the notice panel, the real-name pop-up, the consent
// panel of the splash scene, the role creation's landing and the channel login's account login.
void PlugIntoTheLoginScreens() {
  LoginHelper::initAntiAddiction = [](const LoginHelper::AntiAddictionValues& v) {
    AntiAddictionMgr::antiAddictionMgr().InitAntiAddictionInfo(
        {Given(v.age), Given(v.bind), Given(v.openVerity), Given(v.content), Given(v.birthday)});
  };
  LoginSeams::minorInfo = [] {
    // While the rules hold no account's values, the default MinorInfo answers: verification off,
    // not bound, age 0.
    const auto& info = AntiAddictionMgr::antiAddictionMgr().antiAddictionInfo;
    if (!info) return LoginSeams::MinorInfo{};
    return LoginSeams::MinorInfo{info->openVerity, info->isBind, info->age, info->birthday};
  };
  // The view gets the address of the one list; ReadNotices clears and refills it in place, so the
  // pointer stays good across logins.
  NoticeView::noticeInfos = &LoginHelper::noticeInfos;
  LoginSeams::showNoticePanel = [](std::function<void()> onClose) {
    // On a false result no panel will close later, so the callback runs here or the caller would
    // wait for good. It may be empty, hence the test.
    if (!NoticeManager::NoticeInstance().ShowNoticePanel(onClose) && onClose) onClose();
  };
  LoginSeams::showProtocol = [] { NoticeManager::NoticeInstance().ShowProtocol({}); };
  LoginSeams::showPrivacy = [] { NoticeManager::NoticeInstance().ShowPrivacy({}); };
  LoginSeams::showNoticeThenPrivacy = [](std::function<void()> onClose) {
    if (!NoticeManager::NoticeInstance().ShowNoticePanel([](NoticeView& v) { v.ShowPrivacy(); }, onClose) && onClose)
      onClose();
  };
  LoginSeams::showAgeTips = [] { NoticeManager::NoticeInstance().ShowAgeTips({}); };
  LoginSeams::showRealName = [] { RealNameController::Get().Show(); };
  RealNameView::accountId = [] { return LoginHelper::accountId; };
  BeginScenceInit::showPrivacyConsent = [](Node& holder) { UIManager::ShowPanel("Login/Prefab_Privacy", &holder); };
  ZqSDKController::chosenServer = [] {
    return ZqSDKController::ChosenServer{SelectServiceView::currServerName, SelectServiceView::currServerId};
  };
  KessaSdkEvent::accountLogin = [](KessaSdkEvent::ChannelRecord record) {
    AccountBaseModel model;
    // The form is built while the model is still whole, because both are moved into WaitForLogin
    // on the next line.
    HttpFields form = RegisterManger::GetZqWWWFormData(record, model);
    return LoginHelper::WaitForLogin(std::move(form), std::move(model));
  };
  // By the time this runs, GotoServerSelect has put the reply's user name into model.name.
  LoginHelper::OnLoginSuccess().Add([](const AccountBaseModel& model) { WxLogin::OnAccountLogin(model.name); });
}

}  // namespace

void RegisterLoginPlatforms() {
  PlugIntoTheLoginScreens();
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
