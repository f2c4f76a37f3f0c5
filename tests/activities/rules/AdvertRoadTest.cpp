// The rewarded-advert road: the one-second guard, the ticket in place of an advert, each record id claiming what
// its own request asked for, the generic award of the types without a screen, the requests of types 3, 6, 7 and
// 10, and the placement rotation between advert networks.
#include "IconFixture.h"
#include "TableRows.h"
#include "activities/RegisterActivities.h"
#include "activities/rules/ADPlayHelper.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqAd.h"
#include "api/ReqPack.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqThirtyMinutes.h"
#include "core/Global.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageItem.h"

namespace {

// Follows an advert request from the tap to the claim, with a recording sender in place of the
// server and a wall clock that the tests move by hand. Play goes through ADPlayHelper, which sends
// a record request or spends a ticket; the reply brings a record id, and AdDispatch hands that id,
// with the request it belongs to, either to an entry registered for the type or to a request of
// its own. The fixture registers entries that just note their claims, so tests can compare type,
// gift and record id. The last two tests leave this road and check how placements are picked from
// the configuration table.
constexpr int64_t kStartMs = 1'800'000'000'000;

// Encodes the values as a reply to the request that D describes and hands it to that one recorded
// call. Since each call is answered separately, a test can deliver replies in another order than
// the requests were sent.
template <class D>
void Answer(SentCall& call, const D& d, const typename D::Results& values) {
  Message m;
  RemoteCodec::WriteResults(d, m, values);
  call.Answer(m.FormatLocal());
}

// What a registered entry received. The defaulted comparison lets whole vectors of claims be
// compared in one check.
struct Claim {
  int32_t type, giftId;
  int64_t recordId;
  bool operator==(const Claim&) const = default;
};

// Besides the sender and the claims it notes, this fixture resets the static state of the advert
// helper, so each test starts with no earlier request.
class AdvertRoad : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
    ZqSDKController::EnsureBridge("advertBridge", false);
    RegisterActivities();
    // The helper lives in a static object that would carry its gift id, click flag and rotation
    // step over from the test before. It is replaced before InitAd runs, so that what InitAd sets
    // up is kept.
    ADPlayHelper::instance = {};
    ADPlayHelper::InitAd();
    Time::SetWallMs(kStartMs);
    // These types stand for screens that claim for themselves. The entries append to the fixture's
    // list instead of sending a claim, so no extra request appears among the recorded ones.
    for (int type : {AdConfig::TYPE_SPEND_AWARD_AD, AdConfig::TYPE_INVITATION_AWARD_AD, AdConfig::TYPE_EVERY_LOGIN})
      AdDispatch::Entries()[type] = [this](const AdDispatch::Grant& g) {
        claims.push_back({g.type, g.giftId, g.recordId});
      };
  }
  // The entries hold a pointer to this fixture, and the advert callbacks may refer to a test's
  // local variables. Both are static, so they are cleared before those objects are gone.
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    AdDispatch::Entries().clear();
    ZqSDKController::adverts = {};
    IconTest::TearDown();
  }
  // Moves the wall clock alone and runs no frames: 0.5 adds 500 ms. The one-second guard is
  // measured against this clock.
  void After(double seconds) { Time::SetWallMs(Time::WallMs() + int64_t(seconds * 1000)); }
  // Sets the shared gift id even when the request is then ignored, just as a second tap would; the
  // test of overlapping requests relies on this.
  void Play(int type, int gift) {
    ADPlayHelper::instance.giftId = gift;
    ADPlayHelper::CallPlayAD(type);
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& c : sender->calls) out.push_back(c.function);
    return out;
  }
  // Counts one kind of request, so other traffic does not disturb the check.
  int Count(const std::string& function) const {
    const auto s = Sent();
    return int(std::count(s.begin(), s.end(), function));
  }
  std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
  std::vector<Claim> claims;
};

const std::string kRecord = "G:AdHandle.RecordPlayerAdRecord";
const std::string kTicket = "G:PackHandler.useAdTicket";

