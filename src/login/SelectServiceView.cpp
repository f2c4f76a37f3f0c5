/*
 * Drives the step from a finished account login into the game. InitView wires the buttons,
 * requests the server list when the client may log in, and starts the configuration archive load.
 * The list fills the static spiDict, which the picker reads, and InitSelectData records the choice
 * in curServ, LoginHelper and Settings. The start button then runs a chain: ConnectServer builds a
 * fresh session, BeginGame asks for the server version, OnServerVersion sends the enter request
 * and LoginRet receives the player. ResRepair, at the end, deletes resource targets below the data
 * folder for the repair dialog.
 */
#include "login/SelectServiceView.h"

#include <filesystem>

#include "api/ReqLogin.h"
#include "config/DbUtil.h"
#include "config/StartupLoading.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/ScreenFit.h"
#include "core/SystemConfig.h"
#include "engine/base/Text.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "login/AccountModel.h"
#include "login/LoadingButtonView.h"
#include "login/LoginHelper.h"
#include "login/LoginSeams.h"
#include "login/privacy/PrivacyView.h"
#include "model/PlayerRecords.h"
#include "net/ServerListenerView.h"
#include "net/ServerObjectView.h"
#include "net/WebSocketFakeRoom.h"
#include "net/codec/Complex.h"
#include "resources/ABHelper.h"
#include "resources/BeginScence.h"
#include "ui/MessageController.h"
#include "ui/MessagerUpdate.h"
#include "ui/MsgToast.h"
#include "ui/StartPictures.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTooOld = "版本太低请更新游戏";
constexpr const char* kNoRole = "尚未创建任何角色！";
// The account type that may still start on a server under maintenance.
constexpr const char* kTesterType = "3";
constexpr const char* kLastServiceId = "vym_last_service_id";
constexpr const char* kLoginIdKey = "loginID";
constexpr float kTipFadeSeconds = 0.38f;
// The my-servers button: rose while the groups show, gold while the account's own servers do.
constexpr const char* kMyServiceOff = "btn_rose";
constexpr const char* kMyServiceOn = "btn_gold";

std::string AccountText() { return std::to_string(LoginHelper::accountId); }

void ClearChildren(Node& parent) {
  // Works on a copy of the child list, because destroying a child changes the parent's own list
  // during the loop. The shared pointers also keep each node alive until the loop has passed it.
  std::vector<std::shared_ptr<Node>> children = parent.children();
  for (const auto& child : children) DestroyImmediate(child.get());
}

}  // namespace

void SelectServiceController::OnShow() {
  EasyBaseController::OnShow();
  // The lowest login screen and everything below it.
  for (const Ptr<BaseController>& c : UIManager::UIList())
    if (c && c->name == "LoadingButtonController") {
      UIManager::HideBeforeAll(c.get());
      break;
    }
}

void ServiceItem::Init(const ServerPartitionInfo& data, const std::string& tmpId) {
  loginId = tmpId;
  servData = data;
  label_name->SetText(data.name);
  ServerList::StatusLook look = ServerList::Status(data.status);
  label_state->SetText(look.text);
  label_state->SetColor(look.color);
  SetCurServiceLevl(data.id);
}

void ServiceItem::SetCurServiceLevl(int32_t servId) {
  // The level is stored per server and account: server 12 and login id 345 read the tag followed
  // by "12_345". An empty answer means that no level was stored under that key.
  const std::string level =
      Settings::GetString(std::string(AccountModel::SERVICE_TAG) + std::to_string(servId) + "_" + loginId, "");
  if (level.empty()) return;
  label_level->SetText(level);
  obj_lvBg->SetActive(true);
}

// Turns the cell into a group button. The name and the range come from the same index and count,
// so the label matches the servers that a click on m_Array lists.
void ServiceItem::SetArrayName(int index, int groupCount) {
  label_name->SetText(ServerList::GroupName(index, groupCount));
  m_Array = ServerList::GroupRange(index, groupCount);
}

void ServiceItem::ShowRole(const MServerPlayerInfo& role) {
  label_playerLv->SetText("Lv." + std::to_string(role.level));
  label_playerName->SetText(role.name);
  label_playerLv->node().SetActive(true);
  label_playerName->node().SetActive(true);
}

