/*
 * Checks typed names and passwords, builds the signed account forms and carries a registration
 * through to the server list. DoRegister starts DoRegRequest on the screen stack; that posts the
 * form, stores the content addresses and guide flags, then awaits RegisterSuccess, which logs in
 * with the new account and gives the reply to LoginHelper::GotoServerSelect. Binding a guest
 * account takes the same road: IsBinder, read from the open register view, switches the form
 * fields and the wording. LoginHelper's attempt count keeps DoRegister from starting a second one
 * meanwhile.
 */
#include "login/RegisterManger.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "core/Global.h"
#include "core/Log.h"
#include "core/Strategies.h"
#include "engine/base/Text.h"
#include "engine/host/Crypto.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"
#include "engine/widgets/Label.h"
#include "login/LoginHelper.h"
#include "login/LoginStrategy.h"
#include "login/RegisterView.h"
#include "login/SelectServiceView.h"
#include "net/ManagedException.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

using json = nlohmann::json;

const std::string kFullLogin(MethodName(AccountLoginType::fullLogin));
const std::string kGuestRegister(MethodName(AccountLoginType::guestRegister));
constexpr const char* kNameRule = "用户名必须由6-10个英文字母或数字组成";
constexpr const char* kPasswordRule = "密码必须由6-10个英文字母或数字组成";

bool Matches(const std::string& text, const char* pattern) {
  return std::regex_match(Text::Trim(text), std::regex(pattern));
}

// True means the input passed: an empty refusal is the absence of a complaint, and anything else
// is shown as a toast and gives false.
bool Refuse(const std::string& refusal) {
  if (refusal.empty()) return true;
  MsgToastController::Show(refusal);
  return false;
}

std::string ReplyText(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return it->dump();
}

std::string CodeMessage(const json& reply) {
  auto code = Text::ParseInt(ReplyText(reply, "errorInfo"));
  return ManagedException::get(code ? *code : 0);
}

// The host's registration runs on the screen stack's component, so it outlives the screen that started it.
Component* StackHost() { return UIManager::instance(); }

}  // namespace

namespace LoginStrategyCalls {

void Login(Ref<Node> panelLogin) { Global::loginStrategy().Login(panelLogin); }

void csjLogin() { Global::loginStrategy().csjLogin(); }

}  // namespace LoginStrategyCalls

