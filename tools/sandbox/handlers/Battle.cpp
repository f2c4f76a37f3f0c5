// Campaign fights and test fights: the start reply with both sides' line-ups, each wave's record from the battle
// generator, revival after a lost wave, and the recovery check after a lost connection.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "api/PushDefault.h"
#include "api/ReqBattle.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqGuide.h"
#include "api/ReqLeagueTrial.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPlayerFriend.h"
#include "api/ReqPlayerStar.h"
#include "api/ReqSuperBattle.h"
#include "api/ReqSuperPvpRecord.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SkillRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"
#include "sandbox/BattleGen.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Guide.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/PvpFights.h"
#include "sandbox/handlers/Stages.h"

namespace {

constexpr int32_t kWavesPerGate = 3;
constexpr int32_t kLineUpSize = 3;
constexpr int32_t kFirstMonsterModel = 1001, kMonsterModels = 6, kBossModel = 1007;
constexpr int32_t kPetModelBase = 200;
constexpr int32_t kHealerClass = 4;
constexpr int32_t kElements = 4;
// The skill ids of the skill table: a hero's first skill, a monster's and a pet's, as the game server casts them.
constexpr int32_t kHeroSkillBase = 100, kHeroSkillStep = 10, kMonsterSkillBase = 1000, kPetSkillBase = 1300;
// The hero whose first skill strikes in volleys.
constexpr int32_t kVolleyHero = 11;

// The monsters and pets of the content, by model: the names the records carry and their elements.
struct Kind {
  int32_t modelId;
  const char* name;
  int32_t element;
};
constexpr Kind kMonsterKinds[] = {{1001, "果冻泥", 2},   {1002, "蘑菇仔", 1},  {1003, "迷路幽灵", 4},
                                  {1004, "苔石墩", 1},   {1005, "夜蝠咪", 4},  {1006, "栗子刺猬", 3},
                                  {1007, "荆棘魔女", 4}, {1008, "暮色巨龙", 3}};
constexpr Kind kPetKinds[] = {{201, "绒绒兔", 4}, {202, "火尾狐", 3}, {203, "咕咕鸮", 4},
                              {204, "月角驹", 4}, {205, "团子猫", 1}, {206, "泡泡龙", 2}};

template <size_t N>
const Kind* KindOf(const Kind (&kinds)[N], int32_t modelId) {
  for (const Kind& k : kinds)
    if (k.modelId == modelId) return &k;
  return nullptr;
}

std::string NameOfMonster(int32_t modelId) {
  const Kind* kind = KindOf(kMonsterKinds, modelId);
  return kind ? kind->name : "";
}

// The fights under way, by their progress id.
struct Fights {
  std::map<int64_t, BattleGen> byProgress;
  std::map<int64_t, int64_t> ownerOf;                          // progress id to account id
  std::map<int64_t, std::pair<int32_t, int32_t>> gateOf;       // a campaign fight's gate and mode
  std::map<int64_t, std::pair<int32_t, int32_t>> challengeOf;  // a side stage's gate and level
  std::map<int64_t, int32_t> starCardOf;                       // a constellation fight's card
  std::map<int64_t, int32_t> petOf;                            // a pet-mode gate fight's pet, caught by the win
  std::set<int64_t> paid;                                      // the fights whose win has been paid
  int64_t nextProgress = 1;
};
Fights& TheFights(SandboxCall& c) { return c.kept.Get<Fights>(); }

// A hero fights with the numbers of its attribute record, as its card shows them; one that has none (another
// player's, made up for the fight) with those of its level and grade.
GenFighter HeroOf(const PlayerRole& r, int32_t pos) {
  GenFighter f;
  GenTakeAttr(f, r.attr ? *r.attr : OtherHeroAttr(r.roleId, std::max(1, r.level), r.rebirth));
  f.roleId = r.roleId;
  f.modelId = r.roleId;
  f.level = std::max(1, r.level);
  f.pos = pos;
  f.suit = r.suit;
  f.element = r.element > 0 ? r.element : 1 + r.roleId % kElements;
  // Who heals stays the generator's own choice; the class shown is the one of the hero's card.
  f.healer = 1 + r.roleId % kHealerClass == kHealerClass;
  f.roleClass = ServedItems::HeroClass(r.roleId);
  if (f.roleClass <= 0) f.roleClass = 1 + r.roleId % kHealerClass;
  f.canShift = r.shapeShifting;
  f.skillId = kHeroSkillBase + r.roleId * kHeroSkillStep + 1;
  f.volleys = r.roleId == kVolleyHero;
  return f;
}

// The player's attack line-up: the saved one, else the first heroes.
// The line-up's heroes with their slots: each on its saved slot, or the first three side by side when nothing is
// saved.
std::vector<std::pair<PlayerRole*, int32_t>> LineUpSlots(PlayerExtra& extra) {
  std::vector<int32_t> ids;
  if (extra.playerDefaultRole) ids = extra.playerDefaultRole->rIds;
  std::vector<std::pair<PlayerRole*, int32_t>> slots;
  const bool saved = std::any_of(ids.begin(), ids.end(), [](int32_t id) { return id != 0; });
  if (!saved) {
    for (const auto& r : extra.fighters)
      if (r && slots.size() < static_cast<size_t>(kLineUpSize))
        slots.emplace_back(r.get(), static_cast<int32_t>(slots.size()));
    return slots;
  }
  for (size_t slot = 0; slot < ids.size(); ++slot)
    for (const auto& r : extra.fighters)
      if (r && ids[slot] != 0 && r->roleId == ids[slot]) slots.emplace_back(r.get(), static_cast<int32_t>(slot));
  return slots;
}

GenSide LineUpOf(SandboxCall& c) {
  GenSide side;
  for (auto [hero, slot] : LineUpSlots(c.extra())) {
    side.fighters.push_back(HeroOf(*hero, slot));
    side.fighting += hero->attr ? hero->attr->fighting : 0;
  }
  return side;
}

// A monster's numbers: the base row of its level and grade, `strength` percent of it (its hit points `hpTimes`
// over), the rest as the row has them.
void SetMonsterNumbers(GenFighter& m, int32_t strength, int32_t hpTimes, int32_t rebirth = 0) {
  const PlayerRoleAttr base = BaseAttrAt(m.level, rebirth);
  GenTakeAttr(m, base);
  m.hpMax = base.maxhp * strength / 100 * hpTimes;
  m.attack = std::max(1, base.attack * strength / 100);
  m.defence = base.defence * strength / 100;
}

// The monsters of a gate: three waves, the last one led by a boss at every tenth gate; weaker than heroes of
// their level, so a line-up of the gate's level usually wins.
constexpr int32_t kSideMonsterStrength = 70, kSideBossHpTimes = 3;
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
      m.name = NameOfMonster(m.modelId);
      // The boss leads its wave, as the gate tables place it.
      const bool boss = w == kWavesPerGate - 1 && pos == 0 && gateId % 10 == 0;
      SetMonsterNumbers(m, kSideMonsterStrength, boss ? kSideBossHpTimes : 1);
      if (boss) {
        m.modelId = kBossModel;
        m.npcType = 1;
        m.name = NameOfMonster(m.modelId);
      }
      m.skillId = kMonsterSkillBase + m.modelId;
      const Kind* kind = KindOf(kMonsterKinds, m.modelId);
      m.element = kind ? kind->element : 1 + m.modelId % kElements;
      side.fighters.push_back(m);
    }
    waves.push_back(side);
  }
  return waves;
}

