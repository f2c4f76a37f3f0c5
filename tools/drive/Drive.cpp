#include "drive/Drive.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "app/DriveHooks.h"
#include "core/LaunchSettings.h"
#include "drive/Journey.h"
#include "drive/Wire.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/base/Sort.h"
#include "engine/host/Device.h"
#include "engine/host/HostLoop.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/Physics.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "sandbox/Defaults.h"

namespace {

std::string MakeTempFolder() {
  char pattern[] = "/tmp/mb-drive-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? made : "/tmp";
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  StableSort(v);
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// CPU time of the calling thread, in milliseconds: the client's own work, whatever else the machine runs.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU time of the whole process (every thread), in milliseconds.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds since this process started (the kernel counts its start in clock ticks since boot).
double MsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  double up = 0;
  uptime >> up;
  size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return (up - started) * 1e3;
}

double RssMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The allocator's own view: what the program holds, and what the allocator keeps free inside its arenas. Growth in
// the first is objects that live on; growth in the second alone is the heap's fragmentation.
double Mb(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

Drive::Drive(DriveOptions options) : options_(std::move(options)) {
  if (options_.contentFolder.empty()) options_.contentFolder = SandboxDefaults::ContentFolder();
  if (options_.keysFile.empty()) options_.keysFile = SandboxDefaults::KeysFile();
  if (options_.dataFolder.empty()) options_.dataFolder = tempData_ = MakeTempFolder();
  SandboxOptions so;
  so.contentFolder = options_.contentFolder;
  so.keys = SandboxKeys::Load(options_.keysFile);
  so.clock = [] { return Time::WallMs() / 1000; };
  sandbox_ = std::make_unique<Sandbox>(so);
  Assets::SetMissHook([this](const std::string& key) { missedAssets_.push_back(key); });
  Faults::SetSink([this](std::string_view place, std::string_view what) {
    faults_.push_back(std::string(place) + ": " + std::string(what));
  });
  // Links are noted, never handed to a browser.
  Device::SetLinkOpener([this](const std::string& url) { openedLinks_.push_back(url); });
  Boot();
}

Drive::~Drive() {
  Faults::SetSink(nullptr);
  Assets::SetMissHook(nullptr);
  Device::SetLinkOpener(nullptr);
  if (app_.running()) app_.Shutdown();
  gl_.reset();
  sandbox_.reset();
  if (!tempData_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempData_, ec);
  }
}

std::ostream& Drive::out() { return options_.out ? *options_.out : std::cout; }

void Drive::Boot() {
  // The shipped settings file's values, which the sandbox's shared words match, then the journey's own.
  LaunchSettings launch;
  if (auto error = ReadSettingsFile(ShippedSettingsPath(), launch)) out() << "drive: " << *error << "\n";
  if (auto error = ReadSettingsText(launchText_, "launch", launch)) out() << "drive: " << *error << "\n";
  ApplyLaunchSettings(launch);
  AppOptions ao;
  ao.dataFolder = options_.dataFolder;
  ao.accountServer = sandbox_->Origin();
  ao.width = options_.width;
  ao.height = options_.height;
  ao.window = false;
  std::string error;
  app_.Boot(ao, &error);
  if (bootedMs_ < 0) bootedMs_ = MsSinceProcessStart();
  if (options_.afterBoot) options_.afterBoot(app_);
}

// Waits (in real time, bounded) until the sandbox is idle and nothing the client started is still on its way,
// then runs one frame of the fixed step.
void Drive::Step() {
  WaitForWork();
  const double cpu = ThreadCpuMs();
  const auto start = std::chrono::steady_clock::now();
  Tick();
  cpuMs_.push_back(ThreadCpuMs() - cpu);
  AfterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

// One frame of the fixed step, as the window's loop runs it (the app's frame gives the 3D cameras the driven
// screen's size first, so the fighters' head bars meet the size the frame is drawn at).
void Drive::Tick() {
  app_.Frame(kStep);
  app_.ui().Prepare();
}

void Drive::AfterFrame(double frameMs) {
  ++frames_;
  // The game runs its first frame as soon as it has booted; here the first one waits for the boot's background
  // work, so only its own length counts.
  if (frames_ == 1 && firstFrameMs_ < 0) {
    firstFrameMs_ = bootedMs_ + frameMs;
    firstFrameCpuMs_ = ProcessCpuMs();
  }
  // A screen counts as open from the frame in which it came on top to the one in which its view shows.
  auto& hooks = DriveHooks::Get();
  if (!hooks.topScreen) return;
  const auto now = std::chrono::steady_clock::now();
  std::string top = hooks.topScreen();
  if (top != lastTop_) {
    lastTop_ = top;
    opening_ = !top.empty();
    openedFrom_ = frameStarted_;
    openedFromCpu_ = frameStartedCpu_;
  }
  if (opening_ && (!hooks.topScreenShown || hooks.topScreenShown())) {
    opening_ = false;
    double& slowest = openMs_[top];
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(now - openedFrom_).count());
    double& slowestCpu = openCpuMs_[top];
    slowestCpu = std::max(slowestCpu, ThreadCpuMs() - openedFromCpu_);
  }
  frameStarted_ = now;
  frameStartedCpu_ = ThreadCpuMs();
}

void Drive::WaitForWork() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWatchdogSeconds);
  for (;;) {
    size_t ran = sandbox_->Poll();
    HostLoop::Progress();
    HostLoop::InFlight c = HostLoop::Counts();
    // The counts first, then the sockets: a message leaves the counts only after the sockets have counted it.
    if (ran == 0 && static_cast<size_t>(c.Total()) <= HostLoop::Waiting() &&
        !Wire::MessagesInFlight(HostLoop::Sockets(), sandbox_->Sockets()))
      break;
    if (std::chrono::steady_clock::now() > deadline) {
      ++watchdogStalls_;
      out() << "drive: the watchdog let a frame run with work still in flight (connects " << c.connects << ", messages "
            << c.messages << ", transfers " << c.transfers << ", waiting " << HostLoop::Waiting() << ", sandbox steps "
            << ran << (Wire::MessagesInFlight(HostLoop::Sockets(), sandbox_->Sockets()) ? ", messages on the wire" : "")
            << ")\n";
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(ran ? 0 : 200));
  }
  frameStarted_ = std::chrono::steady_clock::now();
  frameStartedCpu_ = ThreadCpuMs();
}

