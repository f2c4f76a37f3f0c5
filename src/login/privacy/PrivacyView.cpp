/*
 * Fetches the two agreement texts and runs the consent panel that shows them. Start launches the
 * fetch, which writes into the shared ProtocolTexts, and the two reading buttons take the texts
 * from there. The panel shows either the consent part or the text part: ShowText switches to the
 * text and OnClickBack returns. Agreeing stores the value that NeedsConsent looks for and then
 * loads the start scene.
 */
#include "login/privacy/PrivacyView.h"

#include <nlohmann/json.hpp>

#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "core/Log.h"
#include "engine/host/Http.h"
#include "engine/host/Settings.h"
#include "login/AccountLoginType.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/UiHooks.h"

namespace {

// A scroll element keeps its scrolling part on the inner node "view".
void ScrollReadingBack(Node& scroll) {
  Node* view = scroll.Find("view");
  if (ScrollView* sv = view ? view->GetComponent<ScrollView>() : nullptr) sv->ResetPosition();
}

// Gives a missing or null field as an empty string and a value that is not a string as its JSON
// text, so a number 5 becomes "5" instead of raising an exception.
std::string TextOf(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

std::string PrivacyView::FailureText(const std::string& error) {
  // The tests run in order and the first match decides: a message with both "connect to" and
  // "Connection refused" gets the text of the former. An unknown error is shown as it is.
  if (error.find("Network is unreachable") != std::string::npos)
    return "网络异常，无法连接服务器。请确认Wifi 或 数据信号已经打开";
  if (error.find("connect to") != std::string::npos) return "无法连接服务器";
  if (error.find("Connection refused") != std::string::npos) return "无法连接服务器，请检测网络及防火墙设置";
  return error;
}

Routine PrivacyView::QueryProtocolInfos() {
  Ptr<HttpRequest> req =
      HttpRequest::PostForm(Global::loginUrl, {{"method", std::string(MethodName(AccountLoginType::queryProtocols))},
                                               {"publishChannel", Global::publishChannel}});
  co_await Http::Wait(req);
  if (!req->Error().empty()) {
    MessageController::Get().Show(FailureText(req->Error()));
    co_return;
  }
  // Parsing without exceptions turns a malformed body into a discarded value; the first at() below
  // then throws, so bad JSON and a missing section end in the same handler.
  const nlohmann::json reply = nlohmann::json::parse(req->Body(), nullptr, false);
  // Each text is stored as it is read; a reply that breaks off keeps the texts not yet reached.
  try {
    const auto& user = reply.at("userProtocol");
    ProtocolTexts::userProtocolTitle = TextOf(user, "title");
    ProtocolTexts::userProtocolBody = TextOf(user, "body");
    const auto& priv = reply.at("privateProtocol");
    ProtocolTexts::privateProtocolTitle = TextOf(priv, "title");
    ProtocolTexts::privateProtocolBody = TextOf(priv, "body");
  } catch (const std::exception& e) {
    Log::e(std::string("agreement texts: the reply cannot be read: ") + e.what());
  }
}

bool PrivacyView::NeedsConsent() {
  // Any non-empty stored value counts as consent.
  return (Global::customType == "WeChat" || Global::customType == "google") && Settings::GetString(kConsentKey).empty();
}

void PrivacyView::Awake() {
  btnUser->OnClick({this, &PrivacyView::OnClickGameUser});
  btnPrivacy->OnClick({this, &PrivacyView::OnClickPrivacy});
  btnAgree->OnClick({this, &PrivacyView::Confirm});
  btnRefuse->OnClick({this, &PrivacyView::Cannel});
  btnBack->OnClick({this, &PrivacyView::OnClickBack});
  // The panel opens on the consent part; the text part waits for ShowText.
  tipsPanel->SetActive(false);
}

void PrivacyView::Start() { StartRoutine(QueryProtocolInfos()); }

void PrivacyView::ShowText(const std::string& heading, const std::string& body) {
  label->SetText(body);
  title->SetText(heading);
  tipsPanel->SetActive(true);
  consent->SetActive(false);  // the text reads in the consent's place
  ScrollReadingBack(*scrollView);
}

void PrivacyView::OnClickGameUser() {
  // An empty title means that the fetch has not delivered this text, so a loading message appears
  // and the consent part stays in view.
  if (ProtocolTexts::userProtocolTitle.empty()) {
    MsgToastController::Show(kLoading);
    return;
  }
  ShowText(ProtocolTexts::userProtocolTitle, ProtocolTexts::userProtocolBody);
}

void PrivacyView::OnClickPrivacy() {
  if (ProtocolTexts::privateProtocolTitle.empty()) {
    MsgToastController::Show(kLoading);
    return;
  }
  ShowText(ProtocolTexts::privateProtocolTitle, ProtocolTexts::privateProtocolBody);
}

void PrivacyView::OnClickBack() {
  tipsPanel->SetActive(false);
  consent->SetActive(true);
}

void PrivacyView::Confirm() {
  Settings::SetString(kConsentKey, "1");
  // Saved before the scene changes, so the answer is already stored when the start scene loads.
  Settings::Save();
  // The view's own loader comes first and the general hook second; with neither installed, only
  // the consent is stored.
  if (loadScene)
    loadScene(kStartScene);
  else if (UiHooks::loadScene)
    UiHooks::loadScene(kStartScene);
}

void PrivacyView::Cannel() {
  // Without a mini-game host, refusing does nothing and the panel stays open.
  if (MiniGameHost* host = HostPlatforms::MiniGame()) host->Exit();
}
