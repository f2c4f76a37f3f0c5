// The share road: one share at a time, the 2 s rule judged once on the game's return, the allowances as the
// server sends them, and the share texts with their fallback.
#include <gtest/gtest.h>

#include "model/SocialRecords.h"
#include "social/share/ShareHost.h"
#include "social/share/WXShare.h"

namespace {

// Plays the platform's share sheet and the game's return, so that WXShare's rules run without a
// device. A share adds a message to the sheets, a test moves the clock by hand, and Show calls the
// listener WXShare has registered, which decides whether the share counted. WXShare keeps its
// state in statics, so the fixture resets it before and after each test.
class RecordingHost : public ShareHost {
 public:
  std::vector<ShareMessage> sheets;
  std::function<void()> listener;
  void ShareAppMessage(const ShareMessage& m) override { sheets.push_back(m); }
  void OnShow(std::function<void()> l) override { listener = std::move(l); }
  void OffShow() override { listener = nullptr; }
  void Show() {
    // The listener is copied first because it may call OffShow while it runs, which would
    // otherwise destroy the function being executed.
    if (auto l = listener) l();
  }
};

class Share : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_shared<RecordingHost>();
    ShareHost::Install(host);
    WXShare::Reset();
    // The clock reads the fixture's own member through this, so TearDown must take it away before
    // the fixture is gone.
    WXShare::deviceMs = [this] { return now; };
  }
  void TearDown() override {
    WXShare::deviceMs = nullptr;
    WXShare::Reset();
    ShareHost::Install(nullptr);
  }
  std::shared_ptr<RecordingHost> host;
  int64_t now = 1'000'000;
};

TEST_F(Share, ASecondShareWhileTheSheetIsOpenIsIgnored) {
  int first = 0, second = 0;
  WXShare::DoShare([&] { ++first; });
  WXShare::DoShare([&] { ++second; });
  ASSERT_EQ(host->sheets.size(), 1u);
  EXPECT_EQ(host->sheets[0].title, "纱缇娅正版卡牌手游，公主与王子的冒险之旅");
  EXPECT_TRUE(host->sheets[0].query.empty());
  now += 3000;
  host->Show();
  EXPECT_EQ(first, 1);
  // The second callback is dropped, not queued: it does not run even after the first share has
  // counted.
  EXPECT_EQ(second, 0);
}

TEST_F(Share, AQuickReturnIsACancelledShareAndFreesTheNextAtOnce) {
  int counted = 0;
  WXShare::DoShare([&] { ++counted; });
  now += 1500;
  host->Show();
  EXPECT_EQ(counted, 0);
  // The return itself clears the flag after 1500 ms, so a cancelled share needs no Finish.
  EXPECT_FALSE(WXShare::isShare);
  WXShare::DoShare([&] { ++counted; });
  EXPECT_EQ(host->sheets.size(), 2u);
  EXPECT_TRUE(WXShare::isShare);
}

TEST_F(Share, ACountedShareRunsOnceAndHoldsUntilTheCallerFinishes) {
  int counted = 0;
  WXShare::DoShare([&] { ++counted; });
  now += 3000;
  host->Show();
  now += 10000;
  host->Show();  // a later return to the game judges nothing
  EXPECT_EQ(counted, 1);
  // A counted share stays open until Finish, which keeps a new sheet from opening while the caller
  // is still dealing with this one.
  EXPECT_TRUE(WXShare::isShare);
  WXShare::DoShare([&] { ++counted; });
  EXPECT_EQ(host->sheets.size(), 1u);
  WXShare::Finish();
  WXShare::DoShare([&] { ++counted; });
  EXPECT_EQ(host->sheets.size(), 2u);
}

TEST_F(Share, TheAllowancesAreReadAsTheServerSendsThem) {
  DailyInviteInfo info;
  info.contractInfo = R"({"ordinaryOneCount":1,"seniorTenCount":2})";
  info.arenaInfo = "";
  info.spiritPetShareCount = 1;
  info.currencyShareInfo = R"({"goldCount":2,"strengthCount":0})";
  info.eliteDungeonInfo = "101,102";
  info.ordinaryDungeonInfo = "";
  WXShare::GetDaily(info);
  // An empty count text gives an empty map.
  EXPECT_TRUE(WXShare::areanCounts.empty());
  EXPECT_EQ(WXShare::contractCounts.size(), 2u);
  EXPECT_EQ(WXShare::eliteDungeonInfo, (std::vector<std::string>{"101", "102"}));
  // An empty dungeon text, by contrast, gives a list with one empty string, so its size is 1 and
  // not 0.
  EXPECT_EQ(WXShare::ordinaryDungeonInfo, std::vector<std::string>{""});
  EXPECT_EQ(WXShare::spiritPetShareCount, 1);
  // Count finds a name whichever map holds it: this one comes from the contract counts, goldCount
  // from the currency counts. A name found in none gives 0.
  EXPECT_EQ(WXShare::Count("seniorTenCount"), 2);
  EXPECT_EQ(WXShare::Count("goldCount"), 2);
  EXPECT_EQ(WXShare::Count("arenaCount"), 0);
  WXShare::Lower("goldCount");
  EXPECT_EQ(WXShare::currencyShareCounts["goldCount"], 1);
  // A text that is no object of counts gives no allowances rather than a fault.
  EXPECT_TRUE(WXShare::stringToDict("[1,2]").empty());
  EXPECT_TRUE(WXShare::stringToDict("{oops").empty());
}

TEST_F(Share, TheShareTextsNeedThreeFields) {
  ShareMessage m{"t", "p", "i", ""};
  // The fields are separated by tabs and come as title, picture address and picture id.
  EXPECT_TRUE(WXShare::ParseShareInfo("晨铃物语\thttp://127.0.0.1/share.png\tpic7", m));
  EXPECT_EQ(m.title, "晨铃物语");
  EXPECT_EQ(m.imageUrl, "http://127.0.0.1/share.png");
  EXPECT_EQ(m.imageUrlId, "pic7");
  ShareMessage kept{"t", "p", "i", ""};
  EXPECT_FALSE(WXShare::ParseShareInfo("晨铃物语\tpic7", kept));
  // A text with too few fields leaves the message's title as it was, so a default set beforehand
  // still stands.
  EXPECT_EQ(kept.title, "t");
}

}  // namespace
