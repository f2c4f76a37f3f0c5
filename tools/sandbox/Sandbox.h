// The stand-in servers on 127.0.0.1, one port for all: the account server's forms (under /app/v2/), the content
// host (the configuration archive, catalogs and bundles under /content/) and the game socket
// (/game/ACCOUNT/SERVER/TIME/SIGNATURE). Everything runs on the caller's thread: Poll() does the work that is
// ready and never waits, so the scripted player pumps it between frames; RunFor() is for the program alone.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/Accounts.h"
#include "sandbox/GameCalls.h"

// The words and names shared with the client, read from a JSON settings file (tools/README.md lists the keys).
struct SandboxKeys {
  std::string formWord1;     // account-form signature: one lower-case letter
  std::string formWord2;     // and six characters
  std::string socketWord1;   // signed socket address: "_" three capitals "_"
  std::string socketWord2;   // "_" eight capitals "_"
  std::string channelWord;   // the channel SDK's token over its user id and channel type
  std::string miniGameWord;  // the mini-game host's one-time login code
  // Reads `file`; a missing or incomplete file throws std::runtime_error naming the key.
  static SandboxKeys Load(const std::string& file);
};

// One game socket as the sandbox sees it, named by the client's port (its local port on the client's side).
struct SandboxSocket {
  int peerPort = 0;
  uint64_t written = 0;  // messages written to it
  uint64_t read = 0;     // messages read from it
  bool reading = true;   // false once it has ended: nothing more is read from it
};

struct SandboxOptions {
  int port = 0;               // 0: any free port
  std::string dataFolder;     // empty: accounts live in memory only
  std::string contentFolder;  // the content build's server folder (catalog, bundles, config/)
  SandboxKeys keys;
  int32_t version = 2510;          // the protocol version the game server reports
  std::function<int64_t()> clock;  // seconds since 1970; the system clock when empty
};

class Sandbox {
 public:
  explicit Sandbox(SandboxOptions options);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  size_t Poll();                // runs what is ready and gives how many handlers ran; never waits
  void RunFor(double seconds);  // serves for up to `seconds`

  int Port() const;
  std::string Origin() const;       // "http://127.0.0.1:PORT", what the client's --account-server takes
  std::string AccountUrl() const;   // the base address, ending in "app/v2/"
  std::string GameAddress() const;  // "127.0.0.1:PORT"
  Accounts& accounts() { return accounts_; }
  GameCalls& calls() { return calls_; }
  SandboxOptions& options() { return options_; }
  SandboxKept& kept() { return kept_; }  // what the handlers keep between calls

  // Journeys' outages and oddities on the game socket.
  void SetDown(bool down);                          // down: open sockets drop and new ones are refused
  void DropSockets();                               // every open game socket ends without a close handshake
  void SendRaw(const std::vector<uint8_t>& bytes);  // to every open game socket, as one binary message
  void SendPush(const std::string& name, const std::string& json);  // throws WireError on a bad value
  // The next answer to the account operation `method`: a JSON body, or the connection cut when `cut`.
  void ScriptHttp(const std::string& method, std::string json, bool cut);
  // From now on the login reply names a newer client: its download page and the prompt's text.
  void OfferUpdate(std::string url, std::string text);
  // Serves a newer content build from here on (NewerContent.h); false with `why` when it cannot be made.
  bool ServeNewerContent(std::string& why);
  // From now on the content host answers "not found" for the bundles of this group (files "GROUP_<hash>.bundle").
  void WithholdBundles(const std::string& group);
  bool Withheld(const std::string& fileName) const;
  // The next answer for a file of this group ("config": the configuration archive "config-<hash>.zip"; a bundle
  // group's "GROUP_<hash>.bundle") comes with its last byte altered, once.
  void AlterNext(const std::string& group);
  int OpenSockets() const;
  // The game sockets opened lately, ended ones among them for a while.
  std::vector<SandboxSocket> Sockets() const;
  int64_t Now() const;

  struct Impl;

 private:
  SandboxOptions options_;
  ItemSales itemSales_;  // read from the served content at the start, before the built-in accounts value their pieces
  Accounts accounts_;
  GameCalls calls_;
  GateAwards gateAwards_;  // likewise
  SandboxKept kept_;       // what the handlers keep between calls
  bool down_ = false;
  std::vector<std::string> madeContent_;  // newer builds made here, removed with the sandbox
  std::vector<std::string> withheldGroups_;
  std::vector<std::string> alteredGroups_;
  std::unique_ptr<Impl> impl_;
};
