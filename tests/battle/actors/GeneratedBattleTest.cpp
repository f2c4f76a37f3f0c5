// Generated battles played at every battle speed by the real driver, choreographers and actor states on combatants
// whose models raise the battle events: every line ends, and the numbers end as the record's last snapshots say.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/BattleClips.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/GeneratedSides.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "engine/base/Fault.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "sandbox/BattleGen.h"

namespace {

// The clips of a fighting model: the battle's, the skill and the two transformation steps.
Ptr<ClipSet> ModelClips() {
  // The final OnOver of each added clip falls at the same figure as the clip's second argument,
  // 0.8 for the skill and 0.5 for the shifts.
  Ptr<ClipSet> set = BattleClipSet();
  set->Add("f_Skill", TestClip("f_Skill", 0.8f, false, {{0.0f, "OnBegin"}, {0.3f, "OnHit"}, {0.8f, "OnOver"}}), false);
  set->Add("f_Shift01", TestClip("f_Shift01", 0.5f, false, {{0.0f, "OnBegin"}, {0.5f, "OnOver"}}), false);
  set->Add("f_Shift02", TestClip("f_Shift02", 0.5f, false, {{0.5f, "OnOver"}}), false);
  return set;
}

// Ids count up from firstId and the last fighter is the healer. Side(101, 3, 18) gives roles 101
// to 103 at positions 0 to 2 with skills 1101 to 1103, and 103 heals. A count of 0 gives an empty
// side.
GenSide Side(int32_t firstId, int32_t count, int32_t level) {
  GenSide s;
  for (int32_t i = 0; i < count; ++i) {
    GenFighter f;
    f.roleId = firstId + i;
    f.modelId = firstId + i;
    f.pos = i;
    f.level = level;
    f.healer = i == count - 1;
    // Dress tests for the same fighter, left role 1, when it hands out second models, so the two
    // conditions must change together.
    f.canShift = i == 0 && firstId == 1;  // the left side's first transforms
    f.skillId = 1000 + f.roleId;
    s.fighters.push_back(f);
  }
  return s;
}

class GeneratedBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    Time::SetTimeScale(1);
    // Assigning a fresh instance drops the battle type as well, so a test has to set its type
    // after SetUp has run.
    BattleInstance::instance() = BattleInstance();
    BattleGuide::slots = {};
    BattleScreens::slots = {};
    BattleScreens::hud = std::make_shared<BattleHud>();
    ActorStates::installed = nullptr;  // the real states
    // Both handlers capture the fixture and count into its members; TearDown empties the slots so
    // that they cannot outlive it.
    BattleScreens::slots.openVictory = [this](Ptr<BattleResult>) { ++victories; };
    BattleScreens::slots.openFail = [this](Ptr<BattleResult>) { ++defeats; };
  }
  void TearDown() override {
    BattleScreens::hud = nullptr;
    BattleScreens::slots = {};
    World::Reset();
  }
  // A driver of the current battle type with both sides standing at their stands.
  Live& MakeLive(const BattleField& bf) { return StandGeneratedSides(liveNode, bf, {}); }
  static Charactor* CharaOf(Live& l, bool isLeft, int32_t roleId) { return GeneratedCharaOf(l, isLeft, roleId); }
  template <class F>
  bool RunUntil(F done, int limit) {
    return RunGeneratedUntil(done, limit);
  }

  Ref<Node> liveNode;
  int victories = 0, defeats = 0;

  // A model that plays the battle clips for each combatant, shown, with the line-up's numbers.
  void Dress(Live& live, const BattleField& bf) {
    // The key holds the side as well as the role id, because the same role may stand on both
    // sides. The lookup by at() below throws for a combatant that is not in the line-up.
    std::map<std::pair<bool, int32_t>, Ptr<Attacker>> entries;
    for (auto* team : {bf.left.get(), bf.right.get()})
      for (const auto& a : team->attackerSnap) entries[{a->isLeft, a->roleId}] = a;
    for (auto& team : live.teams)
      for (auto& c : team->charactors) {
        auto dressed = [&](const std::string& name) {
          Ref<Node> model = Node::Create(name);
          model->AddComponent<Animator>().SetClips(clips);
          model->GetComponent<Animator>()->Play("f_Idle");
          model->AddComponent<CharactorEventListener>();
          return model;
        };
        const std::string name = "M" + std::to_string(c->roleId);
        const bool shifts = c->isLeft && c->roleId == 1;
        c->SetModel(dressed(name).get(), shifts ? dressed(name + "R").get() : nullptr);
        const auto& a = entries.at({c->isLeft, c->roleId});
        // The numbers and models are in place before StartNow runs. The cast to float is the one
        // BarsOffTheirLastSnapshots applies to the recorded hp before it compares for exact
        // equality.
        c->hpMax = static_cast<float>(a->hpMax);
        c->hp = static_cast<float>(a->hp);
        c->StartNow();
        c->model->SetActive(true);
      }
  }

  Ptr<ClipSet> clips = ModelClips();
};

}  // namespace