void SelectServiceView::InitView() {
  background->SetTexture(StartPictures::Load(StartPictures::kLogin));
  channel = Global::publishChannel;
  // Set before anything that builds a Settings key from it. The server list routine and the cells
  // use this id as the account part of their keys.
  loginId = AccountText();
  notice = LoginHelper::notice;
  Settings::SetString(kLoginIdKey, loginId);
  btnStart->OnClick({this, &SelectServiceView::OnClickStartGameButton});
  obj_selectSev->OnClick({this, &SelectServiceView::OnClickSelectButton});
  service_mask->OnClick({this, &SelectServiceView::ClickOnCloseSelSeriv});
  btnMyService->OnClick({this, &SelectServiceView::OnMyServiceButtonClick});
  btnNotice->OnClick({this, &SelectServiceView::OnClickNoticeButton});
  btnPrivacy->OnClick({this, &SelectServiceView::OnClicPrivacyButton});
  btnAge->OnClick({this, &SelectServiceView::OnClickAge});
  btnGraphic->OnClick({this, &SelectServiceView::OnClickGraphicSetting});
  btn_SwitchAccount->OnClick({this, &SelectServiceView::OnClickChangeAccount});
  btn_ResReset->OnClick({this, &SelectServiceView::ResetRes});
  item->SetActive(false);
  loopPageItem->SetActive(false);
  panel_selService->SetActive(false);
  panel_systemSetting->SetActive(false);
  loginLoadingTips->node().SetActive(false);
  // The notices open by themselves on entry, by the same path as the button, so the update check
  // follows when they close.
  OnClickNoticeButton();
  SetRealName();
  // A client that may not log in never asks for the list here. Its start and select buttons answer
  // with the "too old" message instead.
  if (LoginHelper::CanLogin()) StartRoutine(GetServerListData());
  label_version->SetText(Global::Version());
  accountIdLabel->SetText("用户UID: " + loginId);
  const bool official = channel == "0000" || channel == "android";
  officialComponmentBtn->SetActive(official);
  officialComponmentFlag->SetActive(official);
  ServerListTip tip{{this, [this](std::string text) { ShowLoadingInfo(text); }},
                    {this, [this] { loginLoadingTips->FadeOut(kTipFadeSeconds); }}};
  // Started on PersistInstance rather than on this view, with the tip's two callbacks bringing the
  // progress text and the final fade back here. The start button refuses until
  // DbUtil::xmlLoadFinish is set.
  PersistInstance::Instance().StartRoutine(DbUtil::LoadXmlZipsWithWrapper(tip));
  if (LoginSeams::initAd) LoginSeams::initAd();
  btn_SwitchAccount->node().SetActive(true);
  btn_ResReset->node().SetActive(true);
}

// Fetches and parses the server list, then selects the server this account used last. listLoading_
// covers just the wait, and listFailed_ holds the outcome of the last finished request; together
// they let the start button repeat a failed request without sending two at once.
Routine SelectServiceView::GetServerListData() {
  listLoading_ = true;
  HttpFields form = {{"accountId", AccountText()},     {"publishChannel", Global::publishChannel},
                     {"terminal", Global::terminal},   {"terminalVersion", Global::Version()},
                     {"method", "queryPartitionList"}, {"accountType", LoginHelper::accountType}};
  Ptr<HttpRequest> request = HttpRequest::PostForm(Global::loginUrl, form);
  co_await Http::Wait(request);
  listLoading_ = false;
  auto partitions = ServerList::ParsePartitions(request->Body());
  // A list that cannot be read is reported, and the start button asks for it again.
  listFailed_ = !partitions;
  // An unreadable answer leaves the static list and the current choice as they were. The log takes
  // the transport error if there is one, else the body that could not be parsed.
  if (!partitions) {
    Log::e("server list unreadable: " + (request->Error().empty() ? request->Body() : request->Error()));
    MsgToastController::Show("获取服务器列表失败，请点击开始游戏重试");
    co_return;
  }
  serverList = *partitions;
  spiDict = ServerList::CalculateServiceList(serverList);
  // The group count follows from the new list, so it is worked out after spiDict is replaced. The
  // picker builds one button more than this number.
  pageItemArrayCount = ServerList::CalArrayCount(spiDict);
  // The stored value is the logic id that InitSelectData wrote for this account; 0 stands for no
  // earlier choice.
  const int32_t stored = Settings::GetInt(std::string(AccountModel::LAST_SERVICE_LOGIC_ID) + loginId, 0);
  if (const ServerPartitionInfo* s = ServerList::FindLastService(spiDict, stored)) InitSelectData(*s);
}

