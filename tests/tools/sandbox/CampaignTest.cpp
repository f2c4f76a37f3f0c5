#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "api/ReqLogin.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPack.h"
#include "api/ReqPlayerStar.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "engine/host/Zip.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "net/ManagedException.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Stages.h"
#include "stages/rules/ChapterHelper.h"

namespace {

// An account signed in to the game socket (the starter unless named), whose heroes a test may set to any level.
struct SignedIn {
  SandboxRig rig;
  std::optional<GameClient> c;
  SandboxAccount* account = nullptr;

  explicit SignedIn(const std::string& username = "starter1", std::string content = {})
      : rig({}, 2510, std::move(content)) {
    nlohmann::json login = rig.Login(username, "sandbox1");
    const int64_t id = std::stoll(login.at("id").get<std::string>());
    c.emplace(rig, id);
    auto entry = c->Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], username, "0000", "d", "linux", "x"});
    EXPECT_TRUE(entry && entry->ok);
    account = rig.sandbox.accounts().Find(username);
  }

  void SetLevels(std::initializer_list<int32_t> levels) {
    auto it = levels.begin();
    for (auto& hero : account->extra->fighters)
      if (hero && it != levels.end()) {
        hero->level = *it++;
        hero->exp = 0;
      }
    // The heroes fight with the attributes of their new level.
    RecomputeHeroes(*account->extra);
  }

  Ptr<BattlePosInfo> Start(int32_t gate, int32_t mode) {
    auto start = c->Call(ReqBattle::kStartFight, {gate, mode, 0, 0});
    if (!start || !start->ok) return nullptr;
    return std::get<0>(c->Results(ReqBattle::kStartFight, *start));
  }

  // Fights the gate out; the last wave's reply.
  Ptr<BattleField> Fight(int32_t gate, int32_t mode = 0) {
    auto info = Start(gate, mode);
    if (!info) return nullptr;
    Ptr<BattleField> bf;
    for (int32_t w = 1; w <= static_cast<int32_t>(info->right.size()); ++w) {
      auto next = c->Call(ReqBattle::kPveNext, {info->progressId, w, 0});
      if (!next || !next->ok) return nullptr;
      bf = std::get<0>(c->Results(ReqBattle::kPveNext, *next));
      if (!bf || bf->terminal) break;
    }
    return bf;
  }

  int32_t Count(int32_t itemId) const {
    int32_t n = 0;
    for (const auto& p : account->extra->packList)
      if (p && p->goodsId == itemId) n += p->goodsCount;
    return n;
  }
};

// The sample content's tables, as the configuration archive hands them to the client, for one test's length: the
// tables the process held before come back afterwards, so that the tests after it meet what they would alone.
class ContentTables {
 public:
  ContentTables() : kept_(DbUtil::xmlBytes) {
    namespace fs = std::filesystem;
    for (const auto& f : fs::directory_iterator(fs::path(SandboxDefaults::ContentFolder()) / "config"))
      if (f.path().extension() == ".zip") {
        auto entries = Zip::ReadFile(f.path().string());
        if (!entries) {
          ADD_FAILURE() << f.path();
          continue;
        }
        for (ZipEntry& e : *entries) DbUtil::xmlBytes.Set(e.name, std::vector<uint8_t>(e.bytes.begin(), e.bytes.end()));
      }
    XmlSysConfig::Reset();
    XmlSysConfig::NcpRoleList();
  }
  ~ContentTables() {
    DbUtil::xmlBytes = std::move(kept_);
    XmlSysConfig::Reset();
  }
  ContentTables(const ContentTables&) = delete;
  ContentTables& operator=(const ContentTables&) = delete;

 private:
  DbUtil::EntryStore kept_;
};

// Fights a side-stage level wave by wave to its end; the last wave, or none (with a failure) when a call fails.
Ptr<BattleField> FightSideStage(SignedIn& s, int32_t stage, int32_t mode) {
  auto start = s.c->Call(ReqPVEChallenge::kStartFight, {stage, mode, int64_t{0}});
  if (!start || !start->ok) {
    ADD_FAILURE() << "the level's start is refused";
    return nullptr;
  }
  auto [info] = s.c->Results(ReqPVEChallenge::kStartFight, *start);
  if (!info) {
    ADD_FAILURE() << "the level's start answers no line-ups";
    return nullptr;
  }
  Ptr<BattleField> bf;
  for (int32_t w = 1; w <= static_cast<int32_t>(info->right.size()) && !(bf && bf->terminal); ++w) {
    auto next = s.c->Call(ReqPVEChallenge::kNextFight, {info->progressId, w, 0});
    if (!next || !next->ok) {
      ADD_FAILURE() << "wave " << w << " is refused";
      return nullptr;
    }
    bf = std::get<0>(s.c->Results(ReqPVEChallenge::kNextFight, *next));
    if (!bf) {
      ADD_FAILURE() << "wave " << w << " answers no battle";
      return nullptr;
    }
  }
  return bf;
}

// The experience that took a hero's bar from `exp` at `level` to `newExp` at `newLevel`, by the level table: the
// rest of the first level, every level between, and what the last one holds.
int64_t ExpAcross(int32_t level, int32_t exp, int32_t newLevel, int32_t newExp) {
  if (newLevel == level) return newExp - exp;
  int64_t sum = HeroLevelExp(level) - exp;
  for (int32_t l = level + 1; l < newLevel; ++l) sum += HeroLevelExp(l);
  return sum + newExp;
}

