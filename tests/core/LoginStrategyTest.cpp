/*
 * Checks which login-strategy calls reach the host platform and how a strategy is chosen by name.
 * HostPlatforms records each activity call, and the tests read that record back. The terminal, the
 * channel, the strategy's name and the strategy made from it are all shared statics, which have to
 * be reset between uses.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "core/LoginStrategy.h"
#include "core/Strategies.h"

namespace {

struct EventGate : ::testing::Test {
  void SetUp() override { HostPlatforms::ClearActivityCalls(); }
  // Some tests overwrite both statics, so each test ends by setting them to these values.
  void TearDown() override {
    Global::terminal = "MBCHAN";
    Global::publishChannel = "8888";
  }
  static std::vector<std::string> Methods() {
    std::vector<std::string> out;
    for (const auto& c : HostPlatforms::ActivityCalls()) out.push_back(c.method);
    return out;
  }
  // Calls the seven events in the order in which the test expects their names in the record.
  static void FireAll(LoginStrategy& s) {
    s.csjCreateGameRole();
    s.csjRegister();
    s.csjLogin();
    s.csjUpdateLevel();
    s.csjQuest();
    s.csjPurchase();
    s.csjPlayAd();
  }
};

}  // namespace

// Both conditions must hold, and the terminal is compared with its case: "std" sends nothing.
TEST_F(EventGate, EventsReachTheHostOnlyOnTheStandardBuildOfTheMainChannel) {
  LoginStrategy s;
  struct {
    const char* terminal;
    const char* channel;
    bool sent;
  } cases[] = {{"MBCHAN", "8888", false}, {"STD", "8888", true}, {"STD", "6666", false}, {"std", "8888", false}};
  for (const auto& c : cases) {
    // Without this the calls of the one sending case would still be in the record when the next
    // case expects none.
    HostPlatforms::ClearActivityCalls();
    Global::terminal = c.terminal;
    Global::publishChannel = c.channel;
    FireAll(s);
    if (!c.sent) {
      EXPECT_TRUE(Methods().empty()) << c.terminal << " " << c.channel;
      continue;
    }
    EXPECT_EQ(Methods(), (std::vector<std::string>{"csjCreateGameRole", "csjRegister", "csjLogin", "csjUpdateLevel",
                                                   "csjQuest", "csjPurchase", "csjPlayAd"}));
    for (const auto& call : HostPlatforms::ActivityCalls()) EXPECT_TRUE(call.args.empty());
  }
}

TEST_F(EventGate, PlainStrategyCopiesThroughTheHostAndHasNoRoleRecord) {
  LoginStrategy s;
  s.copy("ABC123");
  ASSERT_EQ(HostPlatforms::ActivityCalls().size(), 1u);
  EXPECT_EQ(HostPlatforms::ActivityCalls()[0].method, "copyUrl");
  EXPECT_EQ(HostPlatforms::ActivityCalls()[0].args, std::vector<std::string>{"ABC123"});
}

TEST(LoginStrategies, UnregisteredNameFallsBackToThePlainStrategy) {
  EXPECT_TRUE(LoginStrategies::IsKnown("channel"));
  EXPECT_FALSE(LoginStrategies::IsKnown("sdk"));
  // Nothing is registered under "ios" yet, so the strategy made is the plain one.
  Global::loginStrategyName = "ios";
  Global::ResetLoginStrategy();
  EXPECT_EQ(Global::loginStrategy().Name(), "plain");
  LoginStrategies::Register("ios", [] {
    struct Named : LoginStrategy {
      std::string_view Name() const override { return "ios"; }
    };
    return std::make_shared<Named>();
  });
  EXPECT_EQ(Global::loginStrategy().Name(), "plain") << "kept for the process once made";
  // Registering does not replace a strategy that already exists; only after this reset is the name
  // looked up again.
  Global::ResetLoginStrategy();
  EXPECT_EQ(Global::loginStrategy().Name(), "ios");
  // The registration of "ios" stays, so the name is set back to keep later tests on the plain
  // strategy.
  Global::loginStrategyName = "plain";
  Global::ResetLoginStrategy();
}
