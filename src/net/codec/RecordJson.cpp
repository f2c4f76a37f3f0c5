/*
 * Turns records and values into JSON and back by walking their field lists with two walkers,
 * JsonOut and JsonIn, so one list serves the wire and both JSON directions. A nested record, list
 * or map is handled by a new walker over the nested JSON container. Named fields go to an object
 * by key, unnamed ones to an array in order. When reading a record, Fields must run before Finish,
 * because Finish compares the object's members with the names that the walk took. Failures surface
 * as WireError, including the parser's own.
 */
#include "net/codec/RecordJson.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/Text.h"

// Members keep the field-list order, so a record reads as its wire layout.
using json = nlohmann::ordered_json;

namespace {

// A record may declare a field of the same name as one of its base's, and the wire carries both; in JSON the
// second is "name#2" (a third "name#3"), so that a record survives the trip through JSON and back.
template <class Taken>
std::string RepeatedName(const char* name, Taken taken) {
  std::string key = name;
  // Tries the plain name, then #2, #3 and so on until one is free: with "id" and "id#2" taken, the
  // third field becomes "id#3". The writer asks its output object and the reader its set of walked
  // names, so both number the same fields alike.
  for (int n = 2; taken(key); ++n) key = std::string(name) + "#" + std::to_string(n);
  return key;
}

// Appends each visited field to a JSON object (by name) or array (unnamed fields).
class JsonOut final : public FieldWalker {
 public:
  // Keeps a reference to the container and writes straight into it, so the container must outlive
  // the walker.
  JsonOut(int version, json& container) : FieldWalker(version), out_(container) {}

  void Byte(const char* n, int32_t& v) override { Put(n, v); }
  void Bool(const char* n, bool& v) override { Put(n, v); }
  void Int16(const char* n, int32_t& v) override { Put(n, v); }
  void Int32(const char* n, int32_t& v) override { Put(n, v); }
  void Int32(const char* n, int64_t& v) override { Put(n, v); }
  void Int64(const char* n, int64_t& v) override { Put(n, v); }
  // Through the shortest text, so 0.1f shows as 0.1 rather than its double expansion.
  void Float(const char* n, float& v) override { Put(n, Text::ParseDouble(Text::FormatFloat(v)).value_or(0)); }
  void Double(const char* n, double& v) override { Put(n, v); }
  void String(const char* n, std::string& v) override { Put(n, v); }
  // A byte vector converts to a plain JSON array of numbers, so the bytes 1 and 255 show as
  // [1,255]; JsonIn::Bytes expects that form.
  void Bytes(const char* n, std::vector<uint8_t>& v) override { Put(n, json(v)); }

  void RecordField(const char* n, RecordAccess& r) override {
    Complex* record = r.Get();
    // An absent record is written as null rather than left out, since the reader treats null as
    // "reset" and a missing name as "leave alone".
    if (!record) return Put(n, nullptr);
    json object = json::object();
    JsonOut inner(Version(), object);
    record->Fields(inner);
    Put(n, std::move(object));
  }
  void ListField(const char* n, ListAccess& l) override {
    json array = json::array();
    JsonOut inner(Version(), array);
    // All elements share one inner walker, whose container is the array, so each unnamed value is
    // appended after the one before.
    for (size_t i = 0; i < l.Size(); ++i) l.Walk(i, inner);
    Put(n, std::move(array));
  }
  void MapField(const char* n, MapAccess& m) override {
    json array = json::array();
    for (size_t i = 0; i < m.Size(); ++i) {
      json pair = json::array();
      // Each pair needs its own walker and array; key and value then land at positions 0 and 1,
      // where JsonIn::MapField looks for them.
      JsonOut inner(Version(), pair);
      m.Walk(i, inner);
      array.push_back(std::move(pair));
    }
    Put(n, std::move(array));
  }
  // The byte width matters only on the wire. Each part carries a flag pointer or a value pointer,
  // and its kind decides whether JSON gets a boolean or a number.
  void Packed(int, std::initializer_list<PackedPart> parts) override {
    for (auto& p : parts) {
      if (p.flag) Put(p.name, *p.flag);
      if (p.value) Put(p.name, *p.value);
    }
  }

 private:
  void Put(const char* name, json value) {
    if (name)
      out_[RepeatedName(name, [&](const std::string& key) { return out_.contains(key); })] = std::move(value);
    else
      out_.push_back(std::move(value));
  }
  json& out_;
};

// Takes each visited field from a JSON object (by name; a missing name leaves the field) or array (in order).
class JsonIn final : public FieldWalker {
 public:
  JsonIn(int version, const json& container, std::string_view owner)
      : FieldWalker(version), in_(container), owner_(owner) {}

