/*
 * Runs one routine through World frames and checks the order in which its awaits resume. The test
 * writes a bundle and a catalog naming it into a temporary built-in folder, starts the routine on
 * a node's component, then ticks by hand. The routine and its callback report through g_log, which
 * the test compares at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/host/Crypto.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Http.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Zip.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace {

std::vector<std::string> g_log;

class Host : public Component {};

Routine LoadsThroughTheFrameLoop() {
  co_await Assets::Initialize();
  auto text = Assets::Load("Res/hello.txt");
  text.OnCompleted([](const AssetHandle&) {
    g_log.push_back(World::Get().phase() == Phase::Network ? "completed in the network phase" : "elsewhere");
  });
  co_await text;
  g_log.push_back("asset:" + (text.Result() ? text.Result()->bytes : std::string("none")));
  auto file = HttpRequest::Get("builtin:catalog.json");
  co_await Http::Wait(file);
  g_log.push_back(file->Succeeded() ? "file" : "no file");
  auto missing = Assets::Load("Res/none.txt");
  co_await missing;
  g_log.push_back(missing.Result() ? "found" : "missing");
}

}  // namespace

TEST(FrameLoop, RoutinesAwaitHandlesAndRequests) {
  std::string builtin = Loopback::TempFolder();
  Paths::SetDataFolder(Loopback::TempFolder());
  Paths::SetBuiltinFolder(builtin);
  Assets::Reset();
  std::string bundle = *Zip::Write({{"Res/hello.txt", "hi"}});
  std::ofstream(builtin + "/a.bundle", std::ios::binary) << bundle;
  // The hash is taken from the same bytes that were written to a.bundle, so catalog and file
  // agree.
  nlohmann::json catalog = {
      {"bundles", {{{"name", "a.bundle"}, {"url", "a.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
      {"assets", {{{"key", "Res/hello.txt"}, {"type", "TextAsset"}, {"bundle", "a.bundle"}}}}};
  std::ofstream(builtin + "/catalog.json") << catalog.dump();

  World::Reset();
  Faults::Reset();
  HostLoop::Attach(World::Get());
  g_log.clear();
  auto node = Node::Create("host");
  node->AddComponent<Host>().StartRoutine(LoadsThroughTheFrameLoop());
  // A finished routine leaves four entries, one of them from the callback; the 500 frames end the
  // loop if an await never resumes.
  for (int i = 0; i < 500 && g_log.size() < 4; i++) {
    World::Get().Tick(1.0 / 60);
    // Waits only while transfers or loads are outstanding, giving them real time between frames.
    if (HostLoop::Counts().Total() || Assets::InFlight()) HostLoop::WaitForWork(0.01);
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"completed in the network phase", "asset:hi", "file", "missing"}));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
  World::Reset();
  Assets::Reset();
}
