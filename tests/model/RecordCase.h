// Hand-written wire fixtures for records: a case names a record, a protocol version, the record's bytes (without
// its presence byte) and the fields that those bytes must give, as JSON. Checking a case decodes the bytes by the
// record's registered name, compares the named fields, and writes the record back to the very same bytes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "model/AllRecords.h"
#include "net/codec/Complex.h"
#include "net/codec/RecordJson.h"

struct RecordCase {
  const char* record;
  int version;
  const char* hex;     // bytes as hex pairs; blanks and line breaks are ignored
  const char* fields;  // a JSON object: every member must match (nested objects match member by member)
};

inline std::ostream& operator<<(std::ostream& os, const RecordCase& c) {
  return os << c.record << " at " << c.version << ": " << c.hex;
}

inline std::vector<uint8_t> HexBytes(std::string_view hex) {
  std::vector<uint8_t> out;
  int high = -1;
  for (char ch : hex) {
    int v = ch >= '0' && ch <= '9'   ? ch - '0'
            : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
            : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                     : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

// The record `name` read from `bytes` at `version`; fails the test unless every byte was used.
inline Ptr<Complex> DecodeRecord(std::string_view name, const std::vector<uint8_t>& bytes, int version) {
  RegisterAllRecords();
  Ptr<Complex> record = RecordRegistry::Global().Make(name);
  EXPECT_TRUE(record) << "no record named " << name;
  if (!record) return record;
  ReceiveMsg rm(bytes);
  rm.version = version;
  record->Read(rm);
  EXPECT_EQ(rm.Remaining(), 0u) << name << " left bytes unread";
  return record;
}

inline std::vector<uint8_t> EncodeRecord(Complex& record, int version) {
  Message msg;
  msg.version = version;
  record.Write(msg);
  return msg.FormatLocal();
}

// True when every member of `want` is in `have` with a matching value.
inline ::testing::AssertionResult JsonMatches(const nlohmann::json& have, const nlohmann::json& want,
                                              const std::string& path = "") {
  if (want.is_object()) {
    if (!have.is_object()) return ::testing::AssertionFailure() << path << " is " << have.dump();
    for (auto& [key, value] : want.items()) {
      if (!have.contains(key)) return ::testing::AssertionFailure() << path << "." << key << " is missing";
      auto r = JsonMatches(have[key], value, path + "." + key);
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (want.is_array() && have.is_array() && want.size() == have.size()) {
    for (size_t i = 0; i < want.size(); ++i) {
      auto r = JsonMatches(have[i], want[i], path + "[" + std::to_string(i) + "]");
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (have == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path << " is " << have.dump() << ", expected " << want.dump();
}

// Decodes the case, checks its fields and checks that writing gives back its bytes.
inline void CheckRecordCase(const RecordCase& c) {
  std::vector<uint8_t> bytes = HexBytes(c.hex);
  Ptr<Complex> record = DecodeRecord(c.record, bytes, c.version);
  if (!record) return;
  auto have = nlohmann::json::parse(RecordToJson(record.get(), c.version));
  EXPECT_TRUE(JsonMatches(have, nlohmann::json::parse(c.fields)));
  EXPECT_EQ(EncodeRecord(*record, c.version), bytes);
}
