#include "login/ChannelStrategy.h"

#include "core/HostPlatforms.h"
#include "core/Strategies.h"
#include "engine/host/Window.h"
#include "engine/scene/Node.h"
#include "login/ZqSDKController.h"
#include "login/platform/ChannelSdk.h"
#include "model/PlayerRecords.h"
#include "ui/UiHooks.h"

void ChannelStrategy::Init() {
  EnsureBridge(kChannelBridge, true);
  if (isInit) return;
  isInit = true;
  ChannelSdk::Get().Init();
}

void ChannelStrategy::Login(Ref<Node> go) {
  // With this strategy the player never types an account name or password.
  if (go) go->SetActive(false);
  ZqSDKController* bridge = ZqSDKController::ins();
  if (bridge && bridge->isInitSuccess) {
    ChannelSdk::Get().Login();
    return;
  }
  // Not ready yet: the initialisation event starts the login once it succeeds.
  if (bridge) bridge->isFirst = false;
  ChannelSdk::Get().Init();
}

std::optional<GameRoleInfo> ChannelStrategy::GetGameRoleInfo(const Player& player) {
  GameRoleInfo info;
  const ZqSDKController::ChosenServer server =
      ZqSDKController::chosenServer ? ZqSDKController::chosenServer() : ZqSDKController::ChosenServer{};
  info.serverName = server.name;
  info.serverID = std::to_string(server.id);
  info.gameRoleName = player.name;
  info.gameRoleID = std::to_string(player.playerId);
  info.gameRoleLevel = std::to_string(player.level);
  info.gameRoleBalance = std::to_string(player.diamond);
  info.vipLevel = std::to_string(player.vipLevel);
  info.partyName = kNoParty;
  return info;
}

void ChannelStrategy::ReLogin() { ChannelSdk::Get().Login(); }

void ChannelStrategy::copy(const std::string& text) { HostPlatforms::Activity().Call("copyUrl", {text}); }

void IosStrategy::Init() { EnsureBridge(kAppleBridge, false); }
void IosStrategy::Login(Ref<Node>) {}

// The Apple build has no host activity; the text goes to the device clipboard itself, so the callers'
// confirmation is true.
void IosStrategy::copy(const std::string& text) { Clipboard::Set(text); }

void IosStrategy::playAd(const std::string&, const std::string&) {}
void IosStrategy::playAdCSJ(const std::string&, const std::string&) {}

void RegisterLoginStrategies() {
  LoginStrategies::Register(std::string(ChannelStrategy::kName), [] { return std::make_shared<ChannelStrategy>(); });
  LoginStrategies::Register(std::string(IosStrategy::kName), [] { return std::make_shared<IosStrategy>(); });
  LoginStrategy::ensureBridge = [](const std::string& name, bool channelListener) {
    ZqSDKController::EnsureBridge(name, channelListener);
  };
  // Logging out of the channel build starts at the SDK; its log-out event ends the game session.
  UiHooks::channelLogout = [] {
    if (!dynamic_cast<ChannelStrategy*>(&Global::loginStrategy())) return false;
    ChannelSdk::Get().Logout();
    return true;
  };
}