// An account not yet verified under the play-time protection is asked for its real name.
void SelectServiceView::SetRealName() {
  LoginSeams::MinorInfo minor = LoginSeams::minorInfo ? LoginSeams::minorInfo() : LoginSeams::MinorInfo{};
  // Asks only when the protection demands verification, the account has none yet and a real-name
  // dialog is installed.
  if (minor.openVerity && !minor.isBind && LoginSeams::showRealName) LoginSeams::showRealName();
}

// Makes one server the current choice. It runs after a list fetch and after a pick, and writes the
// choice to Settings so that the next fetch can find it again. The keys that end in loginId keep
// the choices of several accounts on one device apart.
void SelectServiceView::InitSelectData(const ServerPartitionInfo& s) {
  Settings::SetString(std::string(AccountModel::LAST_SERVICE) + loginId, s.name);
  Settings::SetInt(std::string(AccountModel::LAST_SERVICE_LOGIC_ID) + loginId, s.serverLogicId);
  // The player's level is kept per server under this id (the hall writes it).
  Settings::SetString(kLastServiceId + loginId, std::to_string(s.id));
  obj_selectSev->node().GetComponent<ServiceItem>()->Init(s, loginId);
  obj_lastItem->GetComponent<ServiceItem>()->Init(s, loginId);
  // Kept as a copy, since the argument points into spiDict and the next fetch replaces that list.
  curServ = s;
  LoginHelper::currentServerId = s.serverGroup;
  LoginHelper::currentServerLogicId = s.serverLogicId;
  Settings::SetString(AccountModel::LastLoginKey() + "serverId", s.serverGroup);
  GameTool::ResetCameraSnapClient(960, 720);
}

// The checks run from the general to the particular: configuration loaded, client new enough,
// server chosen, server open, no recent press. The maintenance and repeat checks leave clickTime
// alone, so a refused press does not lengthen the guard.
void SelectServiceView::OnClickStartGameButton() {
  if (!DbUtil::xmlLoadFinish) return MsgToastController::Show("服务器配置文件加载中，请稍等再试");
  if (!LoginHelper::CanLogin()) return MessageController::Get().Show(kTooOld);
  if (!curServ) {
    // A press repeats the request only after a failure and while none is running. The toast is the
    // same whether the list is on its way or asked for again.
    if (listFailed_ && !listLoading_) StartRoutine(GetServerListData());
    return MsgToastController::Show("正在请求服务器列表");
  }
  if (curServ->status == ServerList::STATUS_MAINTAIN && LoginHelper::accountType != kTesterType)
    return MsgToastController::Show("通往纱缇娅世界的传送门正在维护中");
  const double now = Time::realtimeSinceStartup();
  // With a guard of 3 seconds, a press accepted at 10.0 makes one at 12.5 fail (2.5 < 3), while
  // one at 13.0 passes. The starting value -1 lets the first press through.
  if (clickTime >= 0 && now - clickTime < kStartGuardSeconds)
    return MsgToastController::Show("正在努力连接纱缇娅世界中");
  clickTime = now;
  UILoading::Show(UILoading::REQUESTING);
  StartRoutine(ConnectServer(curServ->address));
}

// The address is taken by value because the routine outlives the call, and a reference into
// curServ could change or end while it is suspended.
Routine SelectServiceView::ConnectServer(std::string uri) {
  // The loading screen was requested just before, and this wait puts the session setup after the
  // current frame.
  co_await EndOfFrame();
  Route::ReloadDefault(uri);
  LoadServerObject();
  co_await EndOfFrame();
  if (!ServerListenerView::S().enabled) {
    Log::e("ServerListenerView.enabled failed");
    co_return;
  }
  ServerObjectView* session = ServerObjectView::instance();
  Ref<ServerObjectView> held(session);
  // The wait ends in two cases: the route is initialized, or the session object is gone. The test
  // of held below tells them apart, so the game is entered only with a session that still exists.
  co_await Until([held] { return !held || (held->GetRoute() && held->GetRoute()->IsInited()); });
  if (!held) co_return;
  BeginGame();
}