// A won pet-mode fight catches its pet, once: the guide's first pet battle too. A pet the player has already comes
// back as the one kept, and nothing is added.
TEST(SandboxCampaign, AWonPetModeFightCatchesItsPet) {
  SignedIn s;
  s.SetLevels({30, 30, 30});
  auto& pets = s.account->extra->petList;
  pets.clear();
  auto fight = [&s](bool guided) -> Ptr<BattleField> {
    Ptr<BattlePosInfo> info;
    if (guided) {
      auto start = s.c->Call(ReqGuide::kFirstPetBattle, {3, 0, 0, 5});
      if (!start || !start->ok) return nullptr;
      info = std::get<0>(s.c->Results(ReqGuide::kFirstPetBattle, *start));
    } else {
      auto start = s.c->Call(ReqBattle::kStartFight, {3, 0, 0, 5});
      if (!start || !start->ok) return nullptr;
      info = std::get<0>(s.c->Results(ReqBattle::kStartFight, *start));
    }
    Ptr<BattleField> bf;
    for (int32_t w = 1; info && w <= static_cast<int32_t>(info->right.size()); ++w) {
      auto next = s.c->Call(ReqBattle::kPveNext, {info->progressId, w, 0});
      if (!next || !next->ok) return nullptr;
      bf = std::get<0>(s.c->Results(ReqBattle::kPveNext, *next));
      if (!bf || bf->terminal) break;
    }
    return bf;
  };
  auto first = fight(true);
  ASSERT_TRUE(first && first->result && first->result->leftWin);
  ASSERT_TRUE(first->result->petAward);
  EXPECT_EQ(first->result->petAward->petId, 5);
  EXPECT_TRUE(first->result->petAward->isBetter);
  ASSERT_EQ(pets.size(), 1u);
  EXPECT_EQ(pets.front()->petId, 5);
  auto again = fight(false);
  ASSERT_TRUE(again && again->result && again->result->petAward);
  EXPECT_FALSE(again->result->petAward->isBetter);
  EXPECT_TRUE(again->result->petAward->old);
  EXPECT_EQ(pets.size(), 1u);
  auto plain = s.Fight(3);
  ASSERT_TRUE(plain && plain->result);
  EXPECT_FALSE(plain->result->petAward) << "no pet without pet mode";
}

}  // namespace

// The gate panel shows the enemies of the gate's table rows; the fight must bring the same ones, of the same level,
// or the panel promises a level-1 gate and the player meets a stronger one.
TEST(SandboxCampaign, AGateFightsTheMonstersItsTableRowsList) {
  const ContentTables tables;
  SignedIn s;
  for (int32_t gate : {1, 2, 10, 15, 30, 100})
    for (int32_t mode : {0, 1}) {
      const Rows<NpcRole>* rows = XmlSysConfig::ShowNpcRole(gate, mode);
      ASSERT_TRUE(rows) << gate;
      auto info = s.Start(gate, mode);
      ASSERT_TRUE(info) << gate;
      ASSERT_EQ(info->right.size(), 3u) << gate;
      for (size_t w = 0; w < info->right.size(); ++w) {
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> listed, fought;
        for (const auto& r : *rows)
          if (r && r->gateId == gate && r->mode == mode && r->wave == static_cast<int32_t>(w + 1))
            listed.emplace_back(r->pos, r->modelId, r->level, r->npcType);
        for (const auto& a : info->right[w]->attackers)
          fought.emplace_back(a->pos, a->roleInfo->modelId, a->roleInfo->level, a->roleInfo->npcType);
        std::sort(listed.begin(), listed.end());
        std::sort(fought.begin(), fought.end());
        EXPECT_EQ(fought, listed) << "gate " << gate << " mode " << mode << " wave " << w + 1;
      }
    }
}

using ItemCounts = std::map<int32_t, int32_t>;

ItemCounts RowItems(const GateLoot& loot) {
  ItemCounts items;
  for (const auto& a : loot.itemList)
    if (a && a->type == Award::TYPE_ITEM) items[a->itemId] += a->num;
  return items;
}

ItemCounts ListedItems(const std::vector<Ptr<Award>>& list) {
  ItemCounts items;
  for (const auto& a : list)
    if (a && a->type == Award::TYPE_ITEM) items[a->itemId] += a->num;
  return items;
}

// A won gate gives what its panel shows from the gate's row, in both modes: the result's gold, experience and
// items (a hero fragment among them) are the row's and reach the player, and each hero of the line-up gains the
// row's hero experience. A sweep gives the same, so every row is checked against the stand-in's figures as well.
TEST(SandboxCampaign, AWonGateGivesTheGoldExperienceAndItemsOfItsRow) {
  const ContentTables tables;
  std::string why;
  const GateAwards served = ServedItems::ReadGateAwards(SandboxDefaults::ContentFolder(), why);
  ASSERT_TRUE(why.empty()) << why;
  for (const auto& row : XmlSysConfig::GateDefine())
    for (int32_t mode : {0, 1}) {
      const auto& loot = mode == 1 ? row->elite : row->normal;
      ASSERT_TRUE(loot) << row->gateId;
      const auto got = served.find({row->gateId, mode});
      ASSERT_NE(got, served.end()) << "gate " << row->gateId << " mode " << mode;
      EXPECT_EQ(std::tuple(got->second.gold, got->second.exp, got->second.roleExp),
                std::tuple(loot->gold, loot->exp, loot->roleExp))
          << "gate " << row->gateId << " mode " << mode;
    }
  SignedIn s("veteran1");
  Player& player = *s.account->player;
  auto bag = [&s](const ItemCounts& of) {
    ItemCounts now;
    for (const auto& [id, n] : of) now[id] = s.Count(id);
    return now;
  };
  for (auto [gate, mode] : {std::pair{1, 0}, {1, 1}, {7, 0}, {7, 1}}) {
    const auto row = ChapterHelper::GetSingleGateDefine(gate);
    ASSERT_TRUE(row) << gate;
    const GateLoot& loot = *(mode == 1 ? row->elite : row->normal);
    const ItemCounts items = RowItems(loot), held = bag(items);
    ASSERT_EQ(items.size(), 3u) << "a material, a bottle and a hero fragment";
    const int32_t gold = player.gold, exp = player.exp;
    auto bf = s.Fight(gate, mode);
    ASSERT_TRUE(bf && bf->result && bf->result->leftWin) << gate << " " << mode;
    EXPECT_EQ(bf->result->gold, loot.gold) << gate << " " << mode;
    EXPECT_EQ(bf->result->exp, loot.exp) << gate << " " << mode;
    EXPECT_EQ(ListedItems(bf->result->list), items) << gate << " " << mode;
    for (const auto& [id, n] : bag(items)) EXPECT_EQ(n - held.at(id), items.at(id)) << "item " << id;
    EXPECT_EQ(player.gold - gold, loot.gold) << gate << " " << mode;
    EXPECT_EQ(player.exp - exp, loot.exp) << gate << " " << mode;
    ASSERT_FALSE(bf->result->roles.empty());
    for (const auto& le : bf->result->roles) {
      ASSERT_EQ(le->newLevel, le->oldLevel) << "a veteran's level is not crossed, so the sums are plain";
      EXPECT_EQ(le->newExp - le->oldExp, loot.roleExp) << gate << " " << mode << " hero " << le->roleId;
    }
  }
}

