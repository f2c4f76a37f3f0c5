// The screens that end a fight, on their real templates: which bar and blocks the victory screen shows by battle
// type, its rewards and stars, the auto-continue switch and count-down, the next gate's checks, the share; the
// defeat screen's advice and score; the between-fights screen of a series; and the rules behind them.
#include "../../TableRows.h"
#include "../../api/ApiDoubles.h"
#include "../../ui/UiFrameFixture.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleFail.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleVictory.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/EndScreenRules.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "battle/screens/SuperPvPEnd.h"
#include "core/AudioPlay.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "items/RegisterItems.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"
#include "social/RegisterSocial.h"
#include "social/chat/Broadcast.h"
#include "ui/RemoteTexture.h"
#include "ui/VisualHelpers.h"

namespace {

Ptr<BattleLine> LineOfRound(int32_t round) {
  auto l = MakePtr<BattleLine>();
  l->round = round;
  return l;
}

struct BattleEndTest : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    RegisterItems();
    RegisterBattleScreens();
    UserInstance::Reset();
    auto user = MakePtr<UserData>();
    user->playerId = 77;
    user->level = 30;
    UserInstance::SetUserData(user);
    AutoContinue::Clear();
    BattleEndLinks::addGateId = 0;
    UiHooks::loadScene = [this](const std::string& s) { loaded = s; };
    auto& bi = BattleInstance::instance();
    bi.CURR_BATTLE_GATEID = 1;
    bi.CURR_BATTLE_MODEL = 0;
    ArenaResults::arenaTopChane = nullptr;
    SuperPvpBattleMgr::superPvpBattleMgr() = SuperPvpBattleMgr{};
    policy = MakePtr<CountingPolicy>();
    AbsRequest::InstallDefaultContext(policy);
  }
  void TearDown() override {
    // Each recorded call holds the policy that holds the record: unanswered calls would keep both alive.
    if (policy) policy->sender.calls.clear();
    BattleScreens::slots = {};
    BattleEndLinks::showTeamLevelUp = nullptr;
    BattleEndLinks::guideOver = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    AutoContinue::Clear();
    BattleEndLinks::showHelpBattle = nullptr;
    BattleEndLinks::isNewGuideHelpBattle = nullptr;
    BattleShare::doShare = nullptr;
    BattleShare::shareFinished = nullptr;
    UserInstance::isLogin = false;
    BattleShares::ordinaryDungeonInfo.clear();
    BattleShares::eliteDungeonInfo.clear();
    BattleInstance::SetField(nullptr);
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UiFrameTest::TearDown();
  }

  // A record of a won fight: its result, its lines' last round.
  Ptr<BattleResult> Won(int32_t star, int32_t gold, int32_t exp, std::optional<int32_t> lastRound = std::nullopt) {
    auto field = MakePtr<BattleField>();
    field->record = MakePtr<BattleRecord>();
    field->record->leftWin = true;
    if (lastRound) field->record->list.push_back(LineOfRound(*lastRound));
    field->result = MakePtr<BattleResult>();
    field->result->leftWin = true;
    field->result->star = star;
    field->result->gold = gold;
    field->result->exp = exp;
    BattleInstance::SetField(field);
    return field->result;
  }

  BattleVictoryView& OpenVictory(int32_t type) {
    BattleInstance::instance().SET_BATTLE_TYPE(static_cast<RoleExecuteType>(type));
    auto c = MakePtr<BattleVictoryController>();
    UIManager::NextMoudle(Ptr<BaseController>(c));
    Frames(6);
    EXPECT_TRUE(c->view) << "the victory template did not build";
    return *c->view;
  }

  BattleFailView& OpenFail(int32_t type) {
    BattleInstance::instance().SET_BATTLE_TYPE(static_cast<RoleExecuteType>(type));
    auto c = MakePtr<BattleFailController>();
    UIManager::NextMoudle(Ptr<BaseController>(c));
    Frames(6);
    EXPECT_TRUE(c->view) << "the defeat template did not build";
    return *c->view;
  }

  static bool Active(Node* n) { return n && n->activeInHierarchy(); }
  template <class T>
  static bool Active(const Outlet<T>& o) {
    if constexpr (std::is_same_v<T, Node>)
      return o && o->activeInHierarchy();
    else
      return o && o->node().activeInHierarchy();
  }

  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& c : policy->sender.calls) out.push_back(c.function);
    return out;
  }

  std::string loaded;
  Ptr<CountingPolicy> policy;
};

}  // namespace