// Replaces the session node. The old session logs out if it is still enabled and is destroyed
// before the new one is created. The static account data is filled before initView runs, so the
// new session starts with the current server and token.
void SelectServiceView::LoadServerObject() {
  ServerObjectView::isExit = false;
  if (serverInstance) {
    if (auto* old = serverInstance->GetComponent<ServerObjectView>(); old && old->enabled()) old->LogOut();
    DestroyImmediate(serverInstance);
  }
  AccountModel a = AccountModel::load();
  ServerObjectView::account = {a.logicServerId,        a.serverId,       a.accountId,     a.token, a.username,
                               Global::publishChannel, Global::DeviceId, Global::terminal};
  Ref<Node> session = Node::Create("ServerObject");
  session->AddComponent<ServerListenerView>();
  ServerObjectView& view = session->AddComponent<ServerObjectView>();
  serverInstance = session;
  ServerListenerView::S().enabled = true;
  view.initView();
}

void SelectServiceView::BeginGame() {
  AccountModel a = AccountModel::load();
  ReqLogin().ShowServerVersion({this, &SelectServiceView::OnServerVersion}, a.logicServerId, a.serverId, a.username,
                               Global::publishChannel, Global::DeviceId, Global::terminal, "terminalDetail");
}

void SelectServiceView::OnServerVersion(int32_t serverVersion) {
  // The version is stored before the enter request goes out, so it is already in place when the
  // reply arrives.
  Complex::sysVersion = serverVersion;
  // Loaded anew instead of carried over from BeginGame, because this callback runs later, when the
  // server has answered.
  AccountModel a = AccountModel::load();
  ReqLogin().FastEnterGame({this, &SelectServiceView::LoginRet}, a.logicServerId, a.serverId, a.accountId, a.token,
                           a.username, Global::publishChannel, Global::DeviceId, Global::terminal, "terminalDetail");
}

void SelectServiceView::LoginRet(int32_t i, int64_t id, Ptr<Player> player) {
  // The chosen server's id and name go into statics before the login is completed, so they are set
  // for whatever runs from there and remain after this screen closes.
  if (curServ) {
    currServerId = curServ->id;
    currServerName = curServ->name;
  }
  AfterLoginAccount(i, id, std::move(player));
}

void SelectServiceView::ShowLoadingInfo(const std::string& text) {
  loginLoadingTips->ShowLoadingInfo(text);
  // An empty text hides the tip.
  loginLoadingTips->node().SetActive(!text.empty());
}

void SelectServiceView::OnClickSelectButton() {
  if (!LoginHelper::CanLogin()) return MessageController::Get().Show(kTooOld);
  panel_selService->SetActive(true);
  isMyService = false;
  resetLoopScrollView();
}

void SelectServiceView::ClickOnCloseSelSeriv() { panel_selService->SetActive(false); }

// Rebuilds the group column from the start. Filling page 0 ends in OnClickArray with the first
// button's range, so opening the picker also lists that group's servers.
void SelectServiceView::resetLoopScrollView() {
  isMyService = false;
  btnMyService->SetSprite(kMyServiceOff);
  loopScrollView->initBase(loopScrollView->node().GetComponentInParent<ScrollView>(), pageItemCount,
                           Ref<Node>(loopPageItem.get()));
  loopScrollView->resetLoopScrollView(
      pageItemArrayCount + 1, [this](Node& go, int wrapIndex, int realIndex) { updateItem(go, wrapIndex, realIndex); },
      totalPage);
}

void SelectServiceView::updateItem(Node& go, int, int realIndex) {
  // The scroll view may count pages downwards from zero, so the sign is dropped: real index -2 is
  // page 2.
  const int p = std::abs(realIndex);
  // The name carries the page number to settingItem, which parses it from the column's parent. It
  // must be set before refreshPageChild fills the page.
  go.name = std::to_string(p);
  PageItem* page = go.GetComponent<PageItem>();
  if (!page) return;
  page->setBaseConfig(std::abs(loopScrollView->minIndex), p);
  LayoutGroup* column = page->grid.get();
  page->refreshPageChild(pageItemArrayCount + 1, [this, column](int start, int count) {
    if (column) settingItem(*column, start, count);
  });
  currentPageIndex = p;
}

