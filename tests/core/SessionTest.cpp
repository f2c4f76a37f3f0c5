/*
 * Follows a player's session from login through pushes to logout, and checks the state that
 * DataHelper, GameTool and GlobalManager derive from it. EnterAs logs in and enters the game, the
 * event hub then merges pushed records into the current UserInstance, and Reset drops that
 * instance with its caches. Requests go to a recorder, which lets a test see what was asked and
 * answer when it likes; answers reach their callers on a later frame. Hooks and openers stand in
 * for the screens, and as their callbacks hold references to a test's local variables, they must
 * not be called after that test has ended. Table rows are put in by each test that needs them.
 */
#include "TableRows.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/CoreFixture.h"
#include "core/DataHelper.h"
#include "core/DataLookups.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/PersistInstance.h"
#include "engine/base/Log.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"

namespace {

// Attack sits in a separate attribute record, which is always made here, so a hero from this
// helper can be compared with a later push.
Ptr<PlayerRole> Hero(int roleId, int suit = 0, int attack = 0) {
  auto r = MakePtr<PlayerRole>();
  r->roleId = roleId;
  r->suit = suit;
  r->attr = MakePtr<PlayerRoleAttr>();
  r->attr->attack = attack;
  return r;
}

Ptr<Pack> Goods(int id, int count) {
  auto p = MakePtr<Pack>();
  p->goodsId = id;
  p->goodsCount = count;
  return p;
}

Ptr<Award> MakeAward(int type, int itemId, int num) {
  auto a = MakePtr<Award>();
  a->type = type;
  a->itemId = itemId;
  a->num = num;
  return a;
}

Ptr<Player> PlayerRecord(int64_t id, const char* name, int level) {
  auto p = MakePtr<Player>();
  p->playerId = id;
  p->name = name;
  p->level = level;
  p->gold = 500;
  // One minute ahead of the tests' Sunday noon, which is where the expected Delta_T of 60000 comes
  // from.
  p->serverTime = kSundayNoonUtcMs + 60000;
  return p;
}

class Listener : public Component {
 public:
  // Adds the length of the list, not 1 per call, so heard also tells how many heroes arrived.
  void OnHeroes(RecordList<PlayerRole> list) { heard += int(list.size()); }
  void Throw() { throw std::runtime_error("listener broke"); }
  void Count() { ++heard; }
  // Keeps the attack from the record it is given, which for this event is the change and not the
  // new total.
  void OnSingle(int32_t roleId, const Ptr<PlayerRoleAttr>& attr) { singles.push_back({roleId, attr->attack}); }
  int heard = 0;
  std::vector<std::pair<int, int>> singles;
};

class Session : public CoreTest {
 protected:
  // Logs a player in and enters the game with three heroes, a line-up and a bag.
  void EnterAs(int64_t id, const char* name) {
    auto player = PlayerRecord(id, name, 30);
    UserInstance::SetUserData(MakePtr<UserData>(player));
    // Comes after SetUserData because it fills in the record that call has stored. Game entry
    // follows with the extension that holds heroes, line-up and bag.
    DataHelper::InjectionPlayerToUser(UserInstance::UserData(), player);
    auto extra = MakePtr<PlayerExtra>();
    extra->fighters = {Hero(15, 1, 100), Hero(22, 0, 200), Hero(31)};
    extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
    // The index is the place in the line-up and 0 is an empty place: hero 15 stands at 1 and hero
    // 22 at 3. Hero 31 is owned but not lined up.
    extra->playerDefaultRole->rIds = {0, 15, 0, 22};
    // Goods 3002 are in the bag with a count of 0, which is a different case from goods that are
    // not there at all.
    extra->packList = {Goods(3001, 4), Goods(3002, 0)};
    UserInstance::instance().EnterGame(extra, nullptr);
  }
  EventController& hub = GlobalManager::eventController();
};

}  // namespace