// The stand-in pays what the served gate rows say, not the sample content's figures: a content build whose gate 1
// pays other sums and items is paid those, in both modes, and a gate that its table lacks pays nothing.
TEST(SandboxCampaign, AWonGatePaysTheServedRowsFiguresNotTheSamples) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(SandboxDefaults::ContentFolder()) / "config";
  std::string why;
  auto rows = ServedItems::ReadTable<GateDefine>(SandboxDefaults::ContentFolder(), why);
  ASSERT_TRUE(why.empty()) << why;
  const struct {
    int32_t mode;
    GateAward pays;
  } cases[] = {{0, {1234, 77, 41, {{102, 4}}}}, {1, {2345, 88, 52, {{104, 2}, {13, 3}}}}};
  auto file = MakePtr<ConfigFile<GateDefine>>();
  file->version = "fixture";
  for (const auto& row : rows) {
    if (!row || row->gateId == 2) continue;  // gate 2 has no row here
    if (row->gateId == 1)
      for (const auto& c : cases) {
        auto loot = MakePtr<GateLoot>(*(c.mode == 1 ? row->elite : row->normal));
        loot->gold = c.pays.gold, loot->exp = c.pays.exp, loot->roleExp = c.pays.roleExp;
        loot->itemList.clear();
        for (auto [id, num] : c.pays.items) {
          auto item = MakePtr<WeightAward>();
          item->type = Award::TYPE_ITEM, item->itemId = id, item->num = num;
          loot->itemList.push_back(item);
        }
        (c.mode == 1 ? row->elite : row->normal) = loot;
      }
    file->list.push_back(row);
  }
  // The served archive with the gate table put in its place.
  char pattern[] = "/tmp/mb-sandbox-gates-XXXXXX";
  const fs::path content = mkdtemp(pattern);
  fs::create_directories(content / "config");
  fs::copy_file(from / "latest.json", content / "config" / "latest.json");
  const auto latest = nlohmann::json::parse(std::ifstream(from / "latest.json"));
  const std::string archive = latest.at("file").get<std::string>();
  auto entries = Zip::ReadFile((from / archive).string());
  ASSERT_TRUE(entries);
  const auto bytes = DbUtil::EncodeConfig(Ptr<ConfigFile<GateDefine>>(file));
  for (ZipEntry& e : *entries)
    if (e.name == "GateDefine.xml") e.bytes.assign(bytes.begin(), bytes.end());
  std::ofstream(content / "config" / archive, std::ios::binary) << Zip::Write(*entries).value();

  SignedIn s("veteran1", content.string());
  Player& player = *s.account->player;
  for (const auto& c : cases) {
    const int32_t gold = player.gold, exp = player.exp;
    const ItemCounts items(c.pays.items.begin(), c.pays.items.end());
    ItemCounts held;
    for (const auto& [id, n] : items) held[id] = s.Count(id);
    auto bf = s.Fight(1, c.mode);
    ASSERT_TRUE(bf && bf->result && bf->result->leftWin) << c.mode;
    EXPECT_EQ(ListedItems(bf->result->list), items) << c.mode;
    for (const auto& [id, n] : items) EXPECT_EQ(s.Count(id) - held.at(id), n) << c.mode << " item " << id;
    EXPECT_EQ(bf->result->gold, c.pays.gold) << c.mode;
    EXPECT_EQ(bf->result->exp, c.pays.exp) << c.mode;
    EXPECT_EQ(player.gold - gold, c.pays.gold) << c.mode;
    EXPECT_EQ(player.exp - exp, c.pays.exp) << c.mode;
    ASSERT_FALSE(bf->result->roles.empty());
    for (const auto& le : bf->result->roles)
      EXPECT_EQ(ExpAcross(le->oldLevel, le->oldExp, le->newLevel, le->newExp), c.pays.roleExp) << c.mode;
  }
  const int32_t gold = player.gold, exp = player.exp;
  auto bf = s.Fight(2, 0);
  ASSERT_TRUE(bf && bf->result && bf->result->leftWin);
  EXPECT_EQ(bf->result->gold, 0);
  EXPECT_TRUE(ListedItems(bf->result->list).empty());
  EXPECT_EQ(player.gold, gold);
  EXPECT_EQ(player.exp, exp);
  std::error_code ec;
  fs::remove_all(content, ec);
}

// A client that asks again for the last wave of a won fight (a resend after a time-out) gets the same answer, and
// the win is paid once: no second gold, drop or experience, and the result lists its awards once.
TEST(SandboxCampaign, AskingAgainForTheLastWavePaysTheWinOnce) {
  SignedIn s("veteran1");
  Player& player = *s.account->player;
  auto info = s.Start(1, 0);
  ASSERT_TRUE(info);
  const int32_t waves = static_cast<int32_t>(info->right.size());
  Ptr<BattleField> last;
  for (int32_t w = 1; w <= waves; ++w) {
    auto next = s.c->Call(ReqBattle::kPveNext, {info->progressId, w, 0});
    ASSERT_TRUE(next && next->ok);
    last = std::get<0>(s.c->Results(ReqBattle::kPveNext, *next));
  }
  ASSERT_TRUE(last && last->terminal && last->result && last->result->leftWin);
  std::map<int64_t, int32_t> exp;
  for (const auto& h : s.account->extra->fighters) exp[h->roleId] = h->exp;
  const int32_t gold = player.gold, teamExp = player.exp, drops = s.Count(102), bottles = s.Count(13);
  auto again = s.c->Call(ReqBattle::kPveNext, {info->progressId, waves, 0});
  ASSERT_TRUE(again && again->ok);
  auto bf = std::get<0>(s.c->Results(ReqBattle::kPveNext, *again));
  ASSERT_TRUE(bf && bf->result);
  EXPECT_EQ(bf->result->gold, last->result->gold);
  EXPECT_EQ(bf->result->list.size(), last->result->list.size());
  EXPECT_EQ(player.gold, gold);
  EXPECT_EQ(player.exp, teamExp);
  EXPECT_EQ(s.Count(102), drops);
  EXPECT_EQ(s.Count(13), bottles);
  for (const auto& h : s.account->extra->fighters) EXPECT_EQ(h->exp, exp[h->roleId]) << h->roleId;
}