// The constellation board's battle cards fight at gates of their own: one a star count in each band of levels.
constexpr int32_t kStarGates = 11100, kStarBandGates = 10, kStarBandLevels = 20;

// The monsters of a side stage's level as the served stage NPC table lists them, wave by wave, each of its row's
// level and grade, model, place and kind; none when the table lacks the level. Like the campaign's, they are weaker
// than heroes of their level, so a team that has reached the level's opening level wins it.
std::vector<GenSide> StageMonsters(int32_t gateId, int32_t mode, int32_t bossHpTimes = kSideBossHpTimes) {
  std::map<int32_t, GenSide> byWave;
  for (const auto& row : ServedItems::StageEnemies(gateId, mode)) {
    if (!row) continue;
    GenFighter m;
    m.roleId = 10000 + row->wave * 10 + row->pos;
    m.modelId = row->modelId;
    m.level = std::max(1, row->level);
    m.pos = row->pos;
    m.roleClass = row->roleClass;
    m.npcType = row->npcType;
    m.name = row->name;
    const bool boss = row->npcType == 1;
    SetMonsterNumbers(m, kSideMonsterStrength, boss ? bossHpTimes : 1, row->rebirth);
    m.skillId = row->skillId > 0 ? row->skillId : kMonsterSkillBase + m.modelId;
    m.element = row->element > 0 ? row->element : 1 + m.modelId % kElements;
    byWave[row->wave].fighters.push_back(m);
  }
  std::vector<GenSide> waves;
  for (auto& [wave, side] : byWave) waves.push_back(std::move(side));
  return waves;
}

// The monsters of a campaign gate as its table rows list them: three a wave (four in elite mode) of the gate's three
// kinds, the last wave of a chapter's tenth gate led by the chapter's boss. A chapter's gates rise a level each from
// the level the chapter opens at, elite ones five more and a boss three more; monsters are weaker than heroes of
// their level, less so in later chapters, so a team that keeps up with the gates wins them and one that does not
// grow falls behind.
constexpr int32_t kGatesPerChapter = 10, kChapterLevels = 10, kEliteLevels = 5, kBossLevels = 3;
constexpr int32_t kNormalMonsterModels[] = {1001, 1002, 1003, 1004, 1005, 1006};
constexpr int32_t kBossModels[] = {1007, 1008};
constexpr int32_t kKindsPerGate = 3;
// Percent of a hero of the same level, and more from chapter to chapter.
constexpr int32_t kMonsterStrength = 45, kStrengthPerChapter = 5, kBossHpTimes = 4;

