// The battle HUD on its real template: speed and pause, the ways out at normal speed, the revive offer against
// auto-continue, the summon panel's choices and the top bars' buff arrows.
#include "../../ui/UiFrameFixture.h"
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/screens/BattleConfig.h"
#include "battle/screens/BattleDialogue.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/DeviceSettings.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/render/gl/Texture.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "social/RegisterSocial.h"
#include "social/chat/Broadcast.h"
#include "ui/RemoteTexture.h"
#include "ui/VisualHelpers.h"

namespace {

// Files the rows under the record type's own name plus ".xml", so a second call for the same type
// takes the place of the first. A test that needs more rows than GivePets writes has to call this
// after it.
template <class T>
void PutRows(const Rows<T>& rows) {
  auto file = MakePtr<ConfigFile<T>>();
  file->version = "1";
  file->list = rows;
  DbUtil::xmlBytes.Set(std::string(T::kRecordName) + ".xml", DbUtil::EncodeConfig(Ptr<ConfigFile<T>>(file)));
}

// The model id is derived from the pet id, so pet 5 has model 205; the name carries the id as
// well.
Ptr<PetConfig> Pet(int32_t id) {
  auto p = MakePtr<PetConfig>();
  p->id = id;
  p->name = "灵宠" + std::to_string(id);
  p->modelId = 200 + id;
  p->element = 1;
  return p;
}

// Much of what the battle screens use is static and outlives a test, so the fixture resets it on
// both sides of each test. Open pushes the HUD, GivePets supplies the summon panel's data, and
// both may be called again within one test.
struct BattleHudTest : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    RegisterBattleScreens();
    UserInstance::Reset();
    auto user = MakePtr<UserData>();
    // The stored auto list is looked up under a key that begins with this id, as in
    // "77PetAutoOnStage"; change the two together.
    user->playerId = 77;
    user->level = 10;
    UserInstance::SetUserData(user);
    UserInstance::instance().battleSpeed = 1;
    BattleScreens::isAutoClick = false;
    Time::SetTimeScale(1);
    // Leaving the battle only records the scene's name here, so a test can check the way out
    // without a real scene change.
    UiHooks::loadScene = [this](const std::string& s) { loaded = s; };
  }
  // The battle's own statics go first and the base fixture's teardown last, the reverse of SetUp.
  // Hooks not listed here, such as noCache and helpPets, must be cleared by the test that sets
  // them.
  void TearDown() override {
    TextureLoaders::cachedSwitch = nullptr;
    BattleGuide::slots = {};
    BattleScreens::hud = nullptr;
    BattleScreens::slots = {};
    BattleScreens::isAutoClick = false;
    Time::SetTimeScale(1);
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UiFrameTest::TearDown();
  }

  // The battle type and the HUD object are set before the controller is pushed, so the view finds
  // both while it builds. Six frames pass before the view is taken from the controller. Pets,
  // settings and config rows that the view shows from the start must be given before this call.
  BattleView& Open(RoleExecuteType type) {
    BattleInstance::instance().SET_BATTLE_TYPE(type);
    BattleScreens::hud = std::make_shared<BattleViewHud>();
    auto c = MakePtr<BattleController>();
    UIManager::NextMoudle(Ptr<BaseController>(c));
    Frames(6);
    EXPECT_TRUE(c->view) << "the HUD template did not build";
    return *c->view;
  }

  // Writes the three places a pet is known from: its config row, the player's pet list and the
  // default line-up. The whole playerExtra is replaced, so nothing from an earlier call remains.
  // An empty list still creates a line-up, which is how a test gets one without any pets.
  void GivePets(std::vector<int32_t> ids) {
    Rows<PetConfig> rows;
    auto extra = MakePtr<PlayerExtra>();
    extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
    for (int32_t id : ids) {
      rows.push_back(Pet(id));
      auto p = MakePtr<PlayerPet>();
      p->petId = id;
      p->growth = 3;
      extra->petList.push_back(p);
      extra->playerDefaultRole->pIds.push_back(id);
    }
    PutRows<PetConfig>(rows);
    UserInstance::instance().playerExtra = extra;
  }

  std::string loaded;
};

}  // namespace