// A sweep brings the items of the gate's row too: gate 4's fragment is of a hero that a new player does not have.
TEST(SandboxCampaign, ASweepGivesTheItemsOfItsRow) {
  const ContentTables tables;
  SignedIn s;
  constexpr int32_t kGate = 4;
  auto& career = s.account->extra->career;
  if (!career) career = MakePtr<PlayerCareer>();
  auto cleared = MakePtr<SectionInfo>();
  cleared->gateId = kGate;
  cleared->star = 3;
  career->careerInfo.push_back(cleared);
  const ItemCounts items = RowItems(*ChapterHelper::GetSingleGateDefine(kGate)->normal);
  ASSERT_EQ(items.size(), 3u);
  ItemCounts held;
  for (const auto& [id, n] : items) held[id] = s.Count(id);
  auto sweep = s.c->Call(ReqBattle::kWipe, {kGate, 0});
  ASSERT_TRUE(sweep && sweep->ok);
  auto [bf] = s.c->Results(ReqBattle::kWipe, *sweep);
  ASSERT_TRUE(bf && bf->result);
  EXPECT_EQ(ListedItems(bf->result->list), items);
  for (const auto& [id, n] : items) EXPECT_EQ(s.Count(id) - held.at(id), n) << "item " << id;
}

// A new team wins the first gates at level 1; the chapter's boss beats a team that only fought its way there, and
// falls to one fed up to the team's level.
TEST(SandboxCampaign, TheFirstGatesFallToANewTeamAndTheBossToAGrownOne) {
  struct Case {
    int32_t gate;
    std::initializer_list<int32_t> levels;
    int minWins, maxWins;  // of 20 fights
  };
  const Case cases[] = {
      {1, {1, 1, 1}, 19, 20},     {2, {1, 1, 1}, 17, 20},
      {10, {6, 6, 6}, 0, 8},                              // the levels that the battles' experience alone brings
      {10, {10, 10, 10}, 14, 20}, {15, {6, 6, 6}, 0, 4},  // the next chapter's gates rise above them
  };
  SignedIn s;
  for (const Case& k : cases) {
    int wins = 0;
    for (int i = 0; i < 20; ++i) {
      s.SetLevels(k.levels);
      auto bf = s.Fight(k.gate);
      ASSERT_TRUE(bf && bf->terminal && bf->result) << k.gate;
      wins += bf->result->leftWin;
    }
    EXPECT_GE(wins, k.minWins) << "gate " << k.gate << " at level " << *k.levels.begin();
    EXPECT_LE(wins, k.maxWins) << "gate " << k.gate << " at level " << *k.levels.begin();
  }
}

// A won gate drops what its row lists, an experience bottle among it, the team's new level brings its energy, and
// the heroes' experience follows the same level table as the bottles'.
TEST(SandboxCampaign, AWonGateDropsItsBottleAndLevelsTheHeroesByTheLevelTable) {
  SignedIn s;
  const int32_t bottles = s.Count(13), energy = s.account->player->energy, level = s.account->player->level;
  for (auto& hero : s.account->extra->fighters) hero->exp = 100;  // 12 short of level 2
  auto bf = s.Fight(1);
  ASSERT_TRUE(bf && bf->result && bf->result->leftWin);
  EXPECT_EQ(s.Count(13), bottles + 1);
  // A new clear lifts the team a level, which brings 100 energy; the fight cost 6.
  EXPECT_EQ(s.account->player->level, level + 1);
  EXPECT_EQ(s.account->player->energy, energy - 6 + 100);
  bool listed = false;
  for (const auto& a : bf->result->list) listed |= a && a->itemId == 13 && a->num == 1;
  EXPECT_TRUE(listed);
  ASSERT_FALSE(bf->result->roles.empty());
  const auto& le = bf->result->roles.front();
  // From level 1 with 100 experience and the gate's 150: 112 reach level 2, and level 2 needs 148.
  EXPECT_EQ(le->oldLevel, 1);
  EXPECT_EQ(le->oldExp, 100);
  EXPECT_EQ(le->oldFullExp, 112);
  EXPECT_EQ(le->newLevel, 2);
  EXPECT_EQ(le->newExp, 100 + 150 - 112);
  EXPECT_EQ(le->newFullExp, 148);
}

// The team's level follows its experience by the level table the client is served, so its bar never passes full:
// each gate cleared in turn brings one level and its energy, a replay's experience counts as well, two levels at
// once bring twice the energy, and at the table's last level the bar fills and stops.
TEST(SandboxCampaign, TheTeamLevelFollowsItsExperienceByTheLevelTable) {
  const ContentTables tables;
  auto need = [](int32_t level) {
    for (const auto& row : XmlSysConfig::LvConstList())
      if (row && row->lv == level) return row->exp;
    ADD_FAILURE() << "no level row " << level;
    return 0;
  };
  SignedIn s;
  s.rig.sandbox.options().clock = [] { return int64_t{1798000000}; };
  Player& player = *s.account->player;
  EXPECT_EQ(player.levelMaxExp, need(1)) << "a new team's bar";
  struct Step {
    int32_t gate, level, exp;  // the team before the fight (exp < 0: as the last fight left it)
    int32_t wantLevel, wantExp;
  };
  const Step steps[] = {
      {1, -1, -1, 2, 0},  // a first clear of each gate in turn: one level
      {2, -1, -1, 3, 0},
      {3, -1, -1, 4, 0},
      {1, -1, -1, 4, 112},                    // a replay's experience counts, short of a level
      {1, 4, 290, 5, 290 + 112 - 292},        // and lifts the team once it reaches the level's need
      {3, 1, 111, 3, 111 + 208 - 112 - 148},  // across two levels
      {1, 120, 172850, 120, 172900},          // the last level: the bar fills and stops
  };
  s.SetLevels({30, 30, 30});  // heroes sure to win, whatever the team's level
  for (const Step& k : steps) {
    SCOPED_TRACE(testing::Message() << "gate " << k.gate << " from level " << k.level);
    if (k.level > 0) {
      player.level = k.level;
      player.exp = k.exp;
      player.levelMaxExp = need(k.level);
    }
    const int32_t level = player.level, energy = player.energy;
    auto bf = s.Fight(k.gate);
    ASSERT_TRUE(bf && bf->result && bf->result->leftWin);
    EXPECT_EQ(player.level, k.wantLevel);
    EXPECT_EQ(player.exp, k.wantExp);
    EXPECT_EQ(player.levelMaxExp, need(k.wantLevel));
    EXPECT_LE(player.exp, player.levelMaxExp);
    EXPECT_EQ(player.energy, energy - 6 + 100 * (k.wantLevel - level));
  }
}

