// A scene with the real theme, the content build's templates and a UI manager, plus small test screens whose
// templates come from memory: every test drives the real widgets through the UI root's input.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "TestOut.h"
#include "core/GlobalManager.h"
#include "core/RegisterCore.h"
#include "engine/host/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UiFrame.h"
#include "ui/UiHooks.h"
#include "ui/UiNetScreens.h"

// The view of every test screen: a title and a back button; it counts its builds and data fills.
class TestScreenView : public EasyBaseView<BaseController> {
 public:
  // The outlets' names must match the node names that ScreenXml writes, "back" and "title".
  Outlet<Button> back{*this, "back"};
  Outlet<Label> title{*this, "title"};
  int initViews = 0, initDatas = 0;
  void InitView() override {
    ++initViews;
    back->OnClick(BackHandler());
  }
  void InitData() override { ++initDatas; }
};

// Ties the test view to a controller whose name, attributes and module type each test picks, so
// one class stands in for any screen that a test needs.
class TestScreen : public EasyBaseController<TestScreenView> {
 public:
  TestScreen(std::string name, ScreenAttrs attrs = {}, MoudleType type = MoudleType::module)
      : EasyBaseController(std::move(name), std::move(attrs), type) {}
  // May be null while the controller has no view, so test the result first, as Shown does.
  TestScreenView* v() const { return view.get(); }
};

// Builds the template text of one test screen. The view attribute must stay the name under which
// SetUp registers TestScreenView. The title serves as the panel's name and as the label's text,
// and goes in unescaped, so it must hold no quotes or angle brackets.
inline std::string ScreenXml(const std::string& title) {
  return "<panel name=\"" + title +
         "\" view=\"TestScreenView\">"
         "<sprite name=\"bg\" sprite=\"win_panel\" type=\"sliced\" size=\"600 360\" hit=\"block\"/>"
         "<label name=\"title\" style=\"heading\" text=\"" +
         title +
         "\" size=\"300 40\" pos=\"0 120\"/>"
         "<button name=\"back\" style=\"rose\" text=\"返回\" size=\"150 56\" pos=\"0 -110\"/></panel>";
}

class UiFrameTest : public ::testing::Test {
 protected:
  // Prefers the "builtin" folder inside the built-in folder and falls back to the built-in folder
  // itself when there is none.
  static std::string Builtin() {
    std::string b = Paths::Join(Paths::BuiltinFolder(), "builtin");
    return std::filesystem::exists(b) ? b : Paths::BuiltinFolder();
  }

  void SetUp() override {
    // The last argument 0 keeps a value already set in the environment, so a run can still choose
    // its own audio mode.
    setenv("MB_AUDIO", "off", 0);  // the music holder that the manager makes stays silent
    // The world, the managers, the navigator and the hooks are global, so whatever an earlier test
    // left in them has to go before this scene is built.
    World::Reset();
    UIManager::ResetAll();
    Navigator::Clear();
    UiHooks::currentScene = UIManager::S_BeginGame;
    UiAtlases::Clear();
    std::string error;
    Ptr<Atlas> atlas = Atlas::Load(Builtin() + "/UI/theme.json", &error);
    // A failed assert returns from this SetUp only: the SetUp of a derived fixture carries on
    // after the call, with root still null.
    ASSERT_TRUE(atlas) << error;
    UiAtlases::Add(atlas);
    WidgetElements::Register();
    RegisterCore();
    UiFrame::Register();
    Templates::RegisterComponent<TestScreenView>("TestScreenView");
    Templates::ClearFolders();
    Templates::ClearCache();
    Templates::AddFolder(Builtin());
    Templates::ClearStyles();
    Templates::LoadStyles("UI/styles.xml");
    // The lambda looks in the fixture's map at each call, so a test can add or replace a template
    // after SetUp. nullopt means that the path is not held in memory.
    Templates::SetSource([this](std::string_view path) -> std::optional<std::string> {
      auto it = memory.find(std::string(path));
      if (it == memory.end()) return std::nullopt;
      return it->second;
    });
    // The keys carry the "UIPrefab/" prefix that Screen leaves out: its path "Test/Shop" stands
    // for the entry "UIPrefab/Test/Shop".
    for (const char* t : {"Login", "Hall", "Bag", "Tips", "Shop", "Quiz"})
      memory["UIPrefab/Test/" + std::string(t)] = ScreenXml(t);
    // Comes last, since the scene's components may need the atlas, the registered types and the
    // templates set up above.
    MakeScene(true);
  }

