// Small services of the device: opening a web link in the browser, quitting, and the network reachability that
// the hot update watches (settable, so that tests and the scripted player can cut it). The clipboard is in Window.h.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Device {

// Opens an http:// or https:// address in the browser; any other address is refused (false) and logged.
bool OpenLink(std::string_view url);
// Replaces the browser (the scripted player and tests record the links instead).
void SetLinkOpener(std::function<void(const std::string&)> opener);

// The application's package identifier, "com.morningbell.client".
const std::string& PackageIdentifier();

// Asks the program to end after the current frame.
void Quit();
bool QuitRequested();

// A new IPv4 TCP stream socket, closed with its last holder; invalid (fd < 0) when the system refuses one.
class TcpSocket {
 public:
  TcpSocket();
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

enum class Reachability { None, Carrier, Local };
Reachability GetReachability();
void SetReachability(Reachability r);

}  // namespace Device