// No experience lifts a hero above the team's level, from a fight or from a used card: at the team's level the bar
// fills and stops, and once the team rises the next experience lifts the hero again.
TEST(SandboxCampaign, ExperienceLiftsHeroesNoHigherThanTheTeamsLevel) {
  SignedIn s;
  Player& player = *s.account->player;
  auto useCards = [&](int32_t item, int32_t count) {
    auto p = MakePtr<Pack>();
    p->goodsId = item;
    p->goodsCount = count;
    s.account->extra->packList.push_back(p);
    auto used = s.c->Call(ReqPack::kUse, {item, count});
    ASSERT_TRUE(used && used->ok);
  };
  auto expectAtMost = [&](int32_t top, bool full) {
    for (const auto& h : s.account->extra->fighters) {
      EXPECT_LE(h->level, top) << h->roleId;
      if (full) EXPECT_EQ(h->exp, h->levelMaxExp) << h->roleId;
    }
  };
  auto first = s.Fight(1);  // a new clear: the team rises to level 2 before the heroes share the experience
  ASSERT_TRUE(first && first->result && first->result->leftWin);
  ASSERT_EQ(player.level, 2);
  for (auto& hero : s.account->extra->fighters) {
    hero->level = 2;
    hero->exp = 140;
    hero->levelMaxExp = HeroLevelExp(2);
  }
  auto again = s.Fight(1);  // no new clear: the gate's 150 experience would take the heroes past level 2
  ASSERT_TRUE(again && again->result && again->result->leftWin);
  ASSERT_EQ(player.level, 2);
  for (const auto& le : again->result->roles) {
    EXPECT_EQ(le->newLevel, 2) << le->roleId;
    EXPECT_EQ(le->newExp, le->newFullExp) << le->roleId;
  }
  expectAtMost(2, true);
  useCards(123, 1);  // 32000 experience each, lost at the top
  expectAtMost(2, true);
  player.level = 5;
  useCards(121, 1);  // 2000 more once the team has risen
  expectAtMost(5, true);
  for (const auto& h : s.account->extra->fighters)
    if (h->level < 2) ADD_FAILURE() << "hero " << h->roleId << " fell to level " << h->level;
}

// A won battle card of the constellation board brings its award as the fight's drop, and the heroes' experience.
TEST(SandboxCampaign, AWonBattleCardListsItsAwardAndLevelsTheHeroes) {
  SignedIn s("veteran1");
  constexpr int32_t kBattleCard = 1;  // the first deal's second card
  auto open = s.c->Call(ReqPlayerStar::kOpen, {kBattleCard, 0});
  ASSERT_TRUE(open && open->ok);
  auto start = s.c->Call(ReqPlayerStar::kStartFight, {kBattleCard, 0, false});
  ASSERT_TRUE(start && start->ok);
  auto [info, pets] = s.c->Results(ReqPlayerStar::kStartFight, *start);
  ASSERT_TRUE(info);
  auto next = s.c->Call(ReqPlayerStar::kNextFight, {info->progressId, 0});
  ASSERT_TRUE(next && next->ok);
  auto [board, bf] = s.c->Results(ReqPlayerStar::kNextFight, *next);
  ASSERT_TRUE(board && bf && bf->result);
  ASSERT_TRUE(bf->result->leftWin);
  EXPECT_EQ(board->cardList.at(kBattleCard)->state, StarCard::STATE_WIN);
  ASSERT_FALSE(bf->result->list.empty());
  for (const auto& a : bf->result->list) EXPECT_GT(s.Count(a->itemId), 0) << a->itemId;
  ASSERT_FALSE(bf->result->roles.empty());
  for (const auto& le : bf->result->roles) EXPECT_GT(le->newLevel, 0) << le->roleId;
}

// A helper's hero joins the fight on the first free slot; the result lists only the player's own heroes.
TEST(SandboxCampaign, AHelpersHeroJoinsTheFightButGainsNothing) {
  SignedIn s;
  auto start = s.c->Call(ReqBattle::kStartFight, {1, 0, int64_t{900001}, 0});
  ASSERT_TRUE(start && start->ok);
  auto [info] = s.c->Results(ReqBattle::kStartFight, *start);
  ASSERT_TRUE(info && !info->left.empty());
  const auto& left = info->left.front()->attackers;
  ASSERT_EQ(left.size(), 4u);
  EXPECT_EQ(left.back()->roleId, 7) << "the helper's hero";
  EXPECT_EQ(left.back()->pos, 3) << "the first slot the line-up leaves free";
  Ptr<BattleField> bf;
  for (int32_t w = 1; w <= 3 && !(bf && bf->terminal); ++w) {
    auto next = s.c->Call(ReqBattle::kPveNext, {info->progressId, w, 0});
    ASSERT_TRUE(next && next->ok);
    bf = std::get<0>(s.c->Results(ReqBattle::kPveNext, *next));
    ASSERT_TRUE(bf);
  }
  ASSERT_TRUE(bf->result && bf->result->leftWin);
  EXPECT_EQ(bf->result->roles.size(), 3u);
  for (const auto& le : bf->result->roles) EXPECT_NE(le->roleId, 7);
  auto stranger = s.c->Call(ReqBattle::kStartFight, {1, 0, int64_t{424242}, 0});
  ASSERT_TRUE(stranger && stranger->ok);
  EXPECT_EQ(std::get<0>(s.c->Results(ReqBattle::kStartFight, *stranger))->left.front()->attackers.size(), 3u)
      << "an unknown helper brings nobody";
}