TEST(EndScreenRulesTest, ButtonBarsAndReturnScreensByType) {
  struct Case {
    int32_t type;
    int32_t bar;
    std::optional<std::string> victoryBack;
    std::string failBack;
  };
  for (const Case& c : {
           Case{2, 1, "GateSlectController", "GateSlectController"},
           Case{3, 0, "PVPSearchController", "MainGameController"},  // only the victory screen reopens the search
           Case{4, 0, std::nullopt, "MainGameController"},
           Case{9, 0, std::nullopt, "MainGameController"},
           Case{13, 2, "ArenaController", "ArenaController"},
           Case{14, 4, "FriendsController", "FriendsController"},
           Case{28, 2, "SuperPvpController", "SuperPvpController"},
           Case{31, 4, "SuperPvpController", "SuperPvpController"},
           Case{34, 2, "LeagueTrialController", "LeagueTrialController"},
           Case{37, 4, "LeagueTrialController", "MainGameController"},
           Case{6, 0, "MainGameController", "MainGameController"},
       }) {
    EXPECT_EQ(EndScreenRules::VictoryButtonBar(c.type, true), c.bar) << c.type;
    EXPECT_EQ(EndScreenRules::VictoryReturnScreen(c.type), c.victoryBack) << c.type;
    EXPECT_EQ(EndScreenRules::FailReturnScreen(c.type), c.failBack) << c.type;
  }
  EXPECT_EQ(EndScreenRules::VictoryButtonBar(2, false), 0);  // an elite gate whose normal gate is not cleared
}

TEST(EndScreenRulesTest, NotesAndAdviceByRoundsAndGate) {
  EXPECT_EQ(EndScreenRules::WinTips(7, 10001, 0, std::nullopt), "在 10 回合内击倒BOSS");
  EXPECT_EQ(EndScreenRules::WinTips(7, 10001, 2, 6), "在 6 回合内击倒BOSS");
  EXPECT_EQ(EndScreenRules::WinTips(2, 1, 2, 6), "阵亡了2小伙伴");
  EXPECT_EQ(EndScreenRules::WinTips(2, 1, 0, 6), "没有小伙伴阵亡");
  EXPECT_EQ(EndScreenRules::WinTips(8, 1, 2, 6), "");
  EXPECT_EQ(EndScreenRules::FailAdvice(2, 1, 34), std::nullopt);
  EXPECT_EQ(EndScreenRules::FailAdvice(2, 1, 35), " 您35回合都没有战胜对方，通过以下方式提升自己吧！");
  EXPECT_EQ(EndScreenRules::FailAdvice(7, 10001, 3), "要10回合内战胜摇钱树，通过以下方式提升自己吧！");
  EXPECT_EQ(EndScreenRules::SeriesTips(false, 0, 34), "战斗失败");
  EXPECT_EQ(EndScreenRules::SeriesTips(false, 0, 35), " 您35回合都没有战胜对方，战斗失败");
  EXPECT_EQ(EndScreenRules::SeriesTips(false, 0, std::nullopt), "战斗失败");
  EXPECT_EQ(EndScreenRules::SeriesTips(true, 1, 12), "阵亡了1小伙伴");
  EXPECT_EQ(EndScreenRules::SeriesTimes(29), "第一场战斗");
  EXPECT_EQ(EndScreenRules::SeriesTimes(36), "第二场战斗");
  EXPECT_EQ(EndScreenRules::RankUpText(12, 5, true), "[68FFB3]7[-][ffffff] )[-]");
  EXPECT_EQ(EndScreenRules::RankUpText(12, 5, false), "[68FFB3]7[-][ffffff])[-]");
}

TEST(EndScreenRulesTest, SeriesRecordIdsAreReadAsSixtyFourBit) {
  EXPECT_EQ(EndScreenRules::ParseRecordId("5000000001"), 5000000001LL);
  EXPECT_EQ(EndScreenRules::ParseRecordId(" 42 "), 42);
  EXPECT_EQ(EndScreenRules::ParseRecordId(""), std::nullopt);
  EXPECT_EQ(EndScreenRules::ParseRecordId("12a"), std::nullopt);
  EXPECT_EQ(EndScreenRules::SeriesNextType(26), 27);
  EXPECT_EQ(EndScreenRules::SeriesNextType(36), 37);
  EXPECT_EQ(EndScreenRules::SeriesNextType(28), std::nullopt);
}

// The PVP end screens name the fight's opponent record; a series without one falls back on the series' opponent,
// and any other fight without one names nobody.
TEST(EndScreenRulesTest, RivalComesFromTheFightRecordElseFromTheSeries) {
  PvpFightInfo fight;
  fight.name = "小雨";
  fight.playerId = 77;
  fight.head = 3;
  SuperPvpBattleInfo series;
  series.enemyName = "夜莺";
  series.enemyPlayerId = 90001;
  struct Case {
    int32_t type;
    const PvpFightInfo* fight;
    const SuperPvpBattleInfo* series;
    std::string name;
    int64_t playerId;
    int32_t head;
  };
  const Case cases[] = {
      {3, &fight, &series, "小雨", 77, 3},      {26, &fight, &series, "小雨", 77, 3},
      {26, nullptr, &series, "夜莺", 90001, 0}, {37, nullptr, &series, "夜莺", 90001, 0},
      {3, nullptr, &series, "", 0, 0},          {27, nullptr, nullptr, "", 0, 0},
  };
  for (const auto& c : cases) {
    const auto r = EndScreenRules::Rival(c.type, c.fight, c.series);
    EXPECT_EQ(r.name, c.name) << c.type;
    EXPECT_EQ(r.playerId, c.playerId) << c.type;
    EXPECT_EQ(r.head, c.head) << c.type;
  }
}

