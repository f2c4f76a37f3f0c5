/*
 * Feeds hand-written waves to the battle driver and checks what reaches the actors, the HUD
 * counters and the request sender. A wave test builds a driver with MakeLive, sets
 * isConnectionBack to let a wave in, passes the wave to SetBattleField and runs frames until a
 * victory, revival or pet window is counted. An accepted wave uses that token up, so it is set
 * again before each further one. Battle type, auto mode and the model loader are shared state, set
 * before the wave that depends on them. The second fixture calls single driver methods and reads
 * the result without running a frame.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/actors/CharactorState.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "core/AudioPlay.h"
#include "engine/render/3d/Camera.h"
#include "net/codec/ReceiveMsg.h"

namespace {

class LiveWaves : public BattleTest {
 protected:
  // A first wave that opens with the left side's pet line (the pet of `modelId`; 0: it has no model to show) and
  // then wins with a hero's hit.
  static Ptr<BattleField> PetWave(int32_t modelId) {
    // The pet's line has round 0 and leaves role 11 with 900 of 1000; the hero's line in round 1
    // takes the remaining 900.
    auto wave = Wave(1, {Hit(0, 9999, true, 11, 900, 100, 5001), Hit(1, 1, true, 11, 0, 900)});
    wave->left = MakePtr<BattleTeam>();
    wave->left->pet = MakePtr<Attacker>();
    wave->left->pet->roleInfo = MakePtr<TinyRole>();
    wave->left->pet->roleInfo->modelId = modelId;
    // Without a model the pet also keeps its default role id and side, so only the record's line
    // speaks of 9999.
    if (modelId != 0) {
      wave->left->pet->roleId = 9999;
      wave->left->pet->isLeft = true;
    }
    return wave;
  }
};

// Plays four ordinary lines with nothing skipped, and compares the hit points at the end with the
// last snapshot of each actor.
TEST_F(LiveWaves, AWaveOfPlainAttacksPlaysToTheEndAndAppliesEveryLine) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  Live& live = MakeLive({1, 2}, {11, 12});
  live.isConnectionBack = true;
  // Role 11 drops from 1000 to 400 and then to 0. Role 2 is struck down to 900, and its own later
  // line repeats 900 as the attacker's hit points. Role 1 ends at 700.
  live.SetBattleField(Wave(1, {Hit(1, 1, true, 11, 400, 600), Hit(1, 11, false, 2, 900, 100),
                               Hit(2, 2, true, 11, 0, 400, 1, 900), Hit(2, 12, false, 1, 700, 300)}));
  ASSERT_TRUE(RunUntil([&] { return victories == 1; })) << "line " << live.roundIndex;
  EXPECT_EQ(CharaOf(live, false, 11).hp, 0);
  EXPECT_EQ(CharaOf(live, true, 2).hp, 900);
  EXPECT_EQ(CharaOf(live, true, 1).hp, 700);
  EXPECT_EQ(live.totalRound, 2);
  // The HUD is told the round once for each line, not once for each round: two lines of round 1,
  // then two of round 2.
  EXPECT_EQ(hud->rounds, (std::vector<int32_t>{1, 1, 2, 2}));
  EXPECT_TRUE(live.isOver);
  EXPECT_EQ(Time::timeScale(), 1);
  ExpectNoFaults();
}

// The token must survive a refused wave. If the late repeat used it up, the real wave 2 would be
// turned away and the battle would wait for good.
TEST_F(LiveWaves, AStaleReplyLeavesTheTokenForTheWaveStillToCome) {
  Live& live = MakeLive({1}, {11});
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {}, true, false));
  ASSERT_EQ(live.currBattleFieldWave, 1);
  // The first wave took the token, so it is given back here to stand for the reply still awaited.
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {Hit(1, 1, true, 11, 0, 1000)}));  // a late repeat of wave 1
  EXPECT_TRUE(live.isConnectionBack);
  // The accepted wave 1 had no lines and the repeat has one, so a count of 0 shows which record is
  // held.
  EXPECT_EQ(live.bf->record->list.size(), 0u) << "the repeat does not restart the record";
  live.SetBattleField(Wave(2, {}));
  EXPECT_EQ(live.currBattleFieldWave, 2) << "the real next wave is accepted";
  EXPECT_FALSE(live.isConnectionBack);
  // Wave 2 has just used the token, so wave 3 is refused although its number is the next in order.
  live.SetBattleField(Wave(3, {}));
  EXPECT_EQ(live.currBattleFieldWave, 2) << "without the token nothing comes in";
}

TEST_F(LiveWaves, ASettlementLineIsAppliedOnce) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::NONE);
  Live& live = MakeLive({1}, {11});
  // The line has no attacker, only a struck actor with its snapshot and two effects; there is no
  // cast to play, and it is settled inside SetBattleField.
  auto poison = MakePtr<BattleLine>();
  auto target = Snap(11, false, 800);
  poison->defencers.push_back(target);
  poison->list.push_back(Effect(151, *target, *target, {-100}));
  poison->list.push_back(Effect(151, *target, *target, {-50, -999}));
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {poison}));
  // Both effects change the hit points by their first value; then the snapshot sets them.
  EXPECT_EQ(CharaOf(live, false, 11).hp, 800);
  auto& c = CharaOf(live, false, 11);
  int changes = 0;
  c.OnChangeHp = [&] { ++changes; };
  // The line was already settled before the counter was attached, so the record is wound back to
  // its first line and executed again with the counter in place.
  live.roundIndex = 0;
  live.Excute();
  // Each of the two effects gives one change, and the snapshot gives two, one for hit points and
  // one for buffs. Settling the line twice would give 8.
  EXPECT_EQ(changes, 4) << "two effects and the snapshot's hit points, once (hit points and buffs): " << changes;
}

// No frame runs between handing in the wave and the checks, so both lines must be settled within
// the call itself: role 11 goes to 300 and then to 100.
TEST_F(LiveWaves, ALineOfSkillThreeIsSettledAtOnceAndTheLoopGoesOn) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::NONE);
  Live& live = MakeLive({1}, {11});
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {Hit(1, 1, true, 11, 300, 700, 3), Hit(1, 1, true, 11, 100, 200, 3)}));
  EXPECT_EQ(live.roundIndex, 2) << "in the same frame";
  EXPECT_EQ(CharaOf(live, false, 11).hp, 100);
}

// The pet's role id alone does not start the pet sequence. This line has role 9999 but round 1,
// where the pet waves put it in round 0, and so it gets a runner like a hero's line.
TEST_F(LiveWaves, APetLineInRoundOneIsAnOrdinaryLine) {
  Live& live = MakeLive({9999}, {11});
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {Hit(1, 9999, true, 11, 500, 500)}));
  EXPECT_FALSE(live.IsSummon());
  EXPECT_TRUE(live.currentRunner);
}

// A pet that cannot be shown must not hold up the battle: its sequence starts, finishes without an
// actor, and the hero's line after it still brings the victory.
TEST_F(LiveWaves, APetLineWithoutAModelEndsAndTheLoopGoesOn) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  Live& live = MakeLive({1}, {11});
  auto wave = PetWave(0);  // no model: not shown
  live.isConnectionBack = true;
  live.SetBattleField(wave);
  // Here isOver does not mean that the fight has ended: it is set as soon as the pet sequence
  // starts, while the hero's line is still to come.
  EXPECT_TRUE(live.isOver) << "the pet sequence owns the camera";
  ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
  EXPECT_EQ(CharaOf(live, false, 11).hp, 0);
  EXPECT_TRUE(CharaOf(live, true, 1).node().activeSelf()) << "the team is shown again";
  ExpectNoFaults();
}

TEST_F(LiveWaves, APetLineBuildsThePetWithItsModelAndBarAndTakesThemAwayAfterwards) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  std::vector<std::string> asked;
  Ref<Node> petModel = Node::Create("M201");
  petModel->SetActive(false);
  BattleFx::source().loadRoleModel = [&](const std::string& name, std::function<void(Node*)> done) {
    asked.push_back(name);
    // Only M201 is answered with a model, so a single entry in the list of requests shows that no
    // fallback was needed.
    done(name == "M201" ? petModel.get() : nullptr);
  };
  Live& live = MakeLive({1}, {11});
  auto wave = PetWave(201);
  wave->left->pet->hpMax = wave->left->pet->hp = 800;
  wave->left->pet->roleInfo->level = 12;
  // Bars are counted by node name through the whole world, so the count does not depend on which
  // node a bar hangs from.
  auto bars = [] {
    int n = 0;
    for (auto& root : World::Get().roots()) root->Walk([&](Node& x) { n += x.name == "HPBarBG" ? 1 : 0; });
    return n;
  };
  // The count is taken once the teams stand, so that only the pet's own bar makes a difference.
  const int barsBefore = bars();
  live.isConnectionBack = true;
  live.SetBattleField(wave);
  ASSERT_TRUE(RunUntil([&] { return live.summonChara != nullptr; }));
  Charactor& pet = *live.summonChara;
  EXPECT_EQ(asked, std::vector<std::string>{"M201"});
  ASSERT_TRUE(pet.model);
  // A result of 0 from rfind with start 0 means that the name begins with M201, so a suffix on the
  // copy's name does not matter.
  EXPECT_EQ(pet.model->name.rfind("M201", 0), 0u) << pet.model->name;
  EXPECT_EQ(pet.node().name.rfind("9999", 0), 0u) << pet.node().name;
  EXPECT_EQ(pet.hpMax, 800);
  EXPECT_TRUE(pet.hpBarState);
  EXPECT_EQ(bars(), barsBefore + 1);
  EXPECT_EQ(pet.team.get(), live.TeamAt(0));
  ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
  EXPECT_FALSE(live.summonChara);
  // The pet joins the left team while it is on stage, so the team must be back to its single hero
  // afterwards.
  EXPECT_EQ(live.TeamAt(0)->charactors.size(), 1u);
  // One more frame lets nodes marked for destruction go before the bars are counted again.
  Frames(1);
  EXPECT_EQ(bars(), barsBefore) << "the pet's bar goes with it";
  ExpectNoFaults();
}

// The loader has nothing for M299. The driver must then ask for M2, in that order, and still show
// the pet and play the wave to its end.
TEST_F(LiveWaves, APetWhoseModelIsMissingStandsInTheFallbackModel) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  std::vector<std::string> asked;
  Ref<Node> fallback = Node::Create("M2");
  fallback->SetActive(false);
  BattleFx::source().loadRoleModel = [&](const std::string& name, std::function<void(Node*)> done) {
    asked.push_back(name);
    done(name == "M2" ? fallback.get() : nullptr);
  };
  Live& live = MakeLive({1}, {11});
  auto wave = PetWave(299);
  live.isConnectionBack = true;
  live.SetBattleField(wave);
  ASSERT_TRUE(RunUntil([&] { return live.summonChara != nullptr; }));
  EXPECT_EQ(asked, (std::vector<std::string>{"M299", "M2"}));
  ASSERT_TRUE(live.summonChara->model);
  EXPECT_EQ(live.summonChara->model->name.rfind("M2", 0), 0u) << live.summonChara->model->name;
  ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
}

// A skip while a pet makes its entrance takes the pet away and gives the stage back (the team that stepped back for
// it, the HUD, the driver's own pace), so that the next wave's lines find their actors on stage.
TEST_F(LiveWaves, ASkipDuringAPetsEntranceGivesTheStageBackToTheNextWave) {
  auto info = MakePtr<BattlePosInfo>();
  // Two enemy line-ups are needed because the skipped wave is not the last; the second one holds
  // role 21, the target of wave 2.
  info->right = {MakePtr<TeamPosInfo>(), MakePtr<TeamPosInfo>()};
  auto enemy = MakePtr<Attacker>();
  enemy->roleId = 21;
  enemy->hp = enemy->hpMax = 500;
  info->right[1]->attackers.push_back(enemy);
  Ref<Node> petModel = Node::Create("M201");
  petModel->SetActive(false);
  BattleFx::source().loadRoleModel = [&](const std::string&, std::function<void(Node*)> done) { done(petModel.get()); };
  Live& live = MakeLive({1}, {11});
  live.currPosInfo = info;
  // The last two arguments make this a won wave with another to follow, so the skip leads on to
  // the next stand instead of to the victory.
  auto wave = Wave(1, {Hit(0, 9999, true, 11, 900, 100, 5001), Hit(1, 1, true, 11, 0, 900)}, true, false);
  wave->left = MakePtr<BattleTeam>();
  wave->left->pet = MakePtr<Attacker>();
  wave->left->pet->roleId = 9999;
  wave->left->pet->isLeft = true;
  wave->left->pet->roleInfo = MakePtr<TinyRole>();
  wave->left->pet->roleInfo->modelId = 201;
  live.isConnectionBack = true;
  live.SetBattleField(wave);
  // The skip has to fall inside the entrance, so the test waits until the pet exists and then
  // checks that the team is hidden.
  ASSERT_TRUE(RunUntil([&] { return live.summonChara != nullptr; }));
  ASSERT_FALSE(CharaOf(live, true, 1).node().activeSelf()) << "the team steps back for its pet";
  live.SkipBattle();
  // No frame has run since the skip: the pet, the team, the HUD and isOver must be restored by the
  // call itself, before the next wave can arrive.
  EXPECT_FALSE(live.summonChara);
  EXPECT_EQ(live.TeamAt(0)->charactors.size(), 1u);
  EXPECT_TRUE(CharaOf(live, true, 1).node().activeSelf()) << "the team is back on stage";
  EXPECT_TRUE(hud->topShown);
  EXPECT_TRUE(hud->buttonsShown) << "the buttons, the way out among them, are shown again";
  EXPECT_FALSE(live.isOver);
  // The pet window marks the arrival at the next stand; only then is the token set again and wave
  // 2 handed in.
  ASSERT_TRUE(RunUntil([&] { return hud->summonWindows == 1; }));
  live.isConnectionBack = true;
  live.SetBattleField(Wave(2, {Hit(1, 1, true, 21, 0, 500)}));
  ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
  EXPECT_TRUE(CharaOf(live, true, 1).node().activeSelf());
  // The extra frames give a routine left over from the entrance time to show itself after the
  // battle has ended.
  Frames(180);
  EXPECT_FALSE(live.summonChara) << "no entrance cut short comes back later";
  ExpectNoFaults();
}

// A skip part way through must leave the same hit points as playing on: role 11 goes through 500
// to 0, and role 2 falls in a line that had not yet begun.
TEST_F(LiveWaves, SkipAppliesTheLinesNotPlayedAndEndsOnce) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
  Live& live = MakeLive({1, 2}, {11});
  live.isConnectionBack = true;
  live.SetBattleField(
      Wave(1, {Hit(1, 1, true, 11, 500, 500), Hit(1, 11, false, 2, 0, 1000), Hit(2, 1, true, 11, 0, 500)}));
  // One frame lets the first line start, so the skip meets a battle in progress and not an
  // untouched record.
  Frames(1);
  live.SkipBattle();
  EXPECT_EQ(CharaOf(live, false, 11).hp, 0);
  EXPECT_EQ(CharaOf(live, true, 2).hp, 0);
  EXPECT_FALSE(live.IsLastRound());
  ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
  live.SkipBattle();
  Frames(120);
  EXPECT_EQ(victories, 1) << "a second skip does nothing";
  // The runner that was at work when the skip came must also be gone from the driver's node.
  EXPECT_EQ(live.node().GetComponent<Runner>(), nullptr);
  ExpectNoFaults();
}

// The skip button stays offered until the end screen opens; a press during the victory close-up must not stop the
// end routine and run it again.
TEST_F(LiveWaves, ASkipDuringTheVictoryCloseUpLeavesTheEndToRunOnce) {
  // The close-up is checked for a campaign battle and a player battle, each with a driver of its
  // own.
  for (auto type : {RoleExecuteType::PVE_WAR, RoleExecuteType::PVP_PK}) {
    SCOPED_TRACE(static_cast<int>(type));
    BattleInstance::instance().SET_BATTLE_TYPE(type);
    // Both passes share one fixture, so the counters are reset; otherwise the second pass would
    // see the first one's victory at once.
    hud->hpHidden = 0;
    victories = 0;
    Live& live = MakeLive({1}, {11});
    live.isConnectionBack = true;
    live.SetBattleField(Wave(1, {Hit(1, 1, true, 11, 0, 1000)}));
    // Hiding the hit point bars is the sign that the close-up has begun. The victory is not yet
    // counted, and the skip is pressed in between.
    ASSERT_TRUE(RunUntil([&] { return hud->hpHidden == 1; })) << "the victory close-up begins";
    ASSERT_EQ(victories, 0);
    live.SkipBattle();
    ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
    // A second end routine would need time to reach its close-up, so the counters are read only
    // after 240 more frames.
    Frames(240);
    EXPECT_EQ(hud->hpHidden, 1) << "the close-up played once";
    EXPECT_EQ(victories, 1);
    ::Destroy(&live.node());
    // The old driver leaves the world in this frame, before the next pass builds another.
    Frames(1);
  }
  ExpectNoFaults();
}

// A lost campaign fight that offers a revival has ended: a skip then does nothing. The revived fight is a new one,
// which the player may skip again and which ends again.
TEST_F(LiveWaves, AfterARevivalTheFightCanBeSkippedAndEndsAgain) {
  Live& live = MakeLive({1}, {11});
  live.isConnectionBack = true;
  auto lost = Wave(1, {Hit(1, 11, false, 1, 0, 1000)}, false);
  // The lost wave offers a revival, so the end of the fight is counted in revives and not in
  // defeats.
  lost->revive = true;
  live.SetBattleField(lost);
  ASSERT_TRUE(RunUntil([&] { return hud->revives == 1; }));
  live.SkipBattle();
  Frames(120);
  EXPECT_EQ(hud->revives, 1) << "the ended fight is not ended again";
  // The revived hero is struck to 500 and then to 0. Only the second line brings it down, so 0
  // after the skip shows that both were applied.
  auto again = Wave(1, {Hit(1, 11, false, 1, 500, 500), Hit(2, 11, false, 1, 0, 500)}, false);
  again->revive = true;
  // The revived fight comes in through its own call, without the token being set here, and must
  // clear what the earlier end left behind or the next skip would be ignored.
  live.RevieCreatTeam(again);
  Frames(1);
  live.SkipBattle();
  EXPECT_EQ(CharaOf(live, true, 1).hp, 0) << "the skip applied the revived fight's lines";
  ASSERT_TRUE(RunUntil([&] { return hud->revives == 2; }));
  ExpectNoFaults();
}

// The skip happens while the wave is being accepted: no frame runs before the checks, yet role 11
// is already at 0.
TEST_F(LiveWaves, InAutoModeEveryAcceptedWaveIsSkipped) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_PK);
  BattleScreens::isAutoClick = true;
  Live& live = MakeLive({1}, {11});
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {Hit(1, 1, true, 11, 0, 1000)}));
  EXPECT_TRUE(live.isSkipped);
  EXPECT_EQ(CharaOf(live, false, 11).hp, 0);
}

TEST_F(LiveWaves, AWonPveWaveThatIsNotTheLastMovesOnAndOpensThePetWindow) {
  auto info = MakePtr<BattlePosInfo>();
  // The right side has one line-up for each wave; role 21 waits in the second, to be brought on
  // when the first wave is won.
  info->right = {MakePtr<TeamPosInfo>(), MakePtr<TeamPosInfo>()};
  auto enemy = MakePtr<Attacker>();
  enemy->roleId = 21;
  enemy->hp = enemy->hpMax = 500;
  info->right[1]->attackers.push_back(enemy);
  Live& live = MakeLive({1}, {11});
  live.currPosInfo = info;
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {}, true, false));
  ASSERT_TRUE(RunUntil([&] { return hud->summonWindows == 1; }));
  // The driver already counts wave 2 here, although the battle field it holds is still that of
  // wave 1.
  EXPECT_EQ(live.currWave, 2);
  EXPECT_EQ(live.lastBf, live.bf);
  ASSERT_FALSE(sender->calls.empty());
  EXPECT_EQ(sender->Last().function, "G:BattleCareerHandler.pveNext");
  // The arguments are read in the order they were written, a long and then the wave as an int; a
  // changed order would misread both.
  ReceiveMsg args(sender->Last().arguments);
  EXPECT_EQ(args.ReceiveLong(), 77);
  EXPECT_EQ(args.ReceiveInt(), 2) << "the next wave";
  ExpectNoFaults();
}

TEST_F(LiveWaves, TheRunSoundLoopsForTheWholeWalkAndStopsAtTheNextSpot) {
  setenv("MB_AUDIO", "off", 1);
  // A clip much shorter than the walk: only a looping source lasts until the team stands.
  AudioClips::clipLoader = [](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
    // The parentheses make 800 samples of the value 16, where braces would make a list of two. At
    // 8000 samples a second the clip lasts a tenth of a second.
    SoundSamples quiet{std::vector<int16_t>(800, 16), 1, 8000};
    done(AudioClip::FromSamples(quiet, name));
  };
  auto info = MakePtr<BattlePosInfo>();
  info->right = {MakePtr<TeamPosInfo>(), MakePtr<TeamPosInfo>()};
  Live& live = MakeLive({1}, {11});
  live.currPosInfo = info;
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {}, true, false));
  auto& fx = AudioPlay::GetInstance();
  // The source is looked up by name on every call, because its entry leaves the list when the
  // sound ends; null therefore means that the run is not playing.
  auto run = [&fx]() -> AudioSource* {
    for (auto& e : fx.audioList)
      if (e.name == "battleCommon/Run") return e.source.get();
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return run() != nullptr; }));
  EXPECT_TRUE(run()->Loop());
  ASSERT_TRUE(RunUntil([&] { return hud->summonWindows == 1; }));
  EXPECT_EQ(run(), nullptr) << "the run ends at the next spot";
  // The loader is shared by the whole process, so it is cleared to keep the quiet clip out of
  // later tests.
  AudioClips::clipLoader = nullptr;
}

// The driver reaches a second wave for which it has no enemies. It must still open the pet window,
// accept wave 2 and finish, although that wave's line names role 11 from the first line-up.
TEST_F(LiveWaves, AWaveWithoutALineUpOrAStandIsLoggedAndTheBattleGoesOn) {
  auto info = MakePtr<BattlePosInfo>();
  info->right = {MakePtr<TeamPosInfo>()};  // the server says more waves follow, the line-ups hold one
  Live& live = MakeLive({1}, {11});
  live.currPosInfo = info;
  live.isConnectionBack = true;
  live.SetBattleField(Wave(1, {}, true, false));
  ASSERT_TRUE(RunUntil([&] { return hud->summonWindows == 1; })) << "the empty enemy side does not hold the entry";
  live.isConnectionBack = true;
  live.SetBattleField(Wave(2, {Hit(1, 1, true, 11, 0, 100)}));
  ASSERT_TRUE(RunUntil([&] { return victories == 1; }));
  ExpectNoFaults();
}

TEST_F(LiveWaves, ReconnectionRepeatsTheDriversOwnRequestWithTheChosenPet) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVE_CHALLENGE);
  BattleInstance::SetPosInfo(MakePtr<BattlePosInfo>());
  BattleInstance::PosInfo()->progressId = 5;
  Live& live = MakeLive({1}, {11});
  // The HUD double answers the pet window with this number, so the first request carries pet 3 and
  // the repeat has to remember it.
  hud->pet = 3;
  hud->OpenSummon(live, [&](int32_t pet) { live.GetSummonWrapper(pet); });
  ASSERT_EQ(sender->calls.size(), 1u);
  // The repeat must go out through the driver's own request. The campaign's function would name a
  // different fight to the server.
  live.Reconnection();
  ASSERT_EQ(sender->calls.size(), 2u);
  EXPECT_EQ(sender->Last().function, "G:PVEChallengeHandler.nextFight") << "not the campaign's request";
  ReceiveMsg args(sender->Last().arguments);
  EXPECT_EQ(args.ReceiveLong(), 5);
  EXPECT_EQ(args.ReceiveInt(), 1);
  EXPECT_EQ(args.ReceiveInt(), 3) << "the pet that was chosen";
  // Asking again also sets the token, without which the reply to the repeated request would be
  // refused.
  EXPECT_TRUE(live.isConnectionBack);
}

// The continue prompt follows any call that timed out, also while a wave plays: with no wave awaited it asks for
// nothing, so that no next wave comes in over the lines on stage.
TEST_F(LiveWaves, ReconnectionWhileAWavePlaysAsksForNothing) {
  for (auto type : {RoleExecuteType::PVE_WAR, RoleExecuteType::PVE_LEAGUE_PATROL, RoleExecuteType::PVE_CHALLENGE}) {
    SCOPED_TRACE(static_cast<int>(type));
    BattleInstance::instance().SET_BATTLE_TYPE(type);
    // The sender is shared by the three passes, and a call kept from an earlier one would fail the
    // check for an empty list.
    sender->calls.clear();
    Live& live = MakeLive({1}, {11});
    live.isConnectionBack = true;
    live.SetBattleField(Wave(1, {Hit(1, 1, true, 11, 500, 500), Hit(2, 1, true, 11, 0, 500)}, true, false));
    ASSERT_LT(live.roundIndex, live.LineCount()) << "the wave is still playing";
    live.Reconnection();
    // The message is built only when the check fails, which is when there is a call to name.
    EXPECT_TRUE(sender->calls.empty()) << sender->Last().function;
    // The playing wave used the token up; a reconnection that set it again would let another wave
    // replace the lines on stage.
    EXPECT_FALSE(live.isConnectionBack) << "no later reply is let in";
    ::Destroy(&live.node());
    Frames(1);
  }
}

// Auto mode skips a wave before its first line, which is often the pet's: what the pet dealt still counts.
TEST_F(LiveWaves, ASkipBeforeAPetLineAppliesWhatThePetDealt) {
  BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::PVP_PK);
  BattleScreens::isAutoClick = true;
  Live& live = MakeLive({1, 2}, {11});
  // The pet's line belongs to the right side and fells role 2. The wave holds no pet to build, so
  // the damage can come only from the line itself.
  auto wave = Wave(1, {Hit(0, 9999, false, 2, 0, 1000, 5001), Hit(1, 1, true, 11, 0, 1000)});
  live.isConnectionBack = true;
  live.SetBattleField(wave);
  EXPECT_TRUE(live.isSkipped);
  EXPECT_EQ(CharaOf(live, true, 2).hp, 0) << "the pet's victim is down";
  EXPECT_EQ(CharaOf(live, false, 11).hp, 0);
}

TEST_F(LiveWaves, RightLineUpAndBossByTheCurrentWave) {
  Live& live = MakeLive({1}, {11});
  // Without any line-ups both questions still have an answer: no line-up and no boss.
  EXPECT_FALSE(live.GetRightPosInfo());
  EXPECT_FALSE(live.IsBoss());
  live.currPosInfo = MakePtr<BattlePosInfo>();
  auto first = MakePtr<TeamPosInfo>();
  auto boss = MakePtr<Attacker>();
  boss->roleInfo = MakePtr<TinyRole>();
  boss->roleInfo->npcType = 1;
  first->attackers.push_back(boss);
  // The wave number counts from 1, so wave 1 reads the first entry and wave 2 the null one.
  live.currPosInfo->right = {first, nullptr};
  live.currWave = 2;
  EXPECT_EQ(live.GetRightPosInfo(), first) << "a null entry gives the first line-up";
  // The fallback line-up contains the boss, yet wave 2 is not a boss wave: IsBoss does not follow
  // the fallback that GetRightPosInfo takes.
  EXPECT_FALSE(live.IsBoss());
  live.currWave = 1;
  EXPECT_TRUE(live.IsBoss());
  // Wave 3 lies beyond the two entries; there the result is null and not the first line-up.
  live.currWave = 3;
  EXPECT_FALSE(live.GetRightPosInfo());
}

TEST_F(LiveWaves, ASecondRightPetDoesNotMirrorTheBackgroundBack) {
  Live& live = MakeLive({1}, {11});
  Ref<Node> setUp = Node::Create("ScenceInit");
  auto& init = setUp->AddComponent<ScenceInit>();
  ScenceInit::instance = &init;
  init.closeCamera = Node::Create("closeCamera", setUp.get());
  Ref<Node> petCam = Node::Create("summonCamera", init.closeCamera.get());
  petCam->AddComponent<Camera>();
  Ref<Node> bg = Node::Create("bgCamera", petCam.get());
  auto& bgCam = bg->AddComponent<Camera>();
  Attacker pet;
  pet.isLeft = false;
  live.SetElementFx(pet);
  // The same right pet is set twice on purpose: a mirror that toggled would be back to normal
  // after the second call.
  live.SetElementFx(pet);
  EXPECT_TRUE(bgCam.mirrored) << "still mirrored once";
  pet.isLeft = true;
  live.SetElementFx(pet);
  EXPECT_FALSE(bgCam.mirrored);
  // The shared pointer is cleared while the component still exists, since its node goes at the end
  // of the test.
  ScenceInit::instance = nullptr;
}

TEST_F(LiveWaves, ARightPetsCameraIsTheLeftPlacementMirrored) {
  Live& live = MakeLive({1}, {11});
  Ref<Node> petCam = Node::Create("summonCamera"), mainCam = Node::Create("mainCamera");
  // The pet camera is framed for 16:9 and keeps that width on a 4:3 screen; the main camera has no kept width.
  auto& petView = petCam->AddComponent<Camera>();
  petView.fieldOfView = 25;
  // The 25 degrees hold at 16:9. Keeping that width at 4:3 makes the view taller by 4/3: twice the
  // arctangent of tan(12.5°) times 4/3, about 32.9 degrees.
  petView.keepWidthAspect = 16.f / 9;
  petView.aspect = 4.f / 3;
  auto& mainView = mainCam->AddComponent<Camera>();
  mainView.aspect = 4.f / 3;
  Attacker pet;
  pet.isLeft = false;
  live.SetSummonCamera(*petCam, *mainCam, pet);
  EXPECT_NEAR(petCam->localPosition().x, -3.59f, 1e-4);
  EXPECT_NEAR(petCam->localEulerAngles().y, 50, 1e-3);
  EXPECT_NEAR(mainCam->position().z, -1.82f, 1e-4) << "the main camera takes the pet camera's place";
  EXPECT_NEAR(mainView.EffectiveFieldOfView(), petView.EffectiveFieldOfView(), 1e-3) << "and draws its view";
  // The main camera keeps no width, so its own angle must take the widened value of about 32.9;
  // copying the plain 25 would cut off the sides.
  EXPECT_GT(mainView.fieldOfView, 32.f);
}

TEST_F(LiveWaves, DraggingTurnsTheCameraRigWithinItsRange) {
  Live& live = MakeLive({1}, {11});
  Ref<Node> setUp = Node::Create("ScenceInit");
  auto& pos = setUp->AddComponent<ScenePosField>();
  pos.cameras = Node::Create("cameras", setUp.get());
  pos.cameras->SetEulerAngles(Vec3(0, 300, 0));
  live.PointerDown(100);
  // Ten units to the left turn the rig by 2 degrees, from 300 to 298, which is a fifth of a degree
  // for each unit.
  live.PointerDrag(90);  // to the left: to smaller yaw
  EXPECT_NEAR(pos.cameras->eulerAngles().y, 298, 1e-3);
  // Fifty units would mean 10 degrees, to 288. The whole step is refused; the yaw is not moved to
  // the edge of the range.
  live.PointerDrag(40);  // 10 degrees more would leave the range: refused
  EXPECT_NEAR(pos.cameras->eulerAngles().y, 298, 1e-3);
  live.isOver = true;
  live.PointerDrag(80);
  EXPECT_NEAR(pos.cameras->eulerAngles().y, 298, 1e-3) << "no drag while a sequence owns the camera";
  live.isOver = false;
  // This yaw is set from outside and already lies out of range; the next drag corrects it to 359
  // instead of refusing to move.
  pos.cameras->SetEulerAngles(Vec3(0, 10, 0));
  live.PointerDrag(70);
  EXPECT_NEAR(pos.cameras->eulerAngles().y, 359, 1e-3) << "a yaw below the range snaps";
  live.PointerUp();
  // A yaw of 200 is out of range too, so its staying put shows that a drag without a held pointer
  // does not even correct the yaw.
  pos.cameras->SetEulerAngles(Vec3(0, 200, 0));
  live.PointerDrag(100);
  EXPECT_NEAR(pos.cameras->eulerAngles().y, 200, 1e-3) << "only while the pointer is held";
}

class LiveServices : public BattleTest {};

// Role ids repeat across the sides, so an actor is found by side and role together; by role alone,
// both lookups would give the same hero.
TEST_F(LiveServices, TheSameHeroOnBothSidesIsFoundBySide) {
  Live& live = MakeLive({7}, {7});
  auto left = Snap(7, true, 1), right = Snap(7, false, 1);
  EXPECT_TRUE(live.GetChara(left)->isLeft);
  EXPECT_FALSE(live.GetChara(right)->isLeft);
  auto ae = Effect(1, *left, *right, {-1});
  // An effect leads to the actor it strikes, here the right one, and not to the one that caused
  // it.
  EXPECT_FALSE(live.GetChara(ae)->isLeft);
  // With one team left, the right side's index lies past the end of the list, and the lookup must
  // give null.
  live.teams.resize(1);
  EXPECT_EQ(live.GetChara(ae), nullptr) << "no right team yet";
}

TEST_F(LiveServices, BuffDifferenceByEffectType) {
  auto buff = [](int32_t type, int32_t ups) {
    auto b = MakePtr<RoleBuffEffectSnap>();
    b->effectType = type;
    b->ups = ups;
    return b;
  };
  std::vector<Ptr<RoleBuffEffectSnap>> added, removed;
  // From types 3 and 5 to types 5 and 7: 7 is added and 3 removed. Type 5 is in neither list
  // although its ups went from 0 to 8, because only the type is compared.
  Live::UpdateBuff({buff(3, 0), buff(5, 0)}, {buff(5, 8), buff(7, 0)}, added, removed);
  ASSERT_EQ(added.size(), 1u);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(added[0]->effectType, 7);
  EXPECT_EQ(removed[0]->effectType, 3);
}

TEST_F(LiveServices, SpecialBuffCountsClearWhenTheBuffListEmpties) {
  Live& live = MakeLive({1}, {11});
  auto snap = Snap(11, false, 900);
  auto special = MakePtr<RoleBuffEffectSnap>();
  special->effectType = 7045;
  // The same buff is listed twice, so the count kept for type 7045 must be 2.
  snap->buff = {special, special};
  live.UpdateCharaBuff(snap, false);
  auto& c = CharaOf(live, false, 11);
  EXPECT_EQ(c.hpBarState->lastDict.at(7045), 2);
  // An empty list has no entry that could lower the count, so the update has to clear the counts
  // itself or the bar would keep showing 2.
  snap->buff.clear();
  live.UpdateCharaBuff(snap, false);
  EXPECT_TRUE(c.hpBarState->lastDict.empty());
  EXPECT_TRUE(c.roleBuffList.empty());
}

// The same dead snapshot is applied twice. The component must be the very same one afterwards,
// since a second death state would start the fall again.
TEST_F(LiveServices, ADeadSnapshotGivesOneDeathStateAndNoneUnderASkill) {
  Live& live = MakeLive({1}, {11});
  auto dead = Snap(11, false, 0, 0, false);
  live.UpdateHp(dead, nullptr, true);
  CharactorState* first = CharaOf(live, false, 11).node().GetComponent<CharactorState>();
  ASSERT_TRUE(first);
  EXPECT_TRUE(ActorStates::Get().IsDie(*first));
  live.UpdateHp(dead, nullptr, true);
  EXPECT_EQ(CharaOf(live, false, 11).node().GetComponent<CharactorState>(), first) << "no second death state";
}

}  // namespace

// Both sides field role 1, so totals kept by role alone would mix them. The strike gives the left
// 300 damage, the healing effect 120 + 80 = 200 treatment, and the right's effect 50 + 25 = 75
// damage.
TEST_F(LiveServices, PvpEndStatisticsSumDamageAndTreatmentByKindAndSide) {
  Live& live = MakeLive({1}, {1});
  auto hero = [](int32_t roleId, bool isLeft) {
    auto a = MakePtr<Attacker>();
    a->roleId = roleId;
    a->isLeft = isLeft;
    return a;
  };
  auto me = Snap(1, true, 500), foe = Snap(1, false, 500);
  auto strike = Hit(1, 1, true, 1, 200, 300);
  auto heal = MakePtr<BattleLine>();
  heal->round = 2;
  heal->list = {Effect(1, *me, *me, {120, 80}), Effect(1, *foe, *me, {-50, -25})};
  heal->list[0]->magicId = 1001;
  auto field = Wave(1, {strike, heal});
  field->left = MakePtr<BattleTeam>();
  field->left->attackerSnap = {hero(1, true)};
  field->right = MakePtr<BattleTeam>();
  field->right->attackerSnap = {hero(1, false)};
  BattleInstance::SetField(field);
  live.GetBattleEndData();
  const auto& data = BattleEnd::BATTLE_END_DATA;
  // Kind by kind, the left side before the right.
  const std::vector<std::tuple<int32_t, bool, int64_t>> expected = {
      {BattleEnd::BATTLE_DATA_TYPE_DAMAGE, true, 300},    {BattleEnd::BATTLE_DATA_TYPE_DAMAGE, false, 75},
      {BattleEnd::BATTLE_DATA_TYPE_HATRED, true, 0},      {BattleEnd::BATTLE_DATA_TYPE_HATRED, false, 0},
      {BattleEnd::BATTLE_DATA_TYPE_TREATMENT, true, 200}, {BattleEnd::BATTLE_DATA_TYPE_TREATMENT, false, 0}};
  // A wrong size stops the test here, because the loop below would otherwise read past the end of
  // a shorter list.
  ASSERT_EQ(data.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [type, isLeft, value] = expected[i];
    EXPECT_EQ(data[i].type, type) << i;
    EXPECT_EQ(data[i].role.isLeft, isLeft) << i;
    EXPECT_EQ(data[i].value, value) << i;
  }
}