std::vector<GenSide> GateMonsters(int32_t gateId, int32_t mode) {
  const int32_t g = std::max(1, gateId);
  const int32_t chapter = (g - 1) % 100 / kGatesPerChapter + 1;
  const int32_t inner = (g - 1) % kGatesPerChapter + 1;
  const int32_t elite = mode == 1 ? 1 : 0;
  const int32_t level = 1 + (chapter - 1) * kChapterLevels + (inner - 1) + elite * kEliteLevels;
  std::vector<GenSide> waves;
  for (int32_t wave = 1; wave <= kWavesPerGate; ++wave) {
    GenSide side;
    const int32_t count = kLineUpSize + elite;
    for (int32_t pos = 0; pos < count; ++pos) {
      const bool boss = inner == kGatesPerChapter && wave == kWavesPerGate && pos == 0;
      GenFighter m;
      m.roleId = 10000 + wave * 10 + pos;
      m.modelId =
          boss ? kBossModels[size_t(chapter / 5) % std::size(kBossModels)]
               : kNormalMonsterModels[size_t(g + (wave + pos) % kKindsPerGate) % std::size(kNormalMonsterModels)];
      m.level = level + (boss ? kBossLevels : 0);
      m.pos = pos;
      m.roleClass = 1 + pos % 3;
      m.npcType = boss ? 1 : 0;
      m.name = NameOfMonster(m.modelId);
      const int32_t strength = kMonsterStrength + kStrengthPerChapter * (chapter - 1);
      SetMonsterNumbers(m, strength, boss ? kBossHpTimes : 1);
      m.skillId = kMonsterSkillBase + m.modelId;
      const Kind* kind = KindOf(kMonsterKinds, m.modelId);
      m.element = kind ? kind->element : 1 + m.modelId % kElements;
      side.fighters.push_back(m);
    }
    waves.push_back(side);
  }
  return waves;
}

// A pet of the pet table by its id: its model, element and skill, and its numbers those of its level. A pet has no
// attribute record: a player's pet is as strong as its growth, the level its card shows; one of no player's fights
// at kNpcPetLevel.
constexpr int32_t kNpcPetLevel = 10;
std::optional<GenFighter> PetOf(int32_t petId, int32_t level = kNpcPetLevel) {
  if (petId <= 0) return std::nullopt;
  GenFighter p;
  p.roleId = BattleGen::kPetRoleId;
  p.modelId = kPetModelBase + petId;
  p.level = std::max(1, level);
  p.skillId = kPetSkillBase + petId;
  const Kind* kind = KindOf(kPetKinds, p.modelId);
  p.element = kind ? kind->element : 1;
  p.name = kind ? kind->name : "";
  return p;
}

// The pet that the player sends into a wave: one of the player's own, or none.
std::optional<GenFighter> ChosenPet(SandboxCall& c, int32_t petId) {
  if (petId <= 0) return std::nullopt;
  for (const auto& pet : c.extra().petList)
    if (pet && pet->petId == petId) return PetOf(petId, pet->growth);
  Refuse(GameCode::kPetNotOwned, "no such pet");
}

// A helper's hero joins the line-up on the first free slot: a friend's or a stranger's from the player's helper
// list. An unknown helper brings nobody.
constexpr int32_t kLineUpSlots = 6;
void AddHelper(SandboxCall& c, GenSide& side, int64_t helperId) {
  if (helperId == 0) return;
  std::vector<Ptr<FriendHelpInfo>> offered = c.extra().helpList;
  // The guide's scripted strangers are offered whatever the list holds.
  if (GuideHelperHero scripted; GuideHelper(helperId, scripted)) {
    auto h = MakePtr<FriendHelpInfo>();
    h->playerId = helperId;
    h->role = MakePtr<TinyPlayerRole>();
    h->role->roleId = scripted.roleId;
    h->role->level = scripted.level;
    h->role->rebirth = scripted.rebirth;
    offered = {h};
  }
  for (const auto& h : offered) {
    if (!h || h->playerId != helperId || !h->role) continue;
    const int32_t roleId = h->role->roleId;
    // A hero the line-up has already fights once.
    if (std::any_of(side.fighters.begin(), side.fighters.end(),
                    [roleId](const GenFighter& f) { return f.roleId == roleId; }))
      return;
    for (int32_t slot = 0; slot < kLineUpSlots; ++slot) {
      const bool taken = std::any_of(side.fighters.begin(), side.fighters.end(),
                                     [slot](const GenFighter& f) { return f.pos == slot; });
      if (taken) continue;
      PlayerRole hero;
      hero.roleId = h->role->roleId;
      hero.level = h->role->level;
      hero.rebirth = h->role->rebirth;
      side.fighters.push_back(HeroOf(hero, slot));
      return;
    }
  }
}

BattleGen& FightOf(SandboxCall& c, int64_t progressId) {
  Fights& f = TheFights(c);
  auto it = f.byProgress.find(progressId);
  if (it == f.byProgress.end() || f.ownerOf[progressId] != c.account.id) Refuse(GameCode::kFightOver, "no such fight");
  return it->second;
}

int64_t Begin(SandboxCall& c, GenSide left, std::vector<GenSide> right, std::vector<LineKind> require) {
  Fights& f = TheFights(c);
  const int64_t progressId = f.nextProgress++;
  GenOptions o;
  o.seed = static_cast<uint64_t>(c.account.id) * 1000003u + static_cast<uint64_t>(progressId);
  o.progressId = progressId;
  o.require = std::move(require);
  f.byProgress.insert_or_assign(progressId, BattleGen(std::move(left), std::move(right), o));
  f.ownerOf[progressId] = c.account.id;
  return progressId;
}

constexpr int32_t kDropItem = 102, kDropCount = 2;