TEST_F(Session, LogoutLeavesNothingOfTheFirstAccount) {
  EnterAs(1001, "晨晨");
  auto& first = UserInstance::instance();
  EXPECT_TRUE(UserInstance::isLogin);
  EXPECT_EQ(first.GetCountInPack(3001), 4);
  EXPECT_EQ(first.Delta_T, 60000);
  first.DoCacheLeagueNotice("第一家族的公告");
  // A request and its reply fill the award cache, so that there is something for the logout to
  // drop.
  DataHelper::GetSevenDay([](const std::vector<Ptr<AwardPack>>&, int32_t) {});
  DataHelper::SevenDayReply({MakePtr<AwardPack>()}, 3);
  Frames(1);

  // These lists and flags are statics of Global, outside the instance, so replacing the instance
  // alone would not clear them.
  Global::charMessageList.push_back(MakePtr<TalkMessage>());
  Global::newAchievementList = {4};
  Global::isHaveNewAchievement = Global::_isNewMail = Global::_isNewMission = true;

  UserInstance::Reset();
  EXPECT_FALSE(UserInstance::isLogin);
  EXPECT_FALSE(UserInstance::UserData());
  EXPECT_TRUE(Global::charMessageList.empty());
  EXPECT_TRUE(Global::newAchievementList.empty());
  EXPECT_FALSE(Global::IsHaveNewAchievement() || Global::isNewMail() || Global::isNewMission());
  // Fetched again after Reset; the reference taken before it belongs to the first account.
  auto& second = UserInstance::instance();
  EXPECT_FALSE(second.playerExtra);
  EXPECT_EQ(second.GetCountInPack(3001), 0);
  EXPECT_EQ(second.Delta_T, 0);
  EXPECT_EQ(second.cachingNotice, "");
  EXPECT_EQ(GameTool::GetBagPropNumById(3001), 0);
  EXPECT_EQ(DataHelper::ShowCurrentPDRSnap(), "");

  // The second account asks for its own seven-day awards instead of seeing the first one's.
  recorder->functions.clear();
  int answered = 0;
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>& packs, int32_t) { answered += int(packs.size()); });
  EXPECT_EQ(recorder->functions, std::vector<std::string>{"G:SevenDaysHandler.query"});
  Frames(2);
  // No reply has come for this account. An answer from the first one's cache would hold one pack
  // and make this 1.
  EXPECT_EQ(answered, 0);
  EnterAs(2002, "铃铃");
  EXPECT_EQ(UserInstance::UserData()->name, "铃铃");
  EXPECT_EQ(UserInstance::instance().GetCountInPack(3001), 4);
}

// Adverts show only once the extension has come and switches them on.
TEST_F(Session, AdvertsShowOnlyWhenTheExtensionSwitchesThemOn) {
  UserInstance& u = UserInstance::instance();
  // Before the extension arrives the pointer is null, and AdsOn must take that as off.
  u.playerExtra = nullptr;
  EXPECT_FALSE(u.AdsOn());
  u.playerExtra = MakePtr<PlayerExtra>();
  u.playerExtra->isOpenAd = false;
  EXPECT_FALSE(u.AdsOn());
  u.playerExtra->isOpenAd = true;
  EXPECT_TRUE(u.AdsOn());
}

TEST_F(Session, ThePlayersLevelIsNoneBeforeTheUserDataArrives) {
  UserInstance& u = UserInstance::instance();
  // Without user data the level is 0 and not an error, so callers may ask before the login has
  // finished.
  u.USER_DATA = nullptr;
  EXPECT_EQ(UserInstance::PlayerLevel(), 0);
  u.USER_DATA = MakePtr<UserData>();
  u.USER_DATA->level = 23;
  EXPECT_EQ(UserInstance::PlayerLevel(), 23);
}

TEST_F(Session, ANewEntryMayGreetWithEveryEntryPopUpAgain) {
  EnterAs(1001, "晨晨");
  // The flags are statics that mark a pop-up as already shown. Entering the game has to clear
  // them, or the next account would not be greeted.
  UserInstance::isShowReturnReward = UserInstance::isShowPromotion = UserInstance::isShowActivity =
      UserInstance::isShowActivityCenter = true;
  EnterAs(2002, "铃铃");
  EXPECT_FALSE(UserInstance::isShowReturnReward);
  EXPECT_FALSE(UserInstance::isShowPromotion);
  EXPECT_FALSE(UserInstance::isShowActivity);
  EXPECT_FALSE(UserInstance::isShowActivityCenter);
}

TEST_F(Session, EveryWaiterOfTheSevenDayAwardsIsAnswered) {
  std::vector<int> answers;
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>&, int32_t v) { answers.push_back(v); });
  // The added 10 tells this caller's answer apart from the first one's.
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>&, int32_t v) { answers.push_back(v + 10); });
  // The first request may have failed, which leaves no reply: the second caller asks again.
  EXPECT_EQ(recorder->functions.size(), 2u);
  DataHelper::SevenDayReply({}, 2);
  DataHelper::SevenDayReply({}, 7);  // the slower reply changes nothing
  EXPECT_TRUE(answers.empty());      // never inside the reply
  Frames(1);
  // Both are answered with the first reply's value 2, in the order in which they asked: 2 and 2 +
  // 10.
  EXPECT_EQ(answers, (std::vector<int>{2, 12}));
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>&, int32_t v) { answers.push_back(v + 20); });
  // With the cache filled, the caller is answered inside the call itself, 2 + 20 = 22, and no
  // third request goes out.
  EXPECT_EQ(answers.back(), 22);
  EXPECT_EQ(recorder->functions.size(), 2u);
}

