/*
 * Translates between JSON and the wire format, guided by a list of type words. Write and Read go
 * through the words in order and pass each to a recursive pair, WriteOne and ReadOne, which must
 * stay mirror images: a change to the layout on one side breaks the other. A word that is neither
 * a primitive nor a list is looked up as a record name in the registry. The word lists themselves
 * come from the remote catalog, through the three lookups at the end.
 */
#include "sandbox/WordCodec.h"

#include <nlohmann/json.hpp>

#include "api/RemoteCatalog.h"
#include "net/codec/Complex.h"
#include "net/codec/RecordJson.h"
#include "net/codec/WireError.h"

namespace WordCodec {

namespace {

constexpr std::string_view kListOf = "list of ";

void WriteOne(Message& out, std::string_view word, const nlohmann::json& v) {
  if (word == "int32") {
    out.Send(v.get<int32_t>());
  } else if (word == "int64") {
    out.Send(v.get<int64_t>());
  } else if (word == "bool") {
    out.Send(v.get<bool>());
  } else if (word == "string") {
    out.Send(v.get<std::string>());
  } else if (word == "float") {
    out.Send(v.get<float>());
  } else if (word == "byte") {
    out.Send(v.get<uint8_t>());
  } else if (word.starts_with(kListOf)) {
    out.SendLength(static_cast<int64_t>(v.size()));
    // Each level strips one prefix, so "list of list of int32" recurses with "list of int32" and
    // then with "int32".
    for (const auto& e : v) WriteOne(out, word.substr(kListOf.size()), e);
  } else {
    // A record is led by one presence byte: 0 and nothing more for null, 1 and then the fields
    // otherwise. ReadOne takes the same byte with ReceiveBool.
    if (v.is_null()) {
      out.Send(uint8_t{0});
      return;
    }
    Ptr<Complex> record = RecordRegistry::Global().Make(word);
    if (!record) throw WireError("no record is named " + std::string(word));
    // The record is filled before the presence byte is sent, so JSON that fails to convert adds
    // nothing of this record to the message.
    RecordFromJson(*record, v.dump(), out.version);
    out.Send(uint8_t{1});
    WriteWalker w(out, true);
    record->Fields(w);
  }
}

nlohmann::json ReadOne(ReceiveMsg& in, std::string_view word) {
  if (word == "int32") return in.ReceiveInt();
  if (word == "int64") return in.ReceiveLong();
  if (word == "bool") return in.ReceiveBool();
  if (word == "string") return in.ReceiveString();
  if (word == "float") return in.ReceiveFloat();
  if (word == "byte") return in.ReceiveByte();
  if (word.starts_with(kListOf)) {
    nlohmann::json list = nlohmann::json::array();
    size_t count = in.ReceiveCount(1);
    for (size_t i = 0; i < count; ++i) list.push_back(ReadOne(in, word.substr(kListOf.size())));
    return list;
  }
  Ptr<Complex> record = RecordRegistry::Global().Make(word);
  if (!record) throw WireError("no record is named " + std::string(word));
  if (!in.ReceiveBool()) return nullptr;
  ReadWalker r(in);
  record->Fields(r);
  return nlohmann::json::parse(RecordToJson(record.get(), in.version));
}

}  // namespace

void Write(Message& out, const std::vector<std::string>& words, std::string_view json) {
  // With exceptions off, malformed text parses to a discarded value, which is not an array, so it
  // ends in the same WireError as a wrong count.
  nlohmann::json values = nlohmann::json::parse(json, nullptr, false);
  if (!values.is_array() || values.size() != words.size())
    throw WireError("expected a JSON array of " + std::to_string(words.size()) + " values");
  try {
    for (size_t i = 0; i < words.size(); ++i) WriteOne(out, words[i], values[i]);
  } catch (const nlohmann::json::exception& e) {
    throw WireError(std::string("a value does not fit its type: ") + e.what());
  }
}

std::string Read(ReceiveMsg& in, const std::vector<std::string>& words) {
  nlohmann::json values = nlohmann::json::array();
  for (const auto& w : words) values.push_back(ReadOne(in, w));
  return values.dump();
}

bool ArgumentWords(std::string_view function, std::vector<std::string>& words) {
  for (const auto& f : RemoteCatalog::All().Functions()) {
    if (f.function == function) {
      words = f.arguments;
      return true;
    }
  }
  return false;
}

bool ReplyWords(std::string_view function, std::vector<std::string>& words) {
  for (const auto& f : RemoteCatalog::All().Functions()) {
    if (f.function == function) {
      words = f.reply;
      return true;
    }
  }
  return false;
}

bool PushWords(std::string_view push, std::vector<std::string>& words) {
  for (const auto& p : RemoteCatalog::All().Pushes()) {
    if (p.push == push) {
      words = p.reply;
      return true;
    }
  }
  return false;
}

}  // namespace WordCodec
