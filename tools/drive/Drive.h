// Drive: the scripted player. It runs the real client (App) and a sandbox in one process over real loopback
// sockets, on a virtual clock at a fixed step, and plays a journey: one command a line (tools/README.md lists
// them). A frame advances only once every connect, message and transfer in flight has arrived, or is withheld on
// purpose; a real-time watchdog bounds the wait, so a busy machine cannot fire a time-out.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/base/Math.h"
#include "sandbox/Sandbox.h"

class GlContext;
class Node;

struct DriveOptions {
  int width = 960, height = 540;
  std::string dataFolder;  // the client's data; empty: a fresh folder, removed afterwards
  std::string outFolder;   // screenshots; empty: the working folder
  std::string contentFolder;
  std::string keysFile;
  std::ostream* out = nullptr;  // reports; standard output when null
  // Runs after every boot of the client (tests register their own screens here).
  std::function<void(App&)> afterBoot;
};

class Drive {
 public:
  static constexpr double kStep = 1.0 / 60;       // virtual seconds a frame
  static constexpr double kPatience = 5;          // virtual seconds a `see` or a tap waits for its target
  static constexpr double kWatchdogSeconds = 10;  // real seconds one frame waits for work in flight

  explicit Drive(DriveOptions options);
  ~Drive();

  // Plays the journey; 0 when every line held and nothing went wrong, 1 otherwise.
  int Run(std::istream& journey);
  // One line; false with `why` when it did not hold.
  bool Line(const std::string& line, std::string& why);

  App& app() { return app_; }
  Sandbox& sandbox() { return *sandbox_; }
  int frames() const { return frames_; }

 private:
  struct Target {
    Node* node = nullptr;
    bool isPoint = false;
    float x = 0, y = 0;    // design units from the top-left corner
    bool isPixel = false;  // a node of the 3D scene, at the window pixel where a tap lands on it
    Vec2 pixel;
  };
  // Where a tap lands on a node of the 3D scene ("@name" or "@parent/name"): a point of its meshes that the main
  // camera shows, on the window, with no widget over it, whose ray hits the node's own colliders.
  bool ScenePixel(const std::string& path, Vec2& pixel, std::string& why);

