/*
 * Drives the wire tool through string streams, turning record bytes into JSON and JSON into bytes,
 * and checks the status, the output and the error text together. The byte strings are written out
 * by hand, so they pin the layout itself and not just a round trip. The layout depends on the
 * version, so some cases name one and the others take the default.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "model/RechargeRecords.h"
#include "wire/WireTool.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Decode(const std::string& record, const std::string& bytes, int version = WireTool::kDefaultVersion) {
  std::istringstream in(bytes);
  std::ostringstream out, err;
  int status = WireTool::Decode(record, version, in, out, err);
  return {status, out.str(), err.str()};
}

Outcome Encode(const std::string& record, const std::string& json, int version = WireTool::kDefaultVersion) {
  std::istringstream in(json);
  std::ostringstream out, err;
  int status = WireTool::Encode(record, version, in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(Wire, DecodePrintsFieldsInWireOrder) {
  // The explicit length is needed because the bytes hold zeros, which would end a plain C string.
  // Numbers are little-endian: FE FF is the 16-bit value -2.
  auto r = Decode("Pack", std::string("\x07\x00\x00\x00\xFE\xFF\x01\x00", 8), 2509);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"goodsId\": 7,\n  \"goodsCount\": -2,\n  \"goodsType\": 1,\n  \"packLock\": false\n}\n");
  // A nested record that is absent is printed as null, not left out.
  auto nested = Decode("UseEffect", std::string("\x04\x00\x00\x00\x00\x00", 6));
  EXPECT_EQ(nested.status, 0) << nested.err;
  EXPECT_NE(nested.out.find("\"petAward\": null"), std::string::npos);
}

TEST(Wire, EncodeFillsLeftOutFieldsWithZeros) {
  auto r = Encode("Pack", R"({"goodsId": 7, "packLock": true})");
  EXPECT_EQ(r.status, 0) << r.err;
  // Ten bytes at the default version, against eight for the same record at 2509 above.
  EXPECT_EQ(r.out, std::string("\x07\x00\x00\x00\x00\x00\x00\x00\x00\x01", 10));
  // The failure record is written although the client's own Write sends nothing.
  auto biz = Encode("BizException", R"({"code": 1, "info": "x"})");
  // Text is written as a length byte and then its characters: 1 and "x" after the four bytes of
  // the code.
  EXPECT_EQ(biz.out, std::string("\x01\x00\x00\x00\x01x", 6));
}

TEST(Wire, RefusesWhatItCannotMap) {
  // The calls run while the table is being built; the loop only looks at their outcomes. Eleven
  // zero bytes for a ten-byte record leave one over, and headPlus is refused at version 2509.
  struct Case {
    Outcome run;
    const char* says;
  } cases[] = {
      {Decode("Pak", ""), "unknown record"},
      {Decode("Pack", std::string("\x07\x00\x00", 3)), "passes the end"},
      {Decode("Pack", std::string(11, '\0')), "1 bytes left"},
      {Encode("Pack", R"({"goodsID": 1})"), "unknown field"},
      {Encode("Player", R"({"headPlus": 1})", 2509), "unknown field"},
      {Encode("Pack", R"({"goodsId": "1"})"), "must be"},
      {Encode("Pack", "{"), "bad JSON"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.run.status, 1) << c.says;
    EXPECT_NE(c.run.err.find(c.says), std::string::npos) << c.run.err;
    // A refusal prints no partial record, even when the bytes run out halfway through.
    EXPECT_TRUE(c.run.out.empty()) << c.says;
  }
}

TEST(Wire, CallsPrintsOneLineEach) {
  std::ostringstream out;
  EXPECT_EQ(WireTool::Calls(out), 0);
  std::string text = out.str();
  EXPECT_NE(text.find(R"({"function": "G:PackHandler.sold", "arguments": ["int32", "int32"], "reply": ["bool"]})"
                      "\n"),
            std::string::npos)
      << text;
  // Every line is one JSON object naming a function or a push.
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    auto j = nlohmann::json::parse(line);
    // Comparing the two bools with != demands exactly one of the keys; a line with both or neither
    // fails.
    EXPECT_TRUE(j.contains("function") != j.contains("push")) << line;
    EXPECT_TRUE(j.contains("reply")) << line;
  }
  // Without this an empty output would pass, since the loop would have checked nothing.
  EXPECT_GT(count, 1);
}

TEST(Wire, TableFilesByRowType) {
  // Version text "v1", a count of 2, a row with presence byte 0, then a present row: 17 27 00 00
  // is 0x2717, or 10007. The text abc is spelled in hex because a plain "a" after \x03 would be
  // read as part of that escape.
  std::string file("\x02v1\x02\x00\x01\x17\x27\x00\x00\x03\x61\x62\x63", 14);
  auto r = Decode("ConfigFile<ExceptionEntity>", file);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("null,"), std::string::npos) << "a row whose presence byte is 0";
  EXPECT_NE(r.out.find("\"code\": 10007"), std::string::npos);
  auto back =
      Encode("ConfigFile<ExceptionEntity>", R"({"version": "v1", "list": [null, {"code": 10007, "info": "abc"}]})");
  // The null row has to survive the way back as well, or the bytes would differ.
  EXPECT_EQ(back.out, file);
  EXPECT_EQ(Decode("ConfigFile<Nothing>", "").status, 1);
}
