/*
 * Turns the reply to a posted login form into the account state of the session. WaitForLogin posts
 * the form, HandleLoginReply judges the status and takes the content addresses, and
 * GotoServerSelect stores the rest, opens the server list and raises OnLoginSuccess. The body
 * travels between them as text and each step parses it anew. Registration enters at
 * GotoServerSelect directly, so what HandleLoginReply sets must already be set by that caller. A
 * counter beside the shared state tells whether an attempt is running.
 */
#include "login/LoginHelper.h"

#include <nlohmann/json.hpp>

#include "core/Global.h"
#include "core/Log.h"
#include "login/LoginStrategy.h"
#include "login/RegisterManger.h"
#include "net/ManagedException.h"
#include "ui/MessageController.h"

namespace {

using json = nlohmann::json;

constexpr const char* kRefusedStatus = "0";
// A count, not a flag: DoRegRequest holds an Attempt while it awaits RegisterSuccess, which holds
// its own, so the value goes 1, 2, 1, 0.
int g_loginAttempts = 0;

// The parse is told not to throw, so broken text gives a discarded value; that and any non-object
// become null, on which find and contains just report nothing found.
json ParseReply(const std::string& body) {
  json j = json::parse(body, nullptr, false);
  return j.is_object() ? j : json();
}

std::string MemberText(const json& j, const std::string& key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return it->dump();
}

bool HasMember(const json& j, const char* key) { return !MemberText(j, key).empty(); }

// stoll stops at the first character it can't use, so the used length must equal the whole length:
// "405" gives 405, while "405x" stops after 3 of 4 characters and gives none. Empty text and
// overflow throw, and give none too.
std::optional<int64_t> WholeNumber(const std::string& text) {
  try {
    size_t used = 0;
    int64_t v = std::stoll(text, &used);
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

CDNAddress CdnAddressOf(const json& j) {
  CDNAddress a;
  if (!j.is_object()) return a;
  a.url = MemberText(j, "url");
  a.hash = MemberText(j, "hash");
  return a;
}

std::string NoticeBody(const json& reply, const char* key) {
  auto it = reply.find(key);
  return it != reply.end() && it->is_object() ? MemberText(*it, "body") : std::string();
}

void ReadNotices(const json& reply) {
  struct Kind {
    const char* key;
    int32_t type;
    const char* title;
  };
  static constexpr Kind kinds[] = {{"loginNotice", NoticeInfo::TYPE_NOTICE, "公告"},
                                   {"updateNotice", NoticeInfo::TYPE_UPDATE_INFO, "更新"},
                                   {"openServerNotice", NoticeInfo::TYPE_NEW_SERVER, "开服"},
                                   {"unionServerNotice", NoticeInfo::TYPE_MERGE_SERVER, "合服"}};
  // Cleared first, so notices of the previous login don't stay; the new ones follow the order of
  // the table.
  LoginHelper::noticeInfos.clear();
  for (const Kind& k : kinds) {
    if (!HasMember(reply, k.key)) continue;
    NoticeInfo n{k.type, k.title, NoticeBody(reply, k.key)};
    n.CheckHideChargeInfo();
    LoginHelper::noticeInfos.push_back(std::move(n));
  }
}

}  // namespace

namespace LoginHelper {

Signal<const AccountBaseModel&>& OnLoginSuccess() {
  static Signal<const AccountBaseModel&> signal;
  return signal;
}

bool CanLogin() { return canLogin.empty() && accountId != 0; }

std::string GetJson(const std::string& body, const std::string& key) { return MemberText(ParseReply(body), key); }

bool GoesOnAfterRefusal(int code, bool hasLoginNotice) {
  if (code == 405 || code == 406 || code == 407) return true;
  return code != 404 && !hasLoginNotice;
}

std::string LoginErrorText(const std::string& error) {
  // The first match wins and case counts: "Connection refused" reaches the "Connect" line, while a
  // text with both "Network is unreachable" and "connect to host" gets the network message.
  if (error.find("Network is unreachable") != std::string::npos)
    return "网络异常，无法连接服务器。请确认Wifi 或 数据信号已经打开";
  if (error.find("connect to host") != std::string::npos) return "无法连接服务器";
  if (error.find("EACCES") != std::string::npos) return "无法连接服务器，请检测网络连接，防火墙或系统权限设置";
  if (error.find("Connect") != std::string::npos) return "无法连接服务器，请检测防火墙、网络连接或系统权限设置";
  return "无法连接服务器，请检测网络连接、防火墙或系统权限设置";
}

Outcome HandleLoginReply(const std::string& body, const AccountBaseModel& model) {
  json reply = ParseReply(body);
  const std::string status = MemberText(reply, "status");
  if (status.empty()) {
    Log::e("login reply without a status");
    return Outcome::Broken;
  }
  // MemberText reads the number 0 and the text "0" alike; every other non-empty status passes as a
  // success.
  if (status == kRefusedStatus) {
    auto code = WholeNumber(MemberText(reply, "errorInfo"));
    if (!code) {
      Log::e("login refused without a code");
      return Outcome::Broken;
    }
    MessageController::Get().Show("登录失败 ! " + ManagedException::get(static_cast<int32_t>(*code)));
    if (!GoesOnAfterRefusal(static_cast<int>(*code), HasMember(reply, "loginNotice"))) return Outcome::Refused;
    // A refusal with nothing to hand over ends at its dialog.
    if (!reply.contains("configData")) return Outcome::Refused;
  }
  auto config = reply.find("configData");
  if (config == reply.end() || !config->is_object()) {
    Log::e("login reply without configData");
    return Outcome::Broken;
  }
  serverConfigData = {CdnAddressOf(config->value("normal", json())), CdnAddressOf(config->value("tester", json()))};
  // What the guide question decided belongs to the account that answered it.
  Global::hasGuide = true;
  // Set back before the reply is read, so a missing or non-boolean oldAccount leaves false instead
  // of the last account's value.
  Global::canIgnoreGuideAccount = false;
  if (auto old = reply.find("oldAccount"); old != reply.end() && old->is_boolean())
    Global::canIgnoreGuideAccount = old->get<bool>();
  return GotoServerSelect(body, model);
}

Outcome GotoServerSelect(const std::string& body, const AccountBaseModel& given) {
  json reply = ParseReply(body);
  AccountBaseModel model = given;
  LoginStrategyCalls::csjLogin();
  const std::string id = MemberText(reply, "id");
  const std::string name = MemberText(reply, "username");
  resFileBytes = MemberText(reply, "resSize");
  preResFileBytes = MemberText(reply, "preResSize");
  if (HasMember(reply, "loginNotice")) notice = NoticeBody(reply, "loginNotice");
  // A reply without an id is no account of ours: the previous account's id must not let it enter.
  accountId = 0;
  if (!id.empty()) {
    auto parsed = WholeNumber(id);
    if (!parsed) {
      Log::e("login reply with an id that is no integer");
      return Outcome::Broken;
    }
    accountId = *parsed;
  }
  token = MemberText(reply, "token");
  // The name in the reply replaces the one sent, in the copy that is saved and then raised to
  // subscribers.
  model.name = name;
  username = name;
  if (!id.empty()) {
    AccountModel::save(accountId, token, model.name, model.password, false, 0, "");
    if (model.method == MethodName(AccountLoginType::fullLogin)) AccountManager::instance().save(model);
  }
  updateUrl = MemberText(reply, "url");
  resUpdateUrl = MemberText(reply, "resUrl");
  preResUpdateUrl = MemberText(reply, "preResUrl");
  canLogin = MemberText(reply, "canLogin");
  accountType = MemberText(reply, "accountType");
  content = MemberText(reply, "content");
  Global::xmlFile = MemberText(reply, "configUrl");
  if (initAntiAddiction)
    initAntiAddiction({MemberText(reply, "age"), MemberText(reply, "bind"), MemberText(reply, "openVerity"),
                       MemberText(reply, "birthday"), MemberText(reply, "content")});
  ReadNotices(reply);
  // The state is complete before the list opens and the subscribers run, since both may read it.
  RegisterManger::GoToSelectServerView();
  OnLoginSuccess().Raise(model);
  return Outcome::HandedOver;
}

Routine WaitForLogin(HttpFields form, AccountBaseModel model) {
  Attempt attempt;
  // Set before the post, so a transport error, which returns without a reply, leaves Failed.
  lastOutcome = Outcome::Failed;
  Ptr<HttpRequest> request = HttpRequest::PostForm(Global::loginUrl, form);
  co_await Http::Wait(request);
  if (!request->Succeeded()) {
    Log::e("login: " + request->Error());
    MessageController::Get().Show(LoginErrorText(request->Error()));
    co_return;
  }
  lastOutcome = HandleLoginReply(request->Body(), model);
}

bool AttemptInFlight() { return g_loginAttempts > 0; }
Attempt::Attempt() { ++g_loginAttempts; }
Attempt::~Attempt() { --g_loginAttempts; }

// Also drops all OnLoginSuccess subscribers, so RegisterLogin, which calls this, has to run before
// RegisterLoginPlatforms adds its own. Call it with no Attempt alive: the count goes to 0 here and
// a later destructor would take it below.
void ResetAll() {
  accountId = 0;
  isChannelAccountLogin = false;
  username = token = updateUrl = content = canLogin = accountType = notice = {};
  resUpdateUrl = preResUpdateUrl = resFileBytes = preResFileBytes = {};
  noticeInfos.clear();
  currentServerId = {};
  currentServerLogicId = 0;
  userProtocolTitle = userProtocolBody = privateProtocolTitle = privateProtocolBody = {};
  serverConfigData = {};
  OnLoginSuccess().Clear();
  g_loginAttempts = 0;
  lastOutcome = Outcome::Failed;
}

}  // namespace LoginHelper
