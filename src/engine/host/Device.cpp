/*
 * Opens web links, records a quit request and a settable reachability, and owns socket
 * descriptors. The state lives in plain globals without a lock, so callers on several threads must
 * synchronize themselves.
 */
#include "engine/host/Device.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/host/Http.h"

namespace {

std::function<void(const std::string&)> g_linkOpener;
bool g_quit = false;
Device::Reachability g_reach = Device::Reachability::Local;

bool HaveVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

namespace Device {

TcpSocket::TcpSocket() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {}
TcpSocket::~TcpSocket() {
  if (fd_ >= 0) ::close(fd_);
}

const std::string& PackageIdentifier() {
  static const std::string id = "com.morningbell.client";
  return id;
}

bool OpenLink(std::string_view url) {
  std::string u(url);
  // Checked before the opener is consulted, so a replacement also receives only addresses that
  // passed.
  if (!Http::IsWebAddress(u)) {
    EngineLog::Warn("refused to open a link that is not http or https: " + u);
    return false;
  }
  if (g_linkOpener) {
    g_linkOpener(u);
    return true;
  }
  if (SDL_OpenURL(u.c_str()) != 0) {
    EngineLog::Warn("cannot open " + u + ": " + SDL_GetError());
    return false;
  }
  return true;
}

// An empty function brings SDL_OpenURL back.
void SetLinkOpener(std::function<void(const std::string&)> opener) { g_linkOpener = std::move(opener); }

void Quit() {
  g_quit = true;
  // The flag alone carries the request without video; with it, the event also reaches a loop that
  // reads SDL events.
  if (HaveVideo()) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
}

bool QuitRequested() { return g_quit; }

Reachability GetReachability() { return g_reach; }
void SetReachability(Reachability r) { g_reach = r; }

}  // namespace Device