TEST_F(GeneratedBattle, EveryLinePlaysToItsEndAndTheNumbersEndAsTheLastSnapshots) {
  const std::vector<LineKind> kinds = {LineKind::Attack,     LineKind::Crit,      LineKind::Dodge,
                                       LineKind::Protect,    LineKind::Heal,      LineKind::Skill,
                                       LineKind::Shift,      LineKind::ShiftBack, LineKind::SettleAtOnce,
                                       LineKind::Settlement, LineKind::Revive,    LineKind::Death};
  std::set<LineKind> played;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // One test body plays 60 battles, so the previous world is cleared here before SetUp prepares
    // the next.
    TearDown();
    SetUp();
    // SetUp leaves the counters alone. With a 1 left over from the last seed, the wait below would
    // succeed before its first frame.
    victories = defeats = 0;
    // MakeLive picks the driver by this type, so it is set before the sides are stood up.
    BattleInstance::instance().SET_BATTLE_TYPE(RoleExecuteType::TEST);
    BattleGen gen(Side(1, 3, 20), {Side(101, 3, 18)}, {.seed = seed, .require = kinds});
    auto bf = gen.Fight(1, 0);
    ASSERT_TRUE(bf);
    for (LineKind k : kinds) {
      const auto missing = gen.Missing();
      // A kind counts when the generated record contains it; the checks below then show that the
      // record plays through.
      if (std::find(missing.begin(), missing.end(), k) == missing.end()) played.insert(k);
    }
    Live& live = MakeLive(*bf);
    // MakeLive passes an empty dress function, so the combatants get their models here, once the
    // teams exist and before the driver receives the record.
    Dress(live, *bf);
    live.isConnectionBack = true;
    // Seeds 1, 2 and 3 give speeds 2, 3 and 1, so the 60 seeds use each speed 20 times.
    BattleScreens::hud->ReSetSpeed(static_cast<float>(1 + seed % 3));  // each of the battle speeds
    live.SetBattleField(bf);
    // The limit is 14400 frames of 1/30 s, eight minutes of ticks.
    const bool ended = RunUntil([&] { return victories + defeats == 1; }, 30 * 60 * 8);
    // The index is checked first because a battle can also hang after its last line, where there
    // is no line to describe.
    if (!ended && live.roundIndex < static_cast<int32_t>(bf->record->list.size())) {
      const auto& line = *bf->record->list[live.roundIndex];
      std::string what = "attacker " + std::to_string(line.attacker ? line.attacker->roleId : 0) + " skill " +
                         std::to_string(line.attacker ? line.attacker->skillId : 0);
      for (const auto& e : line.list)
        what += " effect " + std::to_string(e->defenceRoleId) + "#" + std::to_string(e->attackType);
      for (auto& team : live.teams)
        for (auto& c : team->charactors)
          if (auto* st = c ? c->node().GetComponent<CharactorState>() : nullptr)
            what += " state on " + std::to_string(c->roleId) + ":" + typeid(*st).name();
      // This failure does not stop the test, so the assertion below still reports the seed and the
      // line.
      ADD_FAILURE() << what;
    }
    ASSERT_TRUE(ended) << "seed " << seed << " hangs at line " << live.roundIndex << " of " << bf->record->list.size();
    EXPECT_EQ(victories, bf->record->leftWin ? 1 : 0) << seed;
    // The last snapshot of each combatant is what it shows.
    EXPECT_EQ(BarsOffTheirLastSnapshots(live, *bf), "") << "seed " << seed;
    // Battles played at speed 2 or 3 must also leave the time scale at 1.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
  }
  // Only members of kinds enter the set and kinds has no duplicates, so equal sizes mean that none
  // is absent.
  EXPECT_EQ(played.size(), kinds.size()) << "every kind of line was played";
}
