// A stand-in game server for the network tests: a WebSocket server on 127.0.0.1 that reads request packets and
// answers them through a handler that the test sets, pushes to every open connection, sends raw bytes, and goes
// down (every connection cut, nothing listening) and up again on the same port. It runs on a thread of its own.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The request kind of the offline test server's form.
inline constexpr int32_t kTestServerRequest = 0x20000;

struct GameRequest {
  int32_t kind = 0;
  int32_t msgId = 0;
  std::string function;
  std::vector<uint8_t> arguments;
};

class GameServer {
 public:
  GameServer();
  ~GameServer();

  int Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  // Answers a request: the packets to send back (none: the request is ignored). Runs on the server's thread.
  using Handler = std::function<std::vector<std::vector<uint8_t>>(const GameRequest&)>;
  void SetHandler(Handler handler);

  // Sends a packet to every open connection.
  void SendAll(const std::vector<uint8_t>& packet);
  void Down();
  void Up();

  std::vector<GameRequest> Requests() const;
  std::vector<std::string> Targets() const;  // the upgrade paths, one a connection
  int OpenConnections() const;

  // Packets built the server's way.
  static std::vector<uint8_t> Reply(int32_t msgId, const std::string& function,
                                    const std::function<void(class Message&)>& values,
                                    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& pushes = {});
  static std::vector<uint8_t> Failure(int32_t msgId, const std::string& function, int32_t code,
                                      const std::string& info);
  static std::vector<uint8_t> Push(const std::string& name, const std::function<void(class Message&)>& values);
  // A push's values as they ride on a reply.
  static std::vector<uint8_t> PushContent(const std::function<void(class Message&)>& values);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};
