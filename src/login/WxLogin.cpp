/*
 * Handles the mini-game host's side of a login: the login code, system information, share
 * parameters and the show-again event. `LoadSystemInfo` starts the host query, whose two callbacks
 * fill the screen, safe-area and terminal values and then raise `wxLoadDone`, the flag the login
 * form waits on. It also registers the default share data with a hook that fetches fresher values
 * from the account server. Results live in namespace-level variables and in `Global`.
 */
#include "login/WxLogin.h"

#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/ReleaseSwitches.h"
#include "engine/base/Text.h"
#include "engine/host/Http.h"
#include "engine/render/3d/Camera.h"
#include "net/ServerObjectView.h"
#include "resources/RemoteAddressableManager.h"
#include "ui/UILoading.h"

namespace WxLogin {

namespace {

struct LoginResult {
  bool complete = false, success = false;
  std::string error, code;
};

std::string Fixed(float v) { return Text::FormatFloat(v); }

}  // namespace

Routine WechatLogin(std::function<void(bool, std::string)> userCode) {
  // Shared ownership, because the host's callbacks copy the pointer and the routine reads the same
  // record after its wait.
  auto result = std::make_shared<LoginResult>();
  if (MiniGameHost* host = HostPlatforms::MiniGame()) {
    host->Login(
        [result](const std::string& code) {
          result->success = true;
          result->code = code;
        },
        [result](const std::string& error) {
          result->complete = true;
          result->error = error;
        });
  } else {
    // Without a host the wait ends at once, and `userCode` receives false with an empty code.
    result->complete = true;
    result->error = "no mini-game host";
  }
  co_await Until([result] { return result->complete; });
  if (!result->success) Log::e("WechatLoginErr: " + result->error);
  if (userCode) userCode(result->success, result->code);
}

void LoadSystemInfo() {
  MiniGameHost* host = HostPlatforms::MiniGame();
  if (!host) {
    Log::e("system information: no mini-game host");
    // The fallback still has to run here, or `wxLoadDone` would stay false and the login form
    // would keep waiting.
    OnSystemComplete();
    return;
  }
  host->GetSystemInfo(OnSystemInfo, OnSystemComplete);
  // The share picture's address and id are read now, so they have to be set before this call.
  host->SetShareParams({kShareTitle, shareImageUrl, shareImageUrlId}, LoadWXShareParam);
}

void OnSystemInfo(const HostSystemInfo& info) {
  screenInfo = {info.screenWidth, info.screenHeight};
  safeArea = {info.safeTop, info.safeRight, info.safeBottom, info.safeLeft, info.safeWidth, info.safeHeight};
  Log::i("safeArea:" + Fixed(safeArea.top) + "|" + Fixed(safeArea.right) + "|" + Fixed(safeArea.bottom) + "|" +
         Fixed(safeArea.left) + "(" + Fixed(safeArea.width) + "," + Fixed(safeArea.height) + ")");
  Log::i("Terminal:" + info.platform + "\nDetail:" + info.model);
  Global::terminal = info.platform;
  Global::terminalDetail = info.model;
  if (!Global::IsIos()) {
    Log::i("Using android cache mode");
    RemoteAddressableManager::Current = RemoteAddressableManager::Middle;
  }
  // Raised last, so whoever waits on the flag finds the values above already filled in.
  wxLoadDone = true;
}

// Runs after success or failure; after a failure the login goes on as an Android device with its cache limits.
void OnSystemComplete() {
  // After a success the flag is already up, and the host's real values must not be overwritten by
  // the fallback.
  if (wxLoadDone) return;
  const Vec2 screen = Camera::ScreenSize();
  screenInfo = {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  // The fallback has no insets: all six safe-area fields are zero, width and height included.
  safeArea = {};
  Global::terminal = "android";
  Global::terminalDetail = "unknown";
  wxLoadDone = true;
}

void LoadWXShareParam(std::function<void(const HostShareParams&)> action) {
  // The host calls a plain function, so the download runs as a routine on the persistent object
  // and this returns without waiting.
  PersistInstance::Instance().StartRoutine(LoadWebShareParam(std::move(action)));
}

bool ParseShareReply(const std::string& text, HostShareParams& out) {
  const auto parts = Text::Split(text, '\t');
  // `out` is written only when three parts exist. Parts after the third are ignored: "A", "B",
  // "C", "D" keeps A, B and C.
  if (parts.size() < 3) return false;
  out = {parts[0], parts[1], parts[2]};
  return true;
}

Routine LoadWebShareParam(std::function<void(const HostShareParams&)> action) {
  HttpOptions options;
  options.timeoutSeconds = kShareTimeoutSeconds;
  Ptr<HttpRequest> req = HttpRequest::Get(Global::loginUrl + "?method=showShareInfo", options);
  co_await Http::Wait(req);
  // On a failed request or a short reply `action` is not called at all, which leaves the host with
  // the defaults registered earlier.
  if (!req->Error().empty()) {
    Log::e("share parameters: " + req->Error());
    co_return;
  }
  HostShareParams params;
  if (!ParseShareReply(req->Body(), params)) {
    Log::e("share parameters: the reply has fewer than three parts");
    co_return;
  }
  if (action) action(params);
}

void RegWXShowback() {}

void WXOnShowCallback(const std::string& referrerAppId, const std::string& shareTicket) {
  if (!referrerAppId.empty()) Log::i("From appID: " + referrerAppId);
  Log::i("ShareTicket: " + shareTicket);
  UILoading::Close(UILoading::REQUESTING);
  // Reconnects only if a session view exists; before that, a return to the game just closes the
  // loading display.
  if (ServerObjectView* session = ServerObjectView::instance()) session->DoReconnectServer();
}

void OnAccountLogin(const std::string& username) { OpenId = username; }

// The terminal fields in `Global` and the chosen cache mode stay as the last load left them.
void Reset() {
  OpenId.clear();
  safeArea = {};
  screenInfo = {0, 0};
  wxLoadDone = false;
}

}  // namespace WxLogin
