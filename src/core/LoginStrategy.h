// The login strategy: the one object through which the client does what differs between the platforms it is
// built for. It sets up the bridge object that receives the channel SDK's and the host's calls, starts a platform
// login when the login screen opens (and again when the channel SDK becomes ready late), copies a text to the
// clipboard and reports the analytics events to the Android host activity.
//
// `LoginStrategy` itself is the plain strategy (an Android host without a channel SDK: the player types a name and
// a password); the login feature adds `ChannelStrategy` and `IosStrategy`. The settings file names the strategy
// (`login_strategy`), and `Global::loginStrategy()` makes it on first use and keeps it for the process.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

class Node;
class Player;

// What the channel SDK is told about the role of the logged-in player; every field is text.
struct GameRoleInfo {
  std::string serverName, serverID, gameRoleName, gameRoleID, gameRoleLevel, gameRoleBalance, vipLevel, partyName;
};

class LoginStrategy {
 public:
  static constexpr std::string_view kName = "plain";
  // The names of the bridge object, by which the host addresses its calls.
  static constexpr const char* kAndroidBridge = "Andorid_Manager";
  static constexpr const char* kChannelBridge = "New Game Object";
  static constexpr const char* kAppleBridge = "AppleManager";

  virtual ~LoginStrategy() = default;
  virtual std::string_view Name() const { return kName; }

  // Run first thing each time a UI manager starts: makes sure the one bridge object exists.
  virtual void Init();
  // Run by the login screen with its account form panel; the plain strategy leaves the form to the player.
  virtual void Login(Ref<Node> go);
  // The role record for the channel SDK; none without one.
  virtual std::optional<GameRoleInfo> GetGameRoleInfo(const Player& player);
  // The channel SDK's login again, once it became ready after a login was asked for.
  virtual void ReLogin();
  virtual void playAd(const std::string& appId, const std::string& placementId);
  virtual void playAdCSJ(const std::string& playerId, const std::string& placementId);
  // Puts the text on the device clipboard; the caller shows its own confirmation.
  virtual void copy(const std::string& text);

  // Analytics events for the host activity; sent only on terminal "STD" and publish channel "8888".
  virtual void csjRegister();
  virtual void csjCreateGameRole();
  virtual void csjLogin();
  virtual void csjUpdateLevel();
  virtual void csjQuest();
  virtual void csjPurchase();
  virtual void csjPlayAd();

  // Makes the bridge object under `objectName` unless one exists; `channelListener` adds the channel SDK's
  // listener to it. The login feature installs this when it registers; until then there is no bridge.
  static inline std::function<void(const std::string& objectName, bool channelListener)> ensureBridge;

 protected:
  static void EnsureBridge(const std::string& objectName, bool channelListener);
  static void ReportEvent(const char* method);
};

namespace LoginStrategies {

using Factory = std::function<std::shared_ptr<LoginStrategy>()>;
// The names that the settings file may give: "plain", "channel" and "ios".
const std::vector<std::string>& KnownNames();
bool IsKnown(std::string_view name);
// The login feature registers the strategies other than the plain one.
void Register(const std::string& name, Factory factory);
// The strategy of that name; the plain one (and a log line) when no such strategy is registered.
std::shared_ptr<LoginStrategy> Make(std::string_view name);

}  // namespace LoginStrategies
