// App: the client's life cycle, shared by the game's main() and the scripted player: boot with options (the data
// folder, the account server, the window or none), one frame with a given length, and shutdown. The game measures
// its frames; the scripted player gives a fixed step and draws only for a screenshot.
#pragma once
#include <memory>
#include <string>

class Input;
class UiRoot;
class Window;
class Node;

struct AppOptions {
  std::string dataFolder;     // the device's data (settings, caches); empty keeps the default
  std::string accountServer;  // the account server's origin ("http://host:port"); empty keeps the settings' one
  int width = 960, height = 540;
  bool fullscreen = false;
  bool window = true;  // false: no window; input comes from input() and pictures from screenshots
};

class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The app that is running, or null.
  static App* Current();

  // Starts the client; false with `error` when a window was asked for and none could be opened.
  bool Boot(const AppOptions& options, std::string* error = nullptr);
  // Runs one frame of `seconds`; false once the player closed the window.
  bool Frame(double seconds);
  // Draws the frame to the window and waits for the next one (the game's loop only).
  void Present();
  void Shutdown();
  bool running() const { return running_; }

  const AppOptions& options() const { return options_; }
  UiRoot& ui();
  Node& uiNode();
  // Where pointer and key events come from: the window's, or one the scripted player fills.
  Input& input();

 private:
  AppOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Input> ownInput_;
  UiRoot* ui_ = nullptr;
  Node* uiNode_ = nullptr;
  bool running_ = false;
  int frames_ = 0;  // since the boot
};
