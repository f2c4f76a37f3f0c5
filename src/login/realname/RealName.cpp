/*
 * Collects a name and an identity number, checks their form locally and sends them to the login
 * server. The controller creates the view and initialises it before showing the window. A click on
 * the confirm button passes InputRefusal first; VeritfyIdentify then posts the data and turns the
 * reply into a toast, closing the window when the code is 0.
 */
#include "login/realname/RealName.h"

#include <nlohmann/json.hpp>

#include "core/Global.h"
#include "core/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Http.h"
#include "login/rules/AntiAddiction.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

constexpr int kOldIdLength = 15, kIdLength = 18;

// Makes number and string replies comparable: a code of 0 and a code of "0" both come back as "0".
std::string CodeText(const nlohmann::json& reply, const char* key) {
  const auto it = reply.find(key);
  if (it == reply.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void RealNameView::Awake() {
  comfirm->OnClick({this, &RealNameView::OnClickComfirm});
  btnClose->OnClick({this, [this] { CloseWindow(); }});
}

void RealNameView::Init() {
  const auto& info = AntiAddictionMgr::antiAddictionMgr().antiAddictionInfo;
  // Without anti-addiction information the label is cleared.
  DesLabel1->SetText(info ? info->content : std::string());
}

// Returns the message for the first failing check, or null when the input may be sent. Only the
// length of the number is tested, not its characters: 15 or 18 units pass, 17 are refused.
const char* RealNameView::InputRefusal(const std::string& name, const std::string& number) {
  if (Text::Trim(name).empty()) return kNoName;
  const std::string trimmed = Text::Trim(number);
  if (trimmed.empty()) return kNoNumber;
  // Blanks around the number are no part of it.
  const int n = Text::Utf16Length(trimmed);
  if (n != kIdLength && n != kOldIdLength) return kBadNumber;
  return nullptr;
}

void RealNameView::OnClickComfirm() {
  const std::string name = NameInput->value(), number = NumInput->value();
  if (const char* refusal = InputRefusal(name, number)) {
    MsgToastController::Show(refusal);
    return;
  }
  StartRoutine(VeritfyIdentify(Text::Trim(number), name));
  comfirm->SetInteractable(false);
}

// The strings are taken by value because the routine goes on after the click handler has returned
// and its locals are gone.
Routine RealNameView::VeritfyIdentify(std::string identify, std::string name) {
  // Account 0 is sent when no accountId function is set.
  const std::string account = std::to_string(accountId ? accountId() : 0);
  Ptr<HttpRequest> req = HttpRequest::PostForm(Global::loginUrl, {{"accountId", account},
                                                                  {"identify", identify},
                                                                  {"name", name},
                                                                  {"terminal", Global::terminal},
                                                                  {"method", "vertifyIdentify"}});
  co_await Http::Wait(req);
  // Enabled again before the reply is examined, so the player can retry after any failure.
  comfirm->SetInteractable(true);
  // A transport error yields a null value, so the check below handles it together with an
  // unreadable reply.
  const nlohmann::json reply =
      req->Error().empty() ? nlohmann::json::parse(req->Body(), nullptr, false) : nlohmann::json();
  if (!reply.is_object() || !reply.contains("code")) {
    Log::e("real-name check: " + (req->Error().empty() ? std::string("the reply cannot be read") : req->Error()));
    MsgToastController::Show(kFailed);
    co_return;
  }
  if (CodeText(reply, "code") == "0") {
    MsgToastController::Show(kThanks);
    CloseWindow();
    UIManager::BackMainMenu();
  }
  MsgToastController::Show(CodeText(reply, "desc"));
}

RealNameController& RealNameController::Get() {
  static RealNameController controller;
  return controller;
}

void RealNameController::Show() {
  // The view exists only once this callback runs, so filling and showing it must happen here and
  // not after the call.
  CreateViewAysc(kTemplate, [this](Ref<RealNameView> v) {
    v->Init();
    ShowWindow();
  });
}
