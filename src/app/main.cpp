// The game client's program: reads the command line and the settings file, starts the client and runs the frame
// loop, measured in real time, until the window closes.
#include <chrono>
#include <cstdio>

#include "app/App.h"
#include "core/LaunchSettings.h"
#include "engine/host/VideoLibrary.h"

int main(int argc, char** argv) {
  const LaunchResult launch = ParseLaunch(argc, argv);
  if (launch.kind == LaunchResult::Kind::Exit) {
    std::fputs(launch.message.c_str(), launch.exitCode == 0 ? stdout : stderr);
    if (launch.exitCode != 0) std::fputs("\n", stderr);
    return launch.exitCode;
  }
  ApplyLaunchSettings(launch.settings);
  VideoLibrary::Install();  // the movie and sound decoders, loaded when first needed

  AppOptions options;
  options.dataFolder = launch.settings.dataDir;
  options.accountServer = launch.settings.accountServer;
  options.width = launch.settings.width;
  options.height = launch.settings.height;
  options.fullscreen = launch.settings.fullscreen;
  App app;
  std::string error;
  if (!app.Boot(options, &error)) {
    std::fprintf(stderr, "morningbell: %s\n", error.c_str());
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
