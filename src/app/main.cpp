// The game: morningbell [--account-server URL] [--data DIR] [--size WxH]. Frames are measured in real time.
#include <chrono>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/App.h"

int main(int argc, char** argv) {
  CLI::App cli{"晨铃物语"};
  AppOptions options;
  std::string size;
  cli.add_option("--account-server", options.accountServer, "the account server's base address (ends in app/v2/)");
  cli.add_option("--data", options.dataFolder, "the folder for settings and caches");
  cli.add_option("--size", size, "window size in points, WxH");
  CLI11_PARSE(cli, argc, argv);
  if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    std::cerr << "--size wants WxH\n";
    return 2;
  }
  App app;
  std::string error;
  if (!app.Boot(options, &error)) {
    std::cerr << "morningbell: " << error << "\n";
    return 1;
  }
  auto last = std::chrono::steady_clock::now();
  for (;;) {
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    if (!app.Frame(seconds)) break;
    app.Present();
  }
  app.Shutdown();
  return 0;
}
