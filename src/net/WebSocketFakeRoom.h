// The one WebSocket connection to the game server. WebSocketFakeRoom holds the socket, its received packets and
// the signed address; UlvarSocket opens and reopens it with the account's identity; Route is the way to one game
// server, owning its connection object and its receive loop. Each opening is a new socket: an older socket is
// always closed first and its late events are ignored, and a failed opening reports false exactly once.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"
#include "net/codec/ReceiveMsg.h"

class WebSocket;
class ReceiveThread;

// Values shared with the game server, set from the launch settings (never built in). The signing words go into
// the address signature; a host beginning with `plainHostPrefix` is reached without TLS.
struct GameServerSettings {
  std::string signWordA;  // "_" three capitals "_"
  std::string signWordB;  // "_" eight capitals "_"
  std::string plainHostPrefix;
  std::string defaultAddress = "127.0.0.1:8601";
};

// Who is connecting: the saved account's numeric id and server id.
struct GameIdentity {
  int64_t accountId = 0;
  std::string serverId;
};

namespace WebSocketFakeRoom {

GameServerSettings& Settings();
// The identity of the next opening; the login flow sets it from the saved account.
GameIdentity& Identity();

// The signing text, the signature and the address of an opening.
std::string SigningText(int64_t accountId, std::string_view serverId, int64_t time);
std::string SignedAddress(std::string_view serverAddr, int64_t accountId, std::string_view serverId, int64_t time);

// Opens a new socket to the signed address (closing any earlier one); the outcome arrives through `onOpened`.
void WebSocket(std::string_view serverAddr, int64_t accountId, std::string_view serverId, int64_t time,
               std::function<void(bool)> onOpened);
// Closes the current socket, opening or open, and forgets it.
void Shutdown();
bool IsConnected();
// Formats and sends one request packet; false (logged) when not connected.
bool SendData(const std::vector<uint8_t>& packet);

// Received packets waiting for the receive loop.
std::deque<ReceiveMsg>& ReceiveList();

}  // namespace WebSocketFakeRoom

// The connection object of a route.
class UlvarSocket {
 public:
  explicit UlvarSocket(std::string uri) : uri_(std::move(uri)) {}
  // Shuts any socket down and opens a new one; `afterConnect` runs when it is open. False when the opening could
  // not start.
  bool Reconnect(std::function<void()> afterConnect);
  void Close();
  bool IsConnect() const;
  const std::string& Uri() const { return uri_; }

  bool reconnectInited = false;

 private:
  // Opens the socket to the signed address of the saved account; false when the opening could not start.
  bool DoConnectWS(std::function<void()> afterConnect);
  std::string uri_;
};

class Route : public std::enable_shared_from_this<Route> {
 public:
  explicit Route(std::string uri) : uri_(std::move(uri)) {}
  ~Route();

  // The route in use; replaced by the server choice.
  static std::shared_ptr<Route>& Game();
  static std::shared_ptr<Route> ReloadDefault(std::string uri);

  // Opens the first connection; `AfterConnectionReg` hears the outcome (true 0.2 s after the loop started).
  bool StartConnection();
  // Reopens the connection for a call context; after it is open the player is logged in again.
  bool ResetConnection();
  // Stops the receive loop and closes the connection.
  void Disconnect();
  bool IsInited() const;
  const std::string& Uri() const { return uri_; }
  UlvarSocket* GetConnection() const;

  std::function<void(bool)> AfterConnectionReg;

 private:
  void AfterConnection();
  void AfterReconnected();
  // A new receive loop for the opened socket; the connection callback hears of it a moment later.
  void RestartReceiveAndSend();

  std::string uri_;
  std::unique_ptr<UlvarSocket> conn_;
  std::shared_ptr<ReceiveThread> rt_;
};

// What a failed first opening shows. The build installs the Android form.
class ConnectionStrategy {
 public:
  virtual ~ConnectionStrategy() = default;
  virtual bool OnFirstConnection(bool connected) { return true; }
  static ConnectionStrategy& Get();
  static void Install(std::unique_ptr<ConnectionStrategy> strategy);
};

// Disables the listener and shows "连接服务器失败，请检查网络" when the first opening fails.
class AndroidConnectionStrategy : public ConnectionStrategy {
 public:
  bool OnFirstConnection(bool connected) override;
};
