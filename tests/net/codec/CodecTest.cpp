/*
 * Checks the binary wire format in both directions, together with packet framing, the JSON form of
 * records, the record registry and the byte conversion helpers. The sample records name their
 * fields once, in Fields, and that one walk serves binary reading, binary writing and JSON. Local
 * turns a writing callback into bare body bytes and Reader turns bytes into a reader; both carry a
 * protocol version, which has to agree on the two sides because a field may exist only from some
 * version on. Expected bytes are mostly literals, so a mistake made alike in writer and reader
 * still shows. Malformed input is expected to raise WireError, while Packet::Open returns nothing
 * for a bad frame.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "engine/base/Log.h"
#include "net/codec/Complex.h"
#include "net/codec/Packet.h"
#include "net/codec/RecordJson.h"
#include "net/codec/TypeConvert.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Small records that show each irregular layout: a version-dependent field, packed words, inheritance, nesting.
class Pet : public Complex {
 public:
  // The macro has to declare Fields, since the class body does not and Pet::Fields is defined
  // below. The name given here is also what RecordName() returns and what the registry looks up.
  MB_RECORD(Pet)
  int32_t petId = 0;
  int32_t quality = 0;
};
void Pet::Fields(FieldWalker& f) {
  // Held as int32 but sent as two bytes, so only the int16 range survives a round trip. FE FF
  // reads back as -2, sign included.
  f.Int16("petId", petId);
  // One unsigned byte on the wire: C8 reads as 200, and a larger value is cut to its low 8 bits
  // when written, so 263 goes out as 7.
  f.Byte("quality", quality);
}

class Owner : public Complex {
 public:
  MB_RECORD(Owner)
  int64_t ownerId = 0;
  std::string name;
};
void Owner::Fields(FieldWalker& f) {
  f.Int64("ownerId", ownerId);
  f.String("name", name);
}

class Keeper : public Owner {
 public:
  MB_RECORD(Keeper)
  int32_t since = 0;  // travels from version 2510 on
  int32_t modelExtra = 0;
  int32_t element = 0;
  bool isAlive = false;
  int32_t anger = 0;
  Ptr<Pet> pet;
  std::vector<Ptr<Pet>> pets;
  std::vector<int32_t> ids;
};
// The order of these calls is the layout. The format has no field names or tags, so moving a line
// here shifts the bytes that later fields are read from.
void Keeper::Fields(FieldWalker& f) {
  // The base fields come first on the wire, and only because of this call: without it ownerId and
  // name would be neither read nor written, and `since` would be taken from the owner's bytes.
  Owner::Fields(f);
  // The field takes no bytes at all at 2509 or below, so a reader with the wrong version goes out
  // of step by four bytes from here on.
  if (f.Version() > 2509) f.Int32("since", since);
  // Two fields share one byte. A masked value stays in place and is not shifted down: 0x3A gives
  // modelExtra 0x30, not 3, and element 0x0A. The masks must not overlap, or one field would write
  // into the other.
  f.PackedByte({PackedBits("modelExtra", modelExtra, 0xF0), PackedBits("element", element, 0x0F)});
  // A little-endian 16-bit word: bytes 64 E0 make 0xE064, whose top bit sets isAlive and whose low
  // 13 bits give anger 100. Bits 13 and 14 (0x6000) are covered by neither mask, so they are lost
  // on reading and written as 0.
  f.PackedInt16({PackedFlag("isAlive", isAlive, 0x8000), PackedBits("anger", anger, 0x1FFF)});
  f.Record("pet", pet);
  f.List("pets", pets);
  f.List("ids", ids);
}

// A record that may hold itself, to show the depth bound.
class Chain : public Complex {
 public:
  MB_RECORD(Chain)
  Ptr<Chain> next;
};
// Each link costs a single presence byte, so input of n ones and a zero asks for n nested records.
// That makes very deep nesting cheap to request.
void Chain::Fields(FieldWalker& f) { f.Record("next", next); }

// Returns the body without the four-byte length prefix that Format would add, so expected bytes
// start at the first value. The version is set before the callback runs because Fields asks for it
// while writing.
Bytes Local(const std::function<void(Message&)>& write, int version = 2510) {
  Message m;
  m.version = version;
  write(m);
  return m.FormatLocal();
}

// The returned reader owns its buffer, so a test may pass a temporary. The version must be in
// place before the first record is read.
ReceiveMsg Reader(Bytes b, int version = 2510) {
  ReceiveMsg rm(std::move(b));
  rm.version = version;
  return rm;
}

}  // namespace

// Covers both sides of the limits between one, two and three bytes. A two-byte count is 0x80 plus
// the high part, then the low 7 bits: 128 is 81 00. With three bytes the first two carry 7 bits
// each below their top bit: FD 82 7F is 125 * 16384 + 2 * 128 + 127 = 2048383, the largest count
// accepted.
TEST(Codec, CountWidthsFollowTheThresholds) {
  struct Case {
    int64_t n;
    Bytes bytes;
  } cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x81, 0x00}},
      {16129, {0xFE, 0x01}},
      {16130, {0x80, 0xFE, 0x02}},  // two bytes would hold it; the writer takes three
      {16383, {0x80, 0xFF, 0x7F}},
      {2048383, {0xFD, 0x82, 0x7F}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Local([&](Message& m) { m.SendLength(c.n); }), c.bytes) << c.n;
    // The reader needs the counted bytes to be there, so it is given the plain decoder.
    ReceiveMsg rm(c.bytes);
    EXPECT_EQ(rm.ReceiveLength(), c.n) << c.n;
  }
  Message m;
  EXPECT_THROW(m.SendLength(2048384), WireError);
  EXPECT_THROW(m.SendLength(-1), WireError);
  EXPECT_EQ(m.totalLength(), 0) << "a refused count leaves nothing behind";
}

// The reader accepts forms the writer would not choose. A clear top bit on the first byte ends the
// count there, and a clear one on the second ends it at two bytes: FF 7F is 127 * 128 + 127 =
// 16383. A third byte has no marker bit, so 80 80 80 is 0 + 0 + 128.
TEST(Codec, ReaderDecodesByTopBitsAlone) {
  struct Case {
    Bytes bytes;
    int32_t n;
  } cases[] = {
      {{0x81, 0x00}, 128},
      {{0xFF, 0x7F}, 16383},
      {{0x80, 0xFE, 0x02}, 16130},
      {{0x80, 0x80, 0x80}, 128},  // the last byte counts whole
      {{0xFF, 0xFF, 0xFF}, 127 * 16384 + 127 * 128 + 255},
  };
  for (auto& c : cases) {
    ReceiveMsg rm(c.bytes);
    EXPECT_EQ(rm.ReceiveLength(), c.n);
    EXPECT_EQ(rm.Remaining(), 0u);
  }
}

TEST(Codec, ScalarsByHand) {
  EXPECT_EQ(Local([](Message& m) { m.Send("abc"); }), (Bytes{0x03, 0x61, 0x62, 0x63}));
  EXPECT_EQ(Local([](Message& m) { m.Send(""); }), (Bytes{0x00}));
  Bytes long200 = Local([](Message& m) { m.Send(std::string(200, 'x')); });
  EXPECT_EQ(long200.size(), 202u);
  // A text is preceded by its count in the same variable width as a list: 200 = 1 * 128 + 72 gives
  // 81 48, hence 202 bytes in all.
  EXPECT_EQ(long200[0], 0x81);
  EXPECT_EQ(long200[1], 0x48);
  EXPECT_EQ(Local([](Message& m) { m.Send(int32_t{1}); }), (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(Local([](Message& m) { m.Send(int16_t{-2}); }), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(Local([](Message& m) { m.Send(int64_t{1}); }), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Local([](Message& m) { m.Send(true); }), (Bytes{1}));
  // Floating-point values travel as counted decimal text, not as IEEE bits, so their size varies
  // with the value.
  EXPECT_EQ(Local([](Message& m) { m.Send(0.5f); }), (Bytes{0x03, 0x30, 0x2E, 0x35}));
  EXPECT_EQ(Local([](Message& m) { m.SendObj(0.25); }), (Bytes{0x04, 0x30, 0x2E, 0x32, 0x35}));
  EXPECT_EQ(Local([](Message& m) { m.Send(1e-05f); }), (Bytes{0x05, '1', 'E', '-', '0', '5'}));
  EXPECT_EQ(Local([](Message& m) { m.Send(12.25f); }), (Bytes{0x05, '1', '2', '.', '2', '5'}));

  // One buffer read by successive calls, so it also checks that each read stops exactly where the
  // next value begins. The byte 02 shows that a bool is true for a value other than 1 as well.
  auto rm = Reader({0xFE, 0xFF, 0x02, 0x03, '1', 'E', '5', 0x04, '0', '.', '2', '5', 0x00});
  EXPECT_EQ(rm.ReceiveShort(), -2);
  EXPECT_TRUE(rm.ReceiveBool());
  EXPECT_EQ(rm.ReceiveFloat(), 1e5f);
  EXPECT_EQ(rm.ReceiveDouble(), 0.25);
  EXPECT_EQ(rm.ReceiveString(), "") << "a count of 0 is the empty text";
}

// General format: plain digits for ordinary magnitudes, an exponent only below 1E-04 or at the type's precision.
TEST(Codec, FloatTextsAreInGeneralFormat) {
  // Drops the leading count. One byte is enough to skip because these texts are far shorter than
  // 128 characters.
  auto text = [](Bytes b) { return std::string(b.begin() + 1, b.end()); };
  struct Case {
    float f;
    const char* text;
  };
  // The switch to an exponent depends on the type: a float of 1e9 already needs one, while a
  // double stays in plain digits at 1e14 and changes at 1e15. The exponent has a sign and at least
  // two digits.
  for (Case c : {Case{100000.0f, "100000"},
                 {0.0001f, "0.0001"},
                 {0.00012f, "0.00012"},
                 {1e-05f, "1E-05"},
                 {10000000.0f, "10000000"},
                 {1e9f, "1E+09"},
                 {-2.5e-7f, "-2.5E-07"},
                 {3.4028235e38f, "3.4028235E+38"},
                 {0.0f, "0"},
                 {-1.5f, "-1.5"},
                 {1234.5f, "1234.5"}})
    EXPECT_EQ(text(Local([&](Message& m) { m.Send(c.f); })), c.text) << c.f;
  struct DoubleCase {
    double d;
    const char* text;
  };
  for (DoubleCase c : {DoubleCase{1e14, "100000000000000"},
                       {1e15, "1E+15"},
                       {0.1, "0.1"},
                       {1.0 / 3, "0.3333333333333333"},
                       {2e-5, "2E-05"},
                       {123456.789, "123456.789"}})
    EXPECT_EQ(text(Local([&](Message& m) { m.SendObj(c.d); })), c.text) << c.d;
  auto rm = Reader({0x06, '1', '0', '0', '0', '0', '0', 0x06, '0', '.', '0', '0', '0', '1'});
  EXPECT_EQ(rm.ReceiveFloat(), 100000.0f);
  EXPECT_EQ(rm.ReceiveDouble(), 0.0001);
}

TEST(Codec, FloatTextIgnoresTheLocale) {
  // setlocale returns a pointer to storage that a later call may overwrite, so the name is copied
  // before the locale is changed.
  const char* before = std::setlocale(LC_ALL, nullptr);
  std::string saved = before ? before : "C";
  // The second locale is tried only when the first is not installed. With neither, the checks
  // still run but cannot tell a locale-dependent conversion from an independent one, which the log
  // line at the end reports.
  bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(Local([](Message& m) { m.Send(1.5f); }), (Bytes{0x03, '1', '.', '5'}));
  auto rm = Reader({0x03, '1', '.', '5', 0x03, '1', ',', '5'});
  EXPECT_EQ(rm.ReceiveFloat(), 1.5f);
  EXPECT_THROW(rm.ReceiveFloat(), WireError);
  EXPECT_EQ(rm.Position(), 4u) << "a text that does not parse leaves the cursor";
  // The locale belongs to the whole process, so leaving it changed would affect the tests that run
  // afterwards.
  std::setlocale(LC_ALL, saved.c_str());
  if (!comma) GTEST_LOG_(INFO) << "no comma locale installed; checked in the C locale only";
}

TEST(Codec, ReadingPastTheEndThrowsWithoutMoving) {
  auto rm = Reader({1, 2, 3});
  EXPECT_THROW(rm.ReceiveInt(), WireError);
  EXPECT_EQ(rm.Position(), 0u);
  EXPECT_EQ(rm.ReceiveByte(), 1);
  // The count byte has been read by the time the shortage is noticed, so the cursor must go back
  // to before it, not merely stop: the position stays 1.
  EXPECT_THROW(rm.ReceiveString(), WireError) << "a count of 2 with one byte left";
  EXPECT_EQ(rm.Position(), 1u);
}

TEST(Codec, CountsAreBoundedByTheBytesLeft) {
  // Three-byte counts of about two million with a handful of bytes behind them must fail before allocating.
  auto ints = Reader({0xFD, 0x82, 0x7F, 1, 0, 0, 0});
  // The count asks for 2048383 elements of four bytes with only four bytes left.
  EXPECT_THROW(ints.ReceiveList<int32_t>(), WireError);
  auto records = Reader({0xFD, 0x82, 0x7F, 0, 0, 0});
  // A record's encoded size is not fixed, but an absent one still takes its presence byte, so
  // three bytes can hold at most three elements.
  EXPECT_THROW(records.ReceiveList<Ptr<Pet>>(), WireError);
  auto bytes = Reader({0x05, 1, 2, 3});
  EXPECT_THROW(bytes.ReceiveByteArray(), WireError);
  // Two int32 elements fit in eight bytes exactly; three do not.
  EXPECT_EQ(Reader({2, 1, 0, 0, 0, 2, 0, 0, 0}).ReceiveList<int32_t>(), (std::vector<int32_t>{1, 2}));
  EXPECT_THROW(Reader({3, 1, 0, 0, 0, 2, 0, 0, 0}).ReceiveList<int32_t>(), WireError);
}

// SendObj and ReceiveObj pick the encoding from the C++ type. The reader's set is narrower than
// the writer's: SendObj writes a double, yet ReceiveObj<double> returns 0 and leaves the cursor
// alone, so the next read sees the same bytes.
TEST(Codec, ObjectEncoding) {
  // int16 and double are types the object read does not know: nothing is consumed.
  auto rm = Reader({7, 0, 0, 0});
  EXPECT_EQ(rm.ReceiveObj<double>(), 0.0);
  EXPECT_EQ(rm.Position(), 0u);
  EXPECT_EQ(rm.ReceiveObj<int32_t>(), 7);

  EXPECT_EQ(Local([](Message& m) { m.SendObj(std::vector<int32_t>{1, 2, 3}); }),
            (Bytes{3, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
  // An absent list travels as the byte 0 and reads back as an empty list.
  Bytes absent = Local([](Message& m) { m.SendObj(nullptr); });
  EXPECT_EQ(absent, (Bytes{0}));
  EXPECT_TRUE(Reader(absent).ReceiveList<Ptr<Pet>>().empty());

  OrderedMap<int32_t, std::string> map;
  // Key 2 goes in before key 1, so bytes in sorted order would fail the comparison.
  map.Set(2, "b");
  map.Set(1, "a");
  Bytes mapBytes = Local([&](Message& m) { m.SendDict(map); });
  EXPECT_EQ(mapBytes, (Bytes{2, 2, 0, 0, 0, 1, 'b', 1, 0, 0, 0, 1, 'a'})) << "keys in the map's own order";
  auto back = Reader(mapBytes).ReceiveDict<int32_t, std::string>();
  EXPECT_EQ(back.begin()->first, 2);
  // Both entries have key 1 and an empty text. The repeat is refused rather than letting the later
  // entry replace the earlier one.
  EXPECT_THROW((Reader({2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}).ReceiveDict<int32_t, std::string>()), WireError)
      << "a key that repeats";
}

TEST(Codec, NestedRecordsAndPresenceBytes) {
  EXPECT_FALSE(Reader({0}).ReceiveObj<Ptr<Pet>>());
  auto pet = Reader({0x05, 0xFE, 0xFF, 0xC8}).ReceiveObj<Ptr<Pet>>();  // any non-zero presence byte
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->petId, -2);
  EXPECT_EQ(pet->quality, 200) << "a byte is unsigned";
  pet->quality = 256 + 7;
  EXPECT_EQ(Local([&](Message& m) { m.SendObj(pet); }), (Bytes{1, 0xFE, 0xFF, 7})) << "low 8 bits";
  EXPECT_EQ(Local([](Message& m) { m.SendObj(Ptr<Pet>()); }), (Bytes{0}));
}

// Traces one record through reading, writing back and the newer version. The offsets used below
// are fixed by the layout: 8 bytes of ownerId, 3 of name, the packed byte at 11 and the packed
// word at 12 and 13.
TEST(Codec, DerivedRecordsVersionedFieldsAndPackedWords) {
  Bytes at2509 = {
      9,    0,    0,   0, 0, 0, 0, 0,  // ownerId, from the base
      2,    'm',  'e',                 // name, from the base
      0x3A,                            // modelExtra 0x30 | element 0x0A
      0x64, 0xE0,                      // 0xE064: alive, anger 100 (bits 13 and 14 belong to no field here)
      0,                               // pet absent
      2,    0,    1,   3, 0, 9,        // two pets: absent, then petId 3 quality 9
      1,    5,    0,   0, 0,           // ids
  };
  Keeper k;
  auto rm = Reader(at2509, 2509);
  k.Read(rm);
  EXPECT_EQ(rm.Remaining(), 0u);
  EXPECT_EQ(k.ownerId, 9);
  EXPECT_EQ(k.name, "me");
  EXPECT_EQ(k.since, 0);
  EXPECT_EQ(k.modelExtra, 0x30);
  EXPECT_EQ(k.element, 10);
  EXPECT_TRUE(k.isAlive);
  EXPECT_EQ(k.anger, 100);
  EXPECT_FALSE(k.pet);
  ASSERT_EQ(k.pets.size(), 2u);
  EXPECT_FALSE(k.pets[0]);
  EXPECT_EQ(k.pets[1]->quality, 9);
  EXPECT_EQ(k.ids, (std::vector<int32_t>{5}));

  // The version must be passed here, as Local's default of 2510 would add four bytes for `since`.
  Bytes rewritten = Local([&](Message& m) { k.Write(m); }, 2509);
  Bytes expected = at2509;
  // The word was 0xE064 and comes back as 0x8064. Its low byte stays 64, and the high byte, at
  // index 13, changes from E0 to 80.
  expected[13] = 0x80;  // only the fields' own bits come back
  EXPECT_EQ(rewritten, expected);

  // At 2510 the int32 after the base is `since`.
  Bytes at2510 = at2509;
  // Index 11 is the first byte after ownerId and name, which is where Keeper's own fields begin.
  at2510.insert(at2510.begin() + 11, {0x2A, 0, 0, 0});
  Keeper k2;
  auto rm2 = Reader(at2510, 2510);
  k2.Read(rm2);
  EXPECT_EQ(k2.since, 42);
  EXPECT_EQ(k2.modelExtra, 0x30);
  EXPECT_EQ(rm2.Remaining(), 0u);
}

// Reading a record recurses, so without a bound 100000 ones would consume the call stack. The
// limit has to raise WireError for that input and still allow ten levels.
TEST(Codec, NestingIsBounded) {
  Bytes deep(100000, 1);
  deep.push_back(0);
  EXPECT_THROW(Reader(deep).ReceiveObj<Ptr<Chain>>(), WireError);
  Bytes shallow(10, 1);
  shallow.push_back(0);
  EXPECT_TRUE(Reader(shallow).ReceiveObj<Ptr<Chain>>());
}

TEST(Packet, FormatPutsTheWholeLengthInFront) {
  Message m;
  for (int i = 0; i < 10; ++i) m.Send(uint8_t(i));
  Bytes p = m.Format();
  ASSERT_EQ(p.size(), 14u);
  EXPECT_EQ(Bytes(p.begin(), p.begin() + 4), (Bytes{0x0E, 0, 0, 0}));
  // Format also empties the message, so the same object can build the next packet. Formatting it
  // again gives a bare prefix of 4, since the length counts its own four bytes.
  EXPECT_EQ(m.totalLength(), 0);
  EXPECT_EQ(m.Format(), (Bytes{4, 0, 0, 0}));
}

// The length 0x27 is 39: prefix 4, kind 4, message id 4, name count 1, name 22, argument 4. The
// kind 0x30000 is little-endian, as are the other integers.
TEST(Packet, RequestByHand) {
  Message m;
  Packet::BeginRequest(m, 7, "G:ActivityHandler.draw");
  m.SendObj(int32_t{5});
  Bytes expected = {0x27, 0, 0, 0, 0, 0, 3, 0, 7, 0, 0, 0, 22};
  for (char c : std::string("G:ActivityHandler.draw")) expected.push_back(uint8_t(c));
  expected.insert(expected.end(), {5, 0, 0, 0});
  EXPECT_EQ(m.Format(), expected);
}

// The prefix must equal the exact size of the buffer. Too few bytes for a prefix, a length that is
// off in either direction and a huge one give an empty result, not an exception.
TEST(Packet, OpenDropsShortAndMismatchedMessages) {
  EXPECT_FALSE(Packet::Open({}));
  EXPECT_FALSE(Packet::Open({4, 0, 0}));
  EXPECT_FALSE(Packet::Open({9, 0, 0, 0, 1, 0, 3, 0})) << "longer than it is";
  EXPECT_FALSE(Packet::Open({4, 0, 0, 0, 1, 0, 3, 0})) << "shorter than it is";
  EXPECT_FALSE(Packet::Open({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}));
  auto rm = Packet::Open({8, 0, 0, 0, 3, 0, 2, 0});
  ASSERT_TRUE(rm);
  EXPECT_EQ(rm->ReceiveInt(), 0x20003);
  EXPECT_EQ(rm->Remaining(), 4u) << "four zero bytes follow the body";
  EXPECT_EQ(rm->ReceiveInt(), 0);
}

TEST(Packet, RepliesPushesAndFailures) {
  // A reply with ok true, one piggy-backed push and an int32 value.
  Message server;
  auto push = MakePtr<PushContent>();
  push->name = "pushX";
  push->content = {9, 0, 0, 0};
  // Writes the header only. The result is appended by the caller afterwards, in the same way as a
  // request's arguments follow BeginRequest.
  Packet::BeginReply(server, 3, true, "G:A.b", {push, nullptr});
  server.SendObj(int32_t{77});
  Bytes packet = server.Format();
  Bytes head = {0, 0, 0, 0,   1,   0,   3,   0,   3, 0, 0, 0, 1, 5, 'G', ':', 'A', '.', 'b',
                2, 1, 5, 'p', 'u', 's', 'h', 'X', 4, 9, 0, 0, 0, 0, 77,  0,   0,   0};
  // The packet is 37 bytes long, so its length fits in the first prefix byte and the other three
  // stay 0.
  head[0] = uint8_t(head.size());
  EXPECT_EQ(packet, head);

  auto rm = Packet::Open(packet);
  ASSERT_TRUE(rm);
  // The kind has to be taken off first: ReadReplyHeader starts at the message id, and stops after
  // the pushes, leaving the reader at the result.
  EXPECT_EQ(rm->ReceiveInt(), Packet::kReply);
  auto h = Packet::ReadReplyHeader(*rm);
  EXPECT_EQ(h.msgId, 3);
  EXPECT_TRUE(h.ok);
  ASSERT_EQ(h.pushes.size(), 2u);
  EXPECT_FALSE(h.pushes[1]);
  EXPECT_EQ(h.pushes[0]->Reader().ReceiveInt(), 9);
  EXPECT_EQ(rm->ReceiveObj<int32_t>(), 77);

  // The client's BizException writes nothing; the peer's failure path writes it whole.
  BizException failure(10007, "x");
  EXPECT_TRUE(Local([&](Message& m) { failure.Write(m); }).empty());
  // 10007 is 0x2717, sent as 17 27 00 00 after the presence byte and followed by the counted text.
  // Reading goes through the normal record path, so only writing differs between the two sides.
  EXPECT_EQ(Local([&](Message& m) { Packet::WriteFailure(m, failure); }), (Bytes{1, 0x17, 0x27, 0, 0, 1, 'x'}));
  auto back = Reader({1, 0x17, 0x27, 0, 0, 1, 'x'}).ReceiveObj<Ptr<BizException>>();
  EXPECT_EQ(back->code, 10007);
  EXPECT_EQ(back->info, "x");

  // A push: the int32 and bool are read and ignored whatever they hold.
  auto p = Reader({1, 2, 3, 4, 9, 3, 'a', 'b', 'c'});
  EXPECT_EQ(Packet::ReadPushHeader(p), "abc");
}

TEST(RecordJson, WalksTheSameFieldList) {
  Keeper k;
  k.ownerId = 5;
  k.name = "晨铃";
  k.isAlive = true;
  k.anger = 9;
  k.pets = {nullptr, MakePtr<Pet>()};
  // At 2509 `since` must be missing from the text, because JSON follows the same version test in
  // Fields as the binary form. An absent record becomes null, and non-ASCII text is kept as it is.
  std::string text = RecordToJson(&k, 2509);
  EXPECT_EQ(text, R"({"ownerId":5,"name":"晨铃","modelExtra":0,"element":0,"isAlive":true,"anger":9,"pet":null,)"
                  R"("pets":[null,{"petId":0,"quality":0}],"ids":[]})");
  EXPECT_EQ(RecordToJson(nullptr), "null");

  Keeper back;
  // Keys may be left out: only the fields named in the text are needed, and an absent `pet` is
  // created when the text gives it an object.
  RecordFromJson(back, R"({"name":"a","pet":{"quality":3},"ids":[1,2]})", 2510);
  EXPECT_EQ(back.name, "a");
  EXPECT_EQ(back.pet->quality, 3);
  EXPECT_EQ(back.ids, (std::vector<int32_t>{1, 2}));
  // What the text does contain is checked strictly. A key unknown at the given version, a misspelt
  // key, a value of the wrong kind, also inside a nested record, and a fraction for an integer are
  // each refused.
  EXPECT_THROW(RecordFromJson(back, R"({"since":1})", 2509), WireError) << "not a field at 2509";
  EXPECT_THROW(RecordFromJson(back, R"({"nmae":"a"})", 2510), WireError);
  EXPECT_THROW(RecordFromJson(back, R"({"name":1})", 2510), WireError);
  EXPECT_THROW(RecordFromJson(back, R"({"pet":{"petId":"x"}})", 2510), WireError);
  EXPECT_THROW(RecordFromJson(back, R"({"ownerId":1.5})", 2510), WireError);

  JsonArrayWriter w;
  w.Add(int32_t{3});
  w.Add(std::vector<std::string>{"a"});
  // The float is written with the digits a float needs. Widened to double first, 0.1f would appear
  // as 0.10000000149011612.
  w.Add(0.1f);
  EXPECT_EQ(w.Text(), R"([3,["a"],0.1])");
  JsonArrayReader r(w.Text());
  int32_t a = 0;
  std::vector<std::string> b;
  float c = 0;
  r.Next(a);
  r.Next(b);
  r.Next(c);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, (std::vector<std::string>{"a"}));
  EXPECT_EQ(c, 0.1f);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_THROW(r.Next(a), WireError);
}

TEST(RecordRegistry, MakesRecordsByName) {
  RecordRegistry reg;
  reg.Add<Pet>();
  // A second registration under one name is a programming error and raises logic_error, whereas
  // asking for an unknown name returns an empty pointer.
  EXPECT_THROW(reg.Add<Pet>(), std::logic_error);
  EXPECT_EQ(reg.Make("Pet")->RecordName(), "Pet");
  EXPECT_FALSE(reg.Make("Pets"));
  EXPECT_EQ(WireWord<std::vector<Ptr<Pet>>>(), "list of Pet");
  EXPECT_EQ((WireWord<OrderedMap<std::string, int32_t>>()), "map of string to int32");
}

// The flag selects big-endian order when true. Unlike the message format, a float here becomes an
// int32 of hundredths cut toward zero: -1.239 is stored as -123, and 12.25 as 1225, which restores
// exactly. More than two decimals are lost.
TEST(TypeConvert, BothOrdersAndTheFixedPointFloat) {
  EXPECT_EQ(TypeConvert::getBytes(int32_t{0x01020304}, false), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(TypeConvert::getBytes(int32_t{0x01020304}, true), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(TypeConvert::getBytes(int16_t{-2}, false), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(TypeConvert::getBytes(int64_t{1}, true), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(TypeConvert::getInt({}, false), 0);
  EXPECT_EQ(TypeConvert::getInt({1, 2, 3, 4, 5}, false), 0x04030201) << "truncated to 32 bits";
  EXPECT_EQ(TypeConvert::getShort({0xFF, 0xFF}, true), -1);
  EXPECT_EQ(TypeConvert::getBytes(-1.239f, false), TypeConvert::getBytes(int32_t{-123}, false));
  EXPECT_EQ(TypeConvert::getFloat(TypeConvert::getBytes(12.25f, false), false), 12.25f);
  EXPECT_TRUE(TypeConvert::getBool({2}));
  EXPECT_EQ(TypeConvert::getByte({200, 1}), 200);
}

TEST(Codec, ReaderViewsAndCopies) {
  Bytes b{1, 0, 0, 0, 2, 0, 0, 0};
  ReceiveMsg view{std::span<const uint8_t>(b)};
  EXPECT_EQ(view.ReceiveInt(), 1);
  ReceiveMsg later = view;  // a copy of a view reads the same bytes from the same place
  EXPECT_EQ(later.ReceiveInt(), 2);
  auto owned = std::make_unique<ReceiveMsg>(Bytes{3, 0, 0, 0});
  ReceiveMsg copy = *owned;  // a copy of an owning reader owns its own buffer
  owned.reset();
  EXPECT_EQ(copy.ReceiveInt(), 3);
}

TEST(Packet, ChunksJoinWithoutThePrefix) {
  // A packet of 10 bytes arriving in three pieces, the prefix itself split.
  std::vector<Bytes> chunks = {{10, 0}, {0, 0, 7, 0, 0}, {0, 1, 2}};
  // The pieces total 2 + 5 + 3 = 10 bytes, prefix included. The first four are skipped across the
  // chunk boundary, and the six body bytes 7 0 0 0 1 2 are followed by four zeros to fill the
  // buffer.
  ReceiveMsg rm(10, chunks);
  EXPECT_EQ(rm.Remaining(), 10u) << "the buffer is as long as the prefix says";
  EXPECT_EQ(rm.ReceiveInt(), 7);
  EXPECT_EQ(rm.ReceiveByte(), 1);
  EXPECT_EQ(rm.ReceiveByte(), 2);
  EXPECT_EQ(rm.ReceiveInt(), 0) << "then the zeros that stand for the prefix";
  // The stated length must match the sum of the chunks, and one below the prefix's own four bytes
  // is refused even when the chunks add up to it.
  EXPECT_THROW(ReceiveMsg(11, chunks), WireError);
  EXPECT_THROW(ReceiveMsg(3, {{3, 0, 0}}), WireError);
}

// A reader dumps its bytes as it is constructed, when the minimum level admits Debug. The two
// StartHandler packets must produce no line, whether the reader owns its bytes or views them, and
// also when the name does not stand at the very start.
TEST(ReceiveMsg, DebugDumpsSkipTheLoginHandlersPackets) {
  auto asBytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  std::vector<std::string> lines;
  EngineLog::SetHook([&](EngineLog::Level, std::string_view text) { lines.emplace_back(text); });
  auto before = EngineLog::Minimum();
  EngineLog::SetMinimum(EngineLog::Level::Debug);
  ReceiveMsg login(asBytes("StartHandler.accountLogin secret-token"));
  Bytes reconnect = asBytes("xxStartHandler.fastEnterGame");
  ReceiveMsg loginView{std::span<const uint8_t>(reconnect)};
  EXPECT_TRUE(lines.empty());
  ReceiveMsg other(asBytes("G:PlayerHandler.afterLogin"));
  // Level and hook are global, and the hook refers to the local `lines`. Both are put back before
  // the ASSERT below, which would leave the function early on failure.
  EngineLog::SetMinimum(before);
  EngineLog::SetHook(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("READ:"));
}