// The heroes of the line-up each gain `exp`: each entry of the result says where a hero stood and stands now, and
// the hero records change with it (the result screen's bars and the pushed heroes agree).
void GiveHeroExp(SandboxCall& c, BattleResult& r, int64_t exp) {
  // A helper's hero is not the player's: it gains nothing and is not listed.
  std::erase_if(r.roles, [&c](const Ptr<LevelAndExp>& le) {
    return !le || std::none_of(c.extra().fighters.begin(), c.extra().fighters.end(),
                               [&le](const Ptr<PlayerRole>& h) { return h && h->roleId == le->roleId; });
  });
  for (auto& le : r.roles) {
    if (!le) continue;
    for (auto& hero : c.extra().fighters) {
      if (!hero || hero->roleId != le->roleId) continue;
      le->oldLevel = hero->level;
      le->oldExp = hero->exp;
      le->oldFullExp = HeroLevelExp(hero->level);
      le->rebirth = hero->rebirth;
      // The same level table as the experience bottles', so both bars agree.
      AddHeroExp(c.extra(), *hero, exp, c.player().level);
      le->newLevel = hero->level;
      le->newExp = hero->exp;
      le->newFullExp = hero->levelMaxExp;
    }
  }
}

// The pet of a won pet-mode fight joins the player, who keeps the better of two of the same kind; the place where
// the radar found it is empty from then on.
Ptr<PetAward> CatchPet(SandboxCall& c, int32_t petId) {
  PlayerExtra& extra = c.extra();
  auto award = MakePtr<PetAward>();
  award->petId = petId;
  auto got = MakePtr<PlayerPet>();
  got->petId = petId;
  got->growth = 1;
  got->quality = 1;
  award->newgot = got;
  auto owned = std::find_if(extra.petList.begin(), extra.petList.end(),
                            [petId](const Ptr<PlayerPet>& p) { return p && p->petId == petId; });
  if (owned == extra.petList.end()) {
    award->isBetter = true;
    extra.petList.push_back(got);
    c.Push(PushDefault::kPushPlayerPet, {got});
  } else {
    award->old = *owned;
  }
  if (extra.petPlace)
    std::erase_if(extra.petPlace->petInfoList, [petId](const Ptr<PlaceInfo>& p) { return p && p->petId == petId; });
  return award;
}

// A won battle's gold, its drop and the heroes' experience reach the player, as the result screen shows them, once:
// the same wave asked for again (a resend) answers the same record without paying the win a second time.
Ptr<BattleField> Answer(SandboxCall& c, const Ptr<BattleField>& bf) {
  if (!bf) Refuse(GameCode::kFightOver, "no such wave");
  if (bf->terminal && bf->result && bf->result->leftWin && TheFights(c).paid.insert(bf->progressId).second) {
    BattleResult& r = *bf->result;
    auto& gates = TheFights(c).gateOf;
    auto& stages = TheFights(c).challengeOf;
    const auto gate = gates.find(bf->progressId);
    const auto stage = stages.find(bf->progressId);
    // The heroes gain the fight's experience, unless the gate's row says otherwise.
    int64_t heroExp = r.exp;
    GateAward row;
    if (gate != gates.end()) {
      // A campaign gate gives what its table row lists, as its panel shows: the gold, the team's experience (the
      // result's), the heroes' and the drop.
      row = GateRowAward(c, gate->second.first, gate->second.second);
      r.gold = row.gold;
      r.exp = row.exp;
      heroExp = row.roleExp;
      AddTeamExp(c.player(), r.exp, c.nowSeconds);
    }
    // A side stage's gold and experience are its level's loot alone, the figures that its screen shows.
    if (gate == gates.end() && stage != stages.end()) r.gold = 0, r.exp = 0, heroExp = 0;
    c.player().gold += r.gold;
    if (gate != gates.end()) {
      for (auto& a : GiveGateItems(c, row)) r.list.push_back(a);
    } else if (stage != stages.end()) {
      // A side stage's level brings the loot that its screen lists and no more (gold and items credited already;
      // its gold is the fight's, and its experience the fight's, which goes to the heroes who fought).
      for (auto& a : RecordChallengeWin(c, stage->second.first, stage->second.second, r.star)) {
        if (a->type == Award::TYPE_GOLD) {
          r.gold += a->num;
        } else if (a->type == Award::TYPE_ROLE_EXP) {
          r.exp += a->num;
          heroExp += a->num;
        } else {
          r.list.push_back(a);
        }
      }
      stages.erase(stage);
    } else {
      r.list.push_back(MakeAward(Award::TYPE_ITEM, kDropItem, kDropCount));
      c.GiveItem(kDropItem, kDropCount);
    }
    // The team's experience (above) may have lifted its level before the heroes share theirs, which lifts them as
    // far as the team's level.
    if (gate != gates.end()) {
      RecordCampaignWin(c, gate->second.first, gate->second.second, r.star);
      gates.erase(gate);
    }
    if (auto caught = TheFights(c).petOf.find(bf->progressId); caught != TheFights(c).petOf.end()) {
      r.petAward = CatchPet(c, caught->second);
      TheFights(c).petOf.erase(caught);
    }
    GiveHeroExp(c, r, heroExp);
  }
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
  const std::vector<LineKind> all = {LineKind::Attack,     LineKind::Crit,      LineKind::Dodge,
                                     LineKind::Protect,    LineKind::Heal,      LineKind::Skill,
                                     LineKind::Shift,      LineKind::ShiftBack, LineKind::SettleAtOnce,
                                     LineKind::Settlement, LineKind::Revive,    LineKind::Death};
  const int64_t id = Begin(c, left, right, all);
  BattleGen& gen = TheFights(c).byProgress.at(id);
  return {gen.PosInfo(), gen.Fight(1, hasPet ? 1 : 0)};
}

