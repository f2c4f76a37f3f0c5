/*
 * Runs the login screen from its opening up to `LoginHelper::WaitForLogin`, which takes over the
 * form and the model. The members `name` and `password` are what the buttons send; typing, picking
 * from the drop-down and restoring the saved account all write them. The password and host logins
 * check the agreement tick and that no attempt is in flight, then start a coroutine that builds
 * the form and awaits the reply. Guest entry goes straight to `RegisterManger`, while registering
 * and binding open another window. The spinning tip at the end stands apart from this flow.
 */
#include "login/LoadingButtonView.h"

#include "config/DbUtil.h"
#include "config/StartupLoading.h"
#include "core/AudioPlay.h"
#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Text.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Widget.h"
#include "login/AccountModel.h"
#include "login/LoginHelper.h"
#include "login/LoginSeams.h"
#include "login/LoginStrategy.h"
#include "login/LoginText.h"
#include "login/RegisterManger.h"
#include "login/RegisterView.h"
#include "login/WxLogin.h"
#include "resources/Addressables.h"
#include "resources/LoadingManager.h"
#include "resources/RemoteTemplates.h"
#include "ui/MsgToast.h"
#include "ui/StartPictures.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kLoginMusic = "NewMain_background";
constexpr const char* kStartPageEffect = "Login/Prefab_denglujiemian_UI_FX";
constexpr const char* kLoadingBackground = "bundle/BigBackground/loading0";

bool Blank(const std::string& s) { return Text::Trim(s).empty(); }
// A saved account is a slot key with two suffixes: for the key `k` the name is in the settings
// under `kusername`, and the password in `SavedSecrets` under `kpassword`.
std::string StoredName(const std::string& slotKey) { return Settings::GetString(slotKey + "username", ""); }

// The content address comes with a login reply and is in use once the hot update has set it and brought the
// catalogs up to date: from then on the content host can be asked.
bool ContentKnown() { return AddressablesExt::CustomNet && HotUpdateLink::contentReady; }

// The loading screens' background, into the cache unless it is there already, when the content has one.
void PreloadLoadingBackground() {
  if (!Assets::Locate(kLoadingBackground).empty()) LoadingManager::LoadCache(nullptr, false);
}

// Before the first login there is nowhere to fetch from: the preload waits, outliving this screen, for the moment
// the content address is known, so that the first loading screen already finds the background in the cache.
RoutineHandle g_pendingPreload;
// Runs on `PersistInstance` rather than on the view, so it must not touch anything that belongs to
// the login screen.
Routine PreloadWhenContentKnown() {
  co_await Until(ContentKnown);
  PreloadLoadingBackground();
}

}  // namespace

void LoadingButtonView::InitView() {
  background->SetTexture(StartPictures::Load(StartPictures::kLogin));
  inputUserName->onChange.Add({this, &LoadingButtonView::OnChangeName});
  inputPassword->onChange.Add({this, &LoadingButtonView::OnChangePassword});
  // The field shows the chosen name in `userName`, beside its masked password, in place of the list's own caption.
  if (Node* own = populist->node().Find("label")) own->SetActive(false);
  // The label is set first because `OnChangeDropDownName` takes the chosen name from the label and
  // gets no argument.
  populist->onChange.Add({this, [this](int, const std::string& chosen) {
                            userName->SetText(chosen);
                            OnChangeDropDownName();
                          }});
  EventListener::Get(populist->node()).onClick.Add({this, [this](Node&) { OnClickDropListButton(); }});
  btnLogin->OnClick({this, &LoadingButtonView::OnClickLoginButton});
  btnRegister->OnClick({this, &LoadingButtonView::OnClickRegister});
  btnGuest->OnClick({this, &LoadingButtonView::OnClickGuestReg});
  btnBind->OnClick({this, &LoadingButtonView::OnClickBindAccount});
  btnHostLogin->OnClick({this, &LoadingButtonView::OnClickHostLogin});
  btnHostLogin->node().SetActive(Global::customType == kMiniGameType);
  btnProtocol->OnClick({this, &LoadingButtonView::ShowProtocol});
  btnPrivacy->OnClick({this, &LoadingButtonView::ShowPrivacy});
  Init();
  StartRoutine(LoginPanelShow());
  StartRoutine(LoadGameStartPageEffect());
}

void LoadingButtonView::InitData() { Init(); }