bool Drive::EnsureGl(std::string& why) {
  if (gl_) return true;
  std::string error;
  gl_ = GlContext::Headless(&error);
  if (!gl_) why = "no GL: " + error;
  return gl_ != nullptr;
}

// Frames drawn as the window would draw them, into a target of the window's size, each finished before the next.
bool Drive::Render(double seconds, std::string& why, const std::string& until) {
  if (!EnsureGl(why)) return false;
  UiRoot& ui = app_.ui();
  RenderTarget target;
  if (!target.Resize(ui.pixelWidth(), ui.pixelHeight())) return why = "no render target", false;
  std::vector<double> ms;
  int calls = 0, calls3d = 0, kept = 0, kept3d = 0, blended = 0, hidden = 0, clearLeft = 0, triangles3d = 0;
  int covered = 0, drew3d = 0, leftTo3d = 0, drawnAgain = 0, copies = 0;
  double redrawn = 0;     // the share of the target drawn anew, added up over the frames
  double processCpu = 0;  // every thread's, the rasteriser's workers too: steadier than real time on a loaded machine
  double ownCpu = 0;      // the client's thread alone, the GL calls it makes included: what the workers wait for
  double keptCpu = 0,
         wholeCpu = 0;  // the process's, of the frames drawing 3D that kept their still scene, and the rest
  double lastCpu = 0, lastOwnCpu = 0;  // of the last frame drawn: with `until`, the one that opened the screen
  bool arrived = until.empty();
  for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5); i < n; ++i) {
    WaitForWork();
    if (!until.empty() && DriveHooks::Get().topScreen() == until) {
      arrived = true;
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs(), ownStart = ThreadCpuMs();
    Tick();
    const int before = Renderer3D::Get().lastFrame().drawCalls;
    const int keptBefore = Renderer3D::Get().lastFrame().keptViews;
    const int trianglesBefore = Renderer3D::Get().lastFrame().triangles;
    const int viewsBefore = Renderer3D::Get().lastFrame().cameras;
    const int copiesBefore = Renderer3D::Get().lastFrame().copies;
    // Nothing is cleared here: the window clears nothing before the UI's render either, which clears to black
    // itself where it draws no kept backdrop, and each 3D view clears its own depth. A clear of the whole target
    // beforehand is work the window never does, and on a software rasteriser no small part of the frame.
    target.Bind();
    ui.Render();
    glFinish();
    const double frameCpu = ProcessCpuMs() - cpuStart;
    processCpu += frameCpu;
    lastCpu = frameCpu, lastOwnCpu = ThreadCpuMs() - ownStart;
    ownCpu += lastOwnCpu;
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const int own3d = Renderer3D::Get().lastFrame().drawCalls - before;
    const DrawList::RenderStats& drawn = ui.Prepare().lastRender();
    kept += drawn.backdropKept;
    redrawn += !drawn.frameKept
                   ? 1.0
                   : std::min(1.0, double(drawn.redrawnPixels) / (double(ui.pixelWidth()) * ui.pixelHeight()));
    clearLeft += drawn.clearLeftToPass;
    leftTo3d += drawn.leftToPass > 0;
    drawnAgain += drawn.drawnAgain;
    const bool keptStill = Renderer3D::Get().lastFrame().keptViews > keptBefore;
    kept3d += keptStill;
    if (Renderer3D::Get().lastFrame().cameras > viewsBefore) (keptStill ? keptCpu : wholeCpu) += frameCpu;
    blended = std::max(blended, drawn.blended);
    hidden = std::max(hidden, drawn.hidden);
    covered = std::max(covered, drawn.covered);
    drew3d += Renderer3D::Get().lastFrame().cameras > viewsBefore;
    calls = std::max(calls, ui.drawCalls() + own3d);
    calls3d = std::max(calls3d, own3d);
    // Each copy between frame buffers has the rasteriser finish the drawing pending in either, and wake its workers.
    copies = std::max(copies, drawn.copies + Renderer3D::Get().lastFrame().copies - copiesBefore);
    // A count that the machine's load does not move: what the rasteriser's vertex work grows with.
    triangles3d = std::max(triangles3d, Renderer3D::Get().lastFrame().triangles - trianglesBefore);
    AfterFrame(ms.back());
  }
  RenderTarget::Unbind(ui.pixelWidth(), ui.pixelHeight());
  if (!arrived) return why = until + " did not come on top within " + std::to_string(seconds) + " s of frames", false;
  double total = 0;
  for (double m : ms) total += m;
  nlohmann::json j = {{"frames", ms.size()},
                      {"fps", ms.empty() ? 0.0 : 1000.0 * static_cast<double>(ms.size()) / total},
                      {"frame_ms_p50", Percentile(ms, 0.5)},
                      {"frame_ms_p99", Percentile(ms, 0.99)},
                      {"process_cpu_ms_per_frame", ms.empty() ? 0.0 : processCpu / static_cast<double>(ms.size())},
                      {"thread_cpu_ms_per_frame", ms.empty() ? 0.0 : ownCpu / static_cast<double>(ms.size())},
                      {"last_frame_ms", ms.empty() ? 0.0 : ms.back()},
                      {"last_process_cpu_ms", lastCpu},
                      {"last_thread_cpu_ms", lastOwnCpu},
                      {"draw_calls_max", calls},
                      {"draw_calls_3d_max", calls3d},
                      {"copies_max", copies},
                      {"triangles_3d_max", triangles3d},
                      {"blended_draws_max", blended},
                      {"hidden_draws_max", hidden},
                      {"covered_draws_max", covered},
                      {"frames_drawing_3d", drew3d},
                      {"backdrop_kept_frames", kept},
                      {"redrawn_share", ms.empty() ? 0.0 : redrawn / static_cast<double>(ms.size())},
                      {"still_3d_kept_frames", kept3d},
                      {"kept_3d_cpu_ms_per_frame", kept3d ? keptCpu / kept3d : 0.0},
                      {"whole_3d_cpu_ms_per_frame", drew3d > kept3d ? wholeCpu / (drew3d - kept3d) : 0.0},
                      {"clear_left_to_3d_frames", clearLeft},
                      {"under_left_to_3d_frames", leftTo3d},
                      {"boxes_drawn_again", drawnAgain},
                      {"width", ui.pixelWidth()},
                      {"height", ui.pixelHeight()}};
  out() << "render " << j.dump() << "\n";
  return true;
}

