#include <gtest/gtest.h>

#include <map>

#include "BattleFixture.h"
#include "net/codec/ReceiveMsg.h"
#include "sandbox/BattleGenerator.h"

namespace {

class GeneratedBattles : public BattleTest {
 protected:
  // The server's part: every wave request is answered with the generated wave it names.
  void Answer(Live& live, const std::vector<Ptr<BattleField>>& waves) {
    for (; answered < sender->calls.size(); ++answered) {
      ReceiveMsg args(sender->calls[answered].arguments);
      args.ReceiveLong();
      const int32_t wave = sender->calls[answered].function == "G:BattleCareerHandler.pveNext" ? args.ReceiveInt() : 1;
      if (wave >= 1 && static_cast<size_t>(wave) <= waves.size()) live.SetBattleField(waves[wave - 1]);
    }
  }
  size_t answered = 0;
};

// Each combatant's hit points equal its last snapshot in the waves it fought.
void ExpectBarsEqualLastSnapshots(Live& live, const std::vector<Ptr<BattleField>>& waves, int seed) {
  std::map<std::pair<bool, int32_t>, int64_t> last;
  auto note = [&](const Ptr<AttackerSnap>& s) {
    if (s && s->roleId != 9999) last[{s->isLeft, s->roleId}] = s->hp;
  };
  for (size_t w = 0; w < waves.size(); ++w) {
    if (w + 1 < waves.size()) continue;  // the right team of earlier waves has gone
    for (const auto& l : waves[w]->record->list) {
      note(l->attacker);
      for (const auto& d : l->defencers) note(d);
    }
  }
  for (size_t w = 0; w + 1 < waves.size(); ++w)
    for (const auto& l : waves[w]->record->list) {
      if (l->attacker && l->attacker->isLeft && !last.count({true, l->attacker->roleId})) note(l->attacker);
      for (const auto& d : l->defencers)
        if (d->isLeft && !last.count({true, d->roleId})) note(d);
    }
  for (const auto& [key, hp] : last) {
    auto s = MakePtr<AttackerSnap>();
    s->isLeft = key.first;
    s->roleId = key.second;
    Charactor* c = live.GetChara(s);
    if (!c) continue;
    EXPECT_EQ(c->hp, static_cast<float>(hp)) << "seed " << seed << " role " << key.second;
  }
}

TEST_F(GeneratedBattles, FiveHundredBattlesOfEveryDriverEndWithoutAHangOrAFault) {
  const RoleExecuteType types[] = {RoleExecuteType::PVE_WAR,
                                   RoleExecuteType::TEST,
                                   RoleExecuteType::PVP_PK,
                                   RoleExecuteType::PVP_PK_REPLAY,
                                   RoleExecuteType::SUPER_PVP_REPLAY_A,
                                   RoleExecuteType::PVE_CHALLENGE,
                                   RoleExecuteType::PVP_ROB};
  int ends = 0;
  for (int seed = 1; seed <= 500; ++seed) {
    SCOPED_TRACE(seed);
    const RoleExecuteType type = types[seed % std::size(types)];
    const bool multiWave = type == RoleExecuteType::PVE_WAR;
    std::vector<Ptr<Attacker>> left;
    for (int i = 0; i < 3; ++i) left.push_back(BattleGenerator::Member(1 + i, true, i, 1 + i, 900 + 100 * (seed % 3)));
    std::vector<std::vector<Ptr<Attacker>>> rights;
    for (int w = 0; w < (multiWave ? 3 : 1); ++w) {
      rights.emplace_back();
      for (int i = 0; i < 2 + seed % 2; ++i)
        rights.back().push_back(BattleGenerator::Member(11 + i, false, i, 101 + i, 500 + 50 * w));
    }
    auto info = BattleGenerator::LineUps(left, rights, seed);
    BattleGenerator::Options o;
    o.seed = static_cast<uint64_t>(seed);
    o.kinds = BattleGenerator::kAll;
    o.petId = seed % 4 == 0 ? 1 : 0;
    auto waves = BattleGenerator::Waves(*info, o);
    ASSERT_FALSE(waves.empty());

    auto& bi = BattleInstance::instance();
    bi = BattleInstance();
    bi.SET_BATTLE_TYPE(type);
    BattleInstance::SetPosInfo(info);
    BattleInstance::SetField(waves[0]);
    sender->calls.clear();
    answered = 0;
    const int before = victories + defeats + hud->revives;
    liveNode = Node::Create("Live");
    Live& live = AddDriverFor(*liveNode, type);
    live.currPosInfo = info;
    live.StartRoutine(live.CreatTeams(info));
    ASSERT_TRUE(RunUntil([&] { return live.teams.size() == 2; }, 60));
    live.BeginBattle();
    const bool ended = RunUntil(
        [&] {
          Answer(live, waves);
          return victories + defeats + hud->revives > before;
        },
        6000);
    auto cur = live.CurrentLine();
    ASSERT_TRUE(ended) << "line " << live.roundIndex << " of wave " << live.currBattleFieldWave << " skill "
                       << (cur && cur->attacker ? cur->attacker->skillId : -1) << " role "
                       << (cur && cur->attacker ? cur->attacker->roleId : -1) << " effects "
                       << (cur ? cur->list.size() : 0) << " first "
                       << (cur && !cur->list.empty() ? cur->list[0]->attackType : -1) << " " << Faults::Last();
    ++ends;
    ExpectBarsEqualLastSnapshots(live, waves, seed);
    EXPECT_EQ(Time::timeScale(), 1);
    ::DestroyImmediate(liveNode.get());
    for (auto& root : std::vector<std::shared_ptr<Node>>(World::Get().roots()))
      if (root->GetComponent<Team>() || root->GetComponent<Charactor>()) ::DestroyImmediate(root.get());
  }
  EXPECT_EQ(ends, 500);
  ExpectNoFaults();
}

}  // namespace