// A three-team series against one opponent: its three fights, each kept under a record id for the replays. The ids
// lie beyond 32 bits, as the game server's do.
struct Series {
  int64_t enemyId = 0;
  std::map<int32_t, int64_t> progressOf;  // team 0..2 to its fight's progress id
  std::map<int32_t, int64_t> recordOf;    // team 0..2 to its record id
  std::map<int32_t, int32_t> petOf;       // team 0..2 to the pet the player sends
  int32_t winTimes = 0, failTimes = 0;
};
constexpr int64_t kFirstRecordId = 5'000'000'001;
constexpr int32_t kSeriesTeams = 3;
constexpr int32_t kSeriesWinGold = 3000, kSeriesLossGold = 1000;

struct SeriesBook {
  std::map<int64_t, Series> byAccount;
  std::map<int64_t, Ptr<BattleField>> records;
  int64_t nextRecord = kFirstRecordId;
};
SeriesBook& TheSeries(SandboxCall& c) { return c.kept.Get<SeriesBook>(); }

// The opponent's team for a team slot against an opponent the server does not know: heroes of the player's own
// level, a different trio for each team.
GenSide OpponentTeam(SandboxCall& c, int32_t team) {
  int32_t level = 1;
  for (const auto& r : c.extra().fighters)
    if (r) level = std::max(level, r->level);
  GenSide side;
  for (int32_t pos = 0; pos < kLineUpSize; ++pos) {
    PlayerRole r;
    r.roleId = 1 + (team * kLineUpSize + pos) % 11;
    r.level = std::max(1, level + 2 - team * 2);
    side.fighters.push_back(HeroOf(r, pos));
    side.fighting += OtherHeroFighting(r.roleId, r.level, r.rebirth);
  }
  return side;
}

// The player's side for a team slot: that team of his attack legion, or his line-up when it holds nobody he has.
GenSide SeriesLeft(SandboxCall& c, int32_t team) {
  GenSide left;
  const SeriesTeam own = OwnSeriesTeam(c, team);
  for (size_t pos = 0; pos < own.heroes.size(); ++pos)
    for (const auto& r : c.extra().fighters)
      if (r && own.heroes[pos] > 0 && r->roleId == own.heroes[pos]) {
        left.fighters.push_back(HeroOf(*r, static_cast<int32_t>(pos)));
        left.fighting += r->attr ? r->attr->fighting : 0;
      }
  if (left.fighters.empty()) left = LineUpOf(c);
  return left;
}

// The two sides of a team slot. Against an opponent the server knows, the player's legion team meets the
// opponent's defence team; against any other (a test series), his line-up meets heroes of his level.
std::pair<GenSide, GenSide> SeriesSides(SandboxCall& c, int64_t enemyId, int32_t team) {
  GenSide right;
  int32_t pos = 0;
  for (const Ptr<TinyPlayerRole>& t : RivalSeriesTeam(c, enemyId, team)) {
    PlayerRole r;
    r.roleId = t->roleId;
    r.level = std::max(1, t->level);
    r.rebirth = t->rebirth;
    if (r.roleId > 0) {
      right.fighters.push_back(HeroOf(r, pos));
      right.fighting += OtherHeroFighting(r.roleId, r.level, r.rebirth);
    }
    ++pos;
  }
  if (right.fighters.empty()) return {LineUpOf(c), OpponentTeam(c, team)};
  return {SeriesLeft(c, team), std::move(right)};
}

Ptr<BattlePosInfo> StartTeam(SandboxCall& c, int64_t enemyId, int32_t team, bool superArena = false) {
  if (team == 0 && superArena) SuperArenaCheck(c, enemyId);
  Series& s = TheSeries(c).byAccount[c.account.id];
  if (team == 0)
    s = Series{enemyId};
  else if (s.enemyId != enemyId || !s.progressOf.contains(team - 1))
    Refuse(GameCode::kFightOver, "no such series");
  auto [left, right] = SeriesSides(c, enemyId, team);
  if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
  const int64_t id = Begin(c, std::move(left), {std::move(right)}, {});
  s.progressOf[team] = id;
  // Against a known opponent the legion team's pet fights too.
  if (!RivalSeriesTeam(c, enemyId, team).empty()) s.petOf[team] = OwnSeriesTeam(c, team).pet;
  return TheFights(c).byProgress.at(id).PosInfo();
}