TEST(EndScreenRulesTest, ExperienceBarFillsOncePerLevelThenToTheNewRatio) {
  LevelAndExp lae;
  lae.oldLevel = 3;
  lae.oldExp = 50;
  lae.oldFullExp = 100;
  lae.newLevel = 5;
  lae.newExp = 30;
  lae.newFullExp = 200;
  EXPECT_EQ(EndScreenRules::ExpBarTargets(lae), (std::vector<float>{1, 1, 0.15f}));
  lae.newFullExp = 0;  // a broken record fills to empty rather than dividing by zero
  EXPECT_EQ(EndScreenRules::ExpBarTargets(lae).back(), 0);
}

TEST_F(BattleEndTest, CampaignWinShowsItsCountersHeroesAndNextBarOnTime) {
  auto r = Won(2, 300, 0);
  auto hero = MakePtr<LevelAndExp>();
  hero->roleId = 1;
  hero->oldLevel = 4;
  hero->newLevel = 5;
  hero->oldFullExp = 100;
  hero->newExp = 50;
  hero->newFullExp = 100;
  r->roles.push_back(hero);
  BattleVictoryView& v = OpenVictory(2);
  EXPECT_EQ(v.showButton, 1);
  EXPECT_EQ(v.battleInfo->text(), "没有小伙伴阵亡");
  ASSERT_EQ(v.propGoldList.size(), 1u);  // gold only: no experience and no apples were won
  EXPECT_EQ(v.propGoldList[0]->label_num->text(), "300");
  EXPECT_TRUE(v.noAward->activeSelf());
  ASSERT_EQ(v.roleHeadList.size(), 1u);
  EXPECT_TRUE(v.roleHeadList[0]->node().FindDeep("upgrade")->activeSelf());
  EXPECT_FALSE(Active(v.Bar(1)));
  Wait(2.0);
  EXPECT_FALSE(Active(v.propRward));
  Wait(0.4);
  EXPECT_TRUE(Active(v.propRward));
  EXPECT_FALSE(Active(v.Bar(1)));
  Wait(0.5);
  EXPECT_TRUE(Active(v.Bar(1)));  // 2.8 s: the buttons of a PVE win
  EXPECT_FALSE(Active(v.Bar(0)));
  Frames(240);  // the bar of the hero who gained a level fills past the end once, then to half
  EXPECT_NEAR(v.roleProcessList[0]->process_bar->value(), 0.5f, 0.01f);
}

TEST_F(BattleEndTest, FriendFightAlwaysShowsThreeStarsAndReplaysHideTheRewards) {
  auto r = Won(1, 0, 0);
  BattleVictoryView& friendly = OpenVictory(14);
  EXPECT_EQ(r->star, 3);
  EXPECT_EQ(friendly.totalStar, 3);
  EXPECT_FALSE(Active(friendly.awards));
  EXPECT_FALSE(Active(friendly.noAward));
  UIManager::ResetAll();
  MakeScene(true);
  Won(3, 0, 0);
  BattleVictoryView& replay = OpenVictory(31);
  EXPECT_EQ(replay.showButton, 4);
  EXPECT_FALSE(Active(replay.awards));
  EXPECT_FALSE(Active(replay.headExpBar));
}

// A friendly fight brings no rewards, experience or rank: its board is short, the confirm button close under the
// note, inside the board and clear of its lower rim, and the ribbon on its top; a campaign victory keeps the tall
// board for its rewards and heroes.
TEST_F(BattleEndTest, AVictoryWithNothingToShowHasAShortBoard) {
  std::vector<float> middles;
  for (int32_t type : {14, 2}) {
    SCOPED_TRACE(type);
    Won(3, type == 2 ? 100 : 0, 0);
    BattleVictoryView& v = OpenVictory(type);
    Wait(6);
    Node* confirm = v.node().FindDeep(type == 14 ? "closeBtn4" : "button_next");
    ASSERT_TRUE(confirm && confirm->activeInHierarchy());
    const Rect board = Bounds(*v.node().FindDeep("panelBg")), note = Bounds(v.battleInfo->node()),
               button = Bounds(*confirm);
    EXPECT_TRUE(Covers(*v.node().FindDeep("panelBg"), *confirm));
    EXPECT_GE(button.y - board.y, 10) << "the buttons on the board's lower rim";
    if (type == 14)
      EXPECT_LT(note.y - button.yMax(), 120) << "no empty band between the note and the button";
    else
      EXPECT_GT(note.y - button.yMax(), 250) << "the rewards and the heroes stand between";
    middles.push_back(board.y + board.h / 2);
    EXPECT_LT(Bounds(*v.obj_victory).y, board.yMax()) << "the ribbon over the board's top";
    UIManager::ResetAll();
    MakeScene(true);
  }
  ASSERT_EQ(middles.size(), 2u);
  EXPECT_NEAR(middles[0], middles[1], 0.5f) << "the short board keeps the tall one's middle";
}