  void Boot();
  // The settings-file values of the next boot: the shipped ones, changed by `launch`.
  std::string launchText_;
  void Step();
  // Step's halves: the wait for work in flight, and what follows each frame (counts, screens opened).
  void WaitForWork();
  void Tick();  // one frame of the fixed step, as the window runs it
  void AfterFrame(double frameMs);
  bool EnsureGl(std::string& why);
  // With `until`, the frames stop before the first in which that screen is on top, which must come within SECONDS.
  bool Render(double seconds, std::string& why, const std::string& until = {});
  bool WaitUntil(const std::function<bool()>& done, double seconds);
  void Frames(double seconds);
  bool Resolve(const std::string& target, Target& t, std::string& why);
  // The first active node below `root` whose name and parents' names end with `path` ("MAIL/RedPoint").
  static Node* FindByPath(Node& root, const std::string& path);
  // The active nodes whose names end with the path, in tree order, at most `most` of them.
  static std::vector<Node*> FindAllByPath(Node& root, const std::string& path, size_t most = SIZE_MAX);
  // Of the nodes FindAllByPath gives, one a tap reaches before one it does not, then one in the layer drawn highest
  // (a window's over the screen's below it), then the first.
  static Node* FindTopByPath(UiRoot& ui, Node& root, const std::string& path);
  bool PixelOf(const std::string& target, float& px, float& py, std::string& why);
  // PixelOf as the screen stands now, without waiting.
  bool PixelNow(const std::string& target, float& px, float& py, std::string& why);
  bool AfterLine(std::string& why);
  bool CheckShot(std::string& why);
  void Fail(int lineNo, const std::string& line, const std::string& why);
  bool Shot(const std::string& file, std::string& why);
  std::string Stats();
  bool Server(const std::vector<std::string>& words, const std::string& rest, std::string& why);
  // The content host withholds a bundle group, and the client's downloaded copies of it go from its cache.
  void WithholdBundles(const std::string& group);
  bool SetState(const std::string& json, std::string& why);
  bool Sent(const std::string& function, const std::string& json, std::string& why);
  // The monkey: random actions, and now and then the walk back to the hall or a login screen.
  static constexpr int kHomeEvery = 250;        // actions between two walks home
  static constexpr double kHomePatience = 120;  // virtual seconds a walk home may take
  static constexpr double kHomePause = 0.5;     // virtual seconds after each of its taps
  static constexpr size_t kHomeButtons = 3;     // buttons that a home screen with nothing over it offers at least
  static constexpr int kLoginPatience = 150;    // actions in a row on the login screens before logging in again
  static constexpr double kLoginSeconds = 30;   // virtual seconds that logging in again may take
  // Screens and fights that no button of the game leads to yet, or that only a feature still to come opens, and
  // features deep behind other screens that random taps seldom reach (the chat, the arena, the series, the star
  // battles, the chapters, the coin tree): after a walk home that ends in the hall the monkey starts every other
  // stretch on one of them, by its opener.
  static const std::vector<std::string>& MonkeyStarts();
  struct Tappable {
    Node* node;
    Vec2 at;  // window pixels
  };
  std::vector<Tappable> Tappables();
  void Press(Vec2 from, Vec2 to, int moves, int pointer = 0);
  void SecondaryDrag(Vec2 from, Vec2 to, int moves);
  void TwoFingers(Vec2 center, float spread, float degrees, int moves);
  bool AtHome(const std::vector<Tappable>& tappable);
  bool GuideLeadsOn(const std::vector<Tappable>& tappable);
  bool WalkHome(std::mt19937_64& random, std::string& why);
  // The drag that a guide's row over the line-up asks for, when one stands there; false when none does.
  bool GuidedDrag();
  // Opens a stretch by its start's opener; the league's start makes the player a member first.
  void OpenStart(const std::string& start);
  // `start`, when given, opens the first stretch.
  bool Monkey(uint64_t seed, int actions, const std::string& start, std::string& why);
  std::ostream& out();

  DriveOptions options_;
  App app_;
  std::unique_ptr<Sandbox> sandbox_;
  std::unique_ptr<GlContext> gl_;
  std::string kind_ = "starter";
  std::string tempData_;
  int frames_ = 0;
  int watchdogStalls_ = 0;  // frames that the watchdog let run with work still in flight
  size_t sentCursor_ = 0;
  // The arguments of the call that the last `sent` of each function found.
  std::map<std::string, std::string> sentArguments_;
  size_t lackingSeen_ = 0;
  std::vector<std::string> faults_;
  std::vector<std::string> missedAssets_;
  std::vector<std::string> openedLinks_;
  std::set<std::string> allowedMissing_, missed_;
  std::vector<double> cpuMs_;    // the client's own CPU time of each frame
  double bootedMs_ = -1;         // from the process's start to the end of the first boot
  double firstFrameMs_ = -1;     // that and the first frame's own length
  double firstFrameCpuMs_ = -1;  // the process's CPU time by then, every thread's
  // The slowest opening of each screen since the last `stats`, in real milliseconds.
  std::map<std::string, double> openMs_;
  std::map<std::string, double> openCpuMs_;  // the same in the client's own CPU time
  double frameStartedCpu_ = 0, openedFromCpu_ = 0;
  std::string lastTop_;
  bool opening_ = false;
  std::chrono::steady_clock::time_point frameStarted_, openedFrom_;
  // When the last `stats` line was written (its real-time span is the next one's wall_ms).
  std::chrono::steady_clock::time_point statsAt_ = std::chrono::steady_clock::now();
};