TEST_F(AdvertRoad, RequestsCloserThanOneSecondAreIgnored) {
  Play(AdConfig::TYPE_SPEND_AWARD_AD, 1);
  // The requests come at 0, 0.5 and 1.0 s. The third is accepted, which shows two things: the
  // limit includes exactly one second, and the ignored request at 0.5 s did not start the wait
  // anew.
  After(0.5);
  Play(AdConfig::TYPE_SPEND_AWARD_AD, 2);
  EXPECT_EQ(Count(kRecord), 1);
  After(0.5);
  Play(AdConfig::TYPE_SPEND_AWARD_AD, 3);
  EXPECT_EQ(Count(kRecord), 2) << "1.0 s after the accepted one counts again";
  EXPECT_EQ(ADPlayHelper::instance.type, AdConfig::TYPE_SPEND_AWARD_AD);
  EXPECT_FALSE(ADPlayHelper::instance.IsClickAD) << "the completion clears the click";
  Frames(2);
  EXPECT_TRUE(root->FindVisibleText(NoAd::kNoPlayer)) << "the placeholder player says so";
}

TEST_F(AdvertRoad, EachRecordClaimsWhatItsOwnRequestAskedFor) {
  Play(AdConfig::TYPE_SPEND_AWARD_AD, 7);
  After(0.3);
  Play(AdConfig::TYPE_INVITATION_AWARD_AD, 99);  // ignored: its gift id must not leak into the first claim
  // This puts the third request 1.5 s after the first, past the guard.
  After(1.2);
  Play(AdConfig::TYPE_INVITATION_AWARD_AD, 9);
  ASSERT_EQ(Count(kRecord), 2);
  // The later request is answered first. Gift 9 must go with record 502 and gift 7 with 501, which
  // works only if each request keeps its own type and gift instead of reading the shared ones when
  // the reply arrives.
  Answer(sender->calls.at(1), ReqAd::kRecordPlayerAdRecord, {int64_t{502}});
  Answer(sender->calls.at(0), ReqAd::kRecordPlayerAdRecord, {int64_t{501}});
  EXPECT_EQ(claims, (std::vector<Claim>{{AdConfig::TYPE_INVITATION_AWARD_AD, 9, 502},
                                        {AdConfig::TYPE_SPEND_AWARD_AD, 7, 501}}));
}

TEST_F(AdvertRoad, ATicketReplacesTheAdvertAndACountOfNoneDoesNot) {
  // A pack entry that is present with a count of 0 must not be taken for a ticket, so the advert
  // is recorded as usual.
  Bag(ADPlayHelper::kTicketId, 0);
  Play(AdConfig::TYPE_EVERY_LOGIN, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{kRecord});
  // Bag appends, so the empty pack has to go first; otherwise two packs with the ticket's id would
  // stand in the bag, and at(0) below would read the wrong one.
  extra().packList.clear();
  Bag(ADPlayHelper::kTicketId, 1);
  After(1);
  Play(AdConfig::TYPE_SPEND_AWARD_AD, 4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kRecord, kTicket}));
  EXPECT_FALSE(ADPlayHelper::instance.IsClickAD) << "no advert is played";
  // The ticket's reply also carries a record id, and it reaches the same entry with the same gift
  // as a watched advert would.
  Answer(sender->calls.at(1), ReqPack::kUseAdTicket, {int64_t{77}});
  EXPECT_EQ(claims, (std::vector<Claim>{{AdConfig::TYPE_SPEND_AWARD_AD, 4, 77}}));
  EXPECT_EQ(extra().packList.at(0)->goodsCount, 1) << "the server spends the ticket, not the client";
}

TEST_F(AdvertRoad, ARecordForAClosedScreenGoesUnused) {
  // Removing the entry is how a closed screen looks to the dispatcher: the record arrives, finds
  // no entry, and no request may go out in its place.
  AdDispatch::Entries().erase(AdConfig::TYPE_EVERY_LOGIN);
  AdDispatch::CallBackRecord(5, {AdConfig::TYPE_EVERY_LOGIN, 0, 0});
  EXPECT_TRUE(sender->calls.empty());
}

