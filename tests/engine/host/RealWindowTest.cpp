// A real window under a private Xvfb server: xdotool moves the mouse, clicks a button and types into an input,
// and the events come through X, SDL, the window's input and the UI root like a player's.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/host/Window.h"
#include "engine/render/PaintedTheme.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/UiRoot.h"

namespace {

bool OnPath(const char* tool) {
  std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// Xvfb on a display of its own for this process; stopped when the test ends.
class Xvfb {
 public:
  bool Start() {
    display_ = 90 + getpid() % 100;
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display_);
    pid_ = fork();
    if (pid_ == 0) {
      std::string d = ":" + std::to_string(display_);
      execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("DISPLAY", (":" + std::to_string(display_)).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    return std::filesystem::exists(socket);
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
  int display_ = 0;
};

}  // namespace

TEST(RealWindow, ClicksTypesPastesAndGesturesThroughRealXEvents) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  Xvfb x;
  ASSERT_TRUE(x.Start());
  std::string error;
  WindowOptions opts;
  opts.title = "morningbell-xtest";
  opts.width = 960, opts.height = 540;
  opts.resizable = false;
  auto window = Window::Open(opts, &error);
  ASSERT_TRUE(window) << error;

  World::Reset();
  UiAtlases::Clear();
  auto theme = PaintedTheme::Make();
  theme->unitScale = 0.5f;
  UiAtlases::Add(theme);
  WidgetElements::Register();
  Ref<Node> ui = Node::Create("UI");
  auto& root = ui->AddComponent<UiRoot>();
  root.AttachWindow(window.get());
  Ref<Node> screen = Templates::InstantiateText(R"(<frame>
      <button name="ok" sprite="btn_gold" text="确定" pos="0 100"/>
      <input name="name" placeholder="请输入名字" pos="0 -40" size="300 46"/>
    </frame>)",
                                                "xtest.xml", ui.get(), &error);
  ASSERT_TRUE(screen) << error;
  int clicks = 0;
  screen->Find("ok")->GetComponent<Button>()->OnClick([&] { ++clicks; });
  auto* input = screen->Find("name")->GetComponent<TextInput>();

  // Frames run on this thread while xdotool acts from another, as a player would act on a running game.
  auto frames = [&](double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      window->Pump();
      World::Get().Tick(1.0 / 60);
      root.Render();
      window->Present();
    }
  };
  auto act = [&](const std::string& args) {
    std::string cmd = "xdotool search --sync --name morningbell-xtest " + args + " >/dev/null 2>&1";
    std::thread t([cmd] { std::system(cmd.c_str()); });
    frames(1.0);
    t.join();
  };
  auto windowPoint = [&](Node& n) {  // window pixels, y down, as X counts
    Vec2 p = root.PixelTransform(n).Apply({0, 0});
    return std::to_string(int(p.x)) + " " + std::to_string(int(window->pixelHeight() - p.y));
  };
  frames(0.5);
  act("windowfocus --sync mousemove --window %1 " + windowPoint(*screen->Find("ok")) + " click 1");
  EXPECT_EQ(clicks, 1);
  act("mousemove --window %1 " + windowPoint(*screen->Find("name")) + " click 1");
  EXPECT_TRUE(input->focused());
  act("type --delay 30 'Hi bell'");
  EXPECT_EQ(input->value(), "Hi bell");
  act("key BackSpace BackSpace");
  EXPECT_EQ(input->value(), "Hi be");
  Clipboard::Set("晨铃");
  act("key ctrl+v");  // paste, with text that no keyboard types
  EXPECT_EQ(input->value(), "Hi be晨铃");
  // The wheel scrolls and pinches, the right button twists, Escape is back.
  float pinch = 1, twist = 0;
  int backs = 0;
  root.onPinch.Add([&](float k) { pinch *= k; });
  root.onTwist.Add([&](float d) { twist += d; });
  root.onBack.Add([&] { ++backs; });
  act("click 4");
  EXPECT_GT(pinch, 1.05f);
  act("mousemove --window %1 300 300 mousedown 3 mousemove --window %1 400 300 mouseup 3");
  EXPECT_NEAR(twist, 50, 5);
  act("key Escape");
  EXPECT_EQ(backs, 1);
  // At a target of 20 frames a second, ten frames take about half a second: the window sleeps between them.
  window->SetFrameRate(20);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) window->Present();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(took, 0.4);
  EXPECT_LT(took, 1.5);
  root.AttachWindow(nullptr);
  screen = nullptr;
  World::Reset();
}