bool Drive::WaitUntil(const std::function<bool()>& done, double seconds) {
  int limit = static_cast<int>(seconds / kStep + 0.5);
  for (int i = 0; i <= limit; ++i) {
    if (done()) return true;
    if (i < limit) Step();
  }
  return false;
}

void Drive::Frames(double seconds) {
  int n = static_cast<int>(seconds / kStep + 0.5);
  for (int i = 0; i < n; ++i) Step();
}

bool Drive::Resolve(const std::string& target, Target& t, std::string& why) {
  t = {};
  UiRoot& ui = app_.ui();
  if (Journey::IsQuoted(target)) {
    // The text the player sees: of several alike, the first that nothing is drawn over.
    std::string reason;
    t.node = ui.FindTextOnTop(Journey::Unquote(target), &reason);
    if (!t.node) why = target + " is " + reason;
  } else if (target.starts_with("#")) {
    // "#name", or "#parent/name" for a node whose parents end with those names: of several alike (the close
    // buttons of a window and of the screen under it), the one a tap reaches, drawn highest.
    t.node = FindTopByPath(ui, app_.uiNode(), target.substr(1));
    if (!t.node) why = "no active node named " + target.substr(1);
  } else if (target.starts_with("@")) {
    t.isPixel = ScenePixel(target.substr(1), t.pixel, why);
  } else if (std::sscanf(target.c_str(), "%f,%f", &t.x, &t.y) == 2) {
    t.isPoint = true;
  } else {
    why = "a target is \"text\", #node-name, @scene-node or x,y: " + target;
  }
  return t.node || t.isPoint || t.isPixel;
}