void SelectServiceView::settingItem(LayoutGroup& column, int, int count) {
  std::vector<Node*> buttons;
  // Children already marked for destruction are skipped, so that button k is the k-th one that
  // stays.
  for (const auto& child : column.node().children())
    if (!child->IsDestroying()) buttons.push_back(child.get());
  const Node* pageNode = column.node().parent();
  const int a = pageNode ? Text::ParseInt(pageNode->name).value_or(0) : 0;
  for (int k = 0; k < count && k < static_cast<int>(buttons.size()); ++k) {
    // Set here as well as in updateItem, because updateItem stores it only after the fill, and the
    // page 0 test below needs it during the fill.
    currentPageIndex = a;
    ServiceItem* cell = buttons[size_t(k)]->GetComponent<ServiceItem>();
    if (!cell) continue;
    // Indices run downwards across the pages. With 13 groups and 6 buttons a page, page 0 gets 13
    // to 8, page 1 gets 7 to 2 and page 2 gets 1 and 0: 14 buttons, where index 13, equal to the
    // group count, is the recommended group.
    cell->SetArrayName(pageItemArrayCount - a * pageItemCount - k, pageItemArrayCount);
    const auto range = cell->m_Array;
    // The range is captured by value, so the click does not depend on what the cell holds later.
    buttons[size_t(k)]->GetComponent<Button>()->OnClick({this, [this, range] { OnClickArray(range); }});
  }
  // Every fill of the first page chooses the recommended group.
  if (currentPageIndex == 0 && !buttons.empty())
    if (ServiceItem* first = buttons.front()->GetComponent<ServiceItem>()) OnClickArray(first->m_Array);
}

// Rebuilds a grid from copies of the item template. InitView switched the template off, so each
// copy has to be switched on. With roles, a server found in m_spiDict also shows the player's
// level and name there.
void SelectServiceView::ShowServers(const std::vector<ServerPartitionInfo>& servers, Node& parent, bool withRoles) {
  ClearChildren(parent);
  for (const ServerPartitionInfo& s : servers) {
    Ref<Node> cell = Node::Instantiate(*item, &parent);
    cell->SetActive(true);
    ServiceItem* si = cell->GetComponent<ServiceItem>();
    si->Init(s, loginId);
    if (withRoles)
      if (auto it = m_spiDict.find(s.serverLogicId); it != m_spiDict.end()) si->ShowRole(it->second);
    // The click keeps only the number, since the server list passed in may be a temporary that
    // ends with this call. OnClickItem looks the server up again in spiDict.
    const int32_t number = s.serverLogicId;
    cell->GetComponent<Button>()->OnClick({this, [this, number] { OnClickItem(number); }});
  }
  // The layout is redone once, after the last cell is in place.
  if (LayoutGroup* layout = parent.GetComponent<LayoutGroup>()) layout->Reposition();
}

// Shows one group and leaves the own-servers mode. Both a group button and the automatic fill of
// page 0 arrive here, so it resets the grids, the sprite and the flag itself.
void SelectServiceView::OnClickArray(std::pair<int, int> range) {
  grid->node().SetActive(true);
  myGrid->node().SetActive(false);
  label_holdon->node().SetActive(false);
  btnMyService->SetSprite(kMyServiceOff);
  isMyService = false;
  ShowServers(ServerList::GroupServers(spiDict, range), grid->node(), false);
}

void SelectServiceView::OnClickItem(int32_t serverLogicId) {
  panel_selService->SetActive(false);
  // A number no longer in the list closes the picker and keeps the earlier choice.
  if (const ServerPartitionInfo* s = spiDict.Find(serverLogicId)) InitSelectData(*s);
}

