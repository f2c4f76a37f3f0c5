// The chat window's rules: the send gate in its order, the cool-down's arithmetic, the age of a line, the local
// commands of the private tab and the league invitation's join button.
#include <gtest/gtest.h>

#include "social/chat/ChatRules.h"

namespace {

using ChatRules::Gate;

// A message that passes every rule on the world, private and league tabs; each case below spoils
// only the fields it tests.
ChatRules::GateInput In(std::string text, int tab) {
  ChatRules::GateInput in;
  in.text = std::move(text);
  in.tab = tab;
  in.level = 40;
  in.needLevel = 10;
  in.partner = 900001;
  return in;
}

TEST(ChatGate, TheFirstRuleThatAppliesDecides) {
  struct Case {
    const char* what;
    ChatRules::GateInput in;
    Gate want;
  };
  auto low = In("你好", ChatRules::kWorld);
  low.level = 5;
  auto noPartner = In("你好", ChatRules::kPrivate);
  noPartner.partner = 0;
  auto cooling = In("你好", ChatRules::kLeague);
  cooling.coolingDown = true;
  // Spaces alone count as empty. The level is too low as well, so the result also proves that the
  // empty check comes before the level check.
  auto emptyAndLow = In("   ", ChatRules::kWorld);
  emptyAndLow.level = 1;
  // Three later rules would refuse this one: no partner, level 1 and a running cool-down. A
  // handled command on the private tab passes before any of them is asked.
  auto command = In("$$$graphic,2", ChatRules::kPrivate);
  command.partner = 0;
  command.level = 1;
  command.coolingDown = true;
  command.localCommand = true;
  // `localCommand` stays false here: the gate trusts that flag, not the "$$$" prefix, so unknown
  // commands go through the usual rules.
  auto fakeCommand = In("$$$hello", ChatRules::kPrivate);
  fakeCommand.partner = 0;
  auto commandElsewhere = In("$$$graphic,2", ChatRules::kWorld);
  commandElsewhere.level = 1;
  commandElsewhere.localCommand = true;
  const Case cases[] = {
      {"blank", emptyAndLow, Gate::Empty},
      {"support", In("你好", ChatRules::kSupport), Gate::SupportTab},
      {"level", low, Gate::LevelLow},
      {"no partner", noPartner, Gate::NoPartner},
      {"too fast", cooling, Gate::TooFast},
      {"plain", In("你好", ChatRules::kWorld), Gate::Accepted},
      {"a handled command skips the rest", command, Gate::Accepted},
      {"an unknown command is a message", fakeCommand, Gate::NoPartner},
      {"commands belong to the private tab", commandElsewhere, Gate::LevelLow},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatRules::SendGate(c.in), c.want) << c.what;
  // The number matters to the level text, which names the level needed; the other gates pass 0.
  EXPECT_EQ(ChatRules::GateToast(Gate::Empty, 0), "发送内容为空，请确认后再试");
  EXPECT_EQ(ChatRules::GateToast(Gate::LevelLow, 12), "12级才能发送聊天信息哦");
  EXPECT_EQ(ChatRules::GateToast(Gate::NoPartner, 0), "您还没有私聊对象哦！");
  EXPECT_EQ(ChatRules::GateToast(Gate::TooFast, 0), "说话速度太快了哟");
  // The support tab's refusal has no text of its own.
  EXPECT_EQ(ChatRules::GateToast(Gate::SupportTab, 0), "");
}

TEST(ChatCooldown, RefusesUntilAFullSecondAfterItsEnd) {
  EXPECT_FALSE(ChatRules::CoolingDown(std::nullopt, 100));
  // The difference is cut toward zero to whole seconds: 110 - 110.9 gives 0 and still refuses,
  // while 110 - 111.1 gives -1 and lets the message through.
  EXPECT_TRUE(ChatRules::CoolingDown(110, 100));
  EXPECT_TRUE(ChatRules::CoolingDown(110, 110.9));  // 0 seconds left still counts
  EXPECT_FALSE(ChatRules::CoolingDown(110, 111.1));
  EXPECT_EQ(ChatRules::SecondsLeft(110, 102.5), 7);
  EXPECT_EQ(ChatRules::CooldownOf(ChatRules::kWorld), 10);
  EXPECT_EQ(ChatRules::CooldownOf(ChatRules::kPrivate), 3);
  EXPECT_EQ(ChatRules::CooldownOf(ChatRules::kLeague), 3);
  EXPECT_EQ(ChatRules::CooldownOf(ChatRules::kSupport), 0);
  // The text shows one more than the number given, so a last whole second of 0 reads 1.
  EXPECT_EQ(ChatRules::CountdownText(9), "10s后可继续发言");
}

TEST(ChatLineAge, ByTheServersClock) {
  constexpr int64_t now = 1'700'000'000'000, min = 60'000;
  // Up to and including 30 minutes a line is just now. Beyond that, units are cut down, so 90
  // minutes read as 1 hour, and days stop at 1, even after 72 hours. A time ahead of the clock
  // gives an empty text.
  struct Case {
    int64_t time;
    const char* want;
  } cases[] = {{now + 5000, ""},
               {now, "刚刚"},
               {now - 30 * min, "刚刚"},
               {now - 31 * min, "31分钟前"},
               {now - 90 * min, "1小时前"},
               {now - 25 * 60 * min, "1天前"},
               {now - 72 * 60 * min, "1天前"}};
  for (const Case& c : cases) EXPECT_EQ(ChatRules::RecordTime(c.time, now), c.want) << c.time - now;
}

TEST(ChatLocalCommands, GraphicAndBackground) {
  using K = ChatRules::LocalCommand::Kind;
  auto g = ChatRules::ParseLocalCommand("$$$graphic,2");
  EXPECT_EQ(g.kind, K::Graphic);
  EXPECT_EQ(g.quality, 2);
  // An unreadable or absent quality leaves the value unset instead of falling back to a number.
  EXPECT_FALSE(ChatRules::ParseLocalCommand("$$$graphic,high").quality);
  EXPECT_FALSE(ChatRules::ParseLocalCommand("$$$graphic").quality);
  // A coordinate of 5 turns into 0 and is not held at an upper bound, while 1 is kept. An
  // unreadable one also becomes 0, but with a single number after "bg" x stays unset.
  auto bg = ChatRules::ParseLocalCommand("$$$bg,5,1");
  EXPECT_EQ(bg.kind, K::Background);
  EXPECT_EQ(bg.x, 0.f);
  EXPECT_EQ(bg.y, 1.f);
  EXPECT_FALSE(ChatRules::ParseLocalCommand("$$$bg,2").x);
  EXPECT_EQ(ChatRules::ParseLocalCommand("$$$bg,x,2.5").x, 0.f);
  // Text with the prefix but no known command parses as None.
  EXPECT_EQ(ChatRules::ParseLocalCommand("$$$hello").kind, K::None);
}

TEST(ChatJoinButton, OnlyForAnotherLeaguesInvitationToAPlayerInNone) {
  // The one accepted case: type 1, a readable league id and zeros in the last two places. Each
  // refusal below changes just one of these.
  EXPECT_EQ(ChatRules::JoinLeagueOf(1, "7002", 0, 0), 7002);
  EXPECT_FALSE(ChatRules::JoinLeagueOf(0, "7002", 0, 0));
  EXPECT_FALSE(ChatRules::JoinLeagueOf(1, "", 0, 0));
  EXPECT_FALSE(ChatRules::JoinLeagueOf(1, "7002", 7002, 0));
  EXPECT_FALSE(ChatRules::JoinLeagueOf(1, "7002", 0, 3));
  // An id that is not a number gives no button.
  EXPECT_FALSE(ChatRules::JoinLeagueOf(1, "abc", 0, 0));
  EXPECT_EQ(ChatRules::TabOfType(4), ChatRules::kWorld);
  EXPECT_EQ(ChatRules::ButtonIndexOfTab(ChatRules::kLeague), 3);
  // An unknown tab falls back to the first button.
  EXPECT_EQ(ChatRules::ButtonIndexOfTab(7), 0);
}

}  // namespace