bool Drive::ScenePixel(const std::string& path, Vec2& pixel, std::string& why) {
  Node* target = nullptr;
  for (const auto& root : World::Get().roots())
    if (!target && root && root.get() != &app_.uiNode() && root->activeInHierarchy()) target = FindByPath(*root, path);
  if (!target) return why = "no active scene node named " + path, false;
  Camera* camera = Camera::main();
  if (!camera) return why = "no main camera shows @" + path, false;
  Bounds box;
  for (MeshRenderer* r : target->GetComponentsInChildren<MeshRenderer>())
    if (r->node().activeInHierarchy()) box.Add(r->WorldBounds());
  if (box.Empty()) box.Add(target->position());
  auto isTarget = [&](const RaycastHit& hit) {
    auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
    for (const Node* n = c ? c->nodePtr() : nullptr; n; n = n->parent())
      if (n == target) return true;
    return false;
  };
  UiRoot& ui = app_.ui();
  ui.Prepare();
  const float width = static_cast<float>(ui.pixelWidth()), height = static_cast<float>(ui.pixelHeight());
  std::string seen = "not in the main camera's view";
  // The box's middle first, then points spread through it: the first one that a tap there would pick.
  const float kSpread[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
  for (float fy : kSpread)
    for (float fx : kSpread)
      for (float fz : kSpread) {
        const Vec3 p{box.min.x + (box.max.x - box.min.x) * fx, box.min.y + (box.max.y - box.min.y) * fy,
                     box.min.z + (box.max.z - box.min.z) * fz};
        const Vec3 s = camera->WorldToScreenPoint(p);
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= width || s.y >= height) continue;
        RaycastHit hit;
        if (!camera->Pick({s.x, s.y}, hit) || !isTarget(hit)) {
          seen = "behind something else of the scene, or without a collider";
          continue;
        }
        if (Node* over = ui.HitTest({s.x, s.y})) {
          seen = "covered by the widget " + over->name;
          continue;
        }
        pixel = {s.x, s.y};
        return true;
      }
  return why = "@" + path + " is " + seen, false;
}