// The experience stage's experience award reaches the heroes: in a fought level the heroes who fought, as the
// result's figure and bars show, and no experience of the fight's own besides; in a fast fight, and in a campaign
// sweep, the heroes of the line-up.
TEST(SandboxCampaign, SideStageAndSweepExperienceReachesTheHeroes) {
  SignedIn s("veteran1");
  constexpr int32_t kExpStage = 10002, kStageExp = 800;
  auto exp = [&](int32_t roleId) {
    for (const auto& h : s.account->extra->fighters)
      if (h && h->roleId == roleId) return h->exp;
    return -1;
  };
  std::map<int32_t, int32_t> before;
  for (const auto& h : s.account->extra->fighters) before[h->roleId] = h->exp;
  Ptr<BattleField> bf = FightSideStage(s, kExpStage, 0);
  ASSERT_TRUE(bf && bf->result && bf->result->leftWin);
  ASSERT_EQ(bf->result->star, 3);
  EXPECT_EQ(bf->result->exp, kStageExp) << "the result's experience is the level's loot, the figure shown";
  ASSERT_FALSE(bf->result->roles.empty());
  const int32_t gain = kStageExp;
  for (const auto& le : bf->result->roles) {
    ASSERT_EQ(le->newLevel, le->oldLevel) << "a veteran's level is not crossed, so the sums are plain";
    EXPECT_EQ(le->newExp - le->oldExp, gain) << le->roleId;
    EXPECT_EQ(exp(le->roleId) - before[le->roleId], gain) << le->roleId;
  }

  std::vector<int32_t> team;
  for (const auto& le : bf->result->roles) team.push_back(le->roleId);
  for (const auto& h : s.account->extra->fighters) before[h->roleId] = h->exp;
  auto wipe = s.c->Call(ReqPVEChallenge::kWipe, {kExpStage, 0});
  ASSERT_TRUE(wipe && wipe->ok);
  for (const auto& h : s.account->extra->fighters) {
    const bool fights = std::find(team.begin(), team.end(), h->roleId) != team.end();
    EXPECT_EQ(h->exp - before[h->roleId], fights ? kStageExp : 0) << h->roleId;
  }

  ASSERT_TRUE(s.Fight(1));  // the first gate, cleared, may be swept: its row gives 150 experience
  for (const auto& h : s.account->extra->fighters) before[h->roleId] = h->exp;
  auto sweep = s.c->Call(ReqBattle::kWipe, {1, 0});
  ASSERT_TRUE(sweep && sweep->ok);
  for (const auto& h : s.account->extra->fighters) {
    const bool fights = std::find(team.begin(), team.end(), h->roleId) != team.end();
    EXPECT_EQ(h->exp - before[h->roleId], fights ? 150 : 0) << h->roleId;
  }
}

// Only a gate won with three stars is swept, normal or elite, one round or many; any other is refused with the
// game's own code, whose message the client has ("未定义异常" was all a player read), and nothing is spent.
TEST(SandboxCampaign, OnlyAGateWonWithThreeStarsIsSwept) {
  SignedIn s("veteran1");
  auto& career = s.account->extra->career;
  if (!career) career = MakePtr<PlayerCareer>();
  career->maxGateId = 3;
  career->careerInfo.clear();
  for (auto [gate, star, elite] : {std::tuple{1, 2, 3}, {2, 3, 1}}) {
    auto info = MakePtr<SectionInfo>();
    info->gateId = gate;
    info->star = star;
    info->eliteStar = elite;
    career->careerInfo.push_back(info);
  }
  struct Case {
    int32_t gate, mode, rounds;
    bool swept;
  };
  const Case cases[] = {
      {1, 0, 1, false},  // two stars
      {1, 1, 1, true},  {2, 0, 1, true},  {2, 1, 1, false},
      {2, 0, 4, true},  {2, 1, 2, false},  // one elite star, many rounds
      {3, 0, 1, false},                    // never fought
      {3, 1, 3, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.gate) + "/" + std::to_string(k.mode) + "x" + std::to_string(k.rounds));
    s.account->player->energy = 500;
    auto answer = k.rounds == 1 ? s.c->Call(ReqBattle::kWipe, {k.gate, k.mode})
                                : s.c->Call(ReqBattle::kMultiWipe, {k.gate, k.mode, k.rounds, 0});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ok, k.swept);
    if (k.swept) continue;
    const int32_t code = answer->FailureCode();
    EXPECT_EQ(code, 31003);
    EXPECT_EQ(ManagedException::get(code), "必须在关卡中获得三颗星才能扫荡");
    EXPECT_EQ(s.account->player->energy, 500);
  }
}

// Energy spent from the top starts its count-down then: the time the player stood at the top, with the record's
// stamp left from an older visit, brings nothing back. Both ways of spending it, a fought gate and a sweep.
TEST(SandboxCampaign, EnergySpentFromTheTopComesBackFromTheMomentItFell) {
  SignedIn s("veteran1");
  int64_t now = 1798000000;
  s.rig.sandbox.options().clock = [&now] { return now; };
  ASSERT_TRUE(s.Fight(1));
  Player& player = *s.account->player;
  const std::function<bool()> spends[] = {
      [&] { return s.Fight(1) != nullptr; },
      [&] {
        auto sweep = s.c->Call(ReqBattle::kWipe, {1, 0});
        return sweep && sweep->ok;
      },
  };
  for (size_t i = 0; i < std::size(spends); ++i) {
    SCOPED_TRACE(i);
    player.energy = 200;
    player.lastEnergyRecoverTime = (now - 3600) * 1000;  // stamped an hour ago, at the top ever since
    ASSERT_TRUE(spends[i]());
    EXPECT_EQ(player.energy, 194);
    now += 10;
    auto recover = s.c->Call(ReqLogin::kEnegryRecover, {});
    ASSERT_TRUE(recover && recover->ok);
    EXPECT_EQ(player.energy, 194) << "no point is due ten seconds after the spend";
    EXPECT_EQ(player.lastEnergyRecoverTime / 1000 + player.engeryRecover - player.serverTime / 1000, 290);
    now += 290;
    recover = s.c->Call(ReqLogin::kEnegryRecover, {});
    ASSERT_TRUE(recover && recover->ok);
    EXPECT_EQ(player.energy, 195);
  }
}

// The heroes fight with the numbers their cards show: each of the line-up's enters the battle with its attribute
// record's hit points, in the start reply and in every wave's, and a helper's hero with those of its level and grade.
TEST(SandboxCampaign, AHeroEntersTheBattleWithTheHitPointsOfItsCard) {
  for (const char* who : {"starter1", "veteran1"}) {
    SCOPED_TRACE(who);
    SignedIn s(who);
    const auto hpOfCard = [&s](int32_t roleId) -> int64_t {
      for (const auto& h : s.account->extra->fighters)
        if (h && h->roleId == roleId && h->attr) return h->attr->maxhp;
      return -1;
    };
    auto info = s.Start(1, 0);
    ASSERT_TRUE(info && !info->left.empty());
    ASSERT_FALSE(info->left[0]->attackers.empty());
    for (const auto& a : info->left[0]->attackers) {
      EXPECT_GT(a->hpMax, 0) << a->roleId;
      EXPECT_EQ(a->hpMax, hpOfCard(a->roleId)) << a->roleId;
      EXPECT_EQ(a->hp, a->hpMax) << a->roleId;
    }
    auto next = s.c->Call(ReqBattle::kPveNext, {info->progressId, 1, 0});
    ASSERT_TRUE(next && next->ok);
    const auto bf = std::get<0>(s.c->Results(ReqBattle::kPveNext, *next));
    ASSERT_TRUE(bf && bf->left && bf->record);
    for (const auto& a : bf->left->attackerSnap) EXPECT_EQ(a->hpMax, hpOfCard(a->roleId)) << a->roleId;
    for (const auto& line : bf->record->list)
      for (const auto& d : line->defencers)
        if (d->isLeft) EXPECT_EQ(d->maxhp, hpOfCard(d->roleId)) << d->roleId;
  }
  // The friend lends the first hero of her line-up as her card shows it: hero 7 of level 62 and grade 3.
  SignedIn s;
  auto start = s.c->Call(ReqBattle::kStartFight, {1, 0, int64_t{900001}, 0});
  ASSERT_TRUE(start && start->ok);
  const auto info = std::get<0>(s.c->Results(ReqBattle::kStartFight, *start));
  ASSERT_TRUE(info && !info->left.empty());
  const auto& helper = info->left[0]->attackers.back();
  ASSERT_EQ(helper->roleId, 7);
  EXPECT_EQ(helper->hpMax, OtherHeroAttr(7, 62, 3).maxhp);
}

