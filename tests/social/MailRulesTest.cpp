// The mail screen's rules: which mails it lists, the hall's red point, the rows' icons and the plunder rows'
// titles and red points, and the date on the game's calendar.
#include <gtest/gtest.h>

#include "model/ItemRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"
#include "social/mail/EmailView.h"

namespace {

// Checks the mail screen's rules as plain functions: mails and plunder records are built in
// memory, and no window is opened. M makes a mail with a type, a read state and, on request, one
// blank award, since the cases turn on whether an award is there and not on what it holds. The
// list, red point and icon tests share M, while the plunder test builds its records with a lambda
// of its own.
Ptr<Mail> M(int32_t type, int32_t read, bool awards) {
  auto m = MakePtr<Mail>();
  m->mailType = type;
  m->isRead = read;
  if (awards) m->awardlist.push_back(MakePtr<Award>());
  return m;
}

TEST(MailList, OnlySystemInvitationAndSupportMailsInTheServersOrder) {
  std::vector<Ptr<Mail>> all;
  for (int32_t t : {10, 0, 20, 30, 70, 40, 50, 60, 80}) all.push_back(M(t, 0, false));
  std::vector<int32_t> types;
  for (const auto& m : MailRules::Listed(all)) types.push_back(m->mailType);
  EXPECT_EQ(types, (std::vector<int32_t>{0, 70, 80}));
  // A waiting award does not bring a mail into the list: type 30 is left out even with one.
  EXPECT_TRUE(MailRules::Listed({M(30, 0, true), M(60, 0, false)}).empty());
}

TEST(MailList, RedPointIconsAndAttachments) {
  struct Case {
    Ptr<Mail> mail;
    bool redPoint, attachments;
    const char* icon;
  } cases[] = {
      {M(0, 0, false), true, false, "icon_mail"},
      {M(0, 0, true), true, true, "icon_mail_reward"},
      {M(0, 1, true), true, true, "icon_mail_word"},  // read, its attachments still waiting
      {M(0, 1, false), false, false, "icon_mail_word"},
      {M(80, 0, false), true, false, "ruiya"},
      {M(80, 1, false), false, false, "ruiya"},
      {M(30, 1, true), false, false, "icon_mail_word"},  // a pay request's goods are no attachment
  };
  // Both rules are judged on the same mail, because reading it is not enough to clear the red
  // point: type 0 with isRead 1 still counts while it holds an award. Type 80 keeps its icon
  // whether read or not.
  for (const Case& c : cases) {
    EXPECT_EQ(MailRules::CountsForRedPoint(*c.mail), c.redPoint) << c.icon;
    EXPECT_EQ(MailRules::HasAttachments(*c.mail), c.attachments) << c.icon;
    EXPECT_EQ(MailRules::IconOf(*c.mail), c.icon);
  }
}

TEST(MailPlunder, TitlesIconsAndUnreadDefences) {
  auto R = [](int32_t type, int32_t result, bool read) {
    PvpRecord r;
    r.type = type;
    r.result = result;
    r.isDefenderRead = read;
    return r;
  };
  EXPECT_EQ(MailRules::RobTitle(R(10, 1, false)), "挑战胜利");
  EXPECT_EQ(MailRules::RobTitle(R(10, 0, false)), "挑战失败");
  EXPECT_EQ(MailRules::RobTitle(R(20, 1, false)), "战斗胜利");
  EXPECT_EQ(MailRules::RobTitle(R(20, 0, false)), "战斗失败");
  // A result other than 0 or 1 gives an empty title, not the text for a defeat.
  EXPECT_EQ(MailRules::RobTitle(R(20, 2, false)), "");
  EXPECT_EQ(MailRules::RobIcon(R(10, 0, false)), "icon_seize");
  EXPECT_EQ(MailRules::RobIcon(R(20, 0, false)), "icon_taken");
  EXPECT_EQ(MailRules::RobIcon(R(100, 0, false)), "");
  // The red point needs type 20, result 0 and an unread record together; each of the next three
  // lines changes one of these and loses it.
  EXPECT_TRUE(MailRules::RobUnread(R(20, 0, false)));
  EXPECT_FALSE(MailRules::RobUnread(R(20, 0, true)));
  EXPECT_FALSE(MailRules::RobUnread(R(20, 1, false)));
  EXPECT_FALSE(MailRules::RobUnread(R(10, 0, false)));
}

TEST(MailDate, OnTheGamesCalendar) {
  // 2026-12-29 16:30 UTC is already the 30th at UTC+8.
  EXPECT_EQ(MailRules::DateOf(1'798'561'800'000), "2026/12/30");
  // Zero is formatted like any other time and not shown as blank; at UTC+8 it is 08:00 on the same
  // day.
  EXPECT_EQ(MailRules::DateOf(0), "1970/01/01");
}

}  // namespace