std::tuple<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> FightTeam(SandboxCall& c, int64_t progressId, int32_t team) {
  Series& s = TheSeries(c).byAccount[c.account.id];
  if (!s.progressOf.contains(team) || s.progressOf[team] != progressId) Refuse(GameCode::kFightOver, "no such fight");
  BattleGen& gen = FightOf(c, progressId);
  const int32_t pet = s.petOf.contains(team) ? s.petOf[team] : 0;
  if (pet > 0) gen.SendPet(ChosenPet(c, pet));
  Ptr<BattleField> bf = gen.Fight(1, pet);
  if (!bf) Refuse(GameCode::kFightOver, "no such wave");
  if (!s.recordOf.contains(team) && bf->terminal) {
    const bool won = bf->record && bf->record->leftWin;
    (won ? s.winTimes : s.failTimes) += 1;
    const int64_t recordId = TheSeries(c).nextRecord++;
    s.recordOf[team] = recordId;
    TheSeries(c).records[recordId] = bf;
    // Each fight of a series pays as a real arena does: gold and a drop, more for a win; both reach the player.
    if (bf->result && bf->result->list.empty()) {
      const int32_t gold = won ? kSeriesWinGold : kSeriesLossGold, drops = won ? kDropCount : 1;
      bf->result->gold = gold;
      bf->result->list.push_back(MakeAward(Award::TYPE_ITEM, kDropItem, drops));
      bf->result->list.push_back(MakeAward(Award::TYPE_GOLD, 0, gold));
      c.GiveItem(kDropItem, drops);
      c.player().gold += gold;
    }
  }
  auto info = MakePtr<SuperPvpBattleInfo>();
  info->enemyPlayerId = s.enemyId;
  info->winTimes = s.winTimes;
  info->failTimes = s.failTimes;
  info->progressIdA = s.recordOf.contains(0) ? s.recordOf[0] : 0;
  info->enemyName = "夜莺";
  info->extral = s.recordOf.contains(1) ? std::to_string(s.recordOf[1]) : "";
  info->mult_extral = std::to_string(s.winTimes * 30 + s.failTimes * 10);
  return {bf, info};
}

Ptr<BattleField> RecordOf(SandboxCall& c, int64_t recordId) {
  auto& records = TheSeries(c).records;
  auto it = records.find(recordId);
  if (it == records.end()) Refuse(GameCode::kRecordGone, "no such record");
  return it->second;
}

// The record id of the fight that followed `recordId` in its series.
int64_t NextRecordOf(SandboxCall& c, int64_t recordId) {
  for (const auto& [account, s] : TheSeries(c).byAccount)
    for (int32_t team = 0; team + 1 < kSeriesTeams; ++team)
      if (s.recordOf.contains(team) && s.recordOf.at(team) == recordId && s.recordOf.contains(team + 1))
        return s.recordOf.at(team + 1);
  return 0;
}

// A friendly battle against a friend's attack line-up: no stakes, so its result pays nothing. The client asks for
// the fight by the friend's id.
std::map<std::pair<int64_t, int64_t>, int64_t>& FriendFights(SandboxCall& c) {
  return c.kept.Get<std::map<std::pair<int64_t, int64_t>, int64_t>>();
}

void AddFriendFightHandlers(GameCalls& calls) {
  calls.On(ReqPlayerFriend::kStartFight, [](SandboxCall& c, int64_t friendId) {
    const CastMember* m = CastById(friendId);
    if (!m || FriendshipWith(c, friendId) != PlayerFriendConst::STATE_FRIEND) Refuse(99005, "此人不存在");
    GenSide left = LineUpOf(c);
    if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
    GenSide right;
    int32_t pos = 0;
    for (const CastHero& h : m->attack) {
      PlayerRole r;
      r.roleId = h.roleId;
      r.level = h.level;
      r.rebirth = h.rebirth;
      right.fighters.push_back(HeroOf(r, pos++));
      right.fighting += OtherHeroFighting(h.roleId, h.level, h.rebirth);
    }
    const int64_t id = Begin(c, std::move(left), {right}, {});
    FriendFights(c)[{c.account.id, friendId}] = id;
    return TheFights(c).byProgress.at(id).PosInfo();
  });
  calls.On(ReqPlayerFriend::kNextFight, [](SandboxCall& c, int64_t friendId, int32_t petId) {
    auto it = FriendFights(c).find({c.account.id, friendId});
    if (it == FriendFights(c).end()) Refuse(GameCode::kFightOver, "no such fight");
    BattleGen& gen = FightOf(c, it->second);
    gen.SendPet(ChosenPet(c, petId));
    Ptr<BattleField> bf = gen.Fight(1, petId);
    if (!bf) Refuse(GameCode::kFightOver, "no such wave");
    if (bf->result) {
      bf->result->gold = 0;
      bf->result->exp = 0;
      bf->result->list.clear();
      bf->result->roles.clear();
    }
    return bf;
  });
}

