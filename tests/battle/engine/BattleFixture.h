// Test fixture of the battle driver: a fresh world with a driver, two teams built from role ids, a HUD that
// records what it was told, and builders for record lines.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "InstantStates.h"
#include "api/ApiDoubles.h"
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "engine/base/Fault.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

// Stands in for the real HUD and keeps what the driver told it, as counters, last values or a
// list, so that tests can check the calls without any window. Only the summon window passes on to
// the base class.
class RecordingHud : public BattleHud {
 public:
  void OpenSummon(Live& live, std::function<void(int32_t)> action) override {
    ++summonWindows;
    // The pet the base class reports is ignored and the test's own choice is passed on instead.
    // The member is read when the callback runs, so a test may set pet up to that moment. The
    // callback captures this, so the HUD has to outlive it.
    BattleHud::OpenSummon(live, [this, action](int32_t) {
      if (action) action(pet);
    });
  }
  // Rounds are appended, not overwritten, so order and repeats can both be checked.
  void UpdateData(int32_t round) override { rounds.push_back(round); }
  // Neither callback is kept, so a fight that waits for the revive answer stays waiting; a test
  // can only count the offers.
  void OpenRevive(std::function<void()>, std::function<void()>) override { ++revives; }
  // Every close-up turns the health switch off as it begins.
  void SetShowHp(bool show) override { hpHidden += show ? 0 : 1; }
  void ShowTop(bool show) override { topShown = show; }
  void ShowOrHide(bool show) override { buttonsShown = show; }
  int summonWindows = 0;
  bool topShown = true, buttonsShown = true;
  int hpHidden = 0;
  int revives = 0;
  int32_t pet = 0;
  std::vector<int32_t> rounds;
};