TEST_F(AdvertRoad, TypesWithARequestOfTheirOwnSendItWithTheLowBitsOfTheRecord) {
  // The number is 3 times 2 to the 32nd plus 41, so its low 32 bits are 41. The requests carry the
  // record as four bytes, and a value above 32 bits shows that the upper part is dropped.
  const int64_t record = (int64_t{3} << 32) + 41;
  struct Case {
    AdRequest request;
    std::string function;
    std::vector<uint8_t> arguments;
  };
  // The order of arguments differs between requests: the online award sends its own id 6 before
  // the record, while the others send the record first. Both arena types use one function and are
  // told apart by the last number, 1 or 2. The final four types share the generic award request,
  // again with a number that differs by type.
  const Case cases[] = {
      {{AdConfig::TYPE_EVERY_TASK, 12, 0}, "G:PlayerAdHandle.RecordEveryGiftAd", Cat({Le32(41), Le32(12)})},
      {{AdConfig::TYPE_ARENA_AD, 0, 0}, "G:AdHandle.GetSeeAdSuccessForClearingCD", Cat({Le32(41), Le32(1)})},
      {{AdConfig::TYPE_SUPER_ARENA_AD, 0, 0}, "G:AdHandle.GetSeeAdSuccessForClearingCD", Cat({Le32(41), Le32(2)})},
      {{AdConfig::TYPE_ON_LINE_AD, 0, 6}, "G:ThirtyMinutesHandler.RecordPlayerAdRecord", Cat({Le32(6), Le32(41)})},
      {{AdConfig::TYPE_SING_IN_AD, 0, 0}, "G:AdHandle.GetSeeAdSuccessAward", Cat({Le32(41), Le32(22)})},
      {{AdConfig::TYPE_GAME_HOT_AD, 0, 0}, "G:AdHandle.GetSeeAdSuccessAward", Cat({Le32(41), Le32(20)})},
      {{AdConfig::TYPE_GATE_WIN, 0, 0}, "G:AdHandle.GetSeeAdSuccessAward", Cat({Le32(41), Le32(206)})},
      {{AdConfig::TYPE_NORMAL_COPY_WIN, 0, 0}, "G:AdHandle.GetSeeAdSuccessAward", Cat({Le32(41), Le32(201)})},
  };
  for (const Case& c : cases) {
    // Leaves just this case's request in the list, so index 0 is the right one.
    sender->calls.clear();
    AdDispatch::CallBackRecord(record, c.request);
    ASSERT_EQ(sender->calls.size(), 1u) << c.request.type;
    EXPECT_EQ(sender->calls[0].function, c.function) << c.request.type;
    EXPECT_EQ(sender->calls[0].arguments, c.arguments) << c.request.type;
  }
}

TEST_F(AdvertRoad, RepliesReachTheirScreensAndTheGenericAwardShowsAlone) {
  int daily = 0;
  std::vector<std::pair<int32_t, int32_t>> online;
  bool cleared = false;
  // These callbacks write to local variables, which show what each reply set off.
  ZqSDKController::adverts.updateDailyPanel = [&] { ++daily; };
  ZqSDKController::adverts.refreshOnlineAward = [&](int32_t id, int32_t status) { online.push_back({id, status}); };
  AdDispatch::superArenaClearTime = [&](bool ok) { cleared = ok; };
  AdDispatch::CallBackRecord(1, {AdConfig::TYPE_EVERY_TASK, 3, 0});
  Answer(sender->Last(), ReqPlayerAd::kRecordEveryGiftAd, {false});
  EXPECT_EQ(daily, 1) << "the daily panel refreshes whatever the reply";
  AdDispatch::CallBackRecord(2, {AdConfig::TYPE_ON_LINE_AD, 0, 8});
  Answer(sender->Last(), ReqThirtyMinutes::kRecordPlayerAdRecord, {false});
  AdDispatch::CallBackRecord(3, {AdConfig::TYPE_ON_LINE_AD, 0, 9});
  Answer(sender->Last(), ReqThirtyMinutes::kRecordPlayerAdRecord, {true});
  // The failed reply for id 8 leaves no trace, and the successful one for 9 is reported with
  // status 3. The daily panel above behaves differently, as it refreshes on a failed reply too.
  EXPECT_EQ(online, (std::vector<std::pair<int32_t, int32_t>>{{9, 3}}));
  AdDispatch::CallBackRecord(4, {AdConfig::TYPE_SUPER_ARENA_AD, 0, 0});
  Answer(sender->Last(), ReqAd::kGetSeeAdSuccessForClearingCD, {true});
  EXPECT_TRUE(cleared);
  // Unlike the adverts callbacks, this one is not reset in TearDown. It refers to a local
  // variable, so it has to be dropped before the test ends.
  AdDispatch::superArenaClearTime = nullptr;
  AdDispatch::CallBackRecord(5, {AdConfig::TYPE_GATE_WIN, 0, 0});
  Answer(sender->Last(), ReqAd::kGetSeeAdSuccessAward, {Row<Award>([](Award& a) {
           a.type = Award::TYPE_DIAMOND;
           a.num = 50;
         })});
  // The award message needs some frames before its view exists.
  Frames(3);
  ASSERT_TRUE(MessageItemController::Get().view());
}