void AddSeriesHandlers(GameCalls& calls) {
  calls.On(ReqSuperBattle::kStartFightA, [](SandboxCall& c, int64_t enemy) { return StartTeam(c, enemy, 0, true); });
  calls.On(ReqSuperBattle::kStartFightB, [](SandboxCall& c, int64_t enemy) { return StartTeam(c, enemy, 1, true); });
  calls.On(ReqSuperBattle::kStartFightC, [](SandboxCall& c, int64_t enemy) { return StartTeam(c, enemy, 2, true); });
  calls.On(ReqSuperBattle::kNextFightA, [](SandboxCall& c, int64_t id) { return FightTeam(c, id, 0); });
  calls.On(ReqSuperBattle::kNextFightB, [](SandboxCall& c, int64_t id) { return FightTeam(c, id, 1); });
  calls.On(ReqSuperBattle::kNextFightC, [](SandboxCall& c, int64_t id) {
    auto [bf, info] = FightTeam(c, id, 2);
    Ptr<ArenaTopChange> atc;
    if (bf->terminal) {
      const Series& s = TheSeries(c).byAccount[c.account.id];
      auto recordOf = [&s](int32_t team) { return s.recordOf.contains(team) ? s.recordOf.at(team) : 0; };
      atc = SuperArenaSettle(c, info->winTimes > info->failTimes, recordOf(0), recordOf(1));
    } else {
      atc = MakePtr<ArenaTopChange>();
    }
    return std::tuple{bf, info, atc};
  });
  calls.On(ReqLeagueTrial::kStartFightA, [](SandboxCall& c, int64_t enemy) { return StartTeam(c, enemy, 0); });
  calls.On(ReqLeagueTrial::kStartFightB, [](SandboxCall& c, int64_t enemy) { return StartTeam(c, enemy, 1); });
  calls.On(ReqLeagueTrial::kStartFightC, [](SandboxCall& c, int64_t enemy) { return StartTeam(c, enemy, 2); });
  calls.On(ReqLeagueTrial::kNextFightA, [](SandboxCall& c, int64_t id) { return FightTeam(c, id, 0); });
  calls.On(ReqLeagueTrial::kNextFightB, [](SandboxCall& c, int64_t id) { return FightTeam(c, id, 1); });
  calls.On(ReqLeagueTrial::kNextFightC, [](SandboxCall& c, int64_t id) { return FightTeam(c, id, 2); });
  calls.On(ReqSuperPvpRecord::kPlayBack, [](SandboxCall& c, int64_t recordId) { return RecordOf(c, recordId); });
  calls.On(ReqSuperPvpRecord::kPlayBackSecond, [](SandboxCall& c, int64_t, int64_t recordId) {
    return std::tuple{RecordOf(c, recordId), NextRecordOf(c, recordId)};
  });
}

}  // namespace

bool SeriesOver(SandboxCall& c, int64_t& enemyId, bool& won) {
  auto it = TheSeries(c).byAccount.find(c.account.id);
  if (it == TheSeries(c).byAccount.end() || int32_t(it->second.recordOf.size()) < kSeriesTeams) return false;
  enemyId = it->second.enemyId;
  won = it->second.winTimes > it->second.failTimes;
  return true;
}

int64_t BeginPvpFight(SandboxCall& c, const std::vector<Ptr<TinyPlayerRole>>& opponent, int32_t opponentPet) {
  GenSide left = LineUpOf(c);
  if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
  GenSide right;
  int32_t pos = 0;
  for (const auto& t : opponent) {
    if (!t || t->roleId <= 0) {
      ++pos;
      continue;
    }
    PlayerRole r;
    r.roleId = t->roleId;
    r.level = std::max(1, t->level);
    r.rebirth = t->rebirth;
    right.fighters.push_back(HeroOf(r, pos++));
    right.fighting += OtherHeroFighting(r.roleId, r.level, r.rebirth);
  }
  if (opponentPet > 0) right.pet = PetOf(opponentPet);
  return Begin(c, std::move(left), {std::move(right)}, {});
}

Ptr<BattlePosInfo> PvpPosInfo(SandboxCall& c, int64_t progressId) { return FightOf(c, progressId).PosInfo(); }

Ptr<BattleField> PvpWave(SandboxCall& c, int64_t progressId, int32_t petId) {
  BattleGen& gen = FightOf(c, progressId);
  gen.SendPet(ChosenPet(c, petId));
  Ptr<BattleField> bf = gen.Fight(1, petId);
  if (!bf) Refuse(GameCode::kFightOver, "no such wave");
  return bf;
}

std::vector<PlayerRole*> LineUpHeroes(PlayerExtra& extra) {
  std::vector<PlayerRole*> heroes;
  for (auto [hero, slot] : LineUpSlots(extra)) heroes.push_back(hero);
  return heroes;
}

Ptr<BattlePosInfo> StartLevelFight(SandboxCall& c, int32_t gateId) {
  GenSide left = LineUpOf(c);
  if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
  std::vector<GenSide> waves = GateMonsters(gateId, 0);
  waves.resize(1);
  const int64_t id = Begin(c, std::move(left), std::move(waves), {});
  return TheFights(c).byProgress.at(id).PosInfo();
}

// A mine's guardian beast: one wave of the beast alone, answered wave by wave like a gate's fight.
Ptr<BattlePosInfo> StartMonsterFight(SandboxCall& c, const GenFighter& monster) {
  GenSide left = LineUpOf(c);
  if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
  GenSide right;
  right.fighters.push_back(monster);
  const int64_t id = Begin(c, std::move(left), {std::move(right)}, {});
  return TheFights(c).byProgress.at(id).PosInfo();
}

Ptr<BattleField> NextLevelFightWave(SandboxCall& c, int64_t progressId, int32_t petId) {
  BattleGen& gen = FightOf(c, progressId);
  gen.SendPet(ChosenPet(c, petId));
  return Answer(c, gen.Fight(1, petId));
}