// The gold stage's reward strip shows the gold of a level's loot as the progress record lists it; a won fight of
// that level pays exactly that gold, the battle adding none of its own that the screen never showed, and so does
// a fast fight of it.
TEST(SandboxCampaign, AWonGoldStageLevelPaysTheGoldItsLootShows) {
  SignedIn s("veteran1");
  constexpr int32_t kGoldStage = 10001;
  auto query = s.c->Call(ReqPVEChallenge::kQueryChallengeInfo, {kGoldStage});
  ASSERT_TRUE(query && query->ok);
  auto [ci] = s.c->Results(ReqPVEChallenge::kQueryChallengeInfo, *query);
  ASSERT_TRUE(ci);
  const std::vector<Ptr<Award>>* loots[] = {&ci->loots1, &ci->loots2, &ci->loots3, &ci->loots4, &ci->loots5,
                                            &ci->loots6, &ci->loots7, &ci->loots8, &ci->loots9, &ci->loots10};
  auto listedGold = [&](int32_t mode) {
    int64_t gold = 0;
    for (const auto& a : *loots[mode])
      if (a && a->type == Award::TYPE_GOLD) gold += a->num;
    return gold;
  };
  bool wiped = false;
  for (const int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ASSERT_GT(listedGold(mode), 0);
    const int64_t before = s.account->player->gold;
    Ptr<BattleField> bf = FightSideStage(s, kGoldStage, mode);
    ASSERT_TRUE(bf && bf->terminal && bf->result && bf->result->leftWin);
    int64_t paid = bf->result->gold;
    for (const auto& a : bf->result->list)
      if (a && a->type == Award::TYPE_GOLD) paid += a->num;
    EXPECT_EQ(paid, listedGold(mode)) << "the result's gold is the listed loot's";
    EXPECT_EQ(s.account->player->gold - before, listedGold(mode)) << "the player gains what the result shows";
    if (bf->result->star < 3 || mode != 0) continue;  // three tries a day: two fights and this fast fight
    const int64_t beforeWipe = s.account->player->gold;
    auto wipe = s.c->Call(ReqPVEChallenge::kWipe, {kGoldStage, mode});
    ASSERT_TRUE(wipe && wipe->ok);
    EXPECT_EQ(s.account->player->gold - beforeWipe, listedGold(mode)) << "a fast fight pays the same";
    wiped = true;
  }
  EXPECT_TRUE(wiped) << "the first level is won with three stars";
}

// The experience stage's reward strip shows a level's loot as the progress record lists it: hero experience and
// small experience cards. A won fight of each level pays exactly that: the result's experience is the listed
// experience (none of the fight's own besides), each hero who fought gains it, and the cards are the listed ones.
TEST(SandboxCampaign, AWonExperienceStageLevelPaysTheLootItsStripShows) {
  SignedIn s("veteran1");
  constexpr int32_t kExpStage = 10002;
  auto query = s.c->Call(ReqPVEChallenge::kQueryChallengeInfo, {kExpStage});
  ASSERT_TRUE(query && query->ok);
  auto [ci] = s.c->Results(ReqPVEChallenge::kQueryChallengeInfo, *query);
  ASSERT_TRUE(ci);
  const std::vector<Ptr<Award>>* loots[] = {&ci->loots1, &ci->loots2, &ci->loots3, &ci->loots4, &ci->loots5,
                                            &ci->loots6, &ci->loots7, &ci->loots8, &ci->loots9, &ci->loots10};
  auto hero = [&](int32_t roleId) -> PlayerRole* {
    for (const auto& h : s.account->extra->fighters)
      if (h && h->roleId == roleId) return h.get();
    return nullptr;
  };
  for (const int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    int64_t listedExp = 0;
    std::map<int32_t, int64_t> listedItems;
    for (const auto& a : *loots[mode]) {
      if (a && a->type == Award::TYPE_ROLE_EXP) listedExp += a->num;
      if (a && a->type == Award::TYPE_ITEM) listedItems[a->itemId] += a->num;
    }
    ASSERT_GT(listedExp, 0);
    ASSERT_FALSE(listedItems.empty());
    // Every hero stands a little short of its next level, so the loot lifts each across it.
    for (const auto& h : s.account->extra->fighters) h->exp = HeroLevelExp(h->level) - 100;
    std::map<int32_t, std::pair<int32_t, int32_t>> before;  // level and experience
    for (const auto& h : s.account->extra->fighters) before[h->roleId] = {h->level, h->exp};
    Ptr<BattleField> bf = FightSideStage(s, kExpStage, mode);
    ASSERT_TRUE(bf && bf->terminal && bf->result && bf->result->leftWin);
    EXPECT_EQ(bf->result->exp, listedExp) << "the result's experience is the listed loot's";
    std::map<int32_t, int64_t> paidItems;
    for (const auto& a : bf->result->list)
      if (a && a->type == Award::TYPE_ITEM) paidItems[a->itemId] += a->num;
    EXPECT_EQ(paidItems, listedItems);
    ASSERT_FALSE(bf->result->roles.empty());
    for (const auto& le : bf->result->roles) {
      SCOPED_TRACE(le->roleId);
      EXPECT_GT(le->newLevel, le->oldLevel);
      EXPECT_EQ(std::pair(le->oldLevel, le->oldExp), before.at(le->roleId)) << "the bar as it stood";
      EXPECT_EQ(le->oldFullExp, HeroLevelExp(le->oldLevel));
      EXPECT_EQ(le->newFullExp, HeroLevelExp(le->newLevel));
      EXPECT_EQ(ExpAcross(le->oldLevel, le->oldExp, le->newLevel, le->newExp), listedExp);
      const PlayerRole* h = hero(le->roleId);
      ASSERT_TRUE(h);
      EXPECT_EQ(std::pair(h->level, h->exp), std::pair(le->newLevel, le->newExp)) << "the hero is where its bar ends";
    }
  }
}

