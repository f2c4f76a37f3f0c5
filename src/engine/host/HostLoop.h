// The host's share of each frame. The frame loop calls Pump once a frame in its network phase; every finished
// transfer, WebSocket event and other background result is delivered there, on the main loop, and nowhere else.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class World;

namespace HostLoop {

// Delivers what background work has finished since the last call. Never waits.
void Pump();

// Work started and not yet delivered. The scripted player advances a frame only when Total() is 0.
struct InFlight {
  int connects = 0;   // WebSocket openings not yet reported
  int messages = 0;   // WebSocket messages queued for sending or received and not yet delivered
  int transfers = 0;  // HTTP requests and other background jobs not yet delivered
  int Total() const { return connects + messages + transfers; }
};
InFlight Counts();
// Results that have arrived and wait for the next Pump (some of them still counted in Counts()).
size_t Waiting();

// The traffic of one WebSocket, named by its local port, so that a peer in the same process can hold it against
// its own side of the connection: what one side wrote and the other has not read yet is still on its way.
struct SocketTraffic {
  int localPort = 0;
  uint64_t written = 0;  // messages that reached the connection
  uint64_t read = 0;     // messages read from it (counted once they are queued for delivery)
  bool ended = false;    // closing or closed: it reads nothing more
};
// Every socket opened lately, the ended ones among them for a while.
std::vector<SocketTraffic> Sockets();

// Sleeps up to `seconds`, waking early when background work has something to deliver. For the scripted player
// and tests between pumps; the frame loop never calls it.
void WaitForWork(double seconds);

// Queues `work` for the next Pump. Safe from any thread.
void Post(std::function<void()> work);

// Runs `work` on the host's file thread (reading, hashing, unpacking, writing to disk), then `done` on the main
// loop at a pump. Jobs run one at a time in the order given; each counts as a transfer until `done` has run. The
// name says what the job does: at debug level each job is logged with it, its wait in the queue and its length.
void RunInBackground(std::string_view name, std::function<void()> work, std::function<void()> done = {});

// Runs `work` at every Pump, after the posted work; host modules register their per-frame step here.
void AddPumpStep(std::function<void()> step);

// Moves transfers that only advance when driven (HTTP) without delivering anything: what they finish is posted
// for the next Pump. The scripted player calls it while it waits between frames; `step` joins what it runs.
void Progress();
void AddProgressStep(std::function<void()> step);

// Points the settings store and the secrets at another data folder (the scripted player's --data, and its
// restart: a fresh client on the same data reads what the last one stored).
void UseDataFolder(std::string folder);
// Joins the frame loop: in the network phase, Pump, the silent audio clock and the movie. Returns the hook's id.
int Attach(World& world);
}  // namespace HostLoop