// The button steps through 1, 1.5 and 2, shown as x1, x2 and x3, and then starts again at 1. A
// pause stops the clock but keeps the chosen step.
TEST_F(BattleHudTest, SpeedStepsOnlyWhileRunningAndPauseRestoresIt) {
  UserInstance::instance().battleSpeed = 2;
  BattleView& v = Open(RoleExecuteType::PVE_PROP);
  EXPECT_EQ(v.addSpeed->normalSprite, "button_x3");  // the stored speed shows; the clock waits for the first wave
  EXPECT_EQ(Time::timeScale(), 1);
  // Starts from the lowest step, so three clicks go once round: 1 to 1.5, 1.5 to 2, 2 back to 1.
  // The fourth click below then lands on 1.5.
  v.ReSetSpeed(1);
  std::vector<std::string> sprites;
  for (int i = 0; i < 3; ++i) {
    v.OnClick_ChangSpeed();
    sprites.push_back(v.addSpeed->normalSprite);
  }
  EXPECT_EQ(sprites, (std::vector<std::string>{"button_x2", "button_x3", "button_x1"}));
  v.OnClick_ChangSpeed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  EXPECT_FLOAT_EQ(UserInstance::instance().battleSpeed, 1.5f);
  // The toggle's true state means running and false means paused.
  v.pasue->Set(false);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(ClickEffect::effectEnable);  // no tap marks over the pause overlay
  // A click during the pause must leave currSpeed alone: it is the value that resuming puts back
  // on the clock, so a step here would resume the fight at 2.
  v.OnClick_ChangSpeed();
  EXPECT_FLOAT_EQ(BattleScreens::hud->currSpeed, 1.5f);
  v.pasue->Set(true);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  EXPECT_TRUE(ClickEffect::effectEnable);
}

TEST_F(BattleHudTest, ThePauseOverlaysBoardLoadsAtTheFirstPauseOnly) {
  std::vector<std::string> asked;
  // Answers each request at once and notes its path, so a second load of the board would show up
  // as a second entry in the list.
  TextureLoaders::noCache = [&](const std::string& path, TextureLoaders::Done done) {
    asked.push_back(path);
    done(Texture::White());
    return Texture::White();
  };
  BattleView& v = Open(RoleExecuteType::PVE_PROP);
  v.ReSetSpeed(1);
  for (int i = 0; i < 2; ++i) {
    v.pasue->Set(false);
    EXPECT_TRUE(v.pauseBoard->node().activeInHierarchy());
    v.pasue->Set(true);
  }
  // The lambda refers to the local list, and TearDown resets only cachedSwitch, so the hook has to
  // go before the test returns.
  TextureLoaders::noCache = nullptr;
  EXPECT_EQ(asked, std::vector<std::string>{BattleView::kPauseBoardPicture});
  EXPECT_TRUE(v.pauseBoard->picture());
}

TEST_F(BattleHudTest, ReplaysShowSkipInsteadOfPause) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  EXPECT_TRUE(v.skipBtn->node().activeSelf());
  EXPECT_FALSE(v.pasue->node().activeSelf());
  // Hidden or not, the toggle stays in its running state, so the replay is not held at time scale
  // 0.
  EXPECT_TRUE(v.pasue->value());
}

// A screen without a view, standing on the stack for the one the battle was started from.
class StartedFrom : public EasyBaseController<BattleView> {
 public:
  explicit StartedFrom(std::string name) : EasyBaseController(std::move(name), {.path = ""}) {}
};

// Exit is static and gets no view or target, so each case prepares the whole state it works from:
// the battle type and the screen underneath on the stack.
TEST_F(BattleHudTest, ExitLeavesAtNormalSpeedForTheRightScreen) {
  struct Case {
    RoleExecuteType type;
    std::string startedFrom, reopened;
  };
  for (const Case& c : {Case{RoleExecuteType::PVP_WAR, "PVPSearchController", "PVPSearchController"},
                        Case{RoleExecuteType::PVE_PROP, "GateLootController", "GateLootController"},
                        // The screen to reopen is not open any more: the main hall shows instead.
                        Case{RoleExecuteType::PVE_PROP, "MainGameController", "MainGameController"},
                        Case{RoleExecuteType::PVE_WAR, "MainGameController", "MainGameController"}}) {
    // Drops the previous case's screens; otherwise an older starting screen would still be on the
    // stack and could decide the result.
    UIManager::ResetAll();
    UIManager::NextMoudle(Ptr<BaseController>(MakePtr<StartedFrom>(c.startedFrom)));
    BattleView& v = Open(c.type);
    // Raises the speed first, since a battle already at 1 could not show that Exit sets it back.
    v.SetSpeed(2);
    // Each case ends with "Main" in this string, so without the clearing a later case would pass
    // on the earlier one's value.
    loaded.clear();
    BattleView::Exit();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(AudioPlay::GetInstance().IsPlayRoleTalk);  // the audio runs at speed 1 again
    EXPECT_EQ(loaded, "Main");
    EXPECT_EQ(UIManager::nextSceneName(), c.reopened);
  }
}

