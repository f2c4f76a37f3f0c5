// sandbox [--port N] [--data DIR] [--content DIR] [--keys FILE] [--version 2509|2510]: the stand-in account
// server, content host and game server on 127.0.0.1, until interrupted.
#include <csignal>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "sandbox/Defaults.h"
#include "sandbox/Sandbox.h"

namespace {
// The handler only sets this flag, since a signal handler can do little else safely. The loop in
// main looks at it between RunFor(0.2) calls, so a stop waits for the current call to return.
volatile std::sig_atomic_t stopping = 0;
void Stop(int) { stopping = 1; }
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Stand-in account, content and game servers on 127.0.0.1"};
  SandboxOptions options;
  // Set before parsing, because CLI11 overwrites a bound variable only when its option is given.
  options.contentFolder = SandboxDefaults::ContentFolder();
  std::string keys = SandboxDefaults::KeysFile();
  app.add_option("--port", options.port, "port to listen on (0: any free one)");
  app.add_option("--data", options.dataFolder, "folder that keeps the accounts across restarts");
  app.add_option("--content", options.contentFolder, "the content build's server folder");
  app.add_option("--keys", keys, "the settings file with the words shared with the client");
  app.add_option("--version", options.version, "protocol version to report")->check(CLI::IsMember({2509, 2510}));
  CLI11_PARSE(app, argc, argv);
  try {
    options.keys = SandboxKeys::Load(keys);
    Sandbox sandbox(options);
    // Installed once the sandbox exists; until then an interrupt ends the process in the default
    // way.
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // std::endl flushes, so a program reading through a pipe gets this line before the loop
    // starts.
    std::cout << sandbox.Origin() << std::endl;
    while (!stopping) sandbox.RunFor(0.2);
  } catch (const std::exception& e) {
    std::cerr << "sandbox: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
