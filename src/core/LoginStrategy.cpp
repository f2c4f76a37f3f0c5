/*
 * Provides the plain login strategy, whose login steps do nothing, and selects the one in use.
 * Factories are registered by name; Global::loginStrategy makes the strategy that
 * loginStrategyName names when it is first asked, and keeps it until ResetLoginStrategy. The csj
 * methods share ReportEvent, which decides whether the host activity is called.
 */
#include "core/LoginStrategy.h"

#include <map>

#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "core/Log.h"
#include "core/PublishChannel.h"
#include "core/Strategies.h"

void LoginStrategy::Init() { EnsureBridge(kAndroidBridge, false); }

void LoginStrategy::Login(Ref<Node>) {}

std::optional<GameRoleInfo> LoginStrategy::GetGameRoleInfo(const Player&) { return std::nullopt; }

void LoginStrategy::ReLogin() {}
void LoginStrategy::playAd(const std::string&, const std::string&) {}
void LoginStrategy::playAdCSJ(const std::string&, const std::string&) {}

void LoginStrategy::copy(const std::string& text) {
  HostPlatforms::Activity().Call("copyUrl", {text});
  // The mini-game host is null until one is installed; the activity above can always be called.
  if (MiniGameHost* host = HostPlatforms::MiniGame()) host->SetClipboard(text);
}

void LoginStrategy::csjRegister() { ReportEvent("csjRegister"); }
void LoginStrategy::csjCreateGameRole() { ReportEvent("csjCreateGameRole"); }
void LoginStrategy::csjLogin() { ReportEvent("csjLogin"); }
void LoginStrategy::csjUpdateLevel() { ReportEvent("csjUpdateLevel"); }
void LoginStrategy::csjQuest() { ReportEvent("csjQuest"); }
void LoginStrategy::csjPurchase() { ReportEvent("csjPurchase"); }
void LoginStrategy::csjPlayAd() { ReportEvent("csjPlayAd"); }

void LoginStrategy::EnsureBridge(const std::string& objectName, bool channelListener) {
  // The hook is optional: with none set, the request does nothing.
  if (ensureBridge) ensureBridge(objectName, channelListener);
}

// With the default terminal "MBCHAN" this returns before the activity is reached, so the event
// does not appear in ActivityCalls() either.
void LoginStrategy::ReportEvent(const char* method) {
  // Only the standard Android build of the main channel reports to the host's analytics.
  if (Global::terminal != "STD" || Global::publishChannel != PublishChannel::KESSA) return;
  HostPlatforms::Activity().Call(method, {});
}

namespace LoginStrategies {

namespace {
std::map<std::string, Factory, std::less<>>& StrategyTable() {
  // Built on first use, so Register also works during static initialisation.
  static std::map<std::string, Factory, std::less<>> table;
  return table;
}
}  // namespace

// The names a settings file may give. The list is fixed here and Register does not extend it.
const std::vector<std::string>& KnownNames() {
  static const std::vector<std::string> names = {std::string(LoginStrategy::kName), "channel", "ios"};
  return names;
}

bool IsKnown(std::string_view name) {
  for (const std::string& n : KnownNames())
    if (n == name) return true;
  return false;
}

// A second registration under the same name replaces the first.
void Register(const std::string& name, Factory factory) { StrategyTable()[name] = std::move(factory); }

std::shared_ptr<LoginStrategy> Make(std::string_view name) {
  // The plain name skips the table, so a factory registered under it is not used.
  if (name != LoginStrategy::kName) {
    if (auto it = StrategyTable().find(name); it != StrategyTable().end()) return it->second();
    Log::w("login strategy '" + std::string(name) + "' is not available here; using the plain strategy");
  }
  return std::make_shared<LoginStrategy>();
}

}  // namespace LoginStrategies

namespace {
std::shared_ptr<LoginStrategy>& StrategySlot() {
  static std::shared_ptr<LoginStrategy> strategy;
  return strategy;
}
}  // namespace

// The reference must not be kept across ResetLoginStrategy, which may destroy the object. Changing
// loginStrategyName alone does not affect a strategy already made.
LoginStrategy& Global::loginStrategy() {
  if (!StrategySlot()) StrategySlot() = LoginStrategies::Make(loginStrategyName);
  return *StrategySlot();
}

void Global::ResetLoginStrategy() { StrategySlot().reset(); }