namespace {
// Whether `a` lies in a layer drawn over `b`'s: where their parents part, one is a panel that the drawing puts over
// the other (a later window over the screen it opened on). Nodes of one panel (the rows of a list) are of one layer.
bool InLayerOver(const Node& a, const Node& b) {
  std::vector<const Node*> pa, pb;
  for (const Node* n = &a; n; n = n->parent()) pa.push_back(n);
  for (const Node* n = &b; n; n = n->parent()) pb.push_back(n);
  auto ia = pa.rbegin(), ib = pb.rbegin();
  while (ia != pa.rend() && ib != pb.rend() && *ia == *ib) ++ia, ++ib;
  if (ia == pa.rend() || ib == pb.rend()) return false;  // one holds the other
  const Panel* panelA = (*ia)->GetComponent<Panel>();
  const Panel* panelB = (*ib)->GetComponent<Panel>();
  if (!panelA && !panelB) return false;
  // A node that is no panel draws with the panel that holds it: over its panels of negative depth, under the rest.
  const int depthA = panelA ? panelA->depth : 0, depthB = panelB ? panelB->depth : 0;
  if (depthA != depthB) return depthA > depthB;
  if (!panelA || !panelB) return panelA && depthA >= 0;
  return (*ia)->GetSiblingIndex() > (*ib)->GetSiblingIndex();
}
}  // namespace

Node* Drive::FindTopByPath(UiRoot& ui, Node& root, const std::string& path) {
  std::vector<Node*> found = FindAllByPath(root, path);
  if (found.size() <= 1) return found.empty() ? nullptr : found.front();
  Node* best = nullptr;
  bool bestTappable = false;
  for (Node* n : found) {
    Vec2 p;
    const bool tappable = ui.TapPoint(*n, p);
    if (!best || (tappable && !bestTappable) || (tappable == bestTappable && InLayerOver(*n, *best)))
      best = n, bestTappable = tappable;
  }
  return best;
}

