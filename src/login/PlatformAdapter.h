// The small vocabulary that names host platforms and their results, kept for builds that install a platform:
// nothing in the client creates or calls these yet. `HostUrl` names the account and web server bases (only
// `Global::hostUrl` is read at run time); `DataEyeController::ProduceSource` names the game actions an analytics
// report can give as the source of a change.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AttackOrder;
class TextInput;

namespace HostUrl {
inline constexpr const char* COMMON_IP = "https://account.morningbell.example/app/v2/";
inline constexpr const char* COMMON_IP_OLD = COMMON_IP;
inline constexpr const char* COMMON_IP_GOOGLE = "https://global.morningbell.example/direct/";
inline constexpr const char* LOCAL = "http://192.168.1.20:18980/app/v2/";
inline constexpr const char* LOCAL_IP = "http://test.morningbell.example:12330/app/v2/";
inline constexpr const char* VARNE_IP = "http://127.0.0.1:18080/app/v2/";
}  // namespace HostUrl

namespace PlatformAdapater {

class PlatformBase {
 public:
  virtual ~PlatformBase() = default;
  virtual std::string GetDeviceModel() { return "default"; }
  virtual std::string GetPlatformName() { return "Editor"; }
  virtual void RtcCallBack() {}
};
class WxPlatform : public PlatformBase {};
class BytePlatform : public PlatformBase {};

namespace QvPlatform {
inline std::shared_ptr<PlatformBase> platform;
}

struct VUser {
  std::string DisplayName, ImageUrl, ID;
};

struct PermissionResult {
  std::vector<std::string> AuthorizedPermissions;
  std::string AccessToken, UserID;
};

enum class PlatformInitializeResult : int32_t {
  Unknown = -999,
  NetError = -6,
  MissingImpl = -5,
  LoadImplFailed = -4,
  InternalError = -3,
  InvalidParams = -2,
  AlreadyInitialized = -1,
  Success = 0,
};

// The result of a platform call; an error exactly when it carries an error message.
class Message {
 public:
  using Handler = std::function<void(const Message&)>;
  Message() = default;
  Message(std::string message, int32_t code) : errorMessage(std::move(message)), errorCode(code) {}
  virtual ~Message() = default;
  const std::string& ErrorMessage() const { return errorMessage; }
  int32_t ErrorCode() const { return errorCode; }
  bool IsError() const { return !errorMessage.empty(); }

  std::string errorMessage;
  int32_t errorCode = 0;
};

template <class T>
class MessageOf : public Message {
 public:
  T Data{};
};

}  // namespace PlatformAdapater

class DataEyeController {
 public:
  enum class ProduceSource : int32_t {
    None = -1,
    GMSend = 0,
    BuyVIPGift,
    FirstChager,
    BuyGold,
    BuyEnergy,
    Mail_Get,
    Active_Signin,
    Active_Level,
    Active_7Day,
    Active_Holiday,
    ShopMall,
    NormalTenLucky,
    NormalOneLucky,
    AdvancedTenLucky,
    AdvancedOneLucky,
    TaskGet,
    AchievementGet,
    LevelsLost,
    LevelsChest,
    Arena_Shop,
    GoldLevels,
    ExpLevels,
    StarLevels,
    FriendGive,
    BuyFashion,
    ChangeName,
    Rob,
    RadarSearch,
    Compound,
    UpgradeFurniture,
    RoleUpgrade,
    EquipUpgrade,
    SkillUpgrade,
    Henshin,
    SophisticationRefresh,
    SophisticationBuy,
    BuySophisticationHole,
    ChangeLife,
    LevelsSweep,
    LevelsRevive,
  };
};

struct MyAO {
  int32_t index = 0;
  Ptr<AttackOrder> ao;
};

// Holds one input widget of a host's text entry; no behaviour of its own.
class WXInput : public Component {
 public:
  Ref<TextInput> input;
};