// Reached from both `InitView` and `InitData`, so it has to bear being run again: it rebuilds the
// list and the labels, while the handlers are added in `InitView` only, where a repeat would not
// add them twice.
void LoadingButtonView::Init() {
  Instance = Ref<LoadingButtonView>(this);
  loginList.clear();
  auto entry = DbUtil::LoadConfigInData<ResEntryInfo>();
  // A missing record, an empty list and a null first element all take the other branch, which sets
  // the default version and clears `resEntryInfo`, so no entry from an earlier run stays behind.
  if (entry && !entry->list.empty() && entry->list.front()) {
    Global::resVersion = entry->list.front()->version;
    LoginHelper::resEntryInfo = entry;
  } else {
    Global::resVersion = Global::DEFAULT_RES_VERSION;
    LoginHelper::resEntryInfo = nullptr;
  }
  label_version->SetText(Global::Version());
  label_sysversion->SetText(Global::SysVersion());
  StartRoutine(LoadMusic());
  InitLoginList();
  // The handle is shared by the whole file, so opening this screen again while the first wait
  // still runs does not queue a second one.
  if (ContentKnown())
    PreloadLoadingBackground();
  else if (!g_pendingPreload.IsRunning())
    g_pendingPreload = PersistInstance::Instance().StartRoutine(PreloadWhenContentKnown());
}

// Besides starting the music, this refills `loginList` in its stored order and puts the current
// account into the fields. Passwords are looked up by name and not by position, so the list need
// not match the order of the drop-down.
Routine LoadingButtonView::LoadMusic() {
  AccountModel current = AccountModel::getModelForThread();
  loginList = AccountModel::GetLoginList();
  Log::d("saved account: " + current.username);
  SetUserAccountInfo(current.username, current.password);
  Singleton::EnsureCreated().PlayBGM(kLoginMusic, true);
  co_await NextFrame();
}

void LoadingButtonView::InitLoginList() {
  loginList = AccountModel::GetLoginList();
  if (Settings::HasKey(AccountModel::LAST_LOGIN) && loginList.size() > 1) {
    auto it = std::find(loginList.begin(), loginList.end(), AccountModel::LastLoginKey());
    // This is a swap, not a shift: with the keys a, b, c and c as the last login, the list becomes
    // c, b, a. A last login that is no longer in the list leaves the order alone.
    if (it != loginList.end() && it != loginList.begin()) std::iter_swap(loginList.begin(), it);
  }
  std::vector<std::string> names;
  for (const std::string& key : loginList) names.push_back(StoredName(key));
  populist->SetItems(names);
  if (!names.empty()) {
    // The label is written here and `OnChangeDropDownName` is called below, so the first account's
    // buttons and password are set up without waiting for the drop-down's change event.
    populist->Select(0, false);
    userName->SetText(names.front());
  }
  OnChangeDropDownName();
  button_dropList->SetActive(loginList.size() > 1);
  SetDropButtonState(true);
}

// Exactly one of the two groups shows: the bind group for a guest account, the big login group for
// any other name.
void LoadingButtonView::ShowAccountButtons(bool guest) {
  bigLoginGroup->SetActive(!guest);
  bindButtonGroup->SetActive(guest);
  UiChanges::Touch();  // the row of buttons closes up around the group that shows
}

// A guest is recognised by the prefix of the name alone, the same test that `OnClickLoginButton`
// uses to choose its input check.
void LoadingButtonView::OnChangeDropDownName() {
  name = userName->text();
  ShowAccountButtons(!Blank(name) && name.starts_with(LoginText::kGuestPrefix));
  SetUserAccountInfo(userName->text(), FindPasswordByUserName(name));
}

// If two slots hold the same name, the first in `loginList` wins. An unknown name gives an empty
// string, which `SetUserAccountInfo` ignores.
std::string LoadingButtonView::FindPasswordByUserName(const std::string& user) const {
  for (const std::string& key : loginList)
    if (StoredName(key) == user) return SavedSecrets::Read(key + "password");
  return {};
}

// Name and password are judged separately, and an empty one leaves what is already there. Text
// that begins with the input hint is a prompt and not an account, so it never reaches the name
// field from here.
void LoadingButtonView::SetUserAccountInfo(const std::string& uName, const std::string& uPwd) {
  if (!uName.empty() && !uName.starts_with(LoginText::kInputHint)) {
    inputUserName->SetValue(uName);
    name = uName;
    userName->SetText(uName);
  }
  if (!uPwd.empty()) {
    inputPassword->SetValue(uPwd);
    password = uPwd;
    RegisterManger::SetPassword(*userPw, uPwd);
  }
}

// `state` is true for a closed list, the opposite of `listOpen_`.
void LoadingButtonView::SetDropButtonState(bool state) {
  listOpen_ = !state;
  dropButton->SetSprite(state ? kArrowClosed : kArrowOpen);
}

void LoadingButtonView::OnClickDropListButton() { SetDropButtonState(false); }