  void TearDown() override {
    World::Reset();
    UIManager::ResetAll();
    // The source captured this fixture, which is destroyed after the test, so it must not outlive
    // it. The hooks below are cleared for the same reason: tests may set them to lambdas over
    // their own locals.
    Templates::SetSource(nullptr);
    UiHooks::loadScene = nullptr;
    UiHooks::serverLogout = nullptr;
    UiHooks::channelLogout = nullptr;
    UiHooks::isLoginRoadView = nullptr;
    UiHooks::topBarAmounts = nullptr;
    UiHooks::showCharge = nullptr;
    AwardLooks::lookup = nullptr;
    UiHooks::onTearDown.Clear();
  }

  // A fresh scene: the UI root and its manager, as the scene system makes them.
  void MakeScene(bool inGame) {
    Ref<Node> ui = Node::Create("UI");
    root = &ui->AddComponent<UiRoot>();
    // Tests that feed raw pixels count on this size: {480, 270} is the middle of the screen.
    root->SetScreenSize(960, 540);
    Ref<Node> m = Node::Create("UIManager", ui.get());
    m->AddComponent<UIManager>().isInGame = inGame;
  }

  // Makes a controller for one of the in-memory templates without showing it. The path in attrs is
  // overwritten, so a caller sets only the other attributes. `t` must name an entry of `memory`,
  // such as "Bag".
  static Ptr<TestScreen> Screen(const std::string& name, const std::string& t, ScreenAttrs attrs = {},
                                MoudleType type = MoudleType::module) {
    attrs.path = "Test/" + t;
    return MakePtr<TestScreen>(name, attrs, type);
  }

  // The defaults run three frames of 1/60 s, 0.05 s in all.
  void Frames(int n = 3, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) World::Get().Tick(seconds);
  }
  // Runs whole ticks of 0.05 s, so the time is rounded up: Wait(0.12) runs three ticks, 0.15 s.
  // The rounding of the running sum can add one tick more, so don't rely on an exact end.
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) World::Get().Tick(0.05);
  }
  // Lays the UI out first so that the tap point fits the current positions, then runs one frame
  // for what the click set off. When no point can be tapped, the assert reports the reason and
  // leaves only this helper; the test goes on.
  void Tap(Node& n) {
    root->Prepare();
    Vec2 px;
    std::string why;
    ASSERT_TRUE(root->TapPoint(n, px, &why)) << n.name << ": " << why;
    root->Tap(px);
    Frames(1);
  }
  void Tap(Button& b) { Tap(b.node()); }
  // The text usually sits on a label inside the button, so the search climbs to the nearest
  // ancestor with a Button. Without one, the text's own node is tapped.
  void TapText(const std::string& text) {
    root->Prepare();
    Node* n = root->FindVisibleText(text);
    ASSERT_TRUE(n) << "no visible text " << text;
    Node* target = n;
    while (target && !target->GetComponent<Button>()) target = target->parent();
    Tap(target ? *target : *n);
  }
  static bool Shown(const Ptr<TestScreen>& s) { return s->v() && s->v()->node().activeInHierarchy(); }
  static std::string Current() { return Screens::Current(); }
  static bool BarShown() {
    Ref<Node> bar = StaticModelController::staticModel();
    return bar && bar->activeInHierarchy();
  }

  // The rectangle of a widget in the UI root's units, after layout.
  Rect Bounds(Node& n) {
    root->Prepare();
    Widget* w = n.GetComponent<Widget>();
    EXPECT_TRUE(w) << n.name;
    // EXPECT_TRUE does not stop the function, so a node without a widget ends here with an empty
    // rectangle.
    if (!w) return {};
    const Rect r = w->LocalRect();
    // Two opposite corners go through world space into the root's space. A negative scale can swap
    // them, which is why the result takes the smaller coordinate and the absolute size.
    const Vec3 a = root->node().InverseTransformPoint(n.TransformPoint({r.x, r.y, 0}));
    const Vec3 b = root->node().InverseTransformPoint(n.TransformPoint({r.x + r.w, r.y + r.h, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  // Whether the widget `over` hides the whole of the widget `under` (both laid out under the UI root).
  ::testing::AssertionResult Covers(Node& over, Node& under) {
    const Rect o = Bounds(over), u = Bounds(under);
    // Each edge may fall short by up to half a unit, so rounding in the layout does not fail the
    // check: 0.4 to 99.6 still covers 0 to 100.
    constexpr float kSlack = 0.5f;
    if (o.x <= u.x + kSlack && o.y <= u.y + kSlack && o.x + o.w >= u.x + u.w - kSlack &&
        o.y + o.h >= u.y + u.h - kSlack)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << over.name << " (" << o.x << " " << o.y << " " << o.w << "x" << o.h
                                         << ") leaves part of " << under.name << " (" << u.x << " " << u.y << " " << u.w
                                         << "x" << u.h << ") out";
  }

  static std::string OutDir() { return TestOutDir("mb-ui"); }

  // Points into the scene without owning it. MakeScene replaces it, and it must not be used after
  // World::Reset().
  UiRoot* root = nullptr;
  std::map<std::string, std::string> memory;
};
