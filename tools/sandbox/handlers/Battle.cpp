// Campaign fights and test fights: the start reply with both sides' line-ups, each wave's record from the battle
// generator, revival after a lost wave, and the recovery check after a lost connection.
#include <map>

#include "api/ReqBattle.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/BattleGen.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

namespace {

constexpr int32_t kWavesPerGate = 3;
constexpr int32_t kLineUpSize = 3;
constexpr int32_t kFirstMonsterModel = 101, kMonsterModels = 6, kBossModel = 107;
constexpr int32_t kPetModelBase = 200;
constexpr int32_t kHealerClass = 4;

// The fights under way, by their progress id.
struct Fights {
  std::map<int64_t, BattleGen> byProgress;
  std::map<int64_t, int64_t> ownerOf;  // progress id to account id
  int64_t nextProgress = 1;
};
Fights& TheFights() {
  static Fights f;
  return f;
}

GenFighter HeroOf(const PlayerRole& r, int32_t pos) {
  GenFighter f;
  f.roleId = r.roleId;
  f.modelId = r.roleId;
  f.level = std::max(1, r.level);
  f.pos = pos;
  f.suit = r.suit;
  f.element = r.element;
  f.roleClass = 1 + r.roleId % kHealerClass;
  f.healer = f.roleClass == kHealerClass;
  f.canShift = r.shapeShifting;
  f.skillId = 1000 + r.roleId;
  return f;
}

// The player's attack line-up: the saved one, else the first heroes.
GenSide LineUpOf(SandboxCall& c) {
  PlayerExtra& extra = c.extra();
  std::vector<int32_t> ids;
  if (extra.playerDefaultRole) ids = extra.playerDefaultRole->rIds;
  GenSide side;
  const bool saved = std::any_of(ids.begin(), ids.end(), [](int32_t id) { return id != 0; });
  if (!saved) {
    for (const auto& r : extra.fighters)
      if (r && side.fighters.size() < static_cast<size_t>(kLineUpSize))
        side.fighters.push_back(HeroOf(*r, static_cast<int32_t>(side.fighters.size())));
    return side;
  }
  // Each hero stands on its saved slot.
  for (size_t slot = 0; slot < ids.size(); ++slot)
    for (const auto& r : extra.fighters)
      if (r && ids[slot] != 0 && r->roleId == ids[slot])
        side.fighters.push_back(HeroOf(*r, static_cast<int32_t>(slot)));
  return side;
}

// The monsters of a gate: three waves, the last one led by a boss at every tenth gate; weaker than heroes of
// their level, so a line-up of the gate's level usually wins.
std::vector<GenSide> MonstersOf(int32_t gateId) {
  const int32_t level = 1 + (std::max(1, gateId) - 1) % 100 * 2;
  std::vector<GenSide> waves;
  for (int32_t w = 0; w < kWavesPerGate; ++w) {
    GenSide side;
    for (int32_t pos = 0; pos < kLineUpSize; ++pos) {
      GenFighter m;
      m.roleId = 10000 + w * 10 + pos;
      m.modelId = kFirstMonsterModel + (gateId + w + pos) % kMonsterModels;
      m.level = level;
      m.pos = pos;
      m.roleClass = 1 + pos;
      m.skillId = 2000 + m.modelId;
      m.hpMax = (GenHpOf(m) * 7) / 10;
      m.attack = (GenAttackOf(m) * 7) / 10;
      const bool boss = w == kWavesPerGate - 1 && pos == 1 && gateId % 10 == 0;
      if (boss) {
        m.modelId = kBossModel;
        m.npcType = 1;
        m.hpMax *= 3;
      }
      side.fighters.push_back(m);
    }
    waves.push_back(side);
  }
  return waves;
}

std::optional<GenFighter> PetOf(int32_t petId) {
  if (petId <= 0) return std::nullopt;
  GenFighter p;
  p.roleId = BattleGen::kPetRoleId;
  p.modelId = kPetModelBase + petId;
  p.level = 10;
  p.skillId = 3000 + petId;
  return p;
}

BattleGen& FightOf(SandboxCall& c, int64_t progressId) {
  Fights& f = TheFights();
  auto it = f.byProgress.find(progressId);
  if (it == f.byProgress.end() || f.ownerOf[progressId] != c.account.id)
    Refuse(SandboxCode::kBadRequest, "no such fight");
  return it->second;
}

int64_t Begin(SandboxCall& c, GenSide left, std::vector<GenSide> right, std::vector<LineKind> require) {
  Fights& f = TheFights();
  const int64_t progressId = f.nextProgress++;
  GenOptions o;
  o.seed = static_cast<uint64_t>(c.account.id) * 1000003u + static_cast<uint64_t>(progressId);
  o.progressId = progressId;
  o.require = std::move(require);
  f.byProgress.insert_or_assign(progressId, BattleGen(std::move(left), std::move(right), o));
  f.ownerOf[progressId] = c.account.id;
  return progressId;
}

// A won battle's gold reaches the player, as the result screen shows it.
Ptr<BattleField> Answer(SandboxCall& c, const Ptr<BattleField>& bf) {
  if (!bf) Refuse(SandboxCode::kBadRequest, "no such wave");
  if (bf->terminal && bf->result && bf->result->leftWin) c.player().gold += bf->result->gold;
  return bf;
}

// A test fight: one hero against a wave of monsters, with every kind of line.
std::tuple<Ptr<BattlePosInfo>, Ptr<BattleField>> TestFight(SandboxCall& c, int32_t modelId, bool hasPet, bool isBoss) {
  GenSide left;
  PlayerRole hero;
  hero.roleId = modelId > 0 ? modelId : 1;
  hero.level = 30;
  hero.shapeShifting = true;
  left.fighters.push_back(HeroOf(hero, 0));
  PlayerRole second;
  second.roleId = 4;  // a healer
  second.level = 30;
  left.fighters.push_back(HeroOf(second, 1));
  if (hasPet) left.pet = PetOf(1);
  auto right = MonstersOf(isBoss ? 10 : 5);
  right.resize(1);
  const std::vector<LineKind> all = {LineKind::Attack,     LineKind::Crit,   LineKind::Dodge, LineKind::Protect,
                                     LineKind::Heal,       LineKind::Skill,  LineKind::Shift, LineKind::SettleAtOnce,
                                     LineKind::Settlement, LineKind::Revive, LineKind::Death};
  const int64_t id = Begin(c, left, right, all);
  BattleGen& gen = TheFights().byProgress.at(id);
  return {gen.PosInfo(), gen.Fight(1, hasPet ? 1 : 0)};
}

}  // namespace