// The drop-down has no close event of its own: the arrow turns back once its list is gone.
void LoadingButtonView::Update() {
  // `listOpen_` keeps the sprite from being set again every frame; it changes once, when the list
  // is found closed.
  if (listOpen_ && populist && !populist->isOpen()) SetDropButtonState(true);
}

void LoadingButtonView::OnChangeName(const std::string& value) {
  name = value;
  Log::d("name = " + value + "  " + userName->text());
}

void LoadingButtonView::OnChangePassword(const std::string& value) { password = value; }

void LoadingButtonView::CheckPrivacy() { checkPrivacy->Set(!checkPrivacy->value()); }

// The roads into the game call this first, so without the tick a press ends in the toast and
// starts nothing.
bool LoadingButtonView::DoCheckPrivacy() {
  if (checkPrivacy->value()) return true;
  MsgToastController::Show(LoginText::kAgreeFirst);
  return false;
}

void LoadingButtonView::OnClickLoginButton() {
  if (!DoCheckPrivacy()) return;
  const bool guest = name.starts_with(LoginText::kGuestPrefix);
  // Guest names and ordinary names have separate input checks; a failed one returns before the
  // time guard is set, so the player can correct the input and press again at once.
  if (guest ? !RegisterManger::JudgeIsTryPer(name, password) : !RegisterManger::JudegLoginCondition(name, password))
    return;
  // The start value of -5 lets a press at time 0 through, since 0 - (-5) = 5 is not below the 2
  // seconds of the guard.
  if (Time::time() - lastLoginTime < kLoginGuardSeconds) return;
  // One attempt at a time: a second reply would open a second server list.
  if (LoginHelper::AttemptInFlight()) return;
  lastLoginTime = Time::time();
  AccountBaseModel model;
  model.name = name;
  model.password = password;
  model.method = MethodName(AccountLoginType::fullLogin);
  model.imei = "ios";
  StartRoutine(WaitForRequestUserNameLogin(Ref<LoadingButtonView>(this), std::move(model)));
}

Routine LoadingButtonView::WaitForRequestUserNameLogin(Ref<LoadingButtonView> mb, AccountBaseModel model) {
  // The form has to be built before the login call, which moves the model away.
  HttpFields form = RegisterManger::CreateLoginOrRegisterForm(model.method, model.name, model.password);
  Log::d("sending to " + Global::loginUrl);
  if (mb) co_await LoginHelper::WaitForLogin(std::move(form), std::move(model));
}

void LoadingButtonView::OnClickHostLogin() {
  if (!DoCheckPrivacy() || LoginHelper::AttemptInFlight()) return;
  StartRoutine(LoginWechat());
}

// Hides the panel, asks the host for a code and logs in with it. The panel stays hidden only when
// the outcome is `HandedOver`; a refused code or any other outcome shows it again.
Routine LoadingButtonView::LoginWechat() {
  LoginHelper::Attempt attempt;  // from the press on: the host's code takes frames to come
  panelLogin->SetActive(false);
  // The callback and this routine share the pair through a shared pointer, so a callback that
  // outlives the routine still writes to live memory. It starts as false, so a host that reports
  // nothing counts as a failure.
  auto got = std::make_shared<std::pair<bool, std::string>>(false, "");
  co_await WxLogin::WechatLogin([got](bool ok, std::string code) { *got = {ok, std::move(code)}; });
  if (got->first) {
    AccountBaseModel model;
    model.name = name;
    model.password = password;
    model.method = "wxLogin";
    model.imei = "ios";
    model.code = got->second;
    WxLogin::LoadSystemInfo();
    co_await WaitForRequestUserNameLoginWechat(Ref<LoadingButtonView>(this), std::move(model));
    if (LoginHelper::lastOutcome == LoginHelper::Outcome::HandedOver) co_return;
  } else {
    Log::e("error!");
  }
  // The road ended short of the server list: the panel comes back, or the player could never try again.
  if (panelLogin) panelLogin->SetActive(true);
}

// The caller must start `WxLogin::LoadSystemInfo` beforehand, because the loop looks at
// `wxLoadDone` once a frame and goes on only when it is set.
Routine LoadingButtonView::WaitForRequestUserNameLoginWechat(Ref<LoadingButtonView> mb, AccountBaseModel model) {
  // The form reports the platform and device that the host's system information names.
  while (!WxLogin::wxLoadDone) co_await EndOfFrame();
  MiniGameHost* host = HostPlatforms::MiniGame();
  // Without a mini-game host the launch id is empty and the form is built all the same.
  const std::string query = host ? host->LaunchQuery("id") : std::string();
  HttpFields form = RegisterManger::GetWWWFormData(model, query);
  Log::d("sending to " + Global::loginUrl);
  if (mb) co_await LoginHelper::WaitForLogin(std::move(form), std::move(model));
}