// The start banner swells in, stands in full while the teams face each other, and has faded from sight by the
// frame in which the battle asks for its first wave, so no blow lands under it; its object still goes at five
// seconds. Shown again, it plays from its start and the earlier showing's fade does not cut it short.
TEST_F(BattleHudTest, StartBannerHasFadedBeforeTheFirstWaveIsAskedFor) {
  BattleView& v = Open(RoleExecuteType::TEST);
  ASSERT_TRUE(v.beginBattle);
  Ref<Node> liveNode = Node::Create("Live");
  Live& live = liveNode->AddComponent<Live>();
  // The view and the battle loop are joined by hand, so that live.BeginBattle can reach this
  // view's banner.
  v.live = &live;
  // Gives what the player would see: 0 for an inactive banner, otherwise its panel's alpha, or 1
  // if it has no panel. The banner fades well before its object is switched off, so activeSelf
  // alone would not tell.
  auto seen = [&] {
    if (!v.beginBattle->activeInHierarchy()) return 0.f;
    const Panel* look = v.beginBattle->GetComponent<Panel>();
    return look ? look->alpha() : 1.f;
  };
  // Single frames at 60 per second let the alpha be read in the very frame in which the wave is
  // asked for; a longer wait would step over that moment.
  constexpr double kStep = 1.0 / 60;
  live.BeginBattle();
  double t = 0, askedAt = -1;
  // The value -1 means not sampled yet. It also fails the checks below if the moment never comes,
  // as neither 1, 0 nor a time of at least 2.5 can match it.
  float atAsk = -1, atOne = -1;
  // Runs half a second past the five at which the banner's object is switched off, for the last
  // check on activeSelf.
  while (t < 5.5) {
    Frames(1, kStep);
    t += kStep;
    if (atOne < 0 && t >= 1) atOne = seen();
    if (askedAt < 0 && live.isConnectionBack) askedAt = t, atAsk = seen();
  }
  EXPECT_FLOAT_EQ(atOne, 1) << "the banner stands in full a second in";
  ASSERT_GE(askedAt, 2.5) << "the first wave is asked for after the banner's wait";
  EXPECT_FLOAT_EQ(atAsk, 0) << "the banner is still in sight when the first wave is asked for";
  EXPECT_FALSE(v.beginBattle->activeSelf());

  v.BeginBattle();
  // The second showing starts 1.5 seconds into the first. At the next check the first is 2.3
  // seconds old and the second 0.8, so a leftover fade would dim the banner. After 1.6 more the
  // second is 2.4 seconds old and has faded by itself.
  Wait(1.5);
  v.BeginBattle();
  Wait(0.8);
  EXPECT_FLOAT_EQ(seen(), 1) << "the first showing's fade reached the second";
  Wait(1.6);
  EXPECT_FLOAT_EQ(seen(), 0);

  // Shown again late in an earlier showing's five seconds: that showing's end does not take the new banner away.
  v.BeginBattle();
  // The older showing would end at 5 seconds; 4 + 1.2 puts the check at 5.2, just past it, while
  // the newer one is only 1.2 seconds old. The last wait brings the newer one to 5.2 as well, past
  // its own end.
  Wait(4);
  v.BeginBattle();
  Wait(1.2);
  EXPECT_TRUE(v.beginBattle->activeSelf()) << "the first showing's end hid the second";
  EXPECT_FLOAT_EQ(seen(), 1);
  Wait(4);
  EXPECT_FALSE(v.beginBattle->activeSelf());
}

TEST_F(BattleHudTest, ReviveOfferStopsAutoContinue) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  // Set after Open, so that the flag is surely on when the offer comes and only OpenRevive can
  // have turned it off.
  BattleScreens::isAutoClick = true;
  int gaveUp = 0;
  // The first callback is for accepting, the second for giving up. Closing the panel counts as
  // giving up and must call the second exactly once.
  BattleScreens::hud->OpenRevive([] {}, [&] { ++gaveUp; });
  EXPECT_FALSE(BattleScreens::isAutoClick);
  EXPECT_TRUE(v.revivePanel->activeSelf());
  v.OnClick_CloseRevive();
  EXPECT_EQ(gaveUp, 1);
  EXPECT_FALSE(v.revivePanel->activeSelf());
}

