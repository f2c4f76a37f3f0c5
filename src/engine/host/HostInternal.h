// What the host's modules share and the rest of the engine does not see: the network thread, the in-flight
// counters and the TLS set-up. Third-party types stay in the .cpp files; this header only forward-declares them.
#pragma once
#include <atomic>
#include <functional>
#include <memory>

typedef struct ssl_ctx_st SSL_CTX;

namespace HostInternal {

extern std::atomic<int> connects;
extern std::atomic<int> messages;
extern std::atomic<int> transfers;

// One socket's entry in HostLoop::Sockets(); the socket's own thread updates it through these.
struct Traffic;
std::shared_ptr<Traffic> TrackSocket(int localPort);
void CountWritten(Traffic& t);
void CountRead(Traffic& t);
void EndTraffic(Traffic& t);

// Runs `job` on the network thread, which owns every socket of the WebSocket client.
void RunOnNetThread(std::function<void()> job);
// The network thread's io_context, as a void pointer so that this header stays free of Asio.
void* NetContext();

// Makes the loop's wait return (called by Post).
void WakeLoop();
// Sets the waiter used by WaitForWork; the HTTP module installs its multi handle's poll.
void SetWaiter(std::function<void(int ms)> wait, std::function<void()> wake);

// Default trust roots plus the extra CA file of the settings; verification on.
void ConfigureTls(SSL_CTX* ctx);

}  // namespace HostInternal
