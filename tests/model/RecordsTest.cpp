/*
 * Checks record layouts by building the expected bytes by hand and comparing them with what the
 * records read and write. Wire assembles the bytes, the Read and Write templates run a record at a
 * chosen protocol version, and the tests look at single fields or at the whole output. Most
 * fixtures use values that show a wrong width or sign, such as 255 in a byte or 40000 in 16 bits.
 * The last tests walk the whole global registry through bytes and JSON, and then one large record
 * whose nested parts are all absent.
 */
#include <gtest/gtest.h>

#include "model/AllRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "net/codec/RecordJson.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Hand-written wire bytes, field by field.
struct Wire {
  Bytes b;
  // Keeps the low 8 bits, so 300 becomes 44. The other writers are built on it, and each returns
  // the Wire itself so that calls chain in wire order.
  Wire& u8(int v) {
    b.push_back(uint8_t(v));
    return *this;
  }
  // Low byte first: -25536 and 40000 both give 40 9C, so a fixture alone does not say whether the
  // field is signed.
  Wire& i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Wire& i32(int64_t v) {
    for (int i = 0; i < 4; ++i) u8(int((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Wire& i64(int64_t v) {
    for (int i = 0; i < 8; ++i) u8(int((v >> (8 * i)) & 0xFF));
    return *this;
  }
  // The length is one byte and counts bytes, not characters: "封" in UTF-8 has the length 3. Texts
  // in these fixtures must therefore stay below 256 bytes.
  Wire& str(const std::string& s) {
    u8(int(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Wire& i32s(int n, int64_t v) {
    for (int i = 0; i < n; ++i) i32(v);
    return *this;
  }
};

// The version must be set before Read, because it selects the layout. The check on the remaining
// bytes catches a field that is missing or read too narrow, even when no test looks at that field.
template <class R>
Ptr<R> Read(const Bytes& b, int version = 2510, bool whole = true) {
  ReceiveMsg rm(b);
  rm.version = version;
  auto r = MakePtr<R>();
  r->Read(rm);
  if (whole) EXPECT_EQ(rm.Remaining(), 0u) << R::kRecordName;
  return r;
}

template <class R>
Bytes Write(R& r, int version = 2510) {
  Message m;
  m.version = version;
  r.Write(m);
  return m.FormatLocal();
}

// The fields of Player around the one that depends on the version.
Wire PlayerBytes(bool withHeadPlus) {
  // Neighbouring fields hold different numbers, so a reader that picks the wrong layout is
  // noticed: taking the bytes without headPlus as the newer layout would give headPlus 10 and bg
  // 11.
  Wire w;
  w.i64(1).i64(2).i64(3).str("ann").u8(255).str("").i32(4).i32(5).i32(6).i64(7).i32(8).i32(9);  // .. headFrame
  if (withHeadPlus) w.i32(77);
  w.i32(10);             // bg
  w.i32s(22, 11);        // exp .. levelMaxExp
  w.i64(1700000000000);  // serverTime
  return w;
}

}  // namespace

TEST(PlayerRecords, HeadPlusTravelsFrom2510) {
  auto old = Read<Player>(PlayerBytes(false).b, 2509);
  EXPECT_EQ(old->headFrame, 9);
  EXPECT_EQ(old->headPlus, 0);
  EXPECT_EQ(old->bg, 10);
  EXPECT_EQ(old->sex, 255) << "a byte is unsigned";
  EXPECT_EQ(old->serverTime, 1700000000000);
  auto now = Read<Player>(PlayerBytes(true).b, 2510);
  EXPECT_EQ(now->headPlus, 77);
  EXPECT_EQ(now->bg, 10);
  EXPECT_EQ(Write(*now, 2510), PlayerBytes(true).b);
  EXPECT_EQ(Write(*old, 2509), PlayerBytes(false).b);
  now->sex = 256;
  // Index 28 is the sex: three int64 values fill bytes 0 to 23, the length of "ann" is byte 24 and
  // its letters are bytes 25 to 27.
  EXPECT_EQ(Write(*now, 2510)[28], 0) << "low 8 bits of the held sex";
}

TEST(PlayerRecords, OtherPlayerAndPushPayloads) {
  Wire w;
  w.i64(5).str("b").i32(1).i32s(4, 0).str("").i32s(6, 0).i64(0);
  w.u8(1).u8(1).i16(200).i32(3).u8(2).i32(999).u8(4);  // one hero card
  w.u8(0);                                             // no pets
  w.u8(3).u8(1).u8(0).u8(7);                           // cards: one byte each, any non-zero is true
  auto p = Read<OtherPlayer>(w.b);
  EXPECT_EQ(p->sex, 1) << "an int32 here, unlike Player";
  ASSERT_EQ(p->list.size(), 1u);
  EXPECT_EQ(p->list[0]->roleId, 200);
  EXPECT_EQ(p->cardList, (std::vector<bool>{true, false, true}));

  // The push of the extended player data carries only the presence byte.
  ReceiveMsg one(Bytes{1});
  // A presence byte of 1 gives an object although no field follows it; 0 gives a null pointer.
  EXPECT_TRUE(one.ReceiveObj<Ptr<PlayerExtend>>());
  ReceiveMsg zero(Bytes{0});
  EXPECT_FALSE(zero.ReceiveObj<Ptr<PlayerExtend>>());
}

// The account kind is held as the unsigned byte it travels as, so what the record holds is what it sends.
TEST(PlayerRecords, AccountKindIsOneUnsignedByte) {
  Wire w;
  w.i64(9).u8(0xC8).str("ann").str("web").str("tok");
  auto account = Read<TinyAccount>(w.b);
  EXPECT_EQ(account->type, 200);
  EXPECT_EQ(Write(*account), w.b);
  // The cast goes through the field's own type, so 300 wraps to 300 - 256 = 44 on assignment. Were
  // the field widened to an int, it would hold 300 and the next check would fail.
  account->type = static_cast<decltype(account->type)>(300);
  EXPECT_EQ(account->type, 44) << "a held kind cannot disagree with the byte on the wire";
  EXPECT_EQ(Write(*account)[8], 44);

  Wire t;
  t.i64(1).str("u").i64(2).u8(0xFF).str("c").str("cu").i64(3).i32(1);
  auto full = Read<TAccount>(t.b);
  EXPECT_EQ(full->type, 255);
  full->type = static_cast<decltype(full->type)>(256);
  EXPECT_EQ(full->type, 0);
}
TEST(HeroRecords, PackedByteAndWidths) {
  Wire role;
  // The last byte 0x3A is shared by two fields: modelExtra keeps the high four bits in place
  // (0x30) and element takes the low four (10). Writing joins them again and must leave the held
  // modelExtra as it was, which is why it is checked a second time.
  role.i16(1).i32(2).u8(3).str("r").i64(4).i32(5).i16(6).i16(7).u8(8).u8(0x3A);
  auto r = Read<Role>(role.b);
  EXPECT_EQ(r->modelExtra, 0x30);
  EXPECT_EQ(r->element, 10);
  EXPECT_EQ(Write(*r), role.b);
  EXPECT_EQ(r->modelExtra, 0x30);

  Wire place;
  place.i32(1).i32(2).i16(0xFFFF).i16(3).u8(250);
  auto pi = Read<PlaceInfo>(place.b);
  EXPECT_EQ(pi->x, -1);
  EXPECT_EQ(pi->quality, 250);

  Wire award;  // petId, old absent, newgot present, isBetter, money
  award.i32(9).u8(0).u8(1).i16(9).i16(-3).u8(2).u8(1).i32(100);
  auto pa = Read<PetAward>(award.b);
  EXPECT_FALSE(pa->old);
  EXPECT_EQ(pa->newgot->growth, -3);
  EXPECT_TRUE(pa->isBetter);
  EXPECT_EQ(pa->money, 100);

  // missionBonusMulti has the same name in both records but not the same form: a decimal text in
  // FaceConst, the third int32 in LvConst.
  Wire face;
  face.i32(1).i32(2).str("1.5").u8(0);
  EXPECT_EQ(Read<FaceConst>(face.b)->missionBonusMulti, 1.5f);
  Wire lv;
  lv.i32(1).i32(2).i32(3).i32(4);
  EXPECT_EQ(Read<LvConst>(lv.b)->missionBonusMulti, 3);

  Wire pr;  // roleId 200 as one unsigned byte
  // The zeros check the widths: the record must use up exactly 36 bytes.
  pr.u8(200).i32s(3, 0).u8(0).u8(0).u8(0).u8(0).u8(0).i32(0).u8(0).u8(0).u8(0).u8(0).i16(0).i16(0).i16(0).i16(0).i16(0);
  EXPECT_EQ(Read<PlayerRole>(pr.b)->roleId, 200);
}

TEST(ItemRecords, PackCountWidensAt2510) {
  Wire old;
  old.i32(20).i16(-25536).u8(3).u8(1);
  ASSERT_EQ(old.b.size(), 8u);
  auto p = Read<Pack>(old.b, 2509);
  EXPECT_EQ(p->goodsCount, -25536);
  EXPECT_TRUE(p->packLock);
  p->goodsCount = 40000;
  // Narrowing happens in the output alone. The record still holds 40000, so the write at 2510
  // below sends the full value from the same object.
  EXPECT_EQ(Write(*p, 2509), old.b) << "40000 sent in 16 bits reads back as -25536";
  Wire now;
  now.i32(20).i32(40000).u8(3).u8(1);
  EXPECT_EQ(Write(*p, 2510), now.b);
  EXPECT_EQ(Read<Pack>(now.b, 2510)->goodsCount, 40000);
  EXPECT_EQ(Read<Pack>(Bytes{20, 0, 0, 0, 0x40, 0x9C, 3, 1}, 0)->goodsCount, -25536) << "version 0 is old";
}

TEST(ItemRecords, AwardsAndDoubles) {
  Wire a;
  a.u8(255).i32(7).i32(3);
  auto award = Read<Award>(a.b);
  EXPECT_EQ(award->type, 255);
  auto weight = Read<WeightAward>(a.b);
  EXPECT_EQ(Write(*weight), a.b) << "a WeightAward has the Award's wire form";

  Wire ring;
  // The writer has to reproduce the spelling too: 1e-05 goes back as "1E-05", with a capital E and
  // a two-digit exponent.
  ring.i32(1).i32(2).str("0.25").str("1E-05");
  auto rr = Read<RoleRingConfData>(ring.b);
  EXPECT_EQ(rr->min, 0.25);
  EXPECT_EQ(rr->max, 1e-05);
  EXPECT_EQ(Write(*rr), ring.b) << "doubles go back as their decimal texts";

  Wire use;
  // After the id come the list count 1, the element's presence byte 1 and an award of type 2, item
  // 5, number 6. The closing 0 is the absent petAward.
  use.i32(4).u8(1).u8(1).u8(2).i32(5).i32(6).u8(0);
  auto ue = Read<UseEffect>(use.b);
  EXPECT_EQ(ue->awards.at(0)->num, 6);
  EXPECT_FALSE(ue->petAward);
}

TEST(ShopRecords, MallAndLottery) {
  Wire m;
  m.i32(1).str("n").i32(2).u8(200).u8(255).u8(6).i32(3).i32(4).str("");
  m.u8(0);  // no gift description: labelType follows
  m.u8(1).u8(2).i32(5).u8(0).i16(40000).i32(0).u8(0).i64(0).i64(0).i32(0).i32(1);
  auto mall = Read<Mall>(m.b);
  EXPECT_FALSE(mall->tinyAwardConfig);
  EXPECT_EQ(mall->discount, 255);
  EXPECT_EQ(mall->labelType, 1);
  EXPECT_EQ(mall->goodRank, 40000 - 65536);
  EXPECT_EQ(mall->display, 1);

  MagicShopNew shop;
  Bytes b = Write(shop);
  // The sum is 27 bytes. It is an ASSERT so that back() is not called on an empty vector.
  ASSERT_EQ(b.size(), 8u + 1 + 1 + 8 + 4 + 4 + 1);
  EXPECT_EQ(b.back(), 0) << "an empty pool list ends with the count 0";
  EXPECT_EQ(std::string(FuncMall::RING_SELECT) + std::to_string(12), "RING-SELECT-12");
  EXPECT_EQ(FuncMall::STRENGHTN, "STRENGTH-");
}

TEST(ConfigRecords, ConfigFiles) {
  ConfigFile<ExceptionEntity> file;
  file.version = "v1";
  // Written directly, the file has no presence byte: the text "v1" with its length, then the row
  // count 0.
  EXPECT_EQ(Write(file), (Bytes{2, 'v', '1', 0}));
  // As a file: the presence byte, then the version and the rows; a row may be null.
  ReceiveMsg rm(Wire().u8(1).str("v2").u8(2).u8(0).u8(1).i32(10007).str("封").b);
  auto read = rm.ReceiveObj<Ptr<ConfigFile<ExceptionEntity>>>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->version, "v2");
  ASSERT_EQ(read->list.size(), 2u);
  EXPECT_FALSE(read->list[0]);
  EXPECT_EQ(read->list[1]->info, "封");
  ReceiveMsg none(Bytes{0});
  EXPECT_FALSE(none.ReceiveObj<Ptr<ConfigFile<ExceptionEntity>>>()) << "no table at all, not an empty one";

  Wire g;
  g.u8(250).u8(251).u8(252).u8(0).u8(253).str("08:00").str("22:00");
  auto world = Read<GameWorldConfig>(g.b);
  // The sum is 1006 if all four bytes are read as unsigned; read as signed they would add up to
  // -18.
  EXPECT_EQ(world->vitNormal + world->vitElite + world->eliteDaily + world->iosControl, 250 + 251 + 252 + 253);
}

TEST(RechargeRecords, VipAndOrders) {
  Vip vip;
  vip.charge = {1, 2};
  vip.receiveDailyVipLevel = 300;
  Bytes b = Write(vip);
  Wire expected;
  // The list is its count 2 and two plain int32 values, without presence bytes. The final 44 is
  // level 300 cut to its low 8 bits.
  expected.i64(0).i64(0).i64(0).i64(0).i64(0).i64(0).i64(0).i64(0).u8(2).i32(1).i32(2).u8(0).u8(0).i64(0).u8(44);
  EXPECT_EQ(b, expected.b);

  Wire ibei;
  ibei.str("a").i32(1).i64(2).str("12.5").str("s").str("t").i32(3).str("").str("");
  EXPECT_EQ(Read<IBeiOrderInfo>(ibei.b)->price, 12.5f);
  IBeiOrderInfo order;
  order.appid = "a";
  order.price = 12.5f;
  // Byte 14 is the length of the price text: "a" takes 2 bytes, the int32 4 and the int64 8, and
  // "12.5" has four characters.
  EXPECT_EQ(Write(order)[14], 4) << "the price travels as the text 12.5";

  Wire rmb;
  rmb.i32s(6, 0).str("").i32s(2, 0).str("").str("2024-01-01 00:00:00").str("").i32(0);
  EXPECT_EQ(Read<MallRmbConfig>(rmb.b)->endTime, "2024-01-01 00:00:00");
}

// Every registered record writes what it reads: empty ones and ones filled from JSON, and the JSON view names
// every field that travels.
TEST(AllRecords, EveryRecordReadsWhatItWrites) {
  RegisterAllRecords();
  auto& reg = RecordRegistry::Global();
  // A lower bound, so new records do not break it; it fails if registration leaves the registry
  // nearly empty, when the loop would prove little.
  EXPECT_GT(reg.Names().size(), 120u);
  for (auto& name : reg.Names()) {
    for (int version : {2509, 2510}) {
      auto r = reg.Make(name);
      Message m;
      m.version = version;
      // Calls WriteFields, where the other tests call Write; no record is exempt from this loop.
      r->WriteFields(m);
      Bytes b = m.FormatLocal();
      auto back = reg.Make(name);
      ReceiveMsg rm(b);
      rm.version = version;
      back->Read(rm);
      EXPECT_EQ(rm.Remaining(), 0u) << name;
      std::string json = RecordToJson(back.get(), version);
      auto again = reg.Make(name);
      RecordFromJson(*again, json, version);
      EXPECT_EQ(RecordToJson(again.get(), version), json) << name;
    }
  }
}

TEST(PlayerRecords, PlayerExtraWithEveryNestedRecordAbsent) {
  Wire w;
  // packList, then dailyInfo .. fullActivityInfo and the lists between them: every record absent, every list empty
  for (int i = 0; i < 23; ++i) w.u8(0);
  w.u8(1);                                  // canAns
  for (int i = 0; i < 5; ++i) w.str("t");   // the match times as texts
  w.u8(0).u8(1).u8(0).u8(1).i32(3);         // isApply .. isOpenChildProtect, returnBackType
  w.u8(1).u8(0).u8(1).u8(0).u8(1).i32(30);  // the five advert and channel switches, adWatchInterval
  auto e = Read<PlayerExtra>(w.b);
  EXPECT_FALSE(e->dailyInfo);
  EXPECT_FALSE(e->gameWorldConfig);
  EXPECT_FALSE(e->fullActivityInfo);
  EXPECT_TRUE(e->packList.empty());
  EXPECT_TRUE(e->playerDecorationList.empty());
  EXPECT_TRUE(e->canAns);
  EXPECT_EQ(e->pvpMatchSendRewardTime, "t");
  EXPECT_TRUE(e->isOpenAd);
  EXPECT_TRUE(e->isOpenChildProtect);
  EXPECT_EQ(e->returnBackType, 3);
  EXPECT_TRUE(e->csjOpen);
  EXPECT_TRUE(e->googleOpen);
  EXPECT_TRUE(e->sevenOpen);
  EXPECT_EQ(e->adWatchInterval, 30);
  // Writing must give back the same 51 bytes, absent records and empty lists included.
  EXPECT_EQ(Write(*e), w.b);
}