TEST_F(BattleEndTest, ArenaWinWithoutAwardShowsOnlyTheRankGain) {
  Won(3, 0, 0);
  auto atc = MakePtr<ArenaTopChange>();
  atc->oldRank = 30;
  atc->nowRank = 21;
  ArenaResults::arenaTopChane = atc;
  BattleVictoryView& v = OpenVictory(13);
  EXPECT_TRUE(Active(v.arenaTopChangeGo));
  EXPECT_EQ(v.labels->text(), "当前提升排名：");
  EXPECT_FALSE(Active(v.hightextAward));
  EXPECT_FALSE(v.highestRanking->node().activeSelf()) << "no caption for the highest rank";
  EXPECT_EQ(v.upRankNum->text(), "[68FFB3]9[-][ffffff] )[-]");
  EXPECT_EQ(v.showButton, 2);
}

// The rank change stands over the rewards, which come in under it: its board and its close button draw over the
// rewards' well and counters, and each number stands on its caption's line.
TEST_F(BattleEndTest, ArenaRankChangeDrawsOverTheRewardsThatComeInUnderIt) {
  Won(2, 100, 50);
  auto atc = MakePtr<ArenaTopChange>();
  atc->oldRank = 188;
  atc->nowRank = 180;
  atc->awardNum = 30;
  ArenaResults::arenaTopChane = atc;
  BattleVictoryView& v = OpenVictory(13);
  Wait(5);
  ASSERT_TRUE(Active(v.arenaTopChangeGo));
  ASSERT_TRUE(Active(v.propRward)) << "the rewards came in";
  EXPECT_TRUE(v.highestRanking->node().activeSelf());
  root->Prepare();
  auto order = [&](const char* name) {
    Node* n = v.node().FindDeep(name);
    EXPECT_TRUE(n) << name;
    return n ? root->DrawOrder(*n->GetComponent<Widget>()) : -1;
  };
  for (const char* under : {"awardWell", "cntBg", "num"})
    for (const char* over : {"rankBg", "closeRankUp", "arenaReward"})
      EXPECT_GT(order(over), order(under)) << over << " over " << under;
  const Rect lines = Bounds(v.labels->node()), first = Bounds(v.highestRanking->node()),
             last = Bounds(v.arenaReward->node());
  EXPECT_GT(first.yMax(), lines.y + lines.h / 2) << "the highest rank on the first line";
  EXPECT_LT(last.y, lines.y + lines.h / 2) << "the award on the last line";
  EXPECT_NEAR((first.y + first.h / 2 + last.y + last.h / 2) / 2, lines.y + lines.h / 2, 2.0f) << "about the middle";
  EXPECT_NEAR(first.x, Bounds(v.currRanking->node()).x, 0.5f) << "the numbers one under another";
  EXPECT_NEAR(first.x, Bounds(*v.hightextAward).x, 0.5f) << "the numbers one under another";
  // The gain's green number and white bracket would not show on the light board: they stand on a dark plate.
  const Rect plate = Bounds(*v.node().FindDeep("upRankBg")), gain = Bounds(v.upRankNum->node());
  EXPECT_TRUE(Covers(*v.node().FindDeep("upRankBg"), *v.node().FindDeep("upRankNumOpen")));
  EXPECT_GT(gain.x, plate.x);
  EXPECT_LT(gain.x + 24, plate.x + plate.w) << "room on the plate for the number and its bracket";
}