TEST_F(AdvertRoad, ScreenTypesOpenTheirScreensInsteadOfARecord) {
  for (int type : {ADPlayHelper::kAdScreen, ADPlayHelper::kTurntable}) {
    // Without this wait the guard would ignore the second type, and the check would pass without
    // having tried it.
    After(1);
    Play(type, 0);
  }
  EXPECT_EQ(Count(kRecord), 0);
}

// The row's type field is the network, while the advert type is the number in front of the comma
// in adName. The network is appended to adId, so "5,转盘@2" shows at once which network's row was
// picked.
Ptr<AdConfig> Placement(const char* channel, int32_t network, const std::string& adName) {
  return Row<AdConfig>([&](AdConfig& c) {
    c.channelId = channel;
    c.type = network;
    c.adName = adName;
    c.adId = adName + "@" + std::to_string(network);
  });
}

TEST_F(AdvertRoad, PlacementsRotateBetweenTheOpenNetworks) {
  Global::publishChannel = "android";
  // The channel "android" has no rows of its own here and is served by those of "0000"; the row of
  // channel "8888" must not turn up. The row for 15 lets the last check tell a whole number from a
  // matching first digit.
  PutTable(Rows<AdConfig>{
      Placement("0000", AdConfig::AD_TYPE_CSJ, "15,返利"), Placement("0000", AdConfig::AD_TYPE_CSJ, "5,转盘"),
      Placement("0000", AdConfig::AD_TYPE_YLH, "5,转盘"), Placement("0000", AdConfig::AD_TYPE_GOOGLE, "5,转盘"),
      Placement("8888", AdConfig::AD_TYPE_CSJ, "5,别的渠道")});
  // A lookup that finds no open network gives null and leaves the rotation counter at 0, so the
  // first successful lookup below still begins with the first network, 2, and then goes on to 1
  // and 3.
  EXPECT_FALSE(ADPlayHelper::GetADconfigs(5)) << "every network off";
  EXPECT_EQ(ADPlayHelper::instance.isCSJ, 0) << "and no rotation step counted";
  extra().csjOpen = extra().ylhOpen = extra().googleOpen = true;
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(ADPlayHelper::GetADconfigs(5)->adId);
  EXPECT_EQ(ids, (std::vector<std::string>{"5,转盘@2", "5,转盘@1", "5,转盘@3"}));
  EXPECT_FALSE(ADPlayHelper::GetADPlayId(ADPlayHelper::instance.CSJAdConfigs, 1)) << "15 is not 1";
}

TEST_F(AdvertRoad, TwoOpenNetworksAlternateAndTheListIsBuiltOnce) {
  Global::publishChannel = "8888";
  PutTable(Rows<AdConfig>{Placement("8888", AdConfig::AD_TYPE_YLH, "15,返利"),
                          Placement("8888", AdConfig::AD_TYPE_GOOGLE, "15,返利")});
  extra().ylhOpen = extra().googleOpen = true;
  std::vector<int32_t> networks;
  // With two networks in the list the turn goes back to the first after the second, giving 1, 3,
  // 1, 3.
  for (int i = 0; i < 4; ++i) networks.push_back(ADPlayHelper::GetADconfigs(15)->type);
  EXPECT_EQ(networks, (std::vector<int32_t>{1, 3, 1, 3}));
  // The switches change after the list was built. Four lookups are done, so the fifth is due
  // network 1 and the sixth network 3, and 3 still comes although its switch is now off.
  extra().csjOpen = true;
  extra().googleOpen = false;
  EXPECT_EQ(ADPlayHelper::GetADconfigs(15)->type, 1) << "the switches do not rebuild the list";
  EXPECT_EQ(ADPlayHelper::GetADconfigs(15)->type, 3);
  // Both rows in the table are for 15, so a lookup for 5 must return null, although "15" ends in
  // that digit.
  EXPECT_FALSE(ADPlayHelper::GetADconfigs(5)) << "a lookup for 5 does not take a 15 placement";
}

}  // namespace