// A reply to the first account's request that comes after the logout is not the second account's answer.
TEST_F(Session, ALateSevenDayReplyDoesNotReachTheNextAccount) {
  std::vector<int32_t> first, second;
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>&, int32_t v) { first.push_back(v); });
  UserInstance::Reset();
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>&, int32_t v) { second.push_back(v); });
  // Two requests must have gone out, because the replies below are addressed by their index.
  ASSERT_EQ(recorder->replies.size(), 2u);
  recorder->Answer(0, {0, 7, 0, 0, 0});  // no packs, value 7
  // Answers are given on a later frame, so a wrong one would only show after this.
  Frames(1);
  EXPECT_TRUE(second.empty());
  recorder->Answer(1, {0, 9, 0, 0, 0});
  Frames(1);
  EXPECT_EQ(second, std::vector<int32_t>{9});
  // The logout dropped the first caller as well, so neither reply reaches it.
  EXPECT_TRUE(first.empty());
}

TEST_F(Session, AWaiterThatLogsOutLetsTheOthersBeAnswered) {
  std::vector<size_t> answers;
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>& packs, int32_t) {
    answers.push_back(packs.size());
    // Resets the session in the middle of handing out answers. The remaining callers and the packs
    // must outlive that, so the second one still receives its single pack.
    UserInstance::Reset();
  });
  DataHelper::GetSevenDay([&](const std::vector<Ptr<AwardPack>>& packs, int32_t) { answers.push_back(packs.size()); });
  DataHelper::SevenDayReply({MakePtr<AwardPack>()}, 1);
  Frames(1);
  EXPECT_EQ(answers, (std::vector<size_t>{1, 1}));
  recorder->functions.clear();
  DataHelper::GetSevenDay([](const std::vector<Ptr<AwardPack>>&, int32_t) {});
  EXPECT_EQ(recorder->functions.size(), 1u);  // the logout dropped the cache
}

TEST_F(Session, BagCacheLooksAgainForUsedUpAndMissingGoods) {
  EnterAs(1, "a");
  auto& s = UserInstance::instance();
  // Asking for the used-up and the missing goods first gives the cache its chance to remember both
  // results; the changes below must be seen all the same.
  EXPECT_EQ(s.GetPack(3002)->goodsCount, 0);
  EXPECT_FALSE(s.GetPack(4000));
  s.playerExtra->packList.push_back(Goods(4000, 2));
  s.playerExtra->packList.at(1)->goodsCount = 5;
  EXPECT_EQ(s.GetCountInPack(4000), 2);
  EXPECT_EQ(s.GetCountInPack(3002), 5);
  s.playerExtra->packList.at(0)->goodsCount = 9;  // the push changes counts in place
  EXPECT_EQ(s.GetCountInPack(3001), 9);
  // Having exactly the amount asked for is enough: 9 of 9 goods, and 500 of 500 gold below.
  EXPECT_TRUE(DataHelper::CheckAwardCostEnough(*MakeAward(Award::TYPE_ITEM, 3001, 9)));
  EXPECT_FALSE(DataHelper::CheckAwardCostEnough(*MakeAward(Award::TYPE_ITEM, 5555, 1)));
  EXPECT_TRUE(DataHelper::CheckAwardCostEnough(*MakeAward(Award::TYPE_GOLD, 0, 500)));
  EXPECT_FALSE(DataHelper::CheckAwardCostEnough(*MakeAward(Award::TYPE_DIAMOND, 0, 1)));
}