// The arena shows no heroes and drops no items: while the rank change is up the board holds it whole; once it is
// closed the board ends under the rewards' well, which holds its title and counters with no empty row or band.
TEST_F(BattleEndTest, ArenaVictoryClosesUpUnderItsRewardsOnceTheRankChangeIsClosed) {
  Won(2, 100, 50);
  auto atc = MakePtr<ArenaTopChange>();
  atc->oldRank = 188;
  atc->nowRank = 180;
  atc->awardNum = 30;
  ArenaResults::arenaTopChane = atc;
  BattleVictoryView& v = OpenVictory(13);
  Wait(6);
  Node* confirm = v.node().FindDeep("closeBtn2");
  ASSERT_TRUE(confirm && confirm->activeInHierarchy());
  Node& board = *v.node().FindDeep("panelBg");
  const float tallMiddle = Bounds(board).y + Bounds(board).h / 2;
  EXPECT_TRUE(Covers(board, *v.node().FindDeep("rankBg"))) << "the rank change on the board";
  EXPECT_GT(Bounds(*v.node().FindDeep("rankBg")).y, Bounds(*confirm).yMax()) << "over the buttons";
  Tap(*v.node().FindDeep("closeRankUp"));
  Frames(2);
  ASSERT_FALSE(Active(v.arenaTopChangeGo));
  Node& well = *v.node().FindDeep("awardWell");
  const Rect w = Bounds(well), title = Bounds(*v.node().FindDeep("awardTitle")), button = Bounds(*confirm);
  EXPECT_TRUE(Covers(board, *confirm));
  EXPECT_TRUE(Covers(well, *v.node().FindDeep("awardTitle")));
  std::vector<Rect> counters;
  for (auto& cell : v.propGoldGrid->node().children())
    if (cell->activeSelf() && cell->name != "propGoldItem") {
      EXPECT_TRUE(Covers(well, *cell->FindDeep("cntBg"))) << "a counter inside the well";
      counters.push_back(Bounds(*cell->FindDeep("cntBg")));
    }
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_LT(title.y - counters[0].yMax(), 40) << "no empty row of items between the title and the counters";
  EXPECT_GT(counters[0].y - w.y, 8) << "the counters clear of the well's rim";
  EXPECT_LT(w.y - button.yMax(), 40) << "no empty band between the well and the buttons";
  EXPECT_GT(w.y - button.yMax(), 8);
  EXPECT_NEAR(Bounds(board).y + Bounds(board).h / 2, tallMiddle, 0.5f) << "the board keeps its middle";
}

TEST_F(BattleEndTest, AutoContinueSwitchActsAtOnceAndItsCountdownStopsWhenSwitchedOff) {
  PutTable<GateDefine>(
      {Row<GateDefine>([](GateDefine& g) { g.gateId = 1; }), Row<GateDefine>([](GateDefine& g) { g.gateId = 2; })});
  Won(3, 100, 0);
  auto autoClick = [](BattleVictoryView& v) {
    return v.node().FindDeep("autoClick")->GetComponent<AutoClickController>();
  };
  BattleVictoryView& first = OpenVictory(2);
  Wait(3);
  AutoClickController* ac = autoClick(first);
  ASSERT_TRUE(ac && ac->toggle);
  Tap(ac->toggle->node());
  EXPECT_TRUE(AutoContinue::IsOn());  // on at once, without a count-down on this screen
  Wait(4);
  EXPECT_EQ(ac->countdown->text(), "");
  EXPECT_TRUE(Sent().empty());

  // The next victory counts down 3, 2, 1 and starts the next gate without the help dialog.
  std::vector<int> helpAsked;
  BattleEndLinks::showHelpBattle = [&](std::function<void(int64_t)>) { helpAsked.push_back(1); };
  UIManager::ResetAll();
  MakeScene(true);
  BattleVictoryView& second = OpenVictory(2);
  Wait(3);
  AutoClickController* ac2 = autoClick(second);
  EXPECT_TRUE(ac2->toggle->value());
  std::vector<std::string> shown{ac2->countdown->text()};
  for (int i = 0; i < 2; ++i) {
    Wait(1);
    shown.push_back(ac2->countdown->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  Wait(1.2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"G:BattleCareerHandler.startFight"}));
  EXPECT_TRUE(helpAsked.empty());

  // Switched off in the count-down's last second, the flag clears at once and no gate follows.
  UIManager::ResetAll();
  MakeScene(true);
  BattleVictoryView& third = OpenVictory(2);
  Wait(5.1);
  AutoClickController* ac3 = autoClick(third);
  EXPECT_EQ(ac3->countdown->text(), "1");
  Tap(ac3->toggle->node());
  EXPECT_FALSE(AutoContinue::IsOn());
  EXPECT_EQ(ac3->countdown->text(), "");
  Wait(3);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(BattleEndTest, NextGateChecksTheLevelAndCountsOnlyAFightThatStarts) {
  PutTable<GateDefine>({Row<GateDefine>([](GateDefine& g) {
                          g.gateId = 1;
                          g.level = 1;
                        }),
                        Row<GateDefine>([](GateDefine& g) {
                          g.gateId = 2;
                          g.level = 40;
                        })});
  Won(3, 100, 0);
  BattleVictoryView& v = OpenVictory(2);
  std::function<void(int64_t)> chosen;
  BattleEndLinks::showHelpBattle = [&](std::function<void(int64_t)> c) { chosen = std::move(c); };
  v.NextClick();
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("下一关卡未开启"));
  EXPECT_FALSE(chosen);
  UserInstance::UserData()->level = 40;
  v.NextClick();
  ASSERT_TRUE(chosen);  // the friend-help dialog is asked; cancelling it starts nothing and counts nothing
  EXPECT_EQ(v.nextGateId, 2);
  EXPECT_EQ(BattleEndLinks::addGateId, 0);
  EXPECT_TRUE(Sent().empty());
  chosen(0);  // a choice sends the start; only its reply will count the gate
  EXPECT_EQ(Sent(), (std::vector<std::string>{"G:BattleCareerHandler.startFight"}));
  EXPECT_EQ(BattleEndLinks::addGateId, 0);
}

