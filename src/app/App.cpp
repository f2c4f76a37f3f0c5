#include "app/App.h"

#include <filesystem>

#include "app/DriveHooks.h"
#include "app/Features.h"
#include "config/DbUtil.h"
#include "core/Global.h"
#include "core/PersistInstance.h"
#include "core/RegisterCore.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Input.h"
#include "engine/host/Paths.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"
#include "engine/host/VideoLibrary.h"
#include "engine/host/Window.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Templates3D.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "login/AccountModel.h"
#include "model/AllRecords.h"
#include "net/WebSocketFakeRoom.h"
#include "resources/BeginScence.h"
#include "resources/RegisterResources.h"
#include "resources/RemoteTemplates.h"
#include "ui/UIManager.h"
#include "ui/UiFrame.h"

namespace {
App* g_current = nullptr;

// The built-in content: the packed folder's "builtin" part when it has one, else the folder itself.
std::string BuiltinContent() {
  std::string packed = Paths::Join(Paths::BuiltinFolder(), "builtin");
  return std::filesystem::exists(packed) ? packed : Paths::BuiltinFolder();
}

// Templates, their styles and the theme's atlas, which every screen draws with.
void LoadTheme() {
  const std::string builtin = BuiltinContent();
  Templates::AddFolder(builtin);
  Templates::LoadStyles("UI/styles.xml");
  std::string error;
  if (Ptr<Atlas> atlas = Atlas::Load(Paths::Join(builtin, "UI/theme.json"), &error))
    UiAtlases::Add(atlas);
  else
    EngineLog::Error("theme: " + error);
}

}  // namespace

App::App() = default;

App::~App() {
  if (running_) Shutdown();
}

App* App::Current() { return g_current; }

bool App::Boot(const AppOptions& options, std::string* error) {
  options_ = options;
  if (!options_.accountServer.empty()) Global::SetAccountServer(options_.accountServer);
  WebSocketFakeRoom::Settings().signWordA = Global::socketSignWord1;  // the game socket's signed address
  WebSocketFakeRoom::Settings().signWordB = Global::socketSignWord2;
  if (!options_.dataFolder.empty()) Paths::SetDataFolder(options_.dataFolder);
  Settings::Reload();
  RegisterAllRecords();
  World::Reset();
  World& world = World::Get();
  HostLoop::Attach(world);
  Secrets::WhenReady(SavedSecrets::MoveLeftovers);
  if (options_.window) {
    WindowOptions wo;
    wo.width = options_.width;
    wo.height = options_.height;
    wo.fullscreen = options_.fullscreen;
    window_ = Window::Open(wo, error);
    if (!window_) return false;
    GameTool::applyFrameRate = [w = window_.get()](int fps) { w->SetFrameRate(fps > 0 ? fps : 0); };
  } else {
    ownInput_ = std::make_unique<Input>();
  }
  WidgetElements::Register();
  Templates3D::Register();
  RegisterCore();
  UiFrame::Register();
  RegisterResources();
  RegisterFeatures();
  DriveHooks::Fill();
  LoadTheme();
  RemoteTemplates::Install();
  PersistInstance::Instance();
  Ref<Node> node = Node::Create("UI");
  node->DontDestroyOnLoad();
  ui_ = &node->AddComponent<UiRoot>();
  uiNode_ = node.get();
  if (window_) {
    ui_->AttachWindow(window_.get());
  } else {
    ui_->SetInputSource(ownInput_.get());
    ui_->SetScreenSize(options_.width, options_.height);
  }
  // The 3D views fit the same screen as the UI from the start: a battle laid out before the first frame is drawn
  // must see the size that the app was given, not the default one.
  Camera::SetScreenSize(ui_->pixelWidth(), ui_->pixelHeight());
  g_current = this;
  running_ = true;
  frames_ = 0;
  // A boot is a fresh client: no screen or account of an earlier boot in this process is resumed, and the
  // configuration archive is read again, which also sets the content addresses that the asset reset forgot.
  UIManager::ResetAll();
  UserInstance::Reset();
  DbUtil::ClearStore();
  StartScenes::Install(*uiNode_);
  StartScenes::Begin();
  return true;
}

bool App::Frame(double seconds) {
  // The first frame is out: the decoders that the opening movie needs after the splash load beside it now, not
  // before it.
  if (++frames_ == 2) VideoLibrary::LoadSoon();
  bool open = true;
  if (window_) {
    open = window_->Pump();
    Camera::SetScreenSize(window_->pixelWidth(), window_->pixelHeight());
  } else if (ui_) {
    // Without a window the UI's size is the screen's; nothing is drawn to tell the 3D views otherwise.
    Camera::SetScreenSize(ui_->pixelWidth(), ui_->pixelHeight());
  }
  World::Get().Tick(seconds);
  return open && !Device::QuitRequested();
}

void App::Present() {
  if (!window_) return;
  ui_->Render();
  window_->Present();
}

void App::Shutdown() {
  GameTool::applyFrameRate = nullptr;
  Settings::Save();
  World::Reset();
  Assets::Reset();
  Audio::Close();
  ui_ = nullptr;
  uiNode_ = nullptr;
  window_.reset();
  ownInput_.reset();
  running_ = false;
  if (g_current == this) g_current = nullptr;
}

UiRoot& App::ui() { return *ui_; }
Node& App::uiNode() { return *uiNode_; }
Input& App::input() { return window_ ? window_->input() : *ownInput_; }