// The battle code keeps much of its state in statics: the battle instance, the screen and guide
// slots, the HUD, the actor states and the request sender. SetUp puts each into a known condition,
// so tests do not depend on the order they run in. A test then picks a battle type, calls
// MakeLive, and drives the result with Frames or RunUntil.
class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    Time::SetTimeScale(1);
    auto& bi = BattleInstance::instance();
    // bi is a reference to the shared instance, so this assignment resets it in place. The battle
    // type has to be set after it, or it would be lost.
    bi = BattleInstance();
    bi.SET_BATTLE_TYPE(RoleExecuteType::PVE_WAR);
    BattleGuide::slots = {};
    BattleScreens::slots = {};
    BattleScreens::isAutoClick = false;
    hud = std::make_shared<RecordingHud>();
    BattleScreens::hud = hud;
    ActorStates::installed = std::make_shared<InstantStates>();
    AbsRequest::fullyTestSender = sender;
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    baseTemplate = Node::Create("charactor");
    baseTemplate->SetActive(false);
    // Emptying the source drops hooks left by an earlier test; it must come before the base
    // template hook is installed.
    BattleFx::source() = {};
    BattleFx::source().baseCharactor = [this]() -> Node* { return baseTemplate.get(); };
    BattleScreens::slots.openVictory = [this](Ptr<BattleResult>) { ++victories; };
    BattleScreens::slots.openFail = [this](Ptr<BattleResult>) { ++defeats; };
    BattleScreens::slots.openSuperPvpEnd = [this](bool won) { ++(won ? victories : defeats); };
  }
  void TearDown() override {
    // The slots and the effect source hold lambdas that capture this fixture, so they are emptied
    // before it is destroyed.
    AbsRequest::fullyTestSender = nullptr;
    ActorStates::installed = nullptr;
    BattleScreens::hud = nullptr;
    BattleScreens::slots = {};
    BattleFx::source() = {};
    World::Reset();
  }

  // A driver of the current battle type with a left and a right team of these role ids.
  Live& MakeLive(std::initializer_list<int32_t> left, std::initializer_list<int32_t> right) {
    liveNode = Node::Create("Live");
    // The battle type is read here, once, to choose the driver, so a test must set it before
    // calling MakeLive. The left team is pushed first, to match the indices 0 and 1 that MakeTeam
    // gives.
    Live& l = AddDriverFor(*liveNode, BattleInstance::instance().BATTLE_TYPE());
    l.teams.push_back(MakeTeam(l, true, left));
    l.teams.push_back(MakeTeam(l, false, right));
    return l;
  }

  // Stands are placed at x = -2 or 2 with the slot as z: MakeLive({1, 2}, {11}) gives role 2 a
  // stand at (-2, 0, 1). Combatants get no model and are not moved to their stands; they only
  // refer to them.
  Ref<Team> MakeTeam(Live& l, bool isLeft, std::initializer_list<int32_t> ids) {
    Ref<Node> n = Node::Create(isLeft ? "teamleft" : "teamright");
    Team& t = n->AddComponent<Team>();
    t.isLeft = isLeft;
    t.index = isLeft ? 0 : 1;
    t.live = l;
    int slot = 0;
    for (int32_t id : ids) {
      Ref<Node> stand = Node::Create("stand" + std::to_string(id));
      stand->SetPosition(Vec3(isLeft ? -2.0f : 2.0f, 0, static_cast<float>(slot)));
      Ref<Node> cn = Node::Create(std::to_string(id), n.get());
      auto& c = cn->AddComponent<Charactor>();
      c.roleId = id;
      c.isLeft = isLeft;
      c.team = t;
      c.index = slot++;
      c.hpMax = 1000;
      c.hp = 1000;
      c.roleInfo = MakePtr<TinyRole>();
      c.stagePosition = stand;
      c.MakeHpBar(1000, 1000, true, 1);
      t.charactors.emplace_back(&c);
    }
    return t;
  }

  static Charactor& CharaOf(Live& l, bool isLeft, int32_t roleId) {
    auto s = MakePtr<AttackerSnap>();
    s->roleId = roleId;
    s->isLeft = isLeft;
    Charactor* c = l.GetChara(s);
    // Throwing ends the test with the role id in the message, where a null reference would crash
    // the whole run.
    if (!c) throw std::runtime_error("no combatant " + std::to_string(roleId));
    return *c;
  }

  // hp and alive are independent here, so the caller has to keep them consistent; isHurt is always
  // set.
  static Ptr<AttackerSnap> Snap(int32_t roleId, bool isLeft, int64_t hp, int32_t skillId = 0, bool alive = true) {
    auto s = MakePtr<AttackerSnap>();
    s->roleId = roleId;
    s->isLeft = isLeft;
    s->hp = hp;
    s->isAlive = alive;
    s->isHurt = true;
    s->skillId = skillId;
    return s;
  }

  static Ptr<AttackEffect> Effect(int32_t type, const AttackerSnap& from, const AttackerSnap& to,
                                  std::vector<int32_t> hp) {
    auto e = MakePtr<AttackEffect>();
    e->attackType = type;
    e->attackerRoleId = from.roleId;
    e->attackLeft = from.isLeft;
    e->defenceRoleId = to.roleId;
    e->defencerLeft = to.isLeft;
    e->hp = std::move(hp);
    return e;
  }

  // A normal attack of `from` on `to`, leaving `to` with `hpAfter`.
  static Ptr<BattleLine> Hit(int32_t round, int32_t from, bool fromLeft, int32_t to, int64_t hpAfter, int64_t damage,
                             int32_t skill = 1, int64_t attackerHp = 1000) {
    auto line = MakePtr<BattleLine>();
    line->round = round;
    line->attacker = Snap(from, fromLeft, attackerHp, skill);
    line->defencers.push_back(Snap(to, !fromLeft, hpAfter, 0, hpAfter > 0));
    // Damage is passed as a positive number and stored as a negative change. Hit(1, 1, true, 11,
    // 700, 300) leaves role 11 on the right at 700 with an effect of -300. hpAfter is taken as
    // given and not computed from the damage, and the damage must fit into 32 bits.
    line->list.push_back(Effect(1, *line->attacker, *line->defencers[0], {static_cast<int32_t>(-damage)}));
    return line;
  }

  static Ptr<BattleField> Wave(int32_t wave, std::vector<Ptr<BattleLine>> lines, bool leftWin = true,
                               bool terminal = true) {
    auto f = MakePtr<BattleField>();
    f->wave = wave;
    f->terminal = terminal;
    // A fixed progress id, unlike those the tests set themselves, so a request that takes its id
    // from the wrong place can be told apart.
    f->progressId = 77;
    f->record = MakePtr<BattleRecord>();
    f->record->leftWin = leftWin;
    f->record->list = std::move(lines);
    return f;
  }

  // Runs frames until `done` holds or `limit` frames passed; returns whether it held.
  template <class F>
  bool RunUntil(F done, int limit = 2000) {
    // The condition is tested before each tick, so one that already holds costs no frame, and once
    // more after the last. The default limit of 2000 frames is about 33 seconds of battle time.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      World::Get().Tick(1.0 / 60);
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Tick(1.0 / 60);
  }
  void ExpectNoFaults() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

  // Holds just the latest driver's node. A test that builds several drivers destroys this one
  // before the next MakeLive replaces it.
  Ref<Node> liveNode;
  Ref<Node> baseTemplate;
  std::shared_ptr<RecordingHud> hud;
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
  int victories = 0;
  int defeats = 0;
};
