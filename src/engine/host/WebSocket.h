// A WebSocket client for ws:// and wss:// addresses: binary messages, and open, message, close and error events
// that arrive on the main loop (from HostLoop::Pump). The socket itself runs on the host's network thread.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Ptr.h"

struct WebSocketOptions {
  size_t maxMessageBytes = 16 << 20;  // a longer incoming message is an error and ends the connection
  double openTimeoutSeconds = 15;     // reaching the server, TLS and the upgrade together
};

class WebSocket {
 public:
  // The error texts that callers recognise: any failure before the open event, and a connection that ended
  // without a close handshake. Other errors carry their own text; ErrorDetail() always says what happened.
  static constexpr const char* kUnableToConnect = "Unable to connect to the remote server";
  static constexpr const char* kUncleanClose =
      "The remote party closed the WebSocket connection without completing the close handshake.";

  enum class State { Opening, Open, Closing, Closed };

  // Starts connecting at once; set the handlers right after, before the next pump delivers anything.
  static Ptr<WebSocket> Open(std::string url, WebSocketOptions options = {});

  void OnOpen(std::function<void()> handler) { onOpen_ = std::move(handler); }
  void OnMessage(std::function<void(std::string_view bytes, bool binary)> handler) { onMessage_ = std::move(handler); }
  // Every socket ends with one close event; `clean` tells whether both sides completed the close handshake.
  void OnClose(std::function<void(bool clean)> handler) { onClose_ = std::move(handler); }
  void OnError(std::function<void(const std::string& message)> handler) { onError_ = std::move(handler); }

  // Queues one binary message; false (and nothing sent) unless the socket is open.
  bool Send(std::string bytes);
  // Starts the close handshake (or abandons an opening); the close event follows.
  void Close();

  State GetState() const { return state_; }
  bool IsOpen() const { return state_ == State::Open; }
  const std::string& Url() const { return url_; }
  const std::string& ErrorDetail() const { return detail_; }

  // Internal: the network side's report, delivered on the main loop.
  enum class Event { Opened, Message, Error, Closed };
  void Deliver(Event event, std::string data, bool flag, std::string detail);
  struct Conn;
  WebSocket(std::string url) : url_(std::move(url)) {}
  ~WebSocket();

 private:
  std::string url_;
  std::string detail_;
  State state_ = State::Opening;
  std::shared_ptr<Conn> conn_;
  std::function<void()> onOpen_;
  std::function<void(std::string_view, bool)> onMessage_;
  std::function<void(bool)> onClose_;
  std::function<void(const std::string&)> onError_;
};