void AddBattleHandlers(GameCalls& calls) {
  AddSeriesHandlers(calls);
  AddFriendFightHandlers(calls);
  // The share of a boss victory: twenty diamonds, once per gate and mode a day.
  // A revive paid for by a share: the same team comes back as after a paid revive.
  calls.On(ReqDailyInviteInfo::kBattleFailShareRevive, [](SandboxCall& c, int64_t progressId) {
    BattleGen& gen = FightOf(c, progressId);
    return Answer(c, gen.Revive());
  });
  calls.On(ReqDailyInviteInfo::kBattleBossVictoryShare, [](SandboxCall& c, int32_t, int32_t) {
    c.player().diamond += 20;
    PlayerExtra& extra = c.extra();
    return extra.career ? extra.career : MakePtr<PlayerCareer>();
  });
  // A gate's fight; the guide's first pet battle is the same fight at the found pet's gate.
  auto gateFight = [](SandboxCall& c, int32_t gateId, int32_t mode, int64_t friendId, int32_t npcPetId) {
    GenSide left = LineUpOf(c);
    if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
    AddHelper(c, left, friendId);
    auto right = GateMonsters(gateId, mode);
    if (npcPetId > 0) right[0].pet = PetOf(npcPetId);
    const int64_t id = Begin(c, std::move(left), std::move(right), {});
    TheFights(c).gateOf[id] = {gateId, mode};
    if (npcPetId > 0) TheFights(c).petOf[id] = npcPetId;
    if (friendId != 0) MarkHelperUsed(c, friendId);
    return TheFights(c).byProgress.at(id).PosInfo();
  };
  calls.On(ReqBattle::kStartFight, gateFight);
  calls.On(ReqGuide::kFirstPetBattle, gateFight);
  calls.On(ReqPVEChallenge::kStartFight, [](SandboxCall& c, int32_t gateId, int32_t mode, int64_t friendId) {
    GenSide left = LineUpOf(c);
    if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
    CheckChallengeTry(c, gateId);
    AddHelper(c, left, friendId);
    // A level brings the enemies its screen shows; one that the served table lacks fights like the campaign's
    // tenth gates, a level stronger each.
    std::vector<GenSide> right = StageMonsters(gateId, mode);
    if (right.empty()) right = MonstersOf(10 * (mode + 1));
    const int64_t id = Begin(c, std::move(left), std::move(right), {});
    TheFights(c).challengeOf[id] = {gateId, mode};
    if (friendId != 0) MarkHelperUsed(c, friendId);
    return TheFights(c).byProgress.at(id).PosInfo();
  });
  calls.On(ReqPlayerStar::kStartFight, [](SandboxCall& c, int32_t cardIndex, int64_t helpPlayerId, bool isDouble) {
    GenSide left = LineUpOf(c);
    if (left.fighters.empty()) Refuse(GameCode::kNoHero, "no heroes in the line-up");
    const int32_t stars = CheckStarFight(c, cardIndex, helpPlayerId, isDouble);
    // The card's gate by the player's band of twenty levels and the card's stars, whose boss its screen shows and
    // who stands alone, without a wave leader's hit points; a gate that the served table lacks fights like the
    // campaign's tenth gates.
    const int32_t gate = kStarGates + kStarBandGates * ((std::max(1, c.player().level) - 1) / kStarBandLevels) + stars;
    auto right = StageMonsters(gate, 0, 1);
    if (right.empty()) right = MonstersOf(10 * (cardIndex % 5 + 1));
    right.resize(1);
    const int64_t id = Begin(c, std::move(left), std::move(right), {});
    TheFights(c).starCardOf[id] = cardIndex;
    return std::make_tuple(TheFights(c).byProgress.at(id).PosInfo(), c.extra().petList);
  });
  calls.On(ReqPlayerStar::kNextFight, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    BattleGen& gen = FightOf(c, progressId);
    gen.SendPet(ChosenPet(c, petId));
    Ptr<BattleField> bf = gen.Fight(1, petId);
    if (!bf) Refuse(GameCode::kFightOver, "no such wave");
    auto& cards = TheFights(c).starCardOf;
    Ptr<PlayerStar> board;
    if (auto it = cards.find(progressId); it != cards.end() && bf->terminal) {
      const bool won = bf->result && bf->result->leftWin;
      // A won battle card's award is the fight's drop; its gold and experience reach the player and the heroes.
      board = EndStarFight(c, it->second, won, won ? &bf->result->list : nullptr);
      if (won) {
        c.player().gold += bf->result->gold;
        GiveHeroExp(c, *bf->result, bf->result->exp);
      }
      cards.erase(it);
    }
    return std::make_tuple(board, bf);
  });
  calls.On(ReqPVEChallenge::kNextFight, [](SandboxCall& c, int64_t progressId, int32_t wave, int32_t petId) {
    BattleGen& gen = FightOf(c, progressId);
    gen.SendPet(ChosenPet(c, petId));
    return Answer(c, gen.Fight(wave, petId));
  });
  calls.On(ReqPVEChallenge::kPveWaveRecover, [](SandboxCall& c, int64_t progressId) {
    FightOf(c, progressId);
    return true;
  });
  calls.On(ReqBattle::kPveNext, [](SandboxCall& c, int64_t progressId, int32_t wave, int32_t petId) {
    BattleGen& gen = FightOf(c, progressId);
    gen.SendPet(ChosenPet(c, petId));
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