// The answer 0 stands for no pet. This battle type gives it although pet 5 is in the line-up, and
// gives it inside OpenSummon, with no frame run and no panel left open.
TEST_F(BattleHudTest, FightsWithoutPetsAndUsedUpCardsAnswerNoPetAtOnce) {
  GivePets({5});
  BattleView& v = Open(RoleExecuteType::PVP_PK_REPLAY);
  std::vector<int32_t> got;
  v.OpenSummon([&](int32_t id) { got.push_back(id); });
  EXPECT_EQ(got, (std::vector<int32_t>{0}));
  EXPECT_FALSE(v.summonPanel->activeSelf());
}

TEST_F(BattleHudTest, AStarFightOffersTheHelpersPetsOnlyBesideThePlayersOwnLineUp) {
  GivePets({5});
  // Must follow GivePets, which has just written a table with pet 5 alone. Pet 40 gets no row, so
  // the helper's third pet has no config and must not become a card.
  PutRows<PetConfig>({Pet(5), Pet(31), Pet(32)});
  BattleSummonSource::helpPets = [] {
    std::vector<std::pair<Ptr<PetConfig>, Ptr<PlayerPet>>> pets;
    for (int32_t id : {31, 32, 40}) pets.emplace_back(XmlSysConfig::FindPetConfigById(id), MakePtr<PlayerPet>());
    return pets;
  };
  struct Case {
    bool ownLineUp;
    std::vector<int32_t> cards;
  };
  for (const Case& c : {Case{true, {31, 32}}, Case{false, {}}}) {
    // Only the line-up goes and the pet list stays, so the missing cards come from the line-up
    // alone. The change lasts, which is why the case with a line-up has to run first.
    if (!c.ownLineUp) UserInstance::instance().playerExtra->playerDefaultRole = nullptr;
    BattleView& v = Open(RoleExecuteType::PVE_STARPVE);
    std::vector<int32_t> cards;
    for (auto& item : v.petItems)
      if (item && item->pi) cards.push_back(item->petId);
    EXPECT_EQ(cards, c.cards) << c.ownLineUp;
  }
  // TearDown does not reset this hook, and a later test would otherwise be offered the helper's
  // pets.
  BattleSummonSource::helpPets = nullptr;
}

TEST_F(BattleHudTest, AttributePanelFillsTheOwnSideOnlyWithTheDefaultLineUp) {
  UserInstance::UserData()->faceLevel = 6;
  struct Case {
    bool lineUp;
    std::string face, enemyFight, enemyFace;
  };
  for (const Case& c : {Case{false, "", "?", "无"}, Case{true, "6", "?", "无"}}) {
    // The line-up stays once given, so the case without one comes first. No pets are needed: the
    // own side depends on the line-up being there, and its face text is then the faceLevel 6 set
    // above.
    if (c.lineUp) GivePets({});
    BattleView& v = Open(RoleExecuteType::PVE_WAR);
    EXPECT_EQ(v.myface->text(), c.face) << c.lineUp;
    EXPECT_EQ(v.mybonus->text(), c.lineUp ? "0%" : "") << c.lineUp;  // no beauty row for the level
    EXPECT_EQ(v.enemyfight->text(), c.enemyFight);
    EXPECT_EQ(v.enemyface->text(), c.enemyFace);
  }
}

// The panel has four places whatever the number of pets; a place without a pet has no pi.
TEST_F(BattleHudTest, TwoPetsGiveTwoCardsAndTwoEmptyOnesAndEachGoesOnce) {
  GivePets({5, 9});
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  ASSERT_EQ(v.petItems.size(), 4u);
  EXPECT_FALSE(v.petItems[2]->pi);
  std::vector<int32_t> got;
  for (int wave = 0; wave < 3; ++wave) {
    v.OpenSummon([&](int32_t id) { got.push_back(id); });
    // OutTime takes the first free card, as the countdown's end does. Wave one sends 5 and wave
    // two 9; in wave three no card is left, so OpenSummon answers 0 by itself and the panel is not
    // open.
    if (v.summonPanel->activeSelf()) v.OutTime();
  }
  EXPECT_EQ(got, (std::vector<int32_t>{5, 9, 0}));
}

TEST_F(BattleHudTest, StoredAutoListSendsItsPetsWithoutThePanel) {
  GivePets({5, 9});
  // Empty pieces between separators are skipped, so this list means 5 and then 9. Each pet is sent
  // once, and the third wave gets 0.
  Settings::SetString("77PetAutoOnStage", "5;;9;");
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  std::vector<int32_t> got;
  for (int wave = 0; wave < 3; ++wave) {
    v.OpenSummon([&](int32_t id) { got.push_back(id); });
    EXPECT_FALSE(v.summonPanel->activeSelf());
  }
  EXPECT_EQ(got, (std::vector<int32_t>{5, 9, 0}));
  // Settings are not reset by TearDown, and a list left here would choose pets for later tests
  // with the same player id.
  Settings::SetString("77PetAutoOnStage", "");
}