TEST_F(Session, HelpersOfTheSnapshot) {
  EnterAs(1, "a");
  // Each filled place adds place-hero-suit with nothing between two groups: 1-15-1 for hero 15 in
  // suit 1, directly followed by 3-22-0.
  EXPECT_EQ(DataHelper::ShowCurrentPDRSnap(), "1-15-13-22-0");
  // Suit 0 adds no suffix.
  EXPECT_EQ(DataHelper::GarmentModleName(12, 0), "M12");
  EXPECT_EQ(DataHelper::GarmentModleName(12, 3), "M12S3");
  auto& s = UserInstance::instance();
  EXPECT_EQ(s.OnBattleRoles().size(), 2u);
  // Hero 31 is owned but not in the line-up, which gives -1; hero 22 is in it and has the rebirth
  // value 0.
  EXPECT_EQ(s.GetOnBattleRoleRebirth(31), -1);
  EXPECT_EQ(s.GetOnBattleRoleRebirth(22), 0);
  EXPECT_FALSE(s.MyRole(99));
  EXPECT_FALSE(s.IsLeagueNoticeCached());

  const std::vector<Ptr<Award>> input = {MakeAward(0, 5, 2), MakeAward(0, 5, 3), MakeAward(3, 0, 100)};
  auto merged = DataHelper::MergeAward(input);
  ASSERT_EQ(merged.size(), 2u);
  // The two awards of type 0 and item 5 become one, 2 + 3 = 5, while the one of type 3 stays on
  // its own.
  EXPECT_EQ(merged[0]->num, 5);
  EXPECT_EQ(merged[1]->num, 100);
  // The sum is kept in a record of its own, so the caller's awards are not changed.
  EXPECT_EQ(input[0]->num, 2);

  // Get on an unknown key gives an empty value and adds no entry, unlike operator[] of a standard
  // map.
  SafeDict<int, std::string> dict;
  EXPECT_EQ(dict.Get(3), "");
  EXPECT_EQ(dict.count(3), 0u);

  // Kept so that the size can be put back after the loop.
  const Vec2 screen = Camera::ScreenSize();
  // The expected number is the screen's height at 960 units of width, less 540. 1920x1440 gives
  // 720 - 540 = 180; 1334x750 gives about 539.7, and the difference of -0.3 comes out as -1.
  for (auto [w, h, minus] : {std::tuple{960, 540, 0}, {1920, 1440, 180}, {1334, 750, -1}, {1024, 768, 180}}) {
    Camera::SetScreenSize(w, h);
    EXPECT_EQ(DataHelper::StandardCameraMinus(), minus) << w << "x" << h;
  }
  Camera::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

TEST_F(Session, ArenaAndLotteryRedPoints) {
  EnterAs(1, "a");
  auto& s = UserInstance::instance();
  auto daily = MakePtr<DailyInfo>();
  daily->dailyArenaInfo = MakePtr<DailyArenaInfo>();
  daily->dailyArenaInfo->countMax = 5;
  // waitTime is in seconds and server time in milliseconds, hence the division; the arena stays
  // closed for another 60 seconds.
  daily->dailyArenaInfo->waitTime = int32_t(s.GetServerTime() / 1000 + 60);  // cooling down
  daily->normalOneNum = 4;
  s.SetDailyInfo(daily);
  EXPECT_FALSE(s.redPoint.hasBattleArenaCan);
  // After 4 normal draws one is still free, after 5 none is.
  EXPECT_TRUE(s.redPoint.hasNormalOneFreeTime);
  EXPECT_FALSE(s.redPoint.hasPremiumOneFreeTime);
  daily->dailyArenaInfo->waitTime = 0;
  daily->normalOneNum = 5;
  // The red points are worked out inside SetDailyInfo, so changing the record alone would not
  // update them.
  s.SetDailyInfo(daily);
  EXPECT_TRUE(s.redPoint.hasBattleArenaCan);
  EXPECT_FALSE(s.redPoint.hasNormalOneFreeTime);
  // Cleared by hand so that only the upgrades below can set it again. Level 9 is too low for the
  // arena, and level 10 is enough.
  s.redPoint.hasBattleArenaCan = false;
  hub.OnUpgrade(PlayerRecord(1, "a", 9));
  EXPECT_FALSE(s.redPoint.hasBattleArenaCan);
  hub.OnUpgrade(PlayerRecord(1, "a", 10));
  EXPECT_TRUE(s.redPoint.hasBattleArenaCan);
}

TEST_F(Session, HeroPushMergesAndTracksFightingPower) {
  EnterAs(1, "a");
  auto& s = UserInstance::instance();
  int lineUp = 300;
  bool battle = false;
  std::vector<std::pair<int, int>> shown;
  // Returns whatever lineUp holds at the moment, so the test changes the fighting power by
  // assigning to it.
  UserInstance::hooks.lineUpFighting = [&](const Ptr<PlayerDefaultRole>&) { return lineUp; };
  UserInstance::hooks.battleShown = [&] { return battle; };
  UserInstance::hooks.showFightingChange = [&](int old, int change) { shown.push_back({old, change}); };
  s.isFirstGetFighting = true;
  // The first reading only stores 300 as the value to compare with. There is no earlier one, so no
  // change is shown.
  s.SetFightingText();
  EXPECT_TRUE(shown.empty());

  Ref<Node> screen = Node::Create("screen");
  Listener& l = screen->AddComponent<Listener>();
  hub.PushFighterUpdateEvent.Add(&l, &Listener::OnHeroes);
  hub.SingleRoleUpdateEvent.Add(&l, &Listener::OnSingle);

  lineUp = 350;
  battle = true;
  hub.sendPushFighterUpdateEvent({Hero(15, 1, 130), Hero(40)});
  // Hero 15 goes from attack 100 to 130, and listeners are told the difference, 30.
  EXPECT_EQ(l.singles, (std::vector<std::pair<int, int>>{{15, 30}}));  // the new hero 40 has no change to tell
  ASSERT_EQ(s.playerExtra->fighters.size(), 4u);
  // The list was 15, 22, 31. Hero 15 is taken out and added again, then the new hero 40 follows,
  // which gives 22, 31, 15, 40.
  EXPECT_EQ(s.playerExtra->fighters.at(2)->roleId, 15);  // an updated hero moves to the end
  EXPECT_EQ(s.playerExtra->fighters.at(3)->roleId, 40);
  EXPECT_TRUE(s.GetRoleRedPoint(40));
  // The listener on the whole push receives both heroes in one list.
  EXPECT_EQ(l.heard, 2);
  EXPECT_TRUE(shown.empty());  // nothing shows during a battle
  battle = false;
  hub.sendPlayerDefaultRole(s.playerExtra->playerDefaultRole);
  // The rise held back during the battle is shown now: from 300, up by 50. The old value must
  // therefore stay stored while the battle hides the change.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{300, 50}}));
}

TEST_F(Session, DispatchToleratesForgottenAndBrokenListeners) {
  std::vector<std::string> log;
  // Collects the log lines, since the log is where skipped and failing listeners leave a trace.
  EngineLog::SetHook([&](EngineLog::Level, std::string_view line) { log.emplace_back(line); });
  Log::SetLevel(3);
  Ref<Node> a = Node::Create("a"), b = Node::Create("b");
  Listener& gone = a->AddComponent<Listener>();
  Listener& broken = b->AddComponent<Listener>();
  Listener& fine = b->AddComponent<Listener>();
  int plain = 0;
  hub.PushNewMailEvent.Add(&gone, &Listener::Count);
  // Registered before the two entries of fine, so its exception would keep them from being called
  // if the hub let it through.
  hub.PushNewMailEvent.Add(&broken, &Listener::Throw);
  hub.PushNewMailEvent.Add([&] { ++plain; });  // no owner: never called through the hub
  hub.PushNewMailEvent.Add(&fine, &Listener::Count);
  // Adding the same method twice makes two entries, and one event calls it twice.
  hub.PushNewMailEvent.Add(&fine, &Listener::Count);
  // Destroys the node and its component while the hub still has an entry for it.
  DestroyImmediate(a.get());

  Global::SetIsNewMail(true);
  EXPECT_EQ(fine.heard, 2);
  EXPECT_EQ(plain, 0);
  // Of five entries only the destroyed listener's is dropped. The broken one, the one without an
  // owner and both of fine's remain.
  EXPECT_EQ(hub.PushNewMailEvent.Count(), 4u);
  EXPECT_NE(std::find(log.begin(), log.end(), "mb is recycled, remove delegate"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "listener broke"), log.end());

  hub.PushNewMailEvent.Remove(&fine, &Listener::Count);
  hub.PushNewMailEvent.Remove(&fine, &Listener::Count);
  // Each call takes away one entry. Both are gone by now, so this third one finds nothing and must
  // leave the others alone.
  hub.PushNewMailEvent.Remove(&fine, &Listener::Count);
  hub.sendPushNewMail();
  EXPECT_EQ(fine.heard, 2);
  EXPECT_EQ(hub.PushNewMailEvent.Count(), 2u);
  // The hook refers to the local log, so it has to be taken off before the test returns.
  EngineLog::SetHook(nullptr);
  Log::SetLevel(Log::nodebug);
}

TEST_F(Session, FurnitureAndEquipmentMerges) {
  EnterAs(1, "a");
  auto& extra = *UserInstance::instance().playerExtra;
  auto item = [](int id, int level) {
    auto i = MakePtr<DollHouseItem>();
    i->itemId = id;
    i->level = level;
    return i;
  };
  extra.houseItemList = {item(7, 1), item(8, 1)};
  // One push holds item 7 twice. The later record wins with level 3, and the item appears once in
  // the list, now behind item 8.
  hub.UpdateDollHouseItem({item(7, 2), item(7, 3)});
  ASSERT_EQ(extra.houseItemList.size(), 2u);
  EXPECT_EQ(extra.houseItemList.at(1)->level, 3);

  auto equip = [](int role, int type, int level) {
    auto e = MakePtr<RoleEquip>();
    e->roleId = role, e->type = type, e->level = level;
    return e;
  };
  extra.roleEquipList = {equip(15, 1, 1), equip(15, 2, 1)};
  // A piece of equipment is matched by hero and type together. The record for hero 15 and type 2
  // is replaced, while the same type for hero 22 is a new entry: 2 + 1 = 3.
  hub.UpdateRoleEquip({equip(15, 2, 5), equip(22, 2, 1)});
  ASSERT_EQ(extra.roleEquipList.size(), 3u);
  EXPECT_EQ(extra.roleEquipList.at(1)->level, 5);
}

TEST_F(Session, EnteringADollHouse) {
  EnterAs(1001, "a");
  std::vector<std::string> toasts;
  std::string scene;
  GlobalManager::DollHouseVisit visit;
  GlobalManager::openers.toast = [&](const std::string& t) { toasts.push_back(t); };
  // The "pet" row comes first and asks for level 90, so taking the wrong row would still refuse
  // the player at level 40.
  PutTable<OpenLevelDefine>({Row<OpenLevelDefine>([](OpenLevelDefine& r) {
                               r.ico = "pet";
                               r.level = 90;
                             }),
                             Row<OpenLevelDefine>([](OpenLevelDefine& r) {
                               r.ico = "dollhouse";
                               r.level = 40;
                             })});
  GlobalManager::openers.enterDollHouse = [&](const std::string& s, float, GlobalManager::DollHouseVisit v) {
    scene = s;
    visit = std::move(v);
  };
  auto house = MakePtr<DollHouse>();
  house->addressId = 3;
  auto friend_ = MakePtr<PlayerFriendInfo>();
  friend_->playerId = 77;
  GlobalManager::GoToDollHouse({house}, {}, friend_, false);
  // The player is level 30 and the row asks for 40, so a message appears and no scene is opened.
  EXPECT_EQ(toasts, std::vector<std::string>{"未达到开放等级"});
  EXPECT_EQ(scene, "");

  // Exactly the level asked for, which is enough.
  UserInstance::UserData()->level = 40;
  GlobalManager::GoToDollHouse({}, {}, friend_, false);  // no house: nothing to enter
  EXPECT_EQ(scene, "");
  GlobalManager::GoToDollHouse({house}, {}, friend_, false);
  // The scene's name is "DollHouse" followed by the house's addressId, here 3.
  EXPECT_EQ(scene, "DollHouse3");
  EXPECT_EQ(visit.playerId, 77);
  GlobalManager::GoToDollHouse({house}, {}, nullptr, true);
  // Without a friend the visit carries the player's own id.
  EXPECT_EQ(visit.playerId, 1001);
  // The openers refer to this test's local variables and must be gone before it returns.
  GlobalManager::openers = {};
}

TEST_F(Session, PlayerRecordsReachTheBaseValues) {
  auto p = PlayerRecord(5, "晨", 12);
  // A negative value tells the two ways in apart: the UserData constructor raises it to 0, while
  // the push keeps it as it is.
  p->energy = -4;
  p->engeryRecover = 300;
  p->lastEnergyRecoverTime = 1000;
  UserData fromLogin(p);
  EXPECT_EQ(fromLogin.energy, 0);
  // The constructor fills in a text for a player without a league; the push below leaves the name
  // empty.
  EXPECT_EQ(fromLogin.leagueName, "暂未加入家族");
  EXPECT_EQ(fromLogin.id, 0);  // the account login leaves the pushed fields to the first push

  DataHelper::InjectionPlayerToUser(nullptr, p);  // a push before any login record makes one
  ASSERT_TRUE(UserInstance::isLogin);
  auto user = UserInstance::UserData();
  EXPECT_EQ(user->energy, -4);
  EXPECT_EQ(user->leagueName, "");
  EXPECT_EQ(user->id, 5);
  // The last recovery at 1000 ms plus the interval of 300 s: 1000 + 300 * 1000 = 301000.
  EXPECT_EQ(user->nextRecoverEnegryTime, 301000);
  EXPECT_EQ(UserInstance::instance().Delta_T, 60000);
}

// The server list reads the remembered level under the server's id and the login id.
TEST_F(Session, TeamLevelIsKeptUnderTheServersId) {
  Settings::SetString("loginID", "acc7");
  // The keys of the last server end in the login id. This one holds the server's name, which takes
  // no part in the key of the level; the id "3" does.
  Settings::SetString("vym_last_serviceacc7", "晨铃一区");
  Settings::SetString("vym_last_service_idacc7", "3");
  GameTool::SetTeamLevel(42);
  EXPECT_EQ(Settings::GetString(GameTool::TeamLevelKey("3", "acc7")), "42");
  // The key is also written out in full, because levels already saved under it would no longer be
  // found if its form changed.
  EXPECT_EQ(Settings::GetString("vym_service_3_acc7"), "42");
}

TEST_F(Session, AwardIconsOpenTheTips) {
  std::vector<std::string> tips;
  GlobalManager::openers.showTips = [&](const std::string& p) { tips.push_back(p); };
  // Stands in for the picture lookup with ten times the item's id, so a parameter built from the
  // picture can be told from one built from the id.
  GlobalManager::openers.awardToImage = [](const Award& a) { return std::to_string(a.itemId * 10); };
  PutTable<ItemBase>({Row<ItemBase>([](ItemBase& r) {
    r.id = 6991;
    r.itemType = 4;
  })});
  Ref<Node> icon = Node::Create("icon");
  DataHelper::BindOnClickItem(MakeAward(Award::TYPE_GOLD, 0, 100), icon.get());
  DataHelper::BindOnClickItem(MakeAward(Award::TYPE_ITEM, 3001, 1), icon.get());
  Button* b = icon->GetComponent<Button>();
  EXPECT_EQ(b->onClick.Count(), 1u);  // the first click action stays
  b->onClick.Raise();
  // The second binding replaced only the parameter. The single click action reads the parameter
  // when it is clicked, so it shows goods 3001 and not the gold bound first.
  EXPECT_EQ(tips, std::vector<std::string>{"3001,1"});
  DataHelper::BindOnClickItem(MakeAward(Award::TYPE_GOLD, 0, 100), icon.get());
  // Gold has no item id of its own, and the parameter holds -3 in its place.
  EXPECT_EQ(std::any_cast<std::string>(b->parameter), "-3,1");

  struct {
    int type, itemId;
    const char* parameter;
  } cases[] = {{Award::TYPE_ROLE, 15, "150,0"},
               {Award::TYPE_PET, 4, "40,2"},
               {Award::TYPE_GOLD, 0, "0,1"},
               {Award::TYPE_ITEM, 6991, "6991,1"}};
  for (const auto& c : cases) {
    tips.clear();
    // A new node for each case, so that no action from an earlier case answers the press.
    Ref<Node> head = Node::Create("head");
    GlobalManager::AddOnPressEvent(*MakeAward(c.type, c.itemId, 1), head.get());
    head->GetComponent<Button>()->onPress.Raise(true);
    // Roles and pets pass the picture's number, 15 * 10 = 150 and 4 * 10 = 40, with the endings 0
    // and 2. Gold and goods pass the item id itself with the ending 1.
    EXPECT_EQ(tips, std::vector<std::string>{c.parameter});
  }
  GlobalManager::openers = {};
}

TEST_F(Session, TableLookups) {
  // Each lookup is tried before its table has the row, because a missing row must give 0 or an
  // empty result.
  EXPECT_EQ(GameTool::GetFurnitureFace(501, 3), 0);  // unknown item
  PutTable<ItemBase>({Row<ItemBase>([](ItemBase& r) {
    r.id = 501;
    r.name = "小圆桌";
    r.quality = 2;
  })});
  EXPECT_EQ(GameTool::GetFurnitureFace(501, 3), 0);  // the keys are missing from the function mall
  auto price = [](const char* key, int32_t value) {
    return Row<FuncMall>([&](FuncMall& r) {
      r.name = key;
      r.price = value;
    });
  };
  PutTable<FuncMall>({price("RARE_START_FACE-2", 50), price("RARE_INCREASE_FACE-2", 7)});
  // The item's quality 2 is the ending of both keys. The start value and three steps of increase
  // make 50 + 3 * 7 = 71.
  EXPECT_EQ(GameTool::GetFurnitureFace(501, 3), 71);
  EXPECT_EQ(GameTool::GetFuncMallDataByKey("nothing"), 0);
  EXPECT_EQ(GameTool::GetNameByItemId(501), "小圆桌");
  EXPECT_EQ(GameTool::GetNameByItemId(502), "");
  EXPECT_FALSE(Global::GetItemBaseById(502));
  PutTable<HouseItem>({Row<HouseItem>([](HouseItem& r) {
    r.id = 9001;
    r.typeDesc = "娃娃";
  })});
  // Known as a doll by the row's typeDesc; an id without a row is none.
  EXPECT_TRUE(GameTool::isDoll(9001));
  EXPECT_FALSE(GameTool::isDoll(9002));

  EnterAs(1, "a");
  UserInstance::UserData()->level = 15;
  // The row for gate 3 has a lower limit of 5. Using it for the arena by mistake would show the
  // red point at level 15 already.
  PutTable<ChallengeDefine>({Row<ChallengeDefine>([](ChallengeDefine& r) {
                               r.gateId = 3;
                               r.enterLimit = 5;
                             }),
                             Row<ChallengeDefine>([](ChallengeDefine& r) { r.enterLimit = 20; })});
  auto& s = UserInstance::instance();
  s.redPoint.hasBattleArenaCan = false;
  GlobalManager::eventController().OnUpgrade(PlayerRecord(1, "a", 15));
  EXPECT_FALSE(s.redPoint.hasBattleArenaCan);  // the arena opens at 20 by the table
  GlobalManager::eventController().OnUpgrade(PlayerRecord(1, "a", 20));
  EXPECT_TRUE(s.redPoint.hasBattleArenaCan);
}

namespace {

// A guide runner that records where it was moved and keeps the step callback it was given.
class RecordingRunner : public GuideRunner {
 public:
  void Init(const Ptr<PlayerGuide>&) override {}
  // Records the move and does nothing else, so the lesson's own steps do not run.
  void Next(int32_t bigStep, int32_t smallStep) override { moves.push_back({bigStep, smallStep}); }
  // Takes an empty function too, which is how a cleared callback can be seen.
  void SetAfterNext(std::function<void(int32_t)> f) override { afterNext = std::move(f); }
  bool TeachingFirstPhase() override { return firstPhase; }
  std::vector<std::pair<int32_t, int32_t>> moves;
  std::function<void(int32_t)> afterNext;
  // Set by the test to pretend that the guide is still in its first phase.
  bool firstPhase = false;
};

}  // namespace

TEST_F(Session, AFeaturesLessonStartsAtItsMirroredStepAndWritesItsProgressBack) {
  auto runner = std::make_shared<RecordingRunner>();
  // The hook hands out the test's own runner, so the test can look at what the session does with
  // it.
  UserInstance::hooks.makeGuider = [runner] { return runner; };
  auto& s = UserInstance::instance();
  auto guide = MakePtr<PlayerGuide>();
  // An unrelated value that the lessons must not touch; it is checked after the loop.
  guide->bigStep = 99;
  s.SetPlayerGuide(guide);
  struct {
    int32_t module;
    // A pointer to the member, so that one loop can set and read a different progress field for
    // each module.
    int32_t PlayerGuide::* field;
  } cases[] = {{10, &PlayerGuide::dollhouse}, {14, &PlayerGuide::houseItem}, {16, &PlayerGuide::radar},
               {23, &PlayerGuide::goldFb},    {24, &PlayerGuide::expFb},     {25, &PlayerGuide::starFb},
               {26, &PlayerGuide::arena},     {28, &PlayerGuide::combine},   {34, &PlayerGuide::relation}};
  // Goes up with each case, so the fields hold different numbers and a lesson that reads another
  // module's field starts at the wrong step.
  int32_t step = 3;
  for (const auto& c : cases) {
    (*guide).*c.field = step;
    runner->moves.clear();
    s.CheckSubGuide(c.module);
    ASSERT_EQ(runner->moves, (std::vector<std::pair<int32_t, int32_t>>{{c.module, step}})) << c.module;
    ASSERT_TRUE(runner->afterNext) << c.module;
    // Plays the runner's part after a step: the callback gets the new step and must store it in
    // the field of this module.
    runner->afterNext(step + 1);
    EXPECT_EQ((*guide).*c.field, step + 1) << "module " << c.module << " writes its own mirror field";
    ++step;
  }
  EXPECT_EQ(guide->bigStep, 99);

  // A finished arena lesson (past 29) starts nothing and keeps the callback it had.
  guide->arena = 30;
  runner->moves.clear();
  s.CheckSubGuide(26);
  EXPECT_TRUE(runner->moves.empty());
  runner->afterNext(7);
  EXPECT_EQ(guide->relation, 7) << "the last lesson's callback stays";
  // 29 is the last value at which the arena lesson still starts; the 30 above was already past it.
  guide->arena = 29;
  s.CheckSubGuide(26);
  EXPECT_EQ(runner->moves.size(), 1u);

  // A module without a lesson clears the callback and moves nothing.
  runner->moves.clear();
  s.CheckSubGuide(11);
  EXPECT_FALSE(runner->afterNext);
  EXPECT_TRUE(runner->moves.empty());

  // In the middle of the guide's first phase no lesson takes its place, even one that is due.
  runner->firstPhase = true;
  guide->combine = 0;
  s.CheckSubGuide(28);
  EXPECT_TRUE(runner->moves.empty());
  EXPECT_FALSE(runner->afterNext) << "the first phase's callback, none, stays";
}