  void Byte(const char* n, int32_t& v) override { Integer(n, v); }
  void Bool(const char* n, bool& v) override {
    if (auto* j = Take(n)) v = Check(*j, j->is_boolean(), n, "true or false").get<bool>();
  }
  void Int16(const char* n, int32_t& v) override { Integer(n, v); }
  void Int32(const char* n, int32_t& v) override { Integer(n, v); }
  void Int32(const char* n, int64_t& v) override { Integer(n, v); }
  void Int64(const char* n, int64_t& v) override { Integer(n, v); }
  void Float(const char* n, float& v) override {
    if (auto* j = Take(n)) v = static_cast<float>(Check(*j, j->is_number(), n, "a number").get<double>());
  }
  void Double(const char* n, double& v) override {
    if (auto* j = Take(n)) v = Check(*j, j->is_number(), n, "a number").get<double>();
  }
  void String(const char* n, std::string& v) override {
    if (auto* j = Take(n)) v = Check(*j, j->is_string(), n, "a string").get<std::string>();
  }
  void Bytes(const char* n, std::vector<uint8_t>& v) override {
    auto* j = Take(n);
    if (!j) return;
    Check(*j, j->is_array(), n, "an array of bytes");
    // Cleared only after the kind check, so a member that is missing or not an array leaves the
    // old bytes in place.
    v.clear();
    JsonIn inner(Version(), *j, owner_);
    for (size_t i = 0; i < j->size(); ++i) {
      int32_t b = 0;
      // Reading through the inner walker's Integer moves its cursor by one element and refuses
      // fractions; the range is then narrowed from int32 to a byte, so 256 and -1 both fail.
      inner.Integer(nullptr, b);
      if (b < 0 || b > 255) Fail(n, "bytes from 0 to 255");
      v.push_back(static_cast<uint8_t>(b));
    }
  }

  void RecordField(const char* n, RecordAccess& r) override {
    auto* j = Take(n);
    if (!j) return;
    if (j->is_null()) return r.Reset();
    Check(*j, j->is_object(), n, "an object or null");
    Complex& record = r.Make();
    // The nested record's own name becomes the owner, so an error inside it names that record and
    // not the outer one.
    JsonIn inner(Version(), *j, record.RecordName());
    record.Fields(inner);
    inner.Finish();
  }
  void ListField(const char* n, ListAccess& l) override {
    auto* j = Take(n);
    if (!j) return;
    Check(*j, j->is_array(), n, "an array");
    l.Clear(j->size());
    JsonIn inner(Version(), *j, owner_);
    for (size_t i = 0; i < j->size(); ++i) {
      // The element must exist before Walk can fill it. The shared inner reader keeps the position
      // in the array, so element i takes the next JSON value.
      l.Append();
      l.Walk(i, inner);
    }
  }
  void MapField(const char* n, MapAccess& m) override {
    auto* j = Take(n);
    if (!j) return;
    Check(*j, j->is_array(), n, "an array of [key, value] pairs");
    m.Clear();
    for (auto& pair : *j) {
      Check(pair, pair.is_array() && pair.size() == 2, n, "an array of [key, value] pairs");
      // A new reader for each pair starts its cursor at 0, so the key is taken from the first
      // place and the value from the second.
      JsonIn inner(Version(), pair, owner_);
      if (!m.AddFrom(inner)) Fail(n, "keys that do not repeat");
    }
  }
  // Goes through Bool and Integer, so a part missing from the JSON keeps its value and the usual
  // kind and range checks apply.
  void Packed(int, std::initializer_list<PackedPart> parts) override {
    for (auto& p : parts) {
      if (p.flag) Bool(p.name, *p.flag);
      if (p.value) Integer(p.name, *p.value);
    }
  }

  // Every member of the object must have been a field of the record.
  void Finish() const {
    // Arrays have no member names to check; their length is judged through AtEnd instead.
    if (!in_.is_object()) return;
    for (auto& [key, value] : in_.items())
      if (!used_.count(key))
        throw WireError("unknown field \"" + key + "\" of " + std::string(owner_) + " at version " +
                        std::to_string(Version()));
  }
  bool AtEnd() const { return next_ >= in_.size(); }

 private:
  // Finds the JSON value for the next field. A missing name gives null and the caller leaves its
  // field alone, but running out of array elements throws, because a position cannot be skipped.
  const json* Take(const char* name) {
    if (name) {
      if (!in_.is_object()) throw WireError("expected an object for " + std::string(owner_));
      std::string key = RepeatedName(name, [&](const std::string& k) { return walked_.count(k) != 0; });
      // Recorded before the lookup, so an absent field still uses up its name. With {"id#2": 5},
      // the first "id" finds nothing and the second still looks for "id#2"; judged by used_ alone,
      // it would look for "id" again.
      walked_.insert(key);
      auto it = in_.find(key);
      if (it == in_.end()) return nullptr;
      used_.insert(key);
      return &*it;
    }
    if (!in_.is_array() || next_ >= in_.size()) throw WireError("fewer values than expected in " + std::string(owner_));
    return &in_[next_++];
  }

