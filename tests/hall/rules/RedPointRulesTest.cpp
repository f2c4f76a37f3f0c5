// The session's red-point flags: merging server records, the reset, the activity flags (with unreadable numbers
// skipped), the invitation groups and the season pass.
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "engine/host/Settings.h"
#include "hall/rules/RedPointRules.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/SocialRecords.h"

namespace {

TEST(RedPointRules, ARecordFillsOnlyClearFlagsAndTwoHolds) {
  struct Case {
    int32_t flag, record, after;
  };
  // The rows read flag, record, result. A record of 1 raises a clear flag, 0 and 2 leave it clear,
  // and a raised flag stays raised whatever the record holds.
  for (Case c : {Case{1, 0, 1}, Case{0, 2, 0}, Case{0, 1, 1}, Case{1, 2, 1}, Case{0, 0, 0}}) {
    RedPoint flags;
    flags.hasNewMail = c.flag;
    RedPointInfo info;
    info.hasNewMail = c.record;
    RedPointRules::SetRedPointData(flags, info);
    EXPECT_EQ(flags.hasNewMail, c.after) << c.flag << " + " << c.record;
  }
  RedPoint flags;
  RedPointInfo info;
  // Record and flags name the same thing differently, for example hasNewFriendAccost against
  // hasFriendApplied, so the mapping is checked pair by pair.
  info.hasNewFriendAccost = 1;
  info.hasChargeFeedback = 1;
  info.hasOnLine = 1;
  info.hasFeedbackBug = 1;
  RedPointRules::SetRedPointData(flags, info);
  EXPECT_EQ(flags.hasFriendApplied, 1);
  EXPECT_EQ(flags.hasChargeGet, 1);
  EXPECT_EQ(flags.hasOnLineRedPoint, 1);
}

TEST(RedPointRules, ResetKeepsTheFlagsItDoesNotOwn) {
  RedPoint flags;
  // The five flags start raised, so a 0 further down can come just from the reset and a 1 shows
  // that the reset passed the flag over.
  flags.hasNewMail = flags.hasSOSFriend = flags.hasEntryAward = flags.hasOnLineRedPoint = flags.newDropActivity = 1;
  RedPointRules::ResetRedPointData(flags);
  EXPECT_EQ(flags.hasNewMail, 0);
  EXPECT_EQ(flags.hasOnLineRedPoint, 0);
  EXPECT_EQ(flags.newDropActivity, 0);
  EXPECT_EQ(flags.hasSOSFriend, 1);
  EXPECT_EQ(flags.hasEntryAward, 1);
}

// The defaults describe a running activity, so most tests need to give no more than the id.
Ptr<ActivityControl> Activity(int32_t id, bool active = true, int32_t vtype = 2, int64_t start = 0) {
  auto a = MakePtr<ActivityControl>();
  a->id = id;
  a->isActive = active;
  a->vtype = vtype;
  a->startTime = start;
  return a;
}

// The loot and count columns are raw text, as the rules receive them, which lets a test put
// unreadable numbers in.
Ptr<AwardConfig> Row(int32_t type, int32_t subType, std::string loot = "", std::string num = "") {
  auto r = MakePtr<AwardConfig>();
  r->type = type;
  r->subType = subType;
  r->lootInfo = std::move(loot);
  r->numInfo = std::move(num);
  return r;
}

struct ActivityFixture : ::testing::Test {
  PlayerExtra extra;
  // This is a reference into the object that extra owns. Members are initialised in the order they
  // are declared, so extra must stay above it, and a test must change info in place: giving extra
  // another fullActivityInfo would leave the reference on the old one.
  FullActivityInfo& info = *(extra.fullActivityInfo = MakePtr<FullActivityInfo>());
  RedPoint flags;
  // Run does not clear the flags. A test that expects 0 after an earlier 1 has to clear the flag
  // itself.
  void Run(int32_t level = 10, int64_t playerId = 7) {
    RedPointRules::SetActivityRedPoint(flags, extra, level, playerId);
  }
};

TEST_F(ActivityFixture, RechargeAndFundRows) {
  extra.activityList = {Activity(11), Activity(9)};
  // The charge equals the row's 300 exactly, which is enough. The received list alone then decides
  // between the two runs, and the run that expects 0 comes first.
  info.totalCharge = 300;
  info.list = {Row(11, 300)};
  info.pf = MakePtr<PlayerFund>();
  info.receiveChargeLevels = {300};
  Run();
  EXPECT_EQ(flags.hasTotalChargeAward, 0) << "already received";
  info.receiveChargeLevels = {};
  Run();
  EXPECT_EQ(flags.hasTotalChargeAward, 1);
  info.list = {Row(9, 0)};
  Run(1);
  EXPECT_EQ(flags.hasFundAward, 1) << "subType 0 never counts as received";
}

TEST_F(ActivityFixture, ExchangeRowsWithUnreadableNumbersAreSkipped) {
  extra.activityList = {Activity(18)};
  // The exchange activity has id 18 while its rows have type 15, so the two numbers must not be
  // mixed up. The count "x" cannot be read; the second row allows 3 exchanges, and going from
  // "2,3" to "2,1" makes it available again.
  info.list = {Row(15, 1, "0,101,1", "x"), Row(15, 2, "", "3")};
  info.receiveExchange = "2,3";
  Run();
  EXPECT_EQ(flags.hasExchangeAward, 0) << "the bad row is skipped and the other is used up";
  info.receiveExchange = "2,1";
  Run();
  EXPECT_EQ(flags.hasExchangeAward, 1);
  RedPoint fresh;
  // The run before raised the flag, so it is cleared here to make the last 0 mean something.
  flags = fresh;
  info.receiveExchange = "2;;x";
  Run();
  EXPECT_EQ(flags.hasExchangeAward, 0) << "unreadable counts skip the rule";
}

TEST_F(ActivityFixture, DoubleDropKeyPerStartTime) {
  extra.activityList = {Activity(17, true, 2, 1000)};
  info.list = {Row(17, 0)};
  // The key is player id, activity id and start time joined by underscores. Settings outlive a
  // test, so the keys are deleted before the first run and again at the end; a leftover "hadLook"
  // would keep the flag down.
  Settings::DeleteKey("42_17_1000");
  Settings::DeleteKey("42_17_2000");
  Run(10, 42);
  // A missing key is written as "notLook" and raises the flag. Once the key says "hadLook", the
  // same activity stays quiet.
  EXPECT_EQ(Settings::GetString("42_17_1000"), "notLook");
  EXPECT_EQ(flags.newDropActivity, 1);
  Settings::SetString("42_17_1000", "hadLook");
  flags.newDropActivity = 0;
  Run(10, 42);
  EXPECT_EQ(flags.newDropActivity, 0);
  extra.activityList = {Activity(17, true, 2, 2000)};
  Run(10, 42);
  EXPECT_EQ(flags.newDropActivity, 1) << "a new start time gives a new key";
  Settings::DeleteKey("42_17_1000");
  Settings::DeleteKey("42_17_2000");
}

TEST_F(ActivityFixture, InviteTextIsParsedChecked) {
  extra.activityList = {Activity(19)};
  // Text that is no number counts as nothing to receive and does not stop the run.
  info.canReceiveInviteAward = "abc";
  Run();
  EXPECT_EQ(flags.hasInvitationAward, 0);
  info.canReceiveInviteAward = "1";
  Run();
  EXPECT_EQ(flags.hasInvitationAward, 1);
}

Ptr<PlayerInvitation> Invited(int32_t days) {
  auto p = MakePtr<PlayerInvitation>();
  p->loginDays = days;
  return p;
}

TEST(RedPointRules, InvitationGroupsAndShortPackLists) {
  std::vector<Ptr<AwardPack>> packs;
  // Five groups of five packs, with ids 101 to 105 up to 501 to 505: the hundreds give the group
  // and the rest the step within it.
  for (int g = 0; g < 5; ++g)
    for (int k = 0; k < 5; ++k) {
      auto p = MakePtr<AwardPack>();
      p->id = (g + 1) * 100 + k + 1;
      packs.push_back(p);
    }
  RedPoint flags;
  // Two friends count towards the entry group, but just one of them towards the family group. The
  // claimed list holds the two entry packs in reach, so no entry flag is due.
  RedPointRules::ApplyInvitations(flags, {101, 102}, {Invited(3), Invited(7)}, packs);
  EXPECT_EQ(flags.hasEntryAward, 0) << "entry count 2 reaches 101 and 102, both claimed";
  EXPECT_EQ(flags.hasAssistanceAward, 1);
  EXPECT_EQ(flags.hasFamilyAward, 1) << "family count 1 reaches pack 501";
  RedPoint none;
  // This cuts off pack 505 alone. One friend and an empty claimed list would otherwise reach 101
  // and raise the entry flag, so the 0 comes from the short list.
  packs.resize(24);
  RedPointRules::ApplyInvitations(none, {}, {Invited(7)}, packs);
  EXPECT_EQ(none.hasEntryAward, 0) << "fewer than 25 packs: the rule is skipped";
}

Ptr<PermitAwardInfo> Permit(int32_t status) {
  auto a = MakePtr<PermitAwardInfo>();
  a->status = status;
  return a;
}

TEST(RedPointRules, SeasonPass) {
  PlayerPermit permit;
  permit.totalPetal = 50;
  RedPoint free;
  // Status 1 on the free track is an award waiting. The petals are 50 in both calls, so the change
  // in hasExchange comes from the award rows and not from the petals.
  RedPointRules::SetPassportRedPoint(free, permit, {Permit(1)}, {});
  EXPECT_EQ(free.hasPassportAward, 1);
  EXPECT_EQ(free.hasExchange, 0);
  RedPoint paid;
  // The permit is left as not bought, so the waiting award on the paid track is passed over, and
  // the free one at status 2 is no longer waiting.
  RedPointRules::SetPassportRedPoint(paid, permit, {Permit(2)}, {Permit(1)});
  EXPECT_EQ(paid.hasPassportAward, 0) << "the paid track counts only when bought";
  EXPECT_EQ(paid.hasExchange, 1);
}

}  // namespace
