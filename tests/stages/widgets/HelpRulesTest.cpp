// The helper chooser's rules: when it is offered, the order of the player's helpers, the guide's scripted helpers,
// the trial heroes' time left and the icon quality of a hero grade.
#include "RulesTables.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "stages/widgets/HelpBattle.h"

namespace {

// Checks the chooser's rules without opening its pop-up: small made-up helper lists go into
// HelpRules and the ids that come back are compared in order. Helper builds one entry, and its
// lastTime of 0 makes a helper that is no trial hero.
Ptr<FriendHelpInfo> Helper(int64_t id, bool used, int32_t fighting, int32_t lastTime = 0) {
  return Row<FriendHelpInfo>([&](FriendHelpInfo& f) {
    f.playerId = id;
    f.isHelp = used;
    f.lastTime = lastTime;
    f.role = Row<TinyPlayerRole>([&](TinyPlayerRole& r) { r.fighting = fighting; });
  });
}

// Reads through every entry, so a null left in the list would crash here; Ordered has to drop the
// one it is given below.
std::vector<int64_t> Ids(const std::vector<Ptr<FriendHelpInfo>>& list) {
  std::vector<int64_t> out;
  for (const auto& f : list) out.push_back(f->playerId);
  return out;
}

class Helpers : public RulesTest {};

TEST_F(Helpers, OfferedWithAnUnusedHelperAndRoomInTheTeam) {
  EXPECT_FALSE(HelpRules::IsHelp()) << "no helpers";
  extra().helpList = {Helper(1, true, 100), Helper(2, true, 200)};
  EXPECT_FALSE(HelpRules::IsHelp()) << "all used today";
  extra().helpList.push_back(Helper(3, false, 50));
  EXPECT_TRUE(HelpRules::IsHelp());
  extra().playerDefaultRole = MakePtr<PlayerDefaultRole>();
  // The 0 is an empty place, so five of six are taken.
  extra().playerDefaultRole->rIds = {1, 2, 3, 4, 5, 0};
  EXPECT_TRUE(HelpRules::IsHelp()) << "five heroes leave a place";
  extra().playerDefaultRole->rIds = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(HelpRules::IsHelp()) << "a full team of six";
}

TEST_F(Helpers, UnusedAndStrongestFirstWithTheTrialHeroOnTop) {
  // The unused come first by strength, 3 (500) and 2 (100), then the used, 1 (900) and -4 (10).
  // The trial hero -4 then changes places with 3, which ends up last.
  const auto list = HelpRules::Ordered(
      {Helper(1, true, 900), Helper(2, false, 100), Helper(3, false, 500), Helper(-4, true, 10, 3600), nullptr});
  EXPECT_EQ(Ids(list), (std::vector<int64_t>{-4, 2, 1, 3}))
      << "sorted 3, 2, -4, 1; the trial hero then swaps with the first";
  EXPECT_EQ(Ids(HelpRules::Ordered({Helper(5, false, 1), Helper(6, false, 2)})), (std::vector<int64_t>{6, 5}));
  // A negative id alone makes no trial hero; the seconds in lastTime do.
  EXPECT_FALSE(HelpRules::IsTrial(*Helper(-8, false, 927))) << "a scripted helper has no time left";
}

TEST(ScriptedHelpers, TheGuidesGatesOrderThem) {
  // Gates 3 and 8 share the plain order; 9 brings -9 to the front and 10 brings -10, the other two
  // keeping their order.
  EXPECT_EQ(Ids(HelpRules::CreateData(3)), (std::vector<int64_t>{-8, -9, -10}));
  EXPECT_EQ(Ids(HelpRules::CreateData(8)), (std::vector<int64_t>{-8, -9, -10}));
  EXPECT_EQ(Ids(HelpRules::CreateData(9)), (std::vector<int64_t>{-9, -8, -10}));
  EXPECT_EQ(Ids(HelpRules::CreateData(10)), (std::vector<int64_t>{-10, -8, -9}));
  const auto third = HelpRules::CreateData(3)[2];
  EXPECT_EQ(third->name, "听风十七");
  EXPECT_EQ(third->head, 21);
  EXPECT_EQ(third->role->rebirth, 5);
  EXPECT_EQ(third->role->fighting, 1194);
  EXPECT_FALSE(third->isFriend || third->isHelp);
}

TEST(TrialHeroes, TimeLeftInWholeDaysHoursOrMinutes) {
  // Only the largest whole unit is shown and the rest is dropped: 90000 s is a day and an hour,
  // 86399 s is one second short of a day, and 59 s is no whole minute.
  EXPECT_EQ(HelpRules::TimeLeft(90000), "剩余1天");
  EXPECT_EQ(HelpRules::TimeLeft(86399), "剩余23时");
  EXPECT_EQ(HelpRules::TimeLeft(7200), "剩余2时");
  EXPECT_EQ(HelpRules::TimeLeft(59), "剩余0分");
}

TEST(HelperIcons, GradesGiveQualities) {
  // The cases sit on the edges of the ranges, such as 8 and 11 for quality 6 or 16 and 21 for
  // quality 8; 22 lies past the last range and gives 0.
  const struct {
    int32_t rebirth, quality;
  } cases[] = {{0, 1},  {2, 3},  {3, 4},  {4, 4},  {5, 5},  {7, 5}, {8, 6},
               {11, 6}, {12, 7}, {15, 7}, {16, 8}, {21, 8}, {22, 0}};
  for (const auto& c : cases) EXPECT_EQ(HelpRules::QualityOfRebirth(c.rebirth), c.quality) << c.rebirth;
}

}  // namespace