namespace RegisterManger {

// True also proves that the view and its controller exist, which InitModeData and DoRegRequest
// rely on when they dereference them without a check.
bool IsBinder() {
  RegisterView* v = RegisterView::instance.get();
  RegisterController* c = v ? v->GetController() : nullptr;
  return c && c->isBinder;
}

AccountBaseModel InitModeData(const std::string& method, const std::string& name, const std::string& pwd) {
  AccountBaseModel m;
  m.method = method;
  // AccountFields doesn't send this; the form's imei is Global::DeviceId.
  m.imei = "ios";
  m.name = name;
  m.password = pwd;
  // While binding, the account acted on is the guest's, so its stored pair replaces the name and
  // password passed in.
  if (IsBinder()) {
    RegisterController* c = RegisterView::instance->GetController();
    m.name = c->tryerName;
    m.password = c->tryerPassword;
  }
  return m;
}

// The parts are joined without separators in this order; moving one changes the hash. Name and
// password have to be the ones in the form's own fields, which differ from the typed ones while
// binding.
std::string FormSign(const std::string& name, const std::string& password) {
  return Crypto::Md5Hex(name + Global::accountSignWord1 + password + Global::accountSignWord2 + Global::DeviceId +
                        Global::terminal + Global::publishChannel);
}

namespace {

// The fields that every account form opens with: the operation and the account, then the device and the build.
HttpFields AccountFields(const AccountBaseModel& m, const std::string& terminalDetail) {
  return {{"method", m.method},
          {"username", m.name},
          {"password", m.password},
          {"publishChannel", Global::publishChannel},
          {"imei", Global::DeviceId},
          {"terminal", Global::terminal},
          {"terminalVersion", Global::Version()},
          {"bigVersion", Global::bigVersion},
          {"resVersion", Global::resVersion},
          {"terminalDetail", terminalDetail}};
}

}  // namespace

HttpFields CreateLoginOrRegisterForm(const std::string& method, const std::string& name, const std::string& pwd) {
  const bool binder = IsBinder();
  AccountBaseModel m = InitModeData(method, name, pwd);
  HttpFields f = AccountFields(m, "terminalDetail");
  if (binder) {
    // What the player typed goes here, as username and password already hold the guest's pair:
    // typing "abc123" sends it as bindUsername, with tryerName as username.
    f.push_back({"bindUsername", name});
    f.push_back({"bindPassword", pwd});
  }
  if (method == kFullLogin) f.push_back({"loginType", kFullLogin});
  f.push_back({"clientSign", FormSign(m.name, m.password)});
  return f;
}

HttpFields GetWWWFormData(const AccountBaseModel& model, const std::string& query) {
  HttpFields f = AccountFields(model, Global::terminalDetail);
  f.push_back({"code", model.code});
  f.push_back({"loginType", model.method});
  if (!query.empty()) {
    Log::d("查询参数为：" + query);
    f.push_back({"query", query});
  }
  const std::string sign = Crypto::Md5Hex(Global::publishChannel + Global::DeviceId + Global::terminal +
                                          Global::bigVersion + Global::resVersion + Global::terminalDetail);
  f.push_back({"clientSign", sign});
  Log::d("method=:" + model.method);
  Log::d("clientSign:" + sign);
  return f;
}

std::string LoginConditionRefusal(const std::string& name, const std::string& password) {
  if (!Matches(name, "^[0-9a-zA-Z_]{6,10}$")) return kNameRule;
  if (!Matches(password, "^[0-9a-zA-Z_]{6,10}$")) return kPasswordRule;
  return {};
}

std::string TryPerRefusal(const std::string& name, const std::string& password) {
  // The prefix is matched as its bytes and exactly ten characters follow, so a guest name can't
  // pass LoginConditionRefusal, whose character class has no such letters.
  if (!Matches(name, "^游客[0-9a-zA-Z_]{10}$")) return "用户名格式不对";
  if (!Matches(password, "^[0-9a-zA-Z_]{6,10}$")) return "密码格式不对";
  return {};
}

std::string RegisterFormRefusal(const std::string& name, const std::string& password, const std::string& confirmPwd) {
  if (std::string r = LoginConditionRefusal(name, password); !r.empty()) return r;
  // Format comes before equality, so confirming "abc123" with "abc12" is told its form is wrong,
  // and with "abc124" that the two differ.
  if (!Matches(confirmPwd, "^[0-9a-zA-Z]{6,10}$")) return "请输入 6-10 位字母或数字作为密码";
  if (password != confirmPwd) return "两次输入密码不一致";
  return {};
}

bool JudegLoginCondition(const std::string& name, const std::string& password) {
  return Refuse(LoginConditionRefusal(name, password));
}
bool JudgeIsTryPer(const std::string& name, const std::string& password) {
  return Refuse(TryPerRefusal(name, password));
}
bool CheckRegisterForm(const std::string& name, const std::string& password, const std::string& confirmPwd) {
  return Refuse(RegisterFormRefusal(name, password, confirmPwd));
}

// Counts code points, not bytes: "游客12" is 8 bytes in UTF-8 and gives 4 stars.
std::string MaskedPassword(std::string_view password) { return std::string(Text::ToUtf32(password).size(), '*'); }

void SetPassword(Label& label, std::string_view str) { label.SetText(MaskedPassword(str)); }

void SetVersionData(const std::string& bigVersion, const std::string& smallVersion, const std::string& token) {
  // These spellings are the keys the values are stored under; changing one would leave earlier
  // values unread.
  Settings::SetString("BigVesion", bigVersion);
  Settings::SetString("SmallVesion", smallVersion);
  Settings::SetString("TokenVersion", token);
}

std::string RegisterErrorText(const std::string& error) {
  if (error.find("Network is unreachable") != std::string::npos)
    return "网络异常，无法连接服务器。请确认Wifi 或 数据信号已经打开";
  // Tested before the refusal: "Failed to connect to x: Connection refused" stops here. A text
  // that fits no line is shown as it came.
  if (error.find("connect to") != std::string::npos) return "无法连接服务器";
  if (error.find("Connection refused") != std::string::npos) return "无法连接服务器，请检测网络及防火墙设置";
  return error;
}

// False means nothing was started. Password comes before name here and in DoRegRequest, but after
// it in the form builder and RegisterSuccess; all are strings, so a swap compiles.
bool DoRegister(const std::string& method, const std::string& password, const std::string& name) {
  Component* host = StackHost();
  if (!host || LoginHelper::AttemptInFlight()) return false;
  host->StartRoutine(DoRegRequest(method, password, name));
  return true;
}

Routine DoRegRequest(std::string method, std::string password, std::string name) {
  LoginHelper::Attempt attempt;
  Ptr<HttpRequest> request = HttpRequest::PostForm(Global::loginUrl, CreateLoginOrRegisterForm(method, name, password));
  co_await Http::Wait(request);
  if (!request->Succeeded()) {
    MessageController::Get().Show(RegisterErrorText(request->Error()));
    co_return;
  }
  json reply = json::parse(request->Body(), nullptr, false);
  const bool binder = IsBinder();
  const std::string action = binder ? "绑定" : "注册";
  const std::string status = reply.is_object() ? ReplyText(reply, "status") : std::string();
  // The status decides first: a refusal needs no user name to be reported.
  if (status == "0") {
    MsgToastController::Show(action + "失败 ! " + CodeMessage(reply));
    co_return;
  }
  // Stricter than HandleLoginReply: only "1" counts as done.
  if (status != "1") {
    Log::e("registration reply without a readable status");
    co_return;
  }
  const std::string newName = ReplyText(reply, "username");
  if (newName.empty() || !reply.contains("configData")) {
    Log::e("registration reply without username or configData");
    co_return;
  }
  // For a guest the password comes from the reply, and the login that follows needs it.
  if (method == kGuestRegister) password = ReplyText(reply, "password");
  // Has to come before RegisterSuccess: while isBinder is set, InitModeData would put the guest's
  // old pair in place of the new account.
  if (binder) RegisterView::instance->GetController()->LeaveBinding();
  std::string done = "用户" + action + "成功";
  if (method == kGuestRegister && !Secrets::Protected()) done += "，本设备无法保存账号，请尽快绑定，否则账号将会丢失";
  MsgToastController::Show(done);
  // Emptied first, so an entry missing from the reply doesn't keep an earlier account's address.
  LoginHelper::serverConfigData = {};
  const json& config = reply["configData"];
  if (config.is_object()) {
    for (auto [key, target] : {std::pair{"normal", &LoginHelper::serverConfigData.normal},
                               std::pair{"tester", &LoginHelper::serverConfigData.tester}}) {
      if (!config.contains(key) || !config[key].is_object()) continue;
      target->url = ReplyText(config[key], "url");
      target->hash = ReplyText(config[key], "hash");
    }
  }
  Global::hasGuide = true;
  Global::canIgnoreGuideAccount =
      reply.contains("oldAccount") && reply["oldAccount"].is_boolean() && reply["oldAccount"].get<bool>();
  co_await RegisterSuccess(newName, password);
}

// Skips HandleLoginReply, because DoRegRequest has already stored the addresses and guide flags
// from the registration reply; the caller's own Attempt stays alive around this one.
Routine RegisterSuccess(std::string name, std::string password) {
  LoginHelper::Attempt attempt;
  Ptr<HttpRequest> request =
      HttpRequest::PostForm(Global::loginUrl, CreateLoginOrRegisterForm(kFullLogin, name, password));
  co_await Http::Wait(request);
  if (!request->Succeeded()) {
    MessageController::Get().Show(RegisterErrorText(request->Error()));
    co_return;
  }
  json reply = json::parse(request->Body(), nullptr, false);
  const std::string status = reply.is_object() ? ReplyText(reply, "status") : std::string();
  if (status.empty()) {
    Log::e("login after registration: unreadable reply");
    co_return;
  }
  if (status == "0") {
    // The account exists now: the player stays where the registration started and logs in from the login screen.
    Log::e("login after registration refused: " + ReplyText(reply, "errorInfo"));
    co_return;
  }
  AccountBaseModel model = InitModeData(kFullLogin, name, password);
  // Saved here even if the reply has no id; GotoServerSelect saves only when there is one.
  AccountManager::instance().save(model);
  LoginHelper::GotoServerSelect(request->Body(), model);
}

// GotoServerSelect calls this after it has stored the reply; each call makes a new controller
// rather than reusing an earlier one.
void GoToSelectServerView() { UIManager::NextMoudle(MakePtr<SelectServiceController>(MoudleType::window)); }

}  // namespace RegisterManger
