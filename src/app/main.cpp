// The game client's program: reads the command line and the settings file, opens the window and runs the frame
// loop until the window closes.
#include <chrono>
#include <cstdio>

#include "core/LaunchSettings.h"
#include "core/PersistInstance.h"
#include "core/RegisterCore.h"
#include "core/ScreenFit.h"
#include "engine/host/Device.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "engine/host/Window.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"

int main(int argc, char** argv) {
  const LaunchResult launch = ParseLaunch(argc, argv);
  if (launch.kind == LaunchResult::Kind::Exit) {
    std::fputs(launch.message.c_str(), launch.exitCode == 0 ? stdout : stderr);
    if (launch.exitCode != 0) std::fputs("\n", stderr);
    return launch.exitCode;
  }
  ApplyLaunchSettings(launch.settings);
  Settings::Reload();

  WindowOptions options;
  options.width = launch.settings.width;
  options.height = launch.settings.height;
  options.fullscreen = launch.settings.fullscreen;
  std::string error;
  auto window = Window::Open(options, &error);
  if (!window) {
    std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
    return 1;
  }

  WidgetElements::Register();
  Templates3D::Register();
  RegisterCore();
  Templates::AddFolder(Paths::Join(Paths::BuiltinFolder(), "builtin"));
  World& world = World::Get();
  HostLoop::Attach(world);
  GameTool::applyFrameRate = [&window](int fps) { window->SetFrameRate(fps > 0 ? fps : 0); };
  PersistInstance::Instance();

  auto last = std::chrono::steady_clock::now();
  while (window->Pump() && !Device::QuitRequested()) {
    Camera::SetScreenSize(window->pixelWidth(), window->pixelHeight());
    const auto now = std::chrono::steady_clock::now();
    world.Tick(std::chrono::duration<double>(now - last).count());
    last = now;
    window->Present();
  }
  GameTool::applyFrameRate = nullptr;
  Settings::Save();
  return 0;
}
