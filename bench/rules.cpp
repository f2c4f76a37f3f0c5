// The rules that screens compute on demand: a line-up's fighting power against a relation table of 300 rows, and
// every hero's red points for a player of 200 heroes.
#include <benchmark/benchmark.h>

#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/rules/FightPower.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"

namespace {

constexpr int kRelations = 300, kHeroes = 200;

// Encodes the rows as a config file and stores them under the record's name plus ".xml", so the
// rules get their tables from memory. A second Put of the same record type uses the same key.
template <class T>
void Put(const std::vector<Ptr<T>>& rows) {
  auto file = MakePtr<ConfigFile<T>>();
  file->version = "1";
  file->list = rows;
  DbUtil::xmlBytes.Set(std::string(T::kRecordName) + ".xml", DbUtil::EncodeConfig(Ptr<ConfigFile<T>>(file)));
}

// Both benchmarks call this, since a filter may run either one alone. The static initialiser does
// the work on the first call only, so they share one player and one set of tables.
void Setup() {
  static bool once = [] {
    std::vector<Ptr<RelationConf>> bonds;
    for (int i = 0; i < kRelations; ++i) {
      auto r = MakePtr<RelationConf>();
      r->id = i + 1;
      r->role1 = 1 + i % 12;
      // The pairs repeat every 12 rows while the ids stay distinct: rows 1 and 13 both pair roles
      // 2 and 8.
      r->role2 = 1 + (i * 7) % 12;
      r->attr = MakePtr<PlayerRoleAttr>();
      r->attr->attack = 300;
      r->attr->maxhp = 500;
      bonds.push_back(r);
    }
    Put(bonds);
    std::vector<Ptr<FuncMall>> costs;
    // Names run from SKILL_UP-0 to SKILL_UP-349 and prices from 100 to 449, which covers the
    // heroes' skill levels of 0 to 99 below.
    for (int level = 0; level < 350; ++level) {
      auto m = MakePtr<FuncMall>();
      m->name = "SKILL_UP-" + std::to_string(level);
      m->price = 100 + level;
      costs.push_back(m);
    }
    Put(costs);
    auto& user = UserInstance::instance();
    user.playerExtra = MakePtr<PlayerExtra>();
    UserInstance::SetUserData(MakePtr<UserData>());
    UserInstance::UserData()->gold = 50000;
    for (int i = 0; i < kHeroes; ++i) {
      auto h = MakePtr<PlayerRole>();
      h->roleId = 1 + i;
      h->level = 120;
      h->rebirth = i % 22;
      h->skill1Level = h->skill2Level = h->skill3Level = h->skill4Level = i % 100;
      h->attr = MakePtr<PlayerRoleAttr>();
      h->attr->attack = 5000 + i;
      h->attr->maxhp = 90000 + i;
      user.playerExtra->fighters.push_back(h);
    }
    HeroRedPoints::Install();
    return true;
  }();
  (void)once;
}

void LineUpTotal(benchmark::State& state) {
  Setup();
  // These are the roleIds of the first six heroes made in Setup, and they lie within the 1 to 12
  // that the relation rows use.
  const std::vector<int32_t> lineUp{1, 2, 3, 4, 5, 6};
  for (auto _ : state) benchmark::DoNotOptimize(PlayerRoleInfo::CalculatFightingNewVersion(lineUp));
}
BENCHMARK(LineUpTotal);

void AllRedPoints(benchmark::State& state) {
  Setup();
  for (auto _ : state) UserInstance::instance().ReloadRedPoint(true);
}
BENCHMARK(AllRedPoints);

}  // namespace

BENCHMARK_MAIN();