// A side stage's level screen shows its boss from the stage NPC table; the fight must bring the enemies of that
// level's rows, of their level, or the screen promises one fight and the player meets another.
TEST(SandboxCampaign, ASideStageLevelFightsTheMonstersItsTableRowsList) {
  const ContentTables tables;
  SignedIn s("veteran1");
  for (const int32_t stage : {10001, 10002})
    for (int32_t mode = 0; mode < 10; ++mode) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << " level " << mode);
      const Rows<NpcRole>* rows = XmlSysConfig::ShowNpcRole(stage, mode);
      ASSERT_TRUE(rows);
      auto start = s.c->Call(ReqPVEChallenge::kStartFight, {stage, mode, int64_t{0}});
      ASSERT_TRUE(start && start->ok);
      auto [info] = s.c->Results(ReqPVEChallenge::kStartFight, *start);
      ASSERT_TRUE(info);
      std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> listed, fought;
      for (const auto& r : *rows)
        if (r && r->gateId == stage && r->mode == mode)
          listed.emplace_back(r->wave, r->pos, r->modelId, r->level, r->npcType);
      for (size_t w = 0; w < info->right.size(); ++w)
        for (const auto& a : info->right[w]->attackers)
          fought.emplace_back(int32_t(w + 1), a->pos, a->roleInfo->modelId, a->roleInfo->level, a->roleInfo->npcType);
      std::sort(listed.begin(), listed.end());
      std::sort(fought.begin(), fought.end());
      ASSERT_FALSE(listed.empty());
      EXPECT_EQ(fought, listed);
    }
}

// Each level of a side stage opens at a player level: a team whose heroes have reached it wins the level, and so do
// the veteran's heroes at every open level whose enemies stand no higher than they do.
TEST(SandboxCampaign, ASideStageLevelFallsToATeamOfItsOpeningLevel) {
  const ContentTables tables;
  SignedIn s("veteran1");
  const int32_t teamLevel = s.account->player->level;
  std::map<int32_t, int32_t> heroLevels;
  int32_t lowest = 1000;
  for (const auto& h : s.account->extra->fighters) {
    heroLevels[h->roleId] = h->level;
    lowest = std::min(lowest, h->level);
  }
  constexpr int kFights = 5;
  int veteranLevels = 0;
  for (const auto& cd : XmlSysConfig::ChallengeDefineList()) {
    if (!cd || (cd->module != "Gold" && cd->module != "Exp")) continue;
    for (int32_t mode = 0; mode < static_cast<int32_t>(cd->levelLimits.size()); ++mode) {
      const int32_t open = cd->levelLimits[size_t(mode)];
      const Rows<NpcRole>* rows = XmlSysConfig::ShowNpcRole(cd->gateId, mode);
      ASSERT_TRUE(rows);
      int32_t enemyLevel = 0;
      for (const auto& r : *rows)
        if (r && r->gateId == cd->gateId && r->mode == mode) enemyLevel = std::max(enemyLevel, r->level);
      for (const bool veteran : {false, true}) {
        if (veteran && (open > teamLevel || enemyLevel > lowest)) continue;
        SCOPED_TRACE(testing::Message() << "stage " << cd->gateId << " level " << mode << (veteran ? " veteran" : ""));
        veteranLevels += veteran;
        int wins = 0;
        for (int i = 0; i < kFights; ++i) {
          if (veteran) {
            for (auto& h : s.account->extra->fighters) h->level = heroLevels[h->roleId];
            RecomputeHeroes(*s.account->extra);
          } else {
            s.SetLevels({open, open, open});
          }
          if (s.account->extra->dailyInfo) s.account->extra->dailyInfo->careerTry.clear();  // tries for each fight
          auto bf = FightSideStage(s, cd->gateId, mode);
          ASSERT_TRUE(bf && bf->terminal && bf->result);
          wins += bf->result->leftWin;
        }
        EXPECT_GE(wins, kFights - 1);
      }
    }
  }
  EXPECT_GE(veteranLevels, 10) << "the veteran's heroes are tried on most of its open levels";
}

// A constellation battle card's screen shows the boss of its gate, picked by the player's band of twenty levels and
// the card's stars; the fight brings that gate's enemies of the stage table, of their level.
TEST(SandboxCampaign, AStarBattleCardFightsTheEnemiesOfItsGate) {
  const ContentTables tables;
  for (const int32_t level : {1, 20, 21, 80}) {
    SCOPED_TRACE(level);
    SignedIn s("veteran1");
    s.account->player->level = level;
    auto open = s.c->Call(ReqPlayerStar::kNewbieGuideOpenBattle, {});
    ASSERT_TRUE(open && open->ok);
    auto [board, awards] = s.c->Results(ReqPlayerStar::kNewbieGuideOpenBattle, *open);
    ASSERT_TRUE(board && board->cardList.size() > 1 && board->cardList[1]);
    const int32_t gate = 11100 + 10 * ((level - 1) / 20) + board->cardList[1]->starNum;
    const Rows<NpcRole>* rows = XmlSysConfig::ShowNpcRole(gate, 0);
    ASSERT_TRUE(rows);
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> listed, fought;
    for (const auto& r : *rows)
      if (r && r->gateId == gate) listed.emplace_back(r->pos, r->modelId, r->level, r->npcType);
    ASSERT_FALSE(listed.empty()) << gate;
    auto start = s.c->Call(ReqPlayerStar::kStartFight, {1, int64_t{0}, false});
    ASSERT_TRUE(start && start->ok);
    auto [info, pets] = s.c->Results(ReqPlayerStar::kStartFight, *start);
    ASSERT_TRUE(info && info->right.size() == 1u);
    for (const auto& a : info->right[0]->attackers)
      fought.emplace_back(a->pos, a->roleInfo->modelId, a->roleInfo->level, a->roleInfo->npcType);
    std::sort(listed.begin(), listed.end());
    std::sort(fought.begin(), fought.end());
    EXPECT_EQ(fought, listed) << gate;
  }
}
