// The per-second timers on the virtual clock: what they report, when, and how they end.
#include "UiFrameFixture.h"
#include "ui/Timers.h"

namespace {

struct Timers : UiFrameTest {
  Ref<Node> label;
  void SetUp() override {
    UiFrameTest::SetUp();
    std::string error;
    label = Templates::InstantiateText("<label name=\"time\" text=\"\" size=\"100 30\"/>", "time.xml",
                                       UIManager::getGameObject().get(), &error);
    ASSERT_TRUE(label) << error;
  }
  // Runs the clock in 1/20 s frames, calling `each` with the elapsed time after every frame.
  void Run(double seconds, const std::function<void(double)>& each = {}) {
    for (double t = 0; t < seconds - 1e-9;) {
      World::Get().Tick(0.05);
      t += 0.05;
      if (each) each(t);
    }
  }
};

TEST_F(Timers, CountDownReportsEachSecondAndEndsASecondAfterZero) {
  auto& t = label->AddComponent<TimerCountDown>();
  t.totalSeconds = 3;
  std::vector<std::pair<int, double>> heard;
  double over = -1, now = 0;
  t.OnChange = Callback<TimeSpan, int>(this, [&](TimeSpan left, int secs) {
    EXPECT_EQ(left.TotalSecondsWhole(), secs);
    heard.emplace_back(secs, now);
  });
  t.OnOver = Callback<>(this, [&] { over = now; });
  Run(5, [&](double at) { now = at; });
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].first, 2);
  EXPECT_EQ(heard[2].first, 0);
  EXPECT_NEAR(heard[0].second, 1, 0.11);
  EXPECT_NEAR(heard[2].second, 3, 0.2);
  EXPECT_NEAR(over, 4, 0.25);
  EXPECT_FALSE(label->GetComponent<TimerCountDown>());  // it removed itself
}

TEST_F(Timers, PausedCountMakesNothingUpAndTwoCountdownsShareOneTimer) {
  std::vector<int> seen;
  auto& t = label->AddComponent<TimerCountDown>();
  t.totalSeconds = 5;
  t.OnChange = Callback<TimeSpan, int>(this, [&](TimeSpan, int s) { seen.push_back(s); });
  Run(1.5);
  t.Pause();
  Run(10);
  EXPECT_EQ(seen, std::vector<int>({4}));
  t.Resume();
  Run(1);
  EXPECT_EQ(seen, std::vector<int>({4, 3}));

  // A second countdown on the same object takes over the count and the handlers.
  std::vector<int64_t> first, second;
  TimeCountdown a, b;
  a.initBase([&](TimeSpan s) { first.push_back(s.TotalSecondsWhole()); }, [] {}, label);
  b.initBase([&](TimeSpan s) { second.push_back(s.TotalSecondsWhole()); }, [] {}, label);
  a.countdown(10);
  b.countdown(2);
  Run(2.1);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<int64_t>({1, 0}));
  EXPECT_EQ(label->GetComponent<TimerCountDown>(), &t);  // the one timer that was there
}

TEST_F(Timers, CountUpTextHoldsTheMinutesAtAnHour) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{75, "01:15"}, {3599, "59:59"}, {3600, "59:00"}, {3661, "59:01"}};
  for (const Case& c : cases) EXPECT_EQ(AutoAddTime::Text(c.seconds), c.text) << c.seconds;

  auto& up = label->AddComponent<AutoAddTime>();
  std::vector<std::string> texts;
  up.Begin(Callback<int, std::string>(this, [&](int, std::string t) { texts.push_back(t); }));
  Run(2.05);
  EXPECT_EQ(texts, std::vector<std::string>({"00:01", "00:02"}));

  Ref<Node> bare = Node::Create("bare", UIManager::getGameObject().get());
  auto& none = bare->AddComponent<AutoAddTime>();
  none.Begin({});
  EXPECT_FALSE(none.isBeginCount);  // no label, no count
}

TEST_F(Timers, PhasesEndOnePerFrame) {
  auto& e = label->AddComponent<EventTimer>();
  e.phaseEndTime = {0.1f, 0.2f, 1.0f};
  std::vector<std::pair<int, int>> ends;  // phase, frame
  int frame = 0;
  e.OnPhaseEnd.Add(Callback<int>(this, [&](int i) { ends.emplace_back(i, frame); }));
  Frames(1);  // starts it
  frame = 1;
  World::Get().Tick(0.5);  // one long frame passes the first two ends
  frame = 2;
  World::Get().Tick(0.01);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0], std::make_pair(0, 1));
  EXPECT_EQ(ends[1], std::make_pair(1, 2));
  Run(1);
  ASSERT_EQ(ends.size(), 3u);
  Frames(2);
  EXPECT_FALSE(label->GetComponent<EventTimer>());  // its list ran out
}

}  // namespace

TEST_F(UiFrameTest, TheWindowsFocusReachesTheApplicationFocusSignal) {
  std::vector<bool> heard;
  UiHooks::onApplicationFocus.Add(Callback<bool>(this, [&](bool f) { heard.push_back(f); }));
  for (bool focus : {false, true}) {
    InputFrame f;
    f.focus = focus;
    root->Feed(f);
  }
  root->Feed(InputFrame{});  // a frame without a focus change says nothing
  UiHooks::onApplicationFocus.Clear();
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}
