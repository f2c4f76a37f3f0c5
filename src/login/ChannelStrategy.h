// The two platform strategies beside the plain one (core/LoginStrategy.h): `ChannelStrategy`, the Android channel
// build's, logs in through the channel SDK and never shows the account form; `IosStrategy`, the Apple build's,
// leaves the form to the player and copies straight to the device clipboard.
#pragma once
#include "core/LoginStrategy.h"

class ChannelStrategy : public LoginStrategy {
 public:
  static constexpr std::string_view kName = "channel";
  static constexpr const char* kNoParty = "无帮派";

  // Whether the channel SDK has been asked to initialise.
  bool isInit = false;

  std::string_view Name() const override { return kName; }
  void Init() override;
  void Login(Ref<Node> go) override;
  std::optional<GameRoleInfo> GetGameRoleInfo(const Player& player) override;
  void ReLogin() override;
  void copy(const std::string& text) override;
};

class IosStrategy : public LoginStrategy {
 public:
  static constexpr std::string_view kName = "ios";

  std::string_view Name() const override { return kName; }
  void Init() override;
  void Login(Ref<Node> go) override;
  void copy(const std::string& text) override;
  void playAd(const std::string& appId, const std::string& placementId) override;
  void playAdCSJ(const std::string& playerId, const std::string& placementId) override;
};

// Registers both with the strategy table and installs the bridge maker.
void RegisterLoginStrategies();
