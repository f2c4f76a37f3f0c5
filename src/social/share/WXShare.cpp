/*
 * Runs shares along two routes that take the same `isShare` lock. `DoShare` keeps a callback,
 * opens the sheet and lets `OnShowCallBack` judge the time away; a counted share then holds the
 * lock until `Finish`. `OnClickShareNew` fetches its texts first and releases the lock itself
 * after a delay. `shareSerial` ties a running routine to the share that started it. The other
 * functions turn the daily counters into maps and lists, and read or lower them by key.
 */
#include "social/share/WXShare.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "api/ReqDailyInviteInfo.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/host/Http.h"
#include "engine/scene/Clock.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "net/WebSocketFakeRoom.h"
#include "social/share/ShareHost.h"
#include "ui/BaseController.h"
#include "ui/UIManager.h"

namespace WXShare {

namespace {

// Rises on each start, `Finish` and `Reset`; a routine holding an older value knows its share is
// over and leaves `isShare` alone.
int shareSerial = 0;

int64_t DeviceNow() { return deviceMs ? deviceMs() : Time::WallMs(); }

ShareMessage FixedMessage() { return {kTitle, kImageUrl, kImageUrlId, ""}; }

// A counted share whose screen closes before it claimed frees the share, so that later shares can start.
Routine FreeWhenScreenGoes(std::weak_ptr<BaseController> screen, int serial) {
  // A claim through `Finish` clears the flag and moves the serial, which ends this loop without a
  // second release.
  while (isShare && serial == shareSerial) {
    const std::shared_ptr<BaseController> alive = screen.lock();
    const auto& list = UIManager::UIList();
    // A controller can outlive its place on the screen stack through other references, so being
    // alive is not enough.
    const bool stacked = alive && std::any_of(list.begin(), list.end(),
                                              [&](const Ptr<BaseController>& c) { return c.shared() == alive; });
    if (!stacked) {
      Log::i("share: the waiting screen has closed");
      Finish();
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace

bool Enabled() { return Global::ShareEnable(); }

void DoShare(std::function<void()> onShareCallback) {
  if (isShare) return;
  isShare = true;
  isConnected = false;
  ++shareSerial;
  OnClickToShare();
  Ptr<BaseController> screen = UIManager::getCurrUIController();
  const int serial = shareSerial;
  // The weak pointer keeps a waiting share from holding the screen in memory. `watch` records that
  // there was a screen at all, since an expired pointer looks the same as one that was empty from
  // the start.
  tmpCallback = [callback = std::move(onShareCallback), screen = std::weak_ptr<BaseController>(screen.shared()),
                 watch = static_cast<bool>(screen), serial] {
    if (callback) callback();
    // The callback may already have called `Finish`, so the share is checked again before the
    // watcher starts.
    if (watch && isShare && serial == shareSerial)
      PersistInstance::Instance().StartRoutine(FreeWhenScreenGoes(screen, serial));
  };
  ShareHost::Installed().OnShow(OnShowCallBack);
}

void OnClickToShare() {
  Log::i("打开分享界面");
  lastTime = DeviceNow();
  ShareHost::Installed().ShareAppMessage(FixedMessage());
}

void OnShowCallBack() {
  ShareHost::Installed().OffShow();
  // The callback is taken out before it runs, so a new share started from inside it keeps the
  // callback it stores.
  std::function<void()> callback = std::move(tmpCallback);
  tmpCallback = nullptr;
  // 2000 ms away counts and leaves `isShare` set for the claim; 1999 ms drops the callback and
  // frees the share at once.
  if (DeviceNow() - lastTime >= kCountedMs) {
    if (callback) callback();
  } else {
    Log::i("share: back within 2 s, not counted");
    isShare = false;
  }
}

void OnClickShareNew() {
  if (isShare) return;
  isShare = true;
  ++shareSerial;
  Log::i("打开分享界面");
  // The serial is raised before this start because the routine copies it to recognise its own
  // share later.
  PersistInstance::Instance().StartRoutine(LoadWebShareParam(FixedMessage()));
  ReqDailyInviteInfo().DailyAssignmentShare({[](bool counted) {
    if (counted) Log::i("每日任务分享进度+1");
  }});
}

bool ParseShareInfo(const std::string& text, ShareMessage& out) {
  const auto parts = Text::Split(text, '\t');
  if (parts.size() < 3) return false;
  out.title = parts[0];
  out.imageUrl = parts[1];
  out.imageUrlId = parts[2];
  return true;
}

Routine LoadWebShareParam(ShareMessage message) {
  const int serial = shareSerial;
  HttpOptions options;
  options.timeoutSeconds = kShareInfoTimeoutSeconds;
  Ptr<HttpRequest> req = HttpRequest::Get(Global::loginUrl + "?method=showShareInfo", options);
  co_await Http::Wait(req);
  ShareMessage fixed = FixedMessage();
  if (!req->Error().empty()) {
    Log::e("share texts: " + req->Error());
    message = fixed;
  } else if (!ParseShareInfo(req->Body(), message)) {
    Log::e("share texts: the reply has fewer than three fields");
    message = fixed;
  }
  const Ptr<UserData> me = UserInstance::UserData();
  message.query = "id=" + std::to_string(me ? me->playerId : 0);
  Log::i("发送的查询参数为：" + message.query);
  ShareHost::Installed().ShareAppMessage(message);
  co_await RealSeconds(kInviteFreeSeconds);
  // This route has no claim to wait for, so time frees it; a changed serial means the lock may
  // belong to a newer share.
  if (serial == shareSerial) isShare = false;
}

void GetDailyInviteInfo() {
  ReqDailyInviteInfo().GetUserDailyInviteInfo({[](Ptr<DailyInviteInfo> info) {
    if (info) GetDaily(*info);
  }});
}

void GetDaily(const DailyInviteInfo& info) {
  areanCounts = stringToDict(info.arenaInfo);
  contractCounts = stringToDict(info.contractInfo);
  spiritPetShareCount = info.spiritPetShareCount;
  currencyShareCounts = stringToDict(info.currencyShareInfo);
  eliteDungeonInfo = StringToList(info.eliteDungeonInfo);
  ordinaryDungeonInfo = StringToList(info.ordinaryDungeonInfo);
}

std::map<std::string, int> stringToDict(const std::string& s) {
  std::map<std::string, int> out;
  if (s.empty()) return out;
  // With exceptions switched off, broken text gives a discarded value, which fails the object test
  // below and leaves the map empty.
  const nlohmann::json j = nlohmann::json::parse(s, nullptr, false);
  if (!j.is_object()) {
    Log::e("share counters: not an object of counts: " + s);
    return out;
  }
  // Entries that are not whole numbers are skipped: {"a":3,"b":"x"} yields only a = 3.
  for (const auto& [key, value] : j.items())
    if (value.is_number_integer()) out[key] = value.get<int>();
  return out;
}

std::vector<std::string> StringToList(const std::string& s) { return Text::Split(s, ','); }

bool Connected() { return isConnected || (UserInstance::isLogin && WebSocketFakeRoom::IsConnected()); }

void Finish() {
  isShare = false;
  ++shareSerial;
}

int Count(const std::string& key) {
  for (const auto* counts : {&areanCounts, &contractCounts, &currencyShareCounts}) {
    auto it = counts->find(key);
    if (it != counts->end()) return it->second;
  }
  return 0;
}

// Searches the maps in the same order as `Count`, so both meet the same entry when a key is in two
// maps. An unknown key is not created.
void Lower(const std::string& key) {
  for (auto* counts : {&areanCounts, &contractCounts, &currencyShareCounts}) {
    auto it = counts->find(key);
    if (it != counts->end()) {
      --it->second;
      return;
    }
  }
}

void Reset() {
  isShare = isConnected = false;
  lastTime = 0;
  tmpCallback = nullptr;
  areanCounts.clear();
  contractCounts.clear();
  currencyShareCounts.clear();
  spiritPetShareCount = 0;
  eliteDungeonInfo.clear();
  ordinaryDungeonInfo.clear();
  // Routines still waiting from before the reset see a different serial and stop or do nothing.
  ++shareSerial;
  ShareHost::Installed().OffShow();
}

}  // namespace WXShare