TEST_F(BattleEndTest, BossShareRewardGoesOutOnceTheSessionIsLoggedIn) {
  Won(3, 100, 0);
  BattleInstance::instance().CURR_BATTLE_GATEID = 10;
  UserInstance::isLogin = true;  // the connection stayed up during the share
  int finished = 0;
  BattleShare::shareFinished = [&] { ++finished; };
  BattleVictoryView& v = OpenVictory(2);
  v.OnClickShare();
  Frames(3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"G:DailyInviteInfoHandler.battleBossVictoryShare"}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(BattleShares::ordinaryDungeonInfo, (std::vector<std::string>{"10"}));
  EXPECT_TRUE(BattleShares::eliteDungeonInfo.empty());
  EXPECT_FALSE(Active(v.share_Btn));
}

TEST_F(BattleEndTest, ClosingLeavesForTheStartScreenOrTheHallAtNormalSpeed) {
  struct StartedFrom : EasyBaseController<BattleVictoryView> {
    explicit StartedFrom(std::string n) : EasyBaseController(std::move(n), {.path = ""}) {}
  };
  UIManager::NextMoudle(Ptr<BaseController>(MakePtr<StartedFrom>("MainGameController")));
  UIManager::NextMoudle(Ptr<BaseController>(MakePtr<StartedFrom>("ArenaController")));
  Won(3, 0, 0);
  BattleVictoryView& v = OpenVictory(13);
  Time::SetTimeScale(2);
  AudioPlay::GetInstance().ChangeAudioSpeed(2);
  v.CloseCurPanel();
  Wait(0.3);
  EXPECT_EQ(loaded, "Main");
  EXPECT_EQ(UIManager::nextSceneName(), "ArenaController");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(AudioPlay::GetInstance().IsPlayRoleTalk);
  // A campaign fight whose gate screen is not open goes back to the hall instead.
  loaded.clear();
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVE_WAR);
  BattleFailScreens::ClickCloseLoad();
  Wait(0.3);
  EXPECT_EQ(loaded, "Main");
  EXPECT_EQ(UIManager::nextSceneName(), "MainGameController");
}

TEST_F(BattleEndTest, DefeatAdviceAndSeriesScore) {
  auto field = MakePtr<BattleField>();
  field->record = MakePtr<BattleRecord>();
  field->record->list.push_back(LineOfRound(35));
  BattleInstance::SetField(field);
  BattleFailView& v = OpenFail(2);
  EXPECT_EQ(v.battleInfo->text(), " 您35回合都没有战胜对方，通过以下方式提升自己吧！");
  EXPECT_FALSE(Active(v.buttonOk));
  Wait(2.6);
  EXPECT_TRUE(Active(v.buttonOk));
  UIManager::ResetAll();
  MakeScene(true);
  auto info = MakePtr<SuperPvpBattleInfo>();
  info->winTimes = 1;
  info->failTimes = 2;
  info->mult_extral = "40";
  SuperPvpBattleMgr::superPvpBattleMgr().SetSuperPvpBattleInfo(info);
  BattleFailView& league = OpenFail(34);
  EXPECT_EQ(league.scoreLabel->text(), "最终比分： 1:2    获得积分：40");
  UIManager::ResetAll();
  MakeScene(true);
  BattleFailView& arena = OpenFail(28);
  EXPECT_EQ(arena.scoreLabel->text(), "最终比分： 1:2");
}

TEST_F(BattleEndTest, SeriesScreenNamesTheFightAndOffersAWayOutWithoutANextRecord) {
  auto field = MakePtr<BattleField>();
  field->record = MakePtr<BattleRecord>();
  field->record->list.push_back(LineOfRound(34));
  BattleInstance::SetField(field);
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::SUPER_PVP_REPLAY_A);
  auto c = MakePtr<SuperPvPEndController>();
  c->isWin = false;
  UIManager::NextMoudle(Ptr<BaseController>(c));
  Frames(8);
  ASSERT_TRUE(c->view);
  SuperPvPEndView& v = *c->view;
  EXPECT_EQ(v.timesLabel->text(), "第一场战斗");
  EXPECT_EQ(v.battleInfo->text(), "战斗失败");
  EXPECT_TRUE(Active(v.obj_fail));
  EXPECT_FALSE(Active(v.leaveBtn));
  Wait(3);
  EXPECT_TRUE(Active(v.leaveBtn));  // the replay slot of the second fight is empty: nothing to fetch
  Tap(*v.leaveBtn);
  Wait(0.3);
  EXPECT_EQ(loaded, "Main");
}

