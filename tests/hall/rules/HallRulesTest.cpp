// The hall's decisions: the pop-up queue (a key that is not due holds up the ones behind it), the unlock
// pass, the energy count-down, the quiz window, the seven-day teaser and the level-up pop-up's rows.
#include <gtest/gtest.h>

#include "hall/rules/HallRules.h"
#include "model/GuideRecords.h"

namespace {

using PopupQueue::Action;

// One row is a whole run: the queue starts full, the length of calls sets how many times Next
// runs, and left is what must still be queued after the last of them.
struct QueueCase {
  const char* name;
  PopupQueue::Inputs in;
  PopupQueue::Flags flags;
  std::vector<Action> calls;  // what each call opens, in turn
  std::vector<std::string> left;
};

// Inputs with the gates open except for the level, so a case changes just the field it is about.
// The dates are plain text, year first, and today is what promotionDate is compared with.
PopupQueue::Inputs Returning(int level) {
  PopupQueue::Inputs in;
  in.level = level;
  in.returnBackType = 0;
  in.today = "20270101";
  in.promotionActive = true;
  return in;
}

TEST(PopupQueue, OnePopupPerCallAndAKeyNotDueHoldsUpTheRest) {
  PopupQueue::Inputs dated = Returning(40);
  dated.promotionDate = "20270101";
  PopupQueue::Inputs noPromotion = Returning(40);
  noPromotion.promotionActive = false;
  PopupQueue::Inputs oldDate = Returning(40);
  oldDate.promotionDate = "20261231";
  PopupQueue::Inputs noScreens = Returning(40);
  noScreens.canQueryReturn = noScreens.canPromote = noScreens.canShowActivity = false;
  PopupQueue::Inputs notReturning = Returning(40);
  notReturning.returnBackType = 2;
  PopupQueue::Inputs guide = Returning(40);
  guide.inGuide = true;
  // An untouched queue is ReBackAward, Promotion, Activity, ActivityCenter. Cases that end with it
  // prove that the call removed nothing.
  const std::vector<std::string> all = PopupQueue::Initial();
  const std::vector<std::string> fromPromotion{"Promotion", "Activity", "ActivityCenter"};
  // A None in calls can mean two things, and left tells them apart: the front key was held and
  // stays, or it left without opening a screen. With no screens, three calls empty the four keys,
  // so one of those calls takes more than one key.
  const QueueCase cases[] = {
      {"level 30 returning player: the query first, then the others in order",
       Returning(30),
       {},
       {Action::QueryReturnReward, Action::Promotion, Action::Activity, Action::ActivityCenter, Action::None},
       {}},
      {"level 29: the returning reward stays first and holds up the others",
       Returning(29),
       {},
       {Action::None, Action::None},
       all},
      {"returning reward already shown this session: it stays first", Returning(40), {true}, {Action::None}, all},
      {"promotion hidden today: it stays first and nothing opens after it",
       dated,
       {},
       {Action::QueryReturnReward, Action::None, Action::None},
       fromPromotion},
      {"promotion shown on an earlier day opens again",
       oldDate,
       {},
       {Action::QueryReturnReward, Action::Promotion},
       {"Activity", "ActivityCenter"}},
      {"promotion inactive: the same call goes straight on to the activity",
       noPromotion,
       {},
       {Action::QueryReturnReward, Action::Activity, Action::ActivityCenter, Action::None},
       {}},
      {"flags already set: nothing opens and nothing leaves",
       Returning(40),
       {true, true, true, true},
       {Action::None},
       all},
      {"no screens yet: each key leaves without a pop-up, one a call",
       noScreens,
       {},
       {Action::None, Action::None, Action::ActivityCenter},
       {}},
      {"not a returning player: the key leaves and that call opens nothing",
       notReturning,
       {},
       {Action::None, Action::Promotion},
       {"Activity", "ActivityCenter"}},
      {"in the guide nothing happens", guide, {}, {Action::None}, all},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Next changes both the queue and the flags, so they are made anew for each case but carried
    // from call to call within it.
    std::vector<std::string> queue = PopupQueue::Initial();
    PopupQueue::Flags f = c.flags;
    for (Action want : c.calls) EXPECT_EQ(PopupQueue::Next(queue, f, c.in), want);
    EXPECT_EQ(queue, c.left);
  }
}

TEST(PopupQueue, TheFlagsOfWhatIsSetAndWhatStays) {
  PopupQueue::Inputs dated = Returning(40);
  dated.promotionDate = "20270101";
  std::vector<std::string> queue{"Promotion", "Activity"};
  PopupQueue::Flags f;
  EXPECT_EQ(PopupQueue::Next(queue, f, dated), Action::None);
  EXPECT_TRUE(f.isShowPromotion) << "set even though the promotion keeps its place";
  EXPECT_FALSE(f.isShowActivity);
  PopupQueue::Inputs level29 = Returning(29);
  queue = PopupQueue::Initial();
  // The first half left isShowPromotion set. Without this reset the second half would not start
  // from clear flags.
  f = {};
  PopupQueue::Next(queue, f, level29);
  EXPECT_FALSE(f.isShowReturnReward) << "not yet due: nothing is set";
}

// The last argument gates the removal: with false the queue keeps its four keys. A key that is not
// queued is ignored, and the others keep their order.
TEST(PopupQueue, RemovingAKeyOnlyWhenAsked) {
  std::vector<std::string> q = PopupQueue::Initial();
  PopupQueue::Remove(q, "Activity", false);
  EXPECT_EQ(q.size(), 4u);
  PopupQueue::Remove(q, "Activity", true);
  PopupQueue::Remove(q, "Missing", true);
  EXPECT_EQ(q, (std::vector<std::string>{"ReBackAward", "Promotion", "ActivityCenter"}));
}

Ptr<OpenLevelDefine> Feature(int32_t id, const char* ico, int32_t level, const char* name = "功能") {
  auto r = MakePtr<OpenLevelDefine>();
  r->id = id;
  r->ico = ico;
  r->level = level;
  r->name = name;
  r->description = "说明";
  return r;
}

TEST(FunctionUnlocks, TheListAndAPassAfterLevelsGained) {
  // Six of the eight rows survive: ids 1, 2, 3, 4 and 7, then 220. The levels 2020 and 25 lie
  // above 20 and drop out, while id 220 is taken in spite of its level 30. The list keeps the
  // order of the rows, not of the levels, so dollhouse is at index 4.
  std::vector<Ptr<OpenLevelDefine>> rows = {
      Feature(1, "friend", 6),    Feature(2, "compound", 10),  Feature(3, "ranking", 10),  Feature(4, "pet", 8),
      Feature(5, "league", 2020), Feature(6, "challenge", 25), Feature(220, "league", 30), Feature(7, "dollhouse", 5)};
  std::vector<FunctionBtn> list = FunctionUnlocks::Build(rows, 5);
  ASSERT_EQ(list.size(), 6u) << "levels 1 to 20, then id 220";
  EXPECT_EQ(list.back().iconName, "league");
  EXPECT_TRUE(list[5 - 1].isShow) << "dollhouse, open at login, counts as announced";

  FunctionUnlocks::Pass first = FunctionUnlocks::Check(list, 5);
  EXPECT_TRUE(first.unlocked.empty());
  EXPECT_EQ(first.shown, std::vector<std::string>{"dollhouseBtn"});

  // The player jumps from 5 to 10. Compound and ranking stand at exactly 10 and are returned as
  // unlocked; friend (6) and pet (8) were passed on the way and just get their buttons. League at
  // 30 is in neither result.
  FunctionUnlocks::Pass after = FunctionUnlocks::Check(list, 10);
  ASSERT_EQ(after.unlocked.size(), 2u) << "compound and ranking play, in list order";
  EXPECT_EQ(after.unlocked[0].iconName, "compound");
  EXPECT_EQ(after.unlocked[1].iconName, "ranking");
  EXPECT_EQ(after.shown, (std::vector<std::string>{"friendBtn", "petBtn", "dollhouseBtn"}))
      << "friend and pet are just shown";
  // The same list goes in again on purpose: what the previous pass announced must not be announced
  // a second time at the same level.
  FunctionUnlocks::Pass again = FunctionUnlocks::Check(list, 10);
  EXPECT_TRUE(again.unlocked.empty());
  EXPECT_EQ(FunctionUnlocks::ButtonOf("Ranking"), "") << "names match exactly";
  EXPECT_EQ(FunctionUnlocks::FlightStartY("ranking"), 137);
  EXPECT_EQ(FunctionUnlocks::FlightStartY("radar"), 116);
}

TEST(HallRules, EnergyAndItsCountDown) {
  // From ten thousands upwards the text is rounded to two decimals, 12.3456 becoming 12.35, but
  // 99999 is still written out in full.
  EXPECT_EQ(HallRules::EnergyText(123456), "12.35万 / 200");
  EXPECT_EQ(HallRules::EnergyText(99999), "99999 / 200");
  // The step rewrites its argument, so the two calls form a chain: 0 gives false and leaves -2,
  // and -2 gives true and leaves 148.
  int64_t last = 0;
  EXPECT_FALSE(HallRules::EnergyStep(last));
  EXPECT_EQ(last, -2);
  EXPECT_TRUE(HallRules::EnergyStep(last));
  EXPECT_EQ(last, 148);
  // The two times are in milliseconds and are cut to whole seconds before the subtraction: 1000 +
  // 360 - 1200 = 160. Cutting just the final difference of 159.6 would give 159.
  EXPECT_EQ(HallRules::EnergyCountdown(1'000'500, 360, 1'200'900), 1000 + 360 - 1200);
}

TEST(HallRules, QuizWindowSlideAndTeaser) {
  TimeSpan noon = TimeSpan::Of(0, 12, 0, 0), one = TimeSpan::Of(0, 13, 0, 0);
  // Both ends of the window are outside it: noon itself is too early, one second later is in, and
  // 13:00 is already too late.
  EXPECT_FALSE(HallRules::InQuizWindow(noon, noon, one));
  EXPECT_TRUE(HallRules::InQuizWindow(TimeSpan::Of(0, 12, 0, 1), noon, one));
  EXPECT_FALSE(HallRules::InQuizWindow(one, noon, one));
  // The share is not proportional over the whole range: 0.175 already gives a half, yet 1 gives no
  // more than 1.
  EXPECT_FLOAT_EQ(HallRules::SlideShare(0.175f), 0.5f);
  EXPECT_FLOAT_EQ(HallRules::SlideShare(1), 1);

  // The first argument is a bit mask with one bit a day. 127 has the seven bits set, so nothing is
  // left to tease.
  EXPECT_FALSE(HallRules::SevenDayTeaser(127, 7).shown);
  // Days one to three are taken, so the next pack is the fourth, index 3. It can be claimed on day
  // 4 but not yet on day 3.
  HallRules::Teaser three = HallRules::SevenDayTeaser(0b111, 4);
  EXPECT_TRUE(three.shown && three.claimable);
  EXPECT_EQ(three.pack, 3);
  EXPECT_FALSE(HallRules::SevenDayTeaser(0b111, 3).claimable);
  EXPECT_EQ(HallRules::TeaserLook(3210, 0), HallRules::AwardLook::RoleHead);
  // A hero's card id is 3000 + 10 × role id, hence (3210 - 3000) / 10 = 21.
  EXPECT_EQ(HallRules::TeaserRole(3210), 21);
  // The item id is the same in both calls; the second argument alone turns the look from a plain
  // item into a pet's head.
  EXPECT_EQ(HallRules::TeaserLook(5001, 11), HallRules::AwardLook::PetHead);
  EXPECT_EQ(HallRules::TeaserLook(5001, 0), HallRules::AwardLook::Item);
  EXPECT_FALSE(HallRules::OffersSevenDays(true, false, 0));
  // 126 has the lowest bit clear, so one day is still open; 127 has none.
  EXPECT_TRUE(HallRules::OffersSevenDays(false, false, 126));
  EXPECT_FALSE(HallRules::OffersSevenDays(false, false, 127));
}

TEST(TeamLevelUpRules, RowsLayoutAndTexts) {
  std::vector<Ptr<OpenLevelDefine>> rows = {Feature(112, "a", 20), Feature(110, "b", 11),  Feature(111, "c", 15),
                                            Feature(113, "d", 12), Feature(20, "old", 30), Feature(114, "e", 9)};
  // The rows go in unsorted and come out by rising level. The row at level 9 lies below the level
  // passed in, 11, and does not lead the result.
  auto items = TeamLevelUpRules::Items(rows, 11);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->level, 11);
  EXPECT_EQ(items[1]->level, 12);
  EXPECT_EQ(items[2]->level, 15);
  EXPECT_EQ(TeamLevelUpRules::LayoutFor(items.size()).bgPanelHeight, 456);
  EXPECT_EQ(TeamLevelUpRules::LayoutFor(0).bgPanelHeight, 217);
  EXPECT_EQ(TeamLevelUpRules::LayoutFor(2).gridY, -9);
  // One level gained takes 100 off the 150. Two levels would give -50, and the result stops at 0.
  EXPECT_EQ(TeamLevelUpRules::EnergyBefore(9, 11, 150), 0);
  EXPECT_EQ(TeamLevelUpRules::EnergyBefore(10, 11, 150), 50);
  // The league row's level is written in hundreds, so 300 reads as family level 3; the other row's
  // 15 is printed as it stands.
  EXPECT_EQ(TeamLevelUpRules::OpenLevelText(*Feature(120, "league", 300)), "家族3级开启");
  EXPECT_EQ(TeamLevelUpRules::OpenLevelText(*Feature(120, "rank", 15)), "15级开启");
}

}  // namespace
