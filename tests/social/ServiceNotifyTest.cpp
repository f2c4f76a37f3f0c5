// Customer service's cards and club button, and the notification bridge's calls on the host activity.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "social/notify/PNotification.h"
#include "social/service/WxCustomerService.h"

namespace {

// Checks the texts customer service hands to its host, the club button's place and the calls the
// notification bridge leaves for the host activity. The recording host stores each card and
// reports completion at once, so a test can read the cards straight after the call. The installed
// host, Global::terminal and the list of activity calls are shared by the whole process, so the
// tests that change them set them back at their end.
class RecordingService : public CustomerServiceHost {
 public:
  std::vector<CustomerServiceCard> cards;
  void OpenConversation(const CustomerServiceCard& card,
                        std::function<void(const std::string&, const std::map<std::string, std::string>&)>,
                        std::function<void()> complete) override {
    cards.push_back(card);
    if (complete) complete();
  }
  int CreateGameClubButton(const ClubButtonStyle&) override { return 7; }
};

TEST(CustomerService, TheCardsCarryWhoAsks) {
  WxCustomerService::CustomerUserInfo who{1001, 500, "s1", "晨铃 一区", "小 枫", 3, 27};
  // The two names are percent-encoded from their UTF-8 bytes, a space as %20 and not as a plus;
  // the numbers and the server id stay plain.
  EXPECT_EQ(who.ToString(), "1001,500,s1,%E6%99%A8%E9%93%83%20%E4%B8%80%E5%8C%BA,%E5%B0%8F%20%E6%9E%AB,3,27");
  WxCustomerService::CustomerChargePara bare;
  bare.mallId = 12;
  bare.orderId = "o9";
  bare.count = 1;
  // Without user info the first field stays empty but its semicolon remains, so the mall id,
  // order, count and flag keep their positions.
  EXPECT_EQ(bare.ToString(), ";12;o9;1;False");
  bare.userInfo = who;
  bare.iosOrder = true;
  EXPECT_EQ(bare.ToString(), who.ToString() + ";12;o9;1;True");

  auto host = std::make_shared<RecordingService>();
  CustomerServiceHost::Install(host);
  WxCustomerService::WeChatCustomerServiceForStrong("strong7");
  WxCustomerService::WeChatCustomerServiceForCharge(bare);
  ASSERT_EQ(host->cards.size(), 2u);
  EXPECT_EQ(host->cards[0].sessionFrom, "gamestrong,strong7");
  EXPECT_EQ(host->cards[0].path, "strong7");
  EXPECT_EQ(host->cards[0].image, "common/img/gm.png");
  EXPECT_EQ(host->cards[1].title, "我要充值");
  EXPECT_EQ(host->cards[1].image, "common/img/mall/12.png");
  // A charge card carries the same text twice: bare as the path, and after "gamecharge;" as the
  // session source. The strong card joins its prefix with a comma instead.
  EXPECT_EQ(host->cards[1].sessionFrom, "gamecharge;" + host->cards[1].path);
  CustomerServiceHost::Install(nullptr);
}

TEST(CustomerService, TheClubButtonSitsPastTheWideScreensMargin) {
  // In proportion to the narrow case, 102 at a width of 1024, the left edge would be about 239 at
  // 2400; the expected 480 includes the wide screen's margin.
  const ClubButtonStyle wide = WxCustomerService::ClubButtonFor(2400, 1080);
  EXPECT_EQ(wide.left, 480);
  EXPECT_EQ(wide.top, 334);
  EXPECT_EQ(wide.width, 40);
  const ClubButtonStyle narrow = WxCustomerService::ClubButtonFor(1024, 768);  // no margin on a narrow screen
  EXPECT_EQ(narrow.left, 102);
  EXPECT_EQ(narrow.top, 238);
}

TEST(Notifications, TheBridgeCallsTheActivityInItsArgumentOrder) {
  const std::string terminal = Global::terminal;
  HostPlatforms::ClearActivityCalls();
  PNotification& bridge = PNotification::instance();
  Global::terminal = "MBCHAN";
  bridge.sendMessage("t", "c", 60, 5);  // off Android: nothing
  bridge.sendMessageDelay("k", "t", "c", 60, 5);
  EXPECT_TRUE(HostPlatforms::ActivityCalls().empty());
  // This call is recorded although the terminal is not Android yet, so it becomes calls[0] ahead
  // of the two Android ones.
  bridge.SendMessageDelayDefinedType("体力已满", "快来冒险吧", 30, 9);
  Global::terminal = "android";
  bridge.sendMessage("t", "c", 60, 5);
  bridge.SendMessageImmediately("t", "c");
  const auto& calls = HostPlatforms::ActivityCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, "PNotification_SendMessage");
  // The message type doubles as the title, so it comes twice.
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"体力已满", "体力已满", "快来冒险吧", "30", "9"}));
  EXPECT_EQ(calls[1].method, "PNotification_SendMessageHD");
  // The bridge reorders the arguments here: the last one, 5, goes first, then 60, then the two
  // texts.
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"5", "60", "t", "c"}));
  // The caller passes no id for an immediate message, so only the range of the one the bridge
  // supplies can be checked.
  const int id = std::stoi(calls[2].args[4]);
  EXPECT_GE(id, 200000);
  EXPECT_LT(id, 8000000);
  Global::terminal = terminal;
  HostPlatforms::ClearActivityCalls();
}

}  // namespace
