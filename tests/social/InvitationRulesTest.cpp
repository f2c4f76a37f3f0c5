// The invitation ladders: friends counted by their days of login, each tab's five packs by position, the rows'
// order (reached, then unreached, then claimed), the titles, and a watched advert that only the screen's own claim
// takes.
#include <gtest/gtest.h>

#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "social/share/ShareView.h"

namespace {

Ptr<PlayerInvitation> Friend(int32_t days) {
  auto f = MakePtr<PlayerInvitation>();
  f->loginDays = days;
  return f;
}

Ptr<AwardPack> LadderPack(int32_t id) {
  auto p = MakePtr<AwardPack>();
  p->id = id;
  return p;
}

std::vector<int32_t> Ids(const std::vector<ShareRules::Row>& rows) {
  std::vector<int32_t> out;
  for (const auto& r : rows) out.push_back(r.pack->id);
  return out;
}

}  // namespace

TEST(InvitationLadders, EachTabCountsTheFriendsOfItsDays) {
  const std::vector<Ptr<PlayerInvitation>> friends = {Friend(1), Friend(2), Friend(6)};
  const int expected[] = {3, 2, 1, 1, 0};
  for (int tab = 1; tab <= ShareRules::kTabs; ++tab) EXPECT_EQ(ShareRules::Qualifying(friends, tab), expected[tab - 1]);
}

TEST(InvitationLadders, ATabTakesItsFivePositionsOfTheList) {
  std::vector<Ptr<AwardPack>> all;
  for (int i = 0; i < 25; ++i) all.push_back(LadderPack(1000 + i));
  EXPECT_EQ(ShareRules::PacksOf(all, 1).front()->id, 1000);
  EXPECT_EQ(ShareRules::PacksOf(all, 3).front()->id, 1010);
  EXPECT_EQ(ShareRules::PacksOf(all, 5).back()->id, 1024);
  all.resize(12);  // a short reply leaves the later tabs short or empty
  EXPECT_EQ(ShareRules::PacksOf(all, 3).size(), 2u);
  EXPECT_TRUE(ShareRules::PacksOf(all, 4).empty());
}

TEST(InvitationLadders, RowsGoReachedThenUnreachedThenClaimed) {
  const std::vector<Ptr<AwardPack>> packs = {LadderPack(101), LadderPack(103), LadderPack(105), LadderPack(110),
                                             LadderPack(120)};
  auto rows = ShareRules::Rows(packs, {}, 3);
  EXPECT_EQ(Ids(rows), (std::vector<int32_t>{101, 103, 105, 110, 120}));
  EXPECT_TRUE(rows[1].reached);
  EXPECT_FALSE(rows[2].reached);
  rows = ShareRules::Rows(packs, {101, 110}, 6);
  EXPECT_EQ(Ids(rows), (std::vector<int32_t>{103, 105, 120, 101, 110}));
  EXPECT_TRUE(rows[3].claimed);
  EXPECT_FALSE(rows[0].claimed);
}

TEST(InvitationLadders, TitlesNameTheFriendsAndTheDays) {
  EXPECT_EQ(ShareRules::Title(1, 105), "[956A44]累计邀请[-][ff0000]5人[-][956A44]即可获得[-]");
  EXPECT_EQ(ShareRules::Title(4, 510), "[956A44]累计[-][ff0000]10位[-][956A44]朋友登录5天即可获得[-]");
  EXPECT_EQ(ShareRules::Title(5, 703), "[956A44]累计[-][ff0000]3位[-][956A44]朋友登录7天即可获得[-]");
}

TEST(InvitationLadders, ServerTimesAreShownAtTheServersZone) {
  // 2026-01-02 03:04 at UTC+8 is 2026-01-01 19:04 UTC.
  const int64_t ms = 1767294240000;
  EXPECT_EQ(ShareRules::getTime(ms, true), "2026年01月02日 03:04");
  EXPECT_EQ(ShareRules::getTime(ms, false), "01月02日 03:04");
}

TEST(InvitationLadders, OnlyTheScreensOwnAdvertClaimsAPack) {
  ShareView::adPack = 0;
  EXPECT_FALSE(ShareView::ClaimAfterAdvert(103));  // a level award's advert stays the activity screen's
  ShareView::adPack = 103;
  EXPECT_FALSE(ShareView::ClaimAfterAdvert(30));
  EXPECT_EQ(ShareView::adPack, 103);
  ShareView::adPack = 0;
}