// The simple PVP result names its pictures by ids: where the theme has a picture by that id it shows, and where it
// has none the cell keeps its template's picture rather than showing a hole.
TEST_F(BattleEndTest, TheSimplePvpEndKeepsItsPicturesWhereTheThemeHasNoneByTheId) {
  Ptr<BattleResult> result = Won(3, 0, 0);
  result->mvpRoleId = 2;
  for (auto [type, itemId] : {std::pair{0, 7044}, std::pair{4, 0}}) {
    auto a = MakePtr<Award>();
    a->type = type;
    a->itemId = itemId;
    a->num = 5;
    result->list.push_back(a);
  }
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_WAR);
  auto c = MakePtr<PVPEndController>();
  UIManager::NextMoudle(Ptr<BaseController>(c));
  Frames(8);
  ASSERT_TRUE(c->view);
  PVPEndView& v = *c->view;
  EXPECT_EQ(v.labSelfLabel->text(), "胜利");
  EXPECT_EQ(v.slefHead->spriteName(), "head_ring");
  std::vector<std::string> pictures;
  for (const auto& child : v.propGrid->node().children())
    if (auto* cell = child->GetComponent<GoodsOnClick>(); cell && child->activeSelf())
      pictures.push_back(cell->sprite->spriteName());
  EXPECT_EQ(pictures, (std::vector<std::string>{"7044", "cell_q1"}));
}

// The simple PVP result's note tells how the fight went, from the record: the fallen heroes of a win, or the loss.
TEST_F(BattleEndTest, TheSimplePvpEndsNoteTellsHowTheFightWent) {
  struct Case {
    bool won;
    int32_t dead;
    std::optional<int32_t> lastRound;
    const char* note;
  } cases[] = {
      {true, 0, std::nullopt, "没有小伙伴阵亡"},
      {true, 2, std::nullopt, "阵亡了2小伙伴"},
      {false, 0, 3, "战斗失败"},
      {false, 0, 35, " 您35回合都没有战胜对方，战斗失败"},
  };
  for (const Case& c : cases) {
    Ptr<BattleResult> result = Won(3, 0, 0, c.lastRound);
    result->leftWin = c.won;
    result->roleDead = c.dead;
    BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_WAR);
    auto controller = MakePtr<PVPEndController>();
    UIManager::NextMoudle(Ptr<BaseController>(controller));
    Frames(8);
    ASSERT_TRUE(controller->view) << c.note;
    EXPECT_EQ(controller->view->labInfo->text(), c.note);
    EXPECT_EQ(controller->view->labSelfLabel->text(), c.won ? "胜利" : "失败");
    UIManager::ResetAll();
    MakeScene(true);
  }
}

// The simple PVP result's opponent: the head named by the opponent's player id, else the head picture its record
// names, else an empty ring; never the head of a fighter of the opponent's team, who is not the opponent.
TEST_F(BattleEndTest, TheSimplePvpEndShowsTheOpponentsOwnHead) {
  struct Case {
    int64_t playerId;
    int32_t head;
    const char* ring;  // the ring's sprite afterwards
    bool picture;      // whether a head picture was asked for
  } cases[] = {
      {90001, 0, "90001", false},  // the theme has a head by this player's id
      {555, 4, "head_ring", true},
      {555, 0, "head_ring", false},
  };
  for (const Case& c : cases) {
    Won(3, 0, 0);
    auto fighter = MakePtr<Attacker>();
    fighter->roleId = 3;
    BattleInstance::Field()->right = MakePtr<BattleTeam>();
    BattleInstance::Field()->right->attackerSnap.push_back(fighter);
    auto rival = MakePtr<PvpFightInfo>();
    rival->playerId = c.playerId;
    rival->head = c.head;
    rival->name = "夜莺";
    BattleInstance::instance().PVP_FIGHT_INFO = rival;
    BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_WAR);
    auto controller = MakePtr<PVPEndController>();
    UIManager::NextMoudle(Ptr<BaseController>(controller));
    Frames(8);
    ASSERT_TRUE(controller->view) << c.playerId;
    PVPEndView& v = *controller->view;
    EXPECT_EQ(v.labRivalName->text(), "夜莺");
    EXPECT_EQ(v.rivalHead->spriteName(), c.ring) << c.playerId << " " << c.head;
    Node* picture = v.rivalHead->node().Find("picture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetComponent<RemoteTexture>() != nullptr, c.picture) << c.playerId << " " << c.head;
    UIManager::ResetAll();
    MakeScene(true);
  }
  BattleInstance::instance().PVP_FIGHT_INFO = nullptr;
}