void LoadingButtonView::OnClickGuestReg() {
  if (!DoCheckPrivacy()) return;
  const double now = Time::realtimeSinceStartup();
  // A negative `clickGuestTime` means no press yet. After a press at 10.0, one at 10.3 is dropped
  // and one at 10.5 passes; a dropped press does not lengthen the wait, because the time is stored
  // only after this test.
  if (clickGuestTime >= 0 && now - clickGuestTime < kGuestGuardSeconds) return;
  clickGuestTime = now;
  RegisterManger::DoRegister(std::string(MethodName(AccountLoginType::guestRegister)), Global::guestPassword,
                             RegisterManger::kGuestName);
}

// One window serves both purposes, told apart by `method` and `isBinder`. Binding also hands over
// the guest's current name and password, so these members must still hold the guest account when
// the button is pressed.
void LoadingButtonView::OpenRegister(bool bind) {
  auto c = MakePtr<RegisterController>();
  c->method = MethodName(bind ? AccountLoginType::bindAccount : AccountLoginType::register_);
  c->isBinder = bind;
  if (bind) {
    c->tryerName = name;
    c->tryerPassword = password;
  }
  UIManager::NextMoudleForNewWin(c);
}

void LoadingButtonView::OnClickRegister() {
  if (DoCheckPrivacy()) OpenRegister(false);
}

void LoadingButtonView::OnClickBindAccount() {
  if (DoCheckPrivacy()) OpenRegister(true);
}

// The text is shown by a function installed from elsewhere; while none is set, the player gets a
// toast instead. `ShowPrivacy` works the same way, and neither needs the agreement tick.
void LoadingButtonView::ShowProtocol() {
  if (LoginSeams::showProtocol)
    LoginSeams::showProtocol();
  else
    MsgToastController::Show("敬请期待");
}

void LoadingButtonView::ShowPrivacy() {
  if (LoginSeams::showPrivacy)
    LoginSeams::showPrivacy();
  else
    MsgToastController::Show("敬请期待");
}

// Goes through the button's own handler, so the input checks and the two-second guard hold here
// too: a call too soon after an accepted login does nothing.
void LoadingButtonView::DriveLogin(const std::string& user, const std::string& pwd) {
  inputUserName->SetValue(user);
  inputPassword->SetValue(pwd);
  checkPrivacy->Set(true);
  OnClickLoginButton();
}

Routine LoadingButtonView::LoadGameStartPageEffect() {
  co_await EndOfFrame();
  // The template has to be fetched before it can be instantiated. If that fails, the error is
  // logged and the screen carries on without the effect.
  co_await RemoteTemplates::Fetch(kStartPageEffect);
  std::string error;
  Ref<Node> fx = Templates::Instantiate(std::string("UIPrefab/") + kStartPageEffect, fxPoint.get(), &error);
  if (!fx) {
    Log::e("start page effect: " + error);
    co_return;
  }
  fx->SetLocalPosition({0, 0, 0});
  fx->SetLocalScale({1, 1, 1});
}

// Passes the account panel to the login strategy, which may hide it, as `ChannelStrategy` does
// before it calls its SDK. After a channel login that has already succeeded the step is skipped,
// so no second login starts.
Routine LoadingButtonView::LoginPanelShow() {
  co_await EndOfFrame();
  if (!LoginHelper::isChannelAccountLogin) LoginStrategyCalls::Login(Ref<Node>(panelLogin.get()));
}

// An absent attribute keeps the speed the member already has, 180 by default.
void LoginLoadingTips::ReadAttributes(const Attributes& attrs) {
  loadingIconSpeed = attrs.Float("icon-speed", loadingIconSpeed);
}

// Sets the alpha back to 1 because an earlier `FadeOut` may have left the tip invisible. On a node
// without a `Panel` only the text changes.
void LoginLoadingTips::ShowLoadingInfo(const std::string& text) {
  loadingText->SetText(text);
  if (Panel* p = node().GetComponent<Panel>()) p->SetAlpha(1);
}

void LoginLoadingTips::FadeOut(float seconds) {
  if (Panel* p = node().GetComponent<Panel>()) Tweens::Fade(*p, 0, seconds);
}

void LoginLoadingTips::Update() {
  Vec3 e = loadingIcon->localEulerAngles();
  // Scaled by the frame time, so the speed does not depend on the frame rate: at 180 degrees a
  // second a frame of 1/60 second turns the icon by 3 degrees, and a full turn takes 2 seconds.
  e.z -= loadingIconSpeed * Time::deltaTime();
  loadingIcon->SetLocalEulerAngles(e);
}