// Switches between the groups and the account's own servers. Turning it on sends a query at most
// once per cooling period; in between, the roles kept in m_spiDict are shown. After a query at
// second 0, a press at second 40 uses the kept roles and one at second 65 asks again.
void SelectServiceView::OnMyServiceButtonClick() {
  isMyService = !isMyService;
  if (!isMyService) {
    label_holdon->node().SetActive(false);
    grid->node().SetActive(true);
    myGrid->node().SetActive(false);
    resetLoopScrollView();
    return;
  }
  btnMyService->SetSprite(kMyServiceOn);
  grid->node().SetActive(false);
  if (!isUpdateMyService) return MyServiceShow();
  label_holdon->SetText("查询中,请稍后...");
  label_holdon->node().SetActive(true);
  StartRoutine(GetMServerListData());
  StartRoutine(SearchCooling());
  // Cleared in the same click that starts the query. SearchCooling sets it again only after its
  // wait of 60 seconds, whether or not the query succeeded.
  isUpdateMyService = false;
}

Routine SelectServiceView::SearchCooling() {
  co_await Seconds(kOwnRoleCoolSeconds);
  isUpdateMyService = true;
}

Routine SelectServiceView::GetMServerListData() {
  const bool google = Global::publishChannel == "0001" || Global::publishChannel == "google";
  HttpFields form = {{"accountId", AccountText()}, {"method", "findServerNotify"}, {"type", google ? "0001" : "0000"}};
  Ptr<HttpRequest> request = HttpRequest::PostForm(Global::hostUrl + "myOwnServer.do", form);
  co_await Http::Wait(request);
  label_holdon->node().SetActive(false);
  // An unreadable answer is logged and leaves the roles of the last good query in place. An empty
  // but readable one replaces them and shows the "no role" text.
  auto roles = ServerList::CalculateMServiceList(request->Body());
  if (!roles) {
    Log::e("own-role list unreadable");
    co_return;
  }
  m_spiDict = *roles;
  if (m_spiDict.empty()) {
    label_holdon->SetText(kNoRole);
    label_holdon->node().SetActive(true);
  }
  MyServiceShow();
}

void SelectServiceView::MyServiceShow() {
  if (m_spiDict.empty()) {
    label_holdon->SetText(kNoRole);
    label_holdon->node().SetActive(true);
    return;
  }
  // Roles on servers missing from the current list are dropped first, because the loop below looks
  // each number up with at() and relies on finding it. They stay dropped until the next query.
  std::erase_if(m_spiDict, [](const auto& e) { return !spiDict.Contains(e.first); });
  std::vector<ServerPartitionInfo> mine;
  for (const auto& [number, role] : m_spiDict) mine.push_back(spiDict.at(number));
  ShowServers(mine, myGrid->node(), true);
  myGrid->node().SetActive(true);
  label_holdon->node().SetActive(false);
}

void SelectServiceView::OnClickNoticeButton() {
  if (LoginSeams::showNoticePanel)
    LoginSeams::showNoticePanel([self = Ref<SelectServiceView>(this)] {
      if (self) self->ClickOnCloseNoticePanel();
    });
  else
    ClickOnCloseNoticePanel();
}

void SelectServiceView::ClickOnCloseNoticePanel() { CheckUpdateVersion(); }

void SelectServiceView::CheckUpdateVersion() {
  // A newer client exists: the update prompt holds the player until the game ends.
  if (!LoginHelper::updateUrl.empty()) MessagerUpdateController::Get().Show();
}

void SelectServiceView::OnClicPrivacyButton() {
  // The same close as the notice button's: the update check follows.
  auto onClose = [self = Ref<SelectServiceView>(this)] {
    if (self) self->ClickOnCloseNoticePanel();
  };
  if (LoginSeams::showNoticeThenPrivacy)
    LoginSeams::showNoticeThenPrivacy(onClose);
  else
    MsgToastController::Show("敬请期待");
}

void SelectServiceView::OnClickAge() {
  if (LoginSeams::showAgeTips)
    LoginSeams::showAgeTips();
  else
    MsgToastController::Show("敬请期待");
}

// The settings panel is built on the first opening and reused afterwards, since closing only hides
// its parent. Init runs on each opening. If building fails, the pointer stays null and the next
// click tries again.
void SelectServiceView::OnClickGraphicSetting() {
  panel_systemSetting->SetActive(true);
  if (!systemConfig_) {
    Ref<Node> panel = Templates::Instantiate(SystemConfig::kTemplate, panel_systemSetting.get());
    systemConfig_ = panel ? panel->GetComponent<SystemConfig>() : nullptr;
    if (!systemConfig_) return;
    systemConfig_->OnCloseCallback = [self = Ref<SelectServiceView>(this)] {
      if (self) self->OnCloseGraphicSetting();
    };
  }
  systemConfig_->Init();
}