  // Reads an integer into a field of type T, throwing instead of wrapping when the value does not
  // fit.
  template <class T>
  void Integer(const char* n, T& v) {
    auto* j = Take(n);
    if (!j) return;
    Check(*j, j->is_number_integer(), n, "an integer");
    // The parser stores non-negative integers as unsigned, so each kind is compared in its own
    // type. For an int32 field, 3000000000 is compared as unsigned with 2147483647 and refused;
    // read as int64, a value above that type's maximum could turn negative and slip past an upper
    // bound.
    bool fits = j->is_number_unsigned() ? j->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                                        : j->get<int64_t>() >= std::numeric_limits<T>::min() &&
                                              j->get<int64_t>() <= std::numeric_limits<T>::max();
    if (!fits) Fail(n, "an integer in range");
    v = static_cast<T>(j->is_number_unsigned() ? static_cast<int64_t>(j->get<uint64_t>()) : j->get<int64_t>());
  }
  const json& Check(const json& j, bool ok, const char* n, const char* what) const {
    if (!ok) Fail(n, what);
    return j;
  }
  // Builds "Owner.field must be ..." for a named field and "Owner element must be ..." for a value
  // in an array.
  [[noreturn]] void Fail(const char* n, const char* what) const {
    throw WireError(std::string(owner_) + (n ? std::string(".") + n : std::string(" element")) + " must be " + what);
  }

  const json& in_;
  // A view, not a copy: the text behind it must outlive the walker.
  std::string_view owner_;
  std::unordered_set<std::string> used_;
  std::unordered_set<std::string> walked_;  // names visited so far, present in the JSON or not
  size_t next_ = 0;
};

// Rethrows the library's parse error as WireError, so callers have one error type to catch.
json Parse(std::string_view text) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    throw WireError(std::string("bad JSON: ") + e.what());
  }
}

}  // namespace

std::string RecordToJson(Complex* record, int version, int indent) {
  if (!record) return "null";
  json object = json::object();
  JsonOut out(version, object);
  record->Fields(out);
  // Non-ASCII text is written as it is, and invalid UTF-8 becomes the replacement character, where
  // the library's default would throw.
  return object.dump(indent, ' ', false, json::error_handler_t::replace);
}

void RecordFromJson(Complex& record, std::string_view text, int version) {
  // The parsed document stays in this local for the whole walk, because the readers hold
  // references into it. Fields are assigned as they are met, so those read before an error keep
  // their new values.
  json j = Parse(text);
  if (!j.is_object()) throw WireError("a " + std::string(record.RecordName()) + " must be a JSON object");
  JsonIn in(version, j, record.RecordName());
  record.Fields(in);
  in.Finish();
}

// The walker refers to the array beside it, so the two live together behind a pointer and must not
// be copied or moved apart.
struct JsonArrayWriter::Impl {
  explicit Impl(int version) : walker(version, array) {}
  json array = json::array();
  JsonOut walker;
};

JsonArrayWriter::JsonArrayWriter(int version) : impl_(std::make_unique<Impl>(version)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
JsonArrayWriter::~JsonArrayWriter() = default;
FieldWalker& JsonArrayWriter::Walker() { return impl_->walker; }
std::string JsonArrayWriter::Text(int indent) const {
  return impl_->array.dump(indent, ' ', false, json::error_handler_t::replace);
}

struct JsonArrayReader::Impl {
  // The walker is bound to the member array, not to the parameter it was moved from. The array is
  // declared first and so is ready when the walker is built.
  Impl(json parsed, int version) : array(std::move(parsed)), walker(version, array, "values") {}
  json array;
  JsonIn walker;
};

JsonArrayReader::JsonArrayReader(std::string_view text, int version) {
  json j = Parse(text);
  if (!j.is_array()) throw WireError("values must be a JSON array");
  impl_ = std::make_unique<Impl>(std::move(j), version);
}
JsonArrayReader::~JsonArrayReader() = default;
FieldWalker& JsonArrayReader::Walker() { return impl_->walker; }
// Counts all the elements, including those already taken by Next; AtEnd tells whether some are
// left.
size_t JsonArrayReader::Size() const { return impl_->array.size(); }
bool JsonArrayReader::AtEnd() const { return impl_->walker.AtEnd(); }