TEST_F(BattleHudTest, CountdownRunsOutOnTheFirstFreeCardAtSpeedOne) {
  GivePets({5, 9});
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  v.SetSpeed(1.5f);
  std::vector<int32_t> got;
  v.OpenSummon([&](int32_t id) { got.push_back(id); });
  EXPECT_TRUE(v.summonPanel->activeSelf());
  // Opening the panel drops the clock from 1.5 to 1, so the thirty seconds are not shortened by
  // the battle's speed.
  EXPECT_EQ(Time::timeScale(), 1);
  Wait(30.5);
  EXPECT_EQ(v.summonTime->text(), "0s..");
  // The label reaches 0 before the choice is made; within the next second the first free card, pet
  // 5, is sent and the panel closes.
  Wait(1);
  EXPECT_EQ(got, (std::vector<int32_t>{5}));
  EXPECT_FALSE(v.summonPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);  // 1.5 cut to a whole number until the next wave sets the speed
}

// With auto-continue on, the pet is sent within the call itself: no frame runs between OpenSummon
// and the check.
TEST_F(BattleHudTest, AutoContinueChoosesAtOnce) {
  GivePets({9});
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  BattleScreens::isAutoClick = true;
  std::vector<int32_t> got;
  v.OpenSummon([&](int32_t id) { got.push_back(id); });
  EXPECT_EQ(got, (std::vector<int32_t>{9}));
}

TEST_F(BattleHudTest, TopBarShowsHpBlinksLowAndDropsArrowsOnSwitch) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  // The maximum is fixed at 1000, so hp reads as a share: 250 is a quarter and makes the bar
  // blink, while 400 does not.
  auto fighter = [](int32_t modelId, float hp) -> Charactor& {
    Ref<Node> n = Node::Create("f" + std::to_string(modelId));
    auto& c = n->AddComponent<Charactor>();
    c.roleInfo = MakePtr<TinyRole>();
    c.roleInfo->modelId = modelId;
    c.roleInfo->npcType = 1;
    c.roleInfo->name = "怪" + std::to_string(modelId);
    c.hp = hp;
    c.hpMax = 1000;
    return c;
  };
  Charactor& a = fighter(101, 250);
  HeadHpBar& bar = *v.enemyHeadHp;
  bar.ChangeChara(&a);
  EXPECT_EQ(bar.hplabel->text(), "250/ 1000");
  EXPECT_TRUE(bar.blinking());
  // Ups and downs of one effect are drawn side by side: the five ups give two upright sprites and
  // the two downs one sprite turned over.
  auto buff = MakePtr<RoleBuffEffectSnap>();
  buff->effectType = 7;
  buff->ups = 5;
  buff->downs = 2;
  a.OnAddBuff(buff);
  auto arrows = [&] {
    std::vector<std::string> out;
    // Arrow nodes are named after the effect type, so "7" picks out this buff's. A negative y
    // scale is what turns an up arrow into a down arrow, marked here with a trailing v.
    for (auto& ch : bar.grid->node().children())
      if (ch->name == "7")
        out.push_back(ch->GetComponent<Sprite>()->spriteName() + (ch->localScale().y < 0 ? "v" : ""));
    return out;
  };
  EXPECT_EQ(arrows(), (std::vector<std::string>{"arrow_up_01", "arrow_up_03", "arrow_up_02v"}));
  Charactor& b = fighter(102, 400);
  bar.ChangeChara(&b);
  EXPECT_TRUE(arrows().empty());
  EXPECT_FALSE(bar.blinking());
  // Changes the fighter that has left the bar. Its handler may be empty after the switch, hence
  // the test before the call; if it were still tied to the bar, the label would turn to 10.
  a.hp = 10;
  if (a.OnChangeHp) a.OnChangeHp();
  EXPECT_EQ(bar.hplabel->text(), "400/ 1000");  // the previous fighter no longer drives the bar
}

TEST_F(BattleHudTest, CloseupSwitchesShowAndStoreTheirState) {
  Settings::SetInt(Global::kBossCloseup, 1);
  Settings::SetInt(Global::kSkillCloseup, 1);
  // Global keeps settings it has already read, so the kept values are dropped after the writes;
  // otherwise the panel could show an older state.
  Global::ForgetKeptSettings();
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  v.OnClick_BattleConfig();
  ASSERT_TRUE(v.battleConfig);
  BattleConfig& c = *v.battleConfig;
  EXPECT_EQ(c.boss_closeup->spriteName(), "on");
  EXPECT_EQ(c.skill_closeup->spriteName(), "on");
  c.OnClickBossCloseupButton();
  EXPECT_EQ(c.boss_closeup->spriteName(), "off");
  // The fallback is 1, so a 0 can only come from a value that the click really stored.
  EXPECT_EQ(Settings::GetInt(Global::kBossCloseup, 1), 0);
  c.OnClickBossCloseupButton();
  EXPECT_EQ(Settings::GetInt(Global::kBossCloseup, 1), 1);
  c.OnClickClose();
  EXPECT_FALSE(v.battleConfigPanel->activeSelf());
}

