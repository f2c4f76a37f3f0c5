#include <gtest/gtest.h>

#include <map>

#include "BattleFixture.h"
#include "net/codec/ReceiveMsg.h"
#include "sandbox/BattleGen.h"

namespace {

class GeneratedBattles : public BattleTest {
 protected:
  // The server's part: every wave request is answered with the wave it names, fought out by the generator.
  void Answer(Live& live, BattleGen& gen, std::vector<Ptr<BattleField>>& fought, int32_t pet) {
    for (; answered < sender->calls.size(); ++answered) {
      ReceiveMsg args(sender->calls[answered].arguments);
      args.ReceiveLong();
      const int32_t wave = sender->calls[answered].function == "G:BattleCareerHandler.pveNext" ? args.ReceiveInt() : 1;
      if (wave < 1 || wave > gen.Waves()) continue;
      auto field = gen.Fight(wave, wave == 1 ? pet : 0);
      if (fought.empty() || fought.back() != field) fought.push_back(field);
      live.SetBattleField(field);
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
  // Later lines overwrite earlier ones; the right side of a wave left behind has gone from the stage.
  for (size_t w = 0; w < waves.size(); ++w)
    for (const auto& l : waves[w]->record->list) {
      const bool current = w + 1 == waves.size();
      if (l->attacker && (current || l->attacker->isLeft)) note(l->attacker);
      for (const auto& d : l->defencers)
        if (current || d->isLeft) note(d);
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
    GenSide left;
    for (int i = 0; i < 3; ++i) {
      GenFighter f;
      f.roleId = f.modelId = 1 + i;
      f.level = 10 + seed % 5;
      f.pos = i;
      f.healer = i == 2;
      f.canShift = i == 0;
      f.skillId = 100 + i;
      left.fighters.push_back(f);
    }
    if (seed % 4 == 0) {
      GenFighter pet;
      pet.roleId = BattleGen::kPetRoleId;
      pet.modelId = 201;
      left.pet = pet;
    }
    std::vector<GenSide> rights(multiWave ? 3 : 1);
    for (size_t w = 0; w < rights.size(); ++w)
      for (int i = 0; i < 2 + seed % 2; ++i) {
        GenFighter f;
        f.roleId = 11 + i;
        f.modelId = 101 + i;
        f.level = 8 + static_cast<int>(w) + seed % 5;
        f.pos = i;
        rights[w].fighters.push_back(f);
      }
    const LineKind kinds[] = {LineKind::Crit,  LineKind::Dodge, LineKind::Protect,      LineKind::Heal,
                              LineKind::Skill, LineKind::Shift, LineKind::SettleAtOnce, LineKind::Settlement};
    GenOptions o;
    o.seed = static_cast<uint64_t>(seed);
    o.progressId = seed;
    o.require = {kinds[seed % std::size(kinds)], kinds[(seed / 8) % std::size(kinds)]};
    BattleGen gen(left, rights, o);
    auto info = gen.PosInfo();
    std::vector<Ptr<BattleField>> fought;
    const int32_t pet = left.pet ? 1 : 0;

    auto& bi = BattleInstance::instance();
    bi = BattleInstance();
    bi.SET_BATTLE_TYPE(type);
    BattleInstance::SetPosInfo(info);
    if (!multiWave) {
      fought.push_back(gen.Fight(1, pet));
      BattleInstance::SetField(fought.back());
    }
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
          Answer(live, gen, fought, pet);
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
    ExpectBarsEqualLastSnapshots(live, fought, seed);
    EXPECT_EQ(Time::timeScale(), 1);
    ::DestroyImmediate(liveNode.get());
    for (auto& root : std::vector<std::shared_ptr<Node>>(World::Get().roots()))
      if (root->GetComponent<Team>() || root->GetComponent<Charactor>()) ::DestroyImmediate(root.get());
  }
  EXPECT_EQ(ends, 500);
  ExpectNoFaults();
}

}  // namespace