Node* Drive::FindByPath(Node& root, const std::string& path) {
  std::vector<Node*> found = FindAllByPath(root, path, 1);
  return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Drive::FindAllByPath(Node& root, const std::string& path, size_t most) {
  std::vector<std::string> names;
  for (size_t from = 0;;) {
    const size_t slash = path.find('/', from);
    names.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  auto matches = [&names](const Node& n) {
    const Node* at = &n;
    for (auto name = names.rbegin(); name != names.rend(); ++name, at = at->parent())
      if (!at || at->name != *name) return false;
    return true;
  };
  std::vector<Node*> found;
  root.Walk([&](Node& n) {
    if (found.size() < most && n.activeInHierarchy() && matches(n)) found.push_back(&n);
  });
  return found;
}

// Waits for the target to be tappable and gives the window pixel a tap lands on.
bool Drive::PixelNow(const std::string& target, float& px, float& py, std::string& why) {
  Target t;
  why.clear();
  if (!Resolve(target, t, why)) return false;
  UiRoot& ui = app_.ui();
  if (t.isPixel) {
    px = t.pixel.x;
    py = t.pixel.y;
    return true;
  }
  if (t.isPoint) {
    Vec2 size = ui.VisibleSize();
    Vec2 p = ui.UiToPixels({t.x - size.x / 2, size.y / 2 - t.y});
    px = p.x;
    py = p.y;
    return true;
  }
  Vec2 p;
  std::string reason;
  if (!ui.TapPoint(*t.node, p, &reason)) {
    why = target + " is " + reason;
    return false;
  }
  px = p.x;
  py = p.y;
  return true;
}

bool Drive::PixelOf(const std::string& target, float& px, float& py, std::string& why) {
  return WaitUntil([&] { return PixelNow(target, px, py, why); }, kPatience);
}

// What every line must leave behind: no fault, no call the sandbox lacks, no missing sprite that was not expected.
bool Drive::AfterLine(std::string& why) {
  if (!faults_.empty()) {
    why = "fault: " + faults_.front();
    faults_.clear();
    return false;
  }
  const auto& lacking = sandbox_->calls().Lacking();
  if (lacking.size() > lackingSeen_) {
    why = "the sandbox lacks " + lacking[lackingSeen_];
    lackingSeen_ = lacking.size();
    return false;
  }
  for (const auto& key : missedAssets_) {
    if (allowedMissing_.count(key)) {
      missed_.insert(key);
      continue;
    }
    why = "missing asset " + key;
    missedAssets_.clear();
    return false;
  }
  missedAssets_.clear();
  for (const auto& e : app_.ui().Report()) {
    if (e.missing.empty()) continue;
    if (allowedMissing_.count(e.missing)) {
      missed_.insert(e.missing);
      continue;
    }
    why = "missing sprite " + e.missing + " at " + e.path;
    return false;
  }
  return true;
}

bool Drive::CheckShot(std::string& why) {
  for (const auto& e : app_.ui().Report()) {
    if (!e.overflow) continue;
    why = "the label " + e.path + " (\"" + e.text + "\") overflows its box";
    return false;
  }
  return true;
}

bool Drive::Shot(const std::string& file, std::string& why) {
  if (!EnsureGl(why)) return false;
  std::filesystem::path path =
      options_.outFolder.empty() ? std::filesystem::path(file) : std::filesystem::path(options_.outFolder) / file;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::string error;
  if (!app_.ui().SaveScreenshot(path.string(), &error)) {
    why = "the screenshot failed: " + error;
    return false;
  }
  return true;
}

std::string Drive::Stats() {
  // Memory is read at rest: pictures still decoding in the background (a loading screen's backdrop let go before
  // it decoded) would come and go between two readings.
  for (int i = 0; i < 2000 && Texture::DecodesRunning() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::set<const void*> textures;
  const DrawList& list = app_.ui().Prepare();
  for (const auto& c : list.commands())
    if (c.texture) textures.insert(c.texture);
  const struct mallinfo2 heap = mallinfo2();
  nlohmann::json j = {
      {"frames", cpuMs_.size()},
      {"cpu_ms_p50", Percentile(cpuMs_, 0.5)},
      {"cpu_ms_p99", Percentile(cpuMs_, 0.99)},
      {"draw_calls", list.DrawCalls()},
      {"nodes", World::Get().nodeCount()},
      {"textures", textures.size()},
      {"rss_mb", static_cast<int>(RssMb() + 0.5)},
      {"heap_used_mb", Mb(heap.uordblks + heap.hblkhd)},
      {"heap_free_mb", Mb(heap.fordblks)},
      {"first_frame_ms", firstFrameMs_},
      {"first_frame_cpu_ms", firstFrameCpuMs_},
      {"open_ms", openMs_},
      {"open_cpu_ms", openCpuMs_},
      {"wall_ms", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - statsAt_).count()}};
  statsAt_ = std::chrono::steady_clock::now();
  cpuMs_.clear();
  openMs_.clear();
  openCpuMs_.clear();
  return j.dump();
}

void Drive::Fail(int lineNo, const std::string& line, const std::string& why) {
  out() << "drive: line " << lineNo << " did not hold: " << line << "\n  " << why << "\n  visible texts:";
  for (const auto& e : app_.ui().Report())
    if (!e.text.empty() && e.kind == "label") out() << " \"" << e.text << "\"";
  out() << "\n  last calls:\n";
  const auto& log = sandbox_->calls().Log();
  for (size_t i = log.size() > 8 ? log.size() - 8 : 0; i < log.size(); ++i)
    out() << "    " << log[i].function << " " << log[i].arguments << " -> " << log[i].outcome << "\n";
  std::string ignored;
  std::string file = "failed-line-" + std::to_string(lineNo) + ".png";
  if (Shot(file, ignored)) out() << "  screenshot: " << file << "\n";
}

int Drive::Run(std::istream& journey) {
  std::string line;
  int lineNo = 0;
  while (std::getline(journey, line)) {
    ++lineNo;
    if (Journey::Words(line).words.empty()) continue;
    std::string why;
    bool held = Line(line, why);
    if (held) held = AfterLine(why);
    if (!held) {
      Fail(lineNo, line, why);
      return 1;
    }
  }
  for (const auto& name : allowedMissing_) {
    if (missed_.count(name)) continue;
    out() << "drive: " << name << " was expected to be missing and was not\n";
    return 1;
  }
  return 0;
}
