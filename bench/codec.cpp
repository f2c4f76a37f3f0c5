// Decoding the player's snapshot after entering the game: a PlayerExtra of 200 heroes and 1,000 bag slots.
#include <benchmark/benchmark.h>

#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr int kHeroes = 200;
constexpr int kPacks = 1000;
// Given to both the writing Message and the reading ReceiveMsg. The two must stay equal so that
// the bytes are read at the version they were written for.
constexpr int kVersion = 2510;

Ptr<PlayerRoleAttr> Attr(int i) {
  auto a = MakePtr<PlayerRoleAttr>();
  a->fighting = 1000 + i;
  a->attack = 300 + i;
  a->defence = 200 + i;
  a->maxhp = 50000 + i;
  a->speed = 100;
  a->hit = a->hitRes = a->crit = a->critRes = 10;
  return a;
}

// Fills the records and writes them through the same PlayerExtra that is later read, so the input
// follows any change to the record's fields without a stored sample file.
std::vector<uint8_t> Snapshot() {
  PlayerExtra extra;
  for (int i = 0; i < kHeroes; ++i) {
    auto r = MakePtr<PlayerRole>();
    r->roleId = i % 256;
    r->level = 100 + i % 50;
    r->exp = i * 7;
    r->basicAttr = Attr(i);
    // Hero 199 gets Attr(398) here, so its attack is 698 against 499 in basicAttr.
    r->attr = Attr(i * 2);
    r->skill1Level = r->skill2Level = r->skill3Level = r->skill4Level = 5;
    extra.fighters.push_back(r);
  }
  for (int i = 0; i < kPacks; ++i) {
    auto p = MakePtr<Pack>();
    p->goodsId = 10000 + i;
    p->goodsCount = i * 3;
    p->goodsType = i % 5;
    extra.packList.push_back(p);
  }
  Message msg;
  msg.version = kVersion;
  extra.Write(msg);
  return msg.FormatLocal();
}

void DecodePlayerExtra(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Snapshot();
  for (auto _ : state) {
    // Reading uses the reader up, so each pass starts a new one at the first byte. The version has
    // to be set before Read.
    ReceiveMsg rm{std::span<const uint8_t>(bytes)};
    rm.version = kVersion;
    auto extra = MakePtr<PlayerExtra>();
    extra->Read(rm);
    // Right counts alone are not enough: bytes left over also mean that reader and writer
    // disagree.
    if (extra->fighters.size() != kHeroes || extra->packList.size() != kPacks || rm.Remaining())
      state.SkipWithError("the snapshot did not read back whole");
    benchmark::DoNotOptimize(extra);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodePlayerExtra)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