namespace {

// Builds one wave's talk, a line for each string. Speakers' modeId counts from 1 while their names
// count from 0.
Ptr<GateTalkInfo> Talk(int32_t gate, int32_t wave, std::vector<std::string> lines) {
  auto t = MakePtr<GateTalkInfo>();
  t->gateId = gate;
  t->waveId = wave;
  for (size_t i = 0; i < lines.size(); ++i) {
    auto one = MakePtr<GateTalkOne>();
    one->modeId = static_cast<int32_t>(i + 1);
    one->name = "说话人" + std::to_string(i);
    one->talkInfo = lines[i];
    t->gateTalks.push_back(one);
  }
  return t;
}

}  // namespace

TEST_F(BattleHudTest, DialogueAlternatesSpeakersCompletesATypedLineAndEndsOnce) {
  PutRows<GateTalkInfo>({Talk(101, 2, {"第一句话", "第二句话", "第三句话"})});
  // The dialogue is found by gate and wave together: the gate comes from here, the wave from the
  // argument of Open.
  BattleInstance::instance().CURR_BATTLE_GATEID = 101;
  Open(RoleExecuteType::PVE_WAR);
  int over = 0;
  BattleDialogueScreens::Open(2, false, [&] { ++over; });
  Frames(6);
  auto* d = BattleDialogueView::ins();
  ASSERT_TRUE(d);
  std::vector<bool> sides;
  for (int line = 0; line < 3; ++line) {
    sides.push_back(d->rightGo->activeSelf());
    // Each line takes two calls: the first shows the rest of the text, with visibleChars at -1 for
    // all of it, and the second moves on. The third line's second call ends the dialogue and runs
    // the callback.
    d->Next();  // the line is still typing: it completes and stays
    EXPECT_EQ(d->index, line);
    EXPECT_EQ(d->talkLabel->visibleChars(), -1);
    Frames(1);
    d->Next();
  }
  EXPECT_EQ(sides, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(over, 1);
  // One more call after the end must not run the callback again, or the battle would be continued
  // twice.
  d->Next();
  Frames(3);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(BattleDialogueView::VoiceName(101, 1), "Begin/Battle_101_1.mp3");
}

// In the guide's opening steps each line shown runs the guide's row and moves it on by exactly one step.
TEST_F(BattleHudTest, DialogueLinesMoveTheOpeningGuideOneStepEach) {
  int32_t big = 0, small = 2;
  // Stands in for the guide: a step is just an increment of the local counter. The slots below
  // read the same variables by reference, so the dialogue sees each advance at once.
  struct Stepper : GuideLink {
    int32_t* small = nullptr;
    void ExecuteNext() override { ++*small; }
  } stepper;
  stepper.small = &small;
  GuideLink::Install(&stepper);
  BattleGuide::slots.isBigStep = [&](int32_t b) { return b == big; };
  BattleGuide::slots.isStep = [&](int32_t b, int32_t s) { return b == big && s == small; };
  PutRows<GateTalkInfo>({Talk(101, 2, {"一", "二", "三", "四", "五"})});
  BattleInstance::instance().CURR_BATTLE_GATEID = 101;
  Open(RoleExecuteType::PVE_WAR);
  BattleDialogueScreens::Open(2, false, nullptr);
  Frames(6);
  auto* d = BattleDialogueView::ins();
  ASSERT_TRUE(d);
  // The first line has been shown by now and has moved the guide from 2 to 3, so the list starts
  // at 3. Lines two to four bring it to 6, where the fifth leaves it.
  std::vector<int32_t> steps{small};
  for (int line = 1; line < 5; ++line) {
    d->Next();  // completes the typing
    d->Next();
    steps.push_back(small);
  }
  EXPECT_EQ(steps, (std::vector<int32_t>{3, 4, 5, 6, 6}));  // past step 5 the lines leave the guide alone
  // Both the slots and the link refer to locals of this test, so they are taken out before it
  // returns.
  BattleGuide::slots = {};
  GuideLink::Install(nullptr);
}

TEST_F(BattleHudTest, DialogueMissingForTheWaveOrSkippedGoesOnAtOnce) {
  PutRows<GateTalkInfo>({Talk(101, 2, {"一", "二"})});
  BattleInstance::instance().CURR_BATTLE_GATEID = 101;
  Open(RoleExecuteType::PVE_WAR);
  int over = 0;
  // Only wave 2 has a talk, so asking for wave 3 runs the callback without waiting for input.
  // Skipping the real dialogue below runs it too, which makes two in all.
  BattleDialogueScreens::Open(3, false, [&] { ++over; });
  Frames(6);
  EXPECT_EQ(over, 1);
  BattleDialogueScreens::Open(2, false, [&] { ++over; });
  Frames(6);
  ASSERT_TRUE(BattleDialogueView::ins());
  BattleDialogueView::ins()->OnClickSkip();
  EXPECT_EQ(over, 2);
}

TEST_F(BattleHudTest, AShakenPortraitComesBackToItsPlaceEvenWhenShakenAgain) {
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  Ref<Node> n = Node::Create("hero");
  auto& c = n->AddComponent<Charactor>();
  // The side decides which head is shaken: a left fighter moves the portrait in ourHeadHp.
  c.isLeft = true;
  Node& head = *v.ourHeadHp->headIco;
  // Taken before the first shake. A second shake that took the head's momentary place as its
  // resting place would leave the portrait beside this point.
  const Vec3 rest = head.localPosition();
  BattleScreens::hud->ShakeHead(c);
  Wait(0.4);
  BattleScreens::hud->ShakeHead(c);
  Wait(1.2);
  EXPECT_EQ(head.localPosition(), rest);
}

TEST_F(BattleHudTest, ForcedExitWithoutAWaveLeavesForTheHallAtNormalSpeed) {
  UIManager::NextMoudle(Ptr<BaseController>(MakePtr<StartedFrom>("MainGameController")));
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  v.SetSpeed(2);
  v.OnClick_Skip();  // no wave record: the dialog offers the way out
  Frames(3);
  // Brings the tree up to date, so that the dialog's text can be found and tapped.
  root->Prepare();
  ASSERT_TRUE(root->FindVisibleText("与战斗服务器通信错误，未能获取战斗数据，点击确认退出战斗，返回继续等待"));
  TapText("确定");
  Wait(0.5);
  EXPECT_EQ(loaded, "Main");
  EXPECT_EQ(UIManager::nextSceneName(), "MainGameController");
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(BattleHudTest, TheSessionSeesABattleOnlyWhileTheHudLives) {
  ASSERT_TRUE(UserInstance::hooks.battleShown);
  EXPECT_FALSE(UserInstance::hooks.battleShown());
  BattleView& v = Open(RoleExecuteType::PVE_PROP);
  EXPECT_TRUE(UserInstance::hooks.battleShown());  // a level-up pushed now waits for the hall
  // Only the view's node is destroyed and BattleScreens::hud is left alone here, so the answer has
  // to follow the view's life. The two frames give the destruction time to finish.
  Destroy(&v.node());
  Frames(2);
  EXPECT_FALSE(UserInstance::hooks.battleShown());
}

// The resource loader answers a picture that it already holds at once and calls nothing later: a bar that comes back
// to an earlier fighter's portrait must still show it.
TEST_F(BattleHudTest, TopBarPortraitShowsWhetherItsPictureArrivesLaterOrAtOnce) {
  std::map<std::string, Ptr<Texture>> held;
  std::vector<std::pair<std::string, TextureLoaders::Done>> pending;
  // Copies the loader's two ways of answering: a held picture is returned and done is dropped, an
  // unknown one returns a white placeholder and keeps done for arrive.
  TextureLoaders::cachedSwitch = [&](const std::string& path, TextureLoaders::Done done) {
    if (auto it = held.find(path); it != held.end()) return it->second;
    pending.emplace_back(path, std::move(done));
    return Texture::White();
  };
  auto arrive = [&] {
    // The list is moved out before the callbacks run, because a callback may ask for another
    // picture and add to pending during the loop.
    auto now = std::move(pending);
    for (auto& [path, done] : now) {
      held[path] = MakePtr<Texture>(Image(2, 2), path);
      if (done) done(held[path]);
    }
  };
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  HeadHpBar& bar = *v.ourHeadHp;
  auto* portrait = bar.headIco->GetComponent<Picture>();
  ASSERT_TRUE(portrait);
  auto fighter = [](int32_t modelId) -> Charactor& {
    Ref<Node> n = Node::Create("g" + std::to_string(modelId));
    auto& c = n->AddComponent<Charactor>();
    c.roleInfo = MakePtr<TinyRole>();
    c.roleInfo->modelId = modelId;
    c.hp = c.hpMax = 100;
    return c;
  };
  bar.ChangeChara(&fighter(3));
  EXPECT_EQ(portrait->alpha(), 0);  // the placeholder is not shown
  arrive();
  ASSERT_TRUE(portrait->picture());
  EXPECT_EQ(portrait->picture()->name(), "bundle/Icos/HPHeadIco/3");
  EXPECT_EQ(portrait->alpha(), 1);
  bar.ChangeChara(&fighter(5));
  arrive();
  // A new fighter with the same model as the first, so the path is the same and the picture comes
  // as the return value alone. A bar that waited for done would stay hidden or keep fighter 5's
  // portrait.
  bar.ChangeChara(&fighter(3));  // held already: no later call comes
  ASSERT_TRUE(portrait->picture());
  EXPECT_EQ(portrait->picture()->name(), "bundle/Icos/HPHeadIco/3");
  EXPECT_EQ(portrait->alpha(), 1);
}

TEST_F(BattleHudTest, APetsExitBringsTheGroupBackOnlyWhileTheInterfaceSwitchIsOn) {
  BattleView& v = Open(RoleExecuteType::PVE_PROP);
  ASSERT_TRUE(v.showUI && v.showOrHide);
  // With the switch on, the group goes on, off, on; with it off, the pet's exit must not bring
  // back what the player has hidden.
  for (bool on : {true, false}) {
    v.showUI->Set(on);
    EXPECT_EQ(v.showOrHide->activeSelf(), on);
    BattleScreens::hud->ShowOrHide(false);  // the pet comes on stage
    EXPECT_FALSE(v.showOrHide->activeSelf());
    BattleScreens::hud->ShowOrHide(true);  // and leaves
    EXPECT_EQ(v.showOrHide->activeSelf(), on) << "switch " << on;
  }
  // Turning the switch on shows the group by itself, with no pet's exit needed.
  v.showUI->Set(true);
  EXPECT_TRUE(v.showOrHide->activeSelf());
}

TEST_F(BattleHudTest, TheRollingNoticeCoversNoPlateNorTheRoundAtAnyShape) {
  RegisterSocial();
  BattleView& v = Open(RoleExecuteType::PVE_WAR);
  auto notice = MakePtr<LocalNotice>();
  notice->Type = NoticeType::PlayerEvent;
  notice->Content = "今晚八点到十点全服双倍经验，和小伙伴们一起冒险吧！";
  Ref<BroadcastView> banner = BroadcastController::Get().CreateView();
  ASSERT_TRUE(banner);
  banner->Init(notice);
  Frames(2);
  Node* bar = banner->node().FindDeep("bar");
  Node* top = v.node().FindDeep("topGo");
  ASSERT_TRUE(bar && top);
  auto rectOf = [](Node& n) { return n.GetComponent<Widget>()->UiRect(); };
  // The comparisons are strict, so rectangles that merely touch at an edge do not count as
  // overlapping.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  auto check = [&](const char* over) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1560, 720}}) {
      root->SetScreenSize(int(size.x), int(size.y));
      // The layout needs frames to follow the new size; rectangles read at once could still belong
      // to the previous shape.
      Frames(2);
      const Rect r = rectOf(*bar);
      EXPECT_NEAR(r.x + r.w / 2, 0, 1) << over << " at " << size.x << "x" << size.y;
      // Every plate, ring, label and state icon of the top, and the round's box.
      std::vector<Node*> parts{top};
      // Goes by index because the list grows while it is walked: each node's children are added
      // behind it until the whole tree under the top is in. Hidden nodes are taken in too, as
      // nothing here asks whether a node is active.
      for (size_t i = 0; i < parts.size(); ++i)
        for (const auto& c : parts[i]->children()) parts.push_back(c.get());
      for (Node* n : parts)
        if (n != top && n->GetComponent<Widget>())
          EXPECT_FALSE(overlap(r, rectOf(*n))) << n->name << " " << over << " at " << size.x << "x" << size.y;
    }
  };
  check("with the battle on top");
  // A dialogue of the fight (the third gate's opening, a boss's words) stands over the same top.
  PutRows<GateTalkInfo>({Talk(101, 2, {"天黑啦，谁也别想从这里过去！"})});
  BattleInstance::instance().CURR_BATTLE_GATEID = 101;
  BattleDialogueScreens::Open(2, false, nullptr);
  Frames(6);
  ASSERT_TRUE(BattleDialogueView::ins());
  check("with a dialogue over the battle");
}