void SelectServiceView::OnCloseGraphicSetting() { panel_systemSetting->SetActive(false); }

void SelectServiceView::SetNoticeContent(bool isNotice, const std::string&, const std::string& content) {
  // The fetch gets an empty action, which GetProtocolData tests before calling.
  if (!isNotice && content.empty()) StartRoutine(GetProtocolData({}));
}

Routine SelectServiceView::GetProtocolData(std::function<void()> action) {
  co_await PrivacyView::QueryProtocolInfos();
  if (action) action();
}

void SelectServiceView::OnClickChangeAccount() { UIManager::BackMainMenu(); }

void SelectServiceView::ResetRes() {
  MessagerView* v = MessageController::Get().view();
  Callback<> confirm = {this, &SelectServiceView::ConfirmResetRes};
  MessageController::Get().Show(
      "资源修复", "注意！仅在游戏画面无法正常显示时使用此功能，下次登录时将重新下载资源，确认要进行修复吗？",
      v ? v->PopUpLater(confirm) : confirm, Callback<>());
}

void SelectServiceView::ConfirmResetRes() {
  MessageController::Get().Show("正在进行资源修复，过程中可能引起卡顿，请不要关闭游戏");
  // The button is hidden while the files are deleted, so the progress message offers no
  // confirmation. DoResetRes shows it again with the final message.
  if (MessagerView* v = MessageController::Get().view()) v->knowButton().node().SetActive(false);
  PersistInstance::Instance().StartRoutine(DoResetRes());
}

Routine SelectServiceView::DoResetRes() {
  co_await Seconds(1);
  const std::string data = Paths::DataFolder();
  for (const std::string& target : ResRepair::Targets()) {
    ResRepair::Delete(data, target);
    // One target per frame, so the deletions do not all fall into a single frame. A target that
    // fails is logged by Delete and does not stop the rest.
    co_await EndOfFrame();
  }
  // The start over replaces the scene that holds the dialog, so it runs once the dialog's click is over.
  MessageController::Get().Show("资源修复完成，点击确定重新登录", Callback<>([] {
                                  PersistInstance::Instance().RunNextFrame([] {
                                    LoginHelper::isChannelAccountLogin = false;
                                    DbUtil::ClearStore();
                                    UIManager::LoadLevel(StartScenes::kFirstScene);
                                  });
                                }));
  if (MessagerView* v = MessageController::Get().view()) v->knowButton().node().SetActive(true);
}

namespace ResRepair {

// Order matters: the entry file goes before the folder that holds it, so a repair cut short after
// its first step has already removed that file.
std::vector<std::string> Targets() { return {"ResNew/ResEntryInfo.xml", "ResNew", "assets", "aa"}; }

bool Delete(const std::string& dataFolder, const std::string& relative) {
  namespace fs = std::filesystem;
  // The error-code overloads report failures here instead of throwing into the routine that runs
  // the repair.
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(dataFolder, ec);
  // Joined as a relative path: a leading separator would reach the root of the file system.
  fs::path rel(relative);
  // Joining an absolute path would discard the root, and an empty one would name the data folder
  // itself.
  if (rel.is_absolute() || rel.empty()) return false;
  const fs::path target = fs::weakly_canonical(root / rel.relative_path(), ec);
  // Compares whole path components after links and ".." are resolved. With root /data/app,
  // "ResNew" gives /data/app/ResNew and passes, "../app2" gives /data/app2 and is refused although
  // the text begins alike, and "." gives the root itself and is refused too.
  auto [end, _] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  if (end != root.end() || target == root) {
    Log::e("repair refuses " + relative);
    return false;
  }
  // A target that does not exist counts as done and answers true. Folders are removed with all
  // their contents.
  if (fs::exists(target, ec)) fs::remove_all(target, ec);
  if (ec) Log::e("repair could not delete " + target.string() + ": " + ec.message());
  return !ec;
}

}  // namespace ResRepair
