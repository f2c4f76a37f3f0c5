/*
 * Holds the one share host in use and supplies a local one that logs the message and later runs
 * the return listener.
 */
#include "social/share/ShareHost.h"

#include "core/Log.h"
#include "core/PersistInstance.h"

namespace {

std::shared_ptr<ShareHost>& InstalledShareHost() {
  static std::shared_ptr<ShareHost> host = std::make_shared<LocalShareHost>();
  return host;
}

}  // namespace

ShareHost& ShareHost::Installed() { return *InstalledShareHost(); }

void ShareHost::Install(std::shared_ptr<ShareHost> host) {
  // Null brings back a fresh local host.
  InstalledShareHost() = host ? std::move(host) : std::make_shared<LocalShareHost>();
}

void LocalShareHost::ShareAppMessage(const ShareMessage& message) {
  Log::i("share sheet: " + message.title + " | " + message.imageUrl + " | " + message.imageUrlId + " | " +
         message.query);
  // The local sheet sends at once; the game comes back once the player would have returned from the chat.
  std::weak_ptr<LocalShareHost> self = weak_from_this();
  // The weak pointer lets a host replaced during the wait be destroyed; its return is then
  // dropped.
  PersistInstance::Instance().DelayExecute(returnSeconds, [self] {
    if (auto host = self.lock()) host->Show();
  });
}

void LocalShareHost::OnShow(std::function<void()> listener) { listener_ = std::move(listener); }

void LocalShareHost::OffShow() { listener_ = nullptr; }

void LocalShareHost::Show() {
  if (!listener_) return;
  // Runs a copy, so the listener may call OffShow or OnShow without destroying the function being
  // executed.
  auto listener = listener_;
  listener();
}
