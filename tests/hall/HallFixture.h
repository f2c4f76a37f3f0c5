// A game scene for the hall's tests: the real theme, the content build's templates and art, a UI manager, a player
// session held in memory, and a recorder in place of the server, so that every test drives the real hall and guide
// through taps and pushes.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TableRows.h"
#include "TestOut.h"
#include "api/AbsRequest.h"
#include "api/ApiDoubles.h"
#include "config/ConfigHooks.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/RegisterCore.h"
#include "core/UserInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Paths.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "hall/RegisterHall.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuideView.h"
#include "heroes/RegisterHeroes.h"
#include "items/RegisterItems.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"
#include "ui/UiFrame.h"
#include "ui/UiHooks.h"

class HallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    HostLoop::Attach(World::Get());
    // A fresh client: no picture or model booked by an earlier test, least of all a load that failed there for want
    // of the content's catalogue, which a client that has reached the hall always has.
    RemoteAddressableManager::Reset();
    GameTool::ResetLoading();
    Faults::SetSink([this](std::string_view place, std::string_view what) {
      faults.push_back(std::string(place) + ": " + std::string(what));
    });
    UIManager::ResetAll();
    Navigator::Clear();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    UiHooks::currentScene = UIManager::S_Main;
    UiAtlases::Clear();
    std::string error;
    Ptr<Atlas> atlas = Atlas::Load(Paths::Join(Builtin(), "UI/theme.json"), &error);
    ASSERT_TRUE(atlas) << error;
    UiAtlases::Add(atlas);
    WidgetElements::Register();
    Templates3D::Register();
    RegisterCore();
    UiFrame::Register();
    RegisterHeroes();
    RegisterItems();
    RegisterHall();
    Templates::ClearFolders();
    Templates::ClearCache();
    Templates::AddFolder(Builtin());
    Templates::ClearStyles();
    Templates::LoadStyles("UI/styles.xml");
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    sender = MakePtr<RecordingSender>();
    AbsRequest::fullyTestSender = sender;
    ConfigHooks::hasGuide = [] { return true; };
    Ref<Node> ui = Node::Create("UI");
    root = &ui->AddComponent<UiRoot>();
    root->SetScreenSize(1280, 720);
    Ref<Node> m = Node::Create("UIManager", ui.get());
    m->AddComponent<UIManager>().isInGame = true;
  }

  void TearDown() override {
    // The step scripts live as long as the process: the catalogue's own come back before anything else goes.
    for (auto it = standIns.rbegin(); it != standIns.rend(); ++it)
      NewbieGuideView::steps(it->big).AddScript(it->name, std::move(it->replaced));
    standIns.clear();
    // The end of the session, as a log-out ends it: the unlock list, the guide's chain and its overlay go with it.
    UiHooks::onTearDown.Raise();
    Faults::SetSink(nullptr);
    EXPECT_TRUE(faults.empty()) << faults.front();
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    ConfigHooks::hasGuide = nullptr;
    World::Reset();
    UIManager::ResetAll();
    UserInstance::Reset();
  }

  static std::string Builtin() { return Paths::BuiltinFolder(); }
  // The content build's remote assets (models, the hall's sky), as the asset system would serve them.
  static bool UseContentAssets() {
    std::filesystem::path server = std::filesystem::path(Builtin()).parent_path() / "ServerData";
    Assets::SetRuntimePath(server.string());
    AssetHandle init = Assets::Initialize();
    for (int i = 0; i < 5000 && !init.IsDone(); ++i) {
      World::Get().Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!init.Succeeded()) ADD_FAILURE() << server << ": " << init.Error();
    return init.IsDone() && init.Succeeded();
  }

  // A player of this level with a line-up of these heroes.
  void Session(int32_t level, std::vector<int32_t> lineUp = {1, 3, 2, 0, 0, 0}) {
    auto player = MakePtr<Player>();
    player->level = level;
    player->name = "晨露";
    player->gold = 864000;
    player->diamond = 1280;
    player->energy = 96;
    auto user = MakePtr<UserData>(player);
    UserInstance::SetUserData(user);
    auto extra = MakePtr<PlayerExtra>();
    extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
    extra->playerDefaultRole->rIds = lineUp;
    extra->playerDefaultRole->gIds = {0, 0, 0, 0, 0, 0};
    UserInstance::instance().playerExtra = extra;
    UserInstance::instance().OldPlayerData = player;
  }

  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) World::Get().Tick(1.0 / 60);
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) World::Get().Tick(1.0 / 60);
  }
  // Frames until the loads in flight (models, pictures) have arrived, in real time, bounded.
  void Settle() {
    for (int i = 0; i < 3000 && Assets::InFlight() > 0; ++i) {
      World::Get().Tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(5);
  }
  void TapPixel(Vec2 px) {
    root->Prepare();
    root->Tap(px);
    Frames(1);
  }
  void Tap(Node& n) {
    root->Prepare();
    Vec2 px;
    std::string why;
    ASSERT_TRUE(root->TapPoint(n, px, &why)) << n.name << ": " << why;
    root->Tap(px);
    Frames(1);
  }
  bool Visible(const std::string& text) {
    root->Prepare();
    return root->FindVisibleText(text) != nullptr;
  }
  std::vector<std::string> Calls(const std::string& function) const {
    std::vector<std::string> out;
    for (const auto& c : sender->calls)
      if (c.function == function) out.push_back(std::string(c.arguments.begin(), c.arguments.end()));
    return out;
  }
  static std::string OutDir() { return TestOutDir("mb-hall"); }

  // Stands in for the script of a guide row for this test alone; the catalogue's script (or none) comes back at
  // its end, so a later test in the same process runs the real one and never a capture of this test's locals.
  void StandInScript(int32_t big, const std::string& name, std::function<void()> script) {
    standIns.push_back({big, name, NewbieGuideView::steps(big).AddScript(name, std::move(script))});
  }

  UiRoot* root = nullptr;
  Ptr<RecordingSender> sender;
  std::vector<std::string> faults;

 private:
  struct StandIn {
    int32_t big;
    std::string name;
    std::function<void()> replaced;
  };
  std::vector<StandIn> standIns;
};