void AddBattleHandlers(GameCalls& calls) {
  calls.On(ReqBattle::kStartFight,
           [](SandboxCall& c, int32_t gateId, int32_t mode, int64_t friendId, int32_t npcPetId) {
             GenSide left = LineUpOf(c);
             if (left.fighters.empty()) Refuse(SandboxCode::kBadRequest, "no heroes in the line-up");
             auto right = MonstersOf(gateId);
             if (npcPetId > 0) right[0].pet = PetOf(npcPetId);
             const int64_t id = Begin(c, std::move(left), std::move(right), {});
             return TheFights().byProgress.at(id).PosInfo();
           });
  calls.On(ReqBattle::kPveNext, [](SandboxCall& c, int64_t progressId, int32_t wave, int32_t petId) {
    BattleGen& gen = FightOf(c, progressId);
    return Answer(c, gen.Fight(wave, petId));
  });
  calls.On(ReqBattle::kPveRevive, [](SandboxCall& c, int64_t progressId) {
    BattleGen& gen = FightOf(c, progressId);
    return Answer(c, gen.Revive());
  });
  calls.On(ReqBattle::kPveWaveRecover, [](SandboxCall& c, int64_t progressId) {
    FightOf(c, progressId);
    return true;
  });
  calls.On(ReqBattle::kTestMethod, [](SandboxCall& c, int32_t modelId, bool, int32_t, bool, bool hasPevra, bool,
                                      bool isBoss) { return TestFight(c, modelId, hasPevra, isBoss); });
  calls.On(ReqBattle::kTm, [](SandboxCall& c, int32_t modelId, bool, int32_t, const std::vector<int32_t>&, bool,
                              bool hasPevra, bool, bool isBoss) { return TestFight(c, modelId, hasPevra, isBoss); });
}