// A screen opened over the defeat screen during its wait, and left again, finds the confirm button up.
TEST_F(BattleEndTest, TheDefeatScreensConfirmComesEvenWhenTheScreenWasHiddenDuringItsWait) {
  BattleFailView& v = OpenFail(2);
  v.node().SetActive(false);
  Wait(3);
  v.node().SetActive(true);
  Frames(2);
  EXPECT_TRUE(Active(v.buttonOk));
}

TEST_F(BattleEndTest, AdviceThatCannotBeFollowedSaysSoAndKeepsTheDefeatScreen) {
  Navigator::openLevel = [](const std::string&) { return std::optional<int>(40); };
  Navigator::playerLevel = [] { return 12; };
  int entered = 0;
  Navigator::Register(GotoHelper::kDollHouse, {.run = [&](GotoHelper&, const std::any&) { ++entered; }});
  BattleFailView& v = OpenFail(2);
  Wait(2.6);
  Tap(*v.getFace);
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("未达到开放等级"));
  EXPECT_EQ(entered, 0);
  Wait(3);
  Tap(*v.upgradeRole);  // this build has no hero roster
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("敬请期待"));
  EXPECT_EQ(Screens::Current(), "BattleFailController");
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(UILoading::IsShown());
  Navigator::openLevel = nullptr;
  Navigator::playerLevel = nullptr;
}

// A level won during the fight waits for the victory screen: its pop-up comes with the buttons, once the guide is over.
TEST_F(BattleEndTest, ALevelRaisedDuringTheFightShowsItsPopUpWithTheButtons) {
  struct Case {
    std::optional<int32_t> oldLevel;
    bool guideOver;
    bool shown;
  };
  for (const Case& k :
       {Case{29, true, true}, Case{30, true, false}, Case{std::nullopt, true, false}, Case{29, false, false}}) {
    SCOPED_TRACE(k.oldLevel.value_or(-1));
    UserInstance::instance().OldPlayerData = nullptr;
    if (k.oldLevel) {
      UserInstance::instance().OldPlayerData = MakePtr<Player>();
      UserInstance::instance().OldPlayerData->level = *k.oldLevel;
    }
    BattleEndLinks::guideOver = [&] { return k.guideOver; };
    std::vector<std::pair<int32_t, int32_t>> shown;
    BattleEndLinks::showTeamLevelUp = [&](Ptr<Player> old, Ptr<Player> now, std::function<void()>) {
      shown.emplace_back(old ? old->level : -1, now ? now->level : -1);
    };
    Won(3, 100, 10);
    BattleVictoryView& v = OpenVictory(2);
    Wait(2.4);
    EXPECT_TRUE(shown.empty());  // nothing before the buttons
    Wait(0.6);
    ASSERT_TRUE(Active(v.Bar(1)));
    using Shown = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(shown, (k.shown ? Shown{{29, 30}} : Shown{}));
    Destroy(&v.node());
    Frames(2);
  }
}

// The end of a fight has no top bar: its ribbon reaches up where the bar's gap would hold the rolling notice, which
// stands in the corner instead, clear of the ribbon and the panel at every shape.
TEST_F(BattleEndTest, TheRollingNoticeStandsClearOfTheEndScreensRibbonAndPanel) {
  RegisterSocial();
  auto notice = MakePtr<LocalNotice>();
  notice->Type = NoticeType::PlayerEvent;
  notice->Content = "恭喜糖果骑士登上了竞技场第一名！";
  Ref<BroadcastView> banner = BroadcastController::Get().CreateView();
  ASSERT_TRUE(banner);
  banner->Init(notice);
  Node* bar = banner->node().FindDeep("bar");
  ASSERT_TRUE(bar);
  auto rectOf = [](Node& n) { return n.GetComponent<Widget>()->UiRect(); };
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  Won(3, 120, 112);
  for (bool won : {true, false}) {
    Node& view = won ? OpenVictory(2).node() : OpenFail(2).node();
    Node* ribbon = view.FindDeep("banner");
    Node* panel = view.FindDeep("panelBg");
    ASSERT_TRUE(ribbon && panel);
    for (Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1560, 720}}) {
      root->SetScreenSize(int(size.x), int(size.y));
      Frames(2);
      const Rect r = rectOf(*bar);
      const char* kind = won ? "victory" : "defeat";
      EXPECT_FALSE(overlap(r, rectOf(*ribbon))) << kind << " at " << size.x << "x" << size.y;
      EXPECT_FALSE(overlap(r, rectOf(*panel))) << kind << " at " << size.x << "x" << size.y;
    }
    Destroy(&view);
    Frames(2);
  }
}
