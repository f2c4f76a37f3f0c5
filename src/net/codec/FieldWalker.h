// FieldWalker: a record lists its fields once, in `Fields(FieldWalker&)`, and every use of that list (reading
// a packet, writing one, JSON both ways, the field names of the tools) is a walker that visits the fields in order.
//
//   void PlayerPet::Fields(FieldWalker& f) {
//     f.Int16("petId", petId);          // every integer narrower than 64 bits is held as int32_t
//     f.Int16("growth", growth);
//     f.Byte("quality", quality);       // unsigned on reading (0..255), low 8 bits on writing
//   }
//
// Kinds: Byte, Bool, Int16, Int32 (also into an int64_t field: read sign-extended, written as the low 32 bits),
// Int64, Float and Double (decimal text in a string), String, Bytes (a count and raw bytes; also "list of byte"),
// Record (a nested Ptr<R> with its presence byte), List (std::vector<T> of any walkable T, elements in the object
// encoding: Ptr<R> elements carry their own presence byte), Map (OrderedMap<K, V>), and packed words (several
// fields sharing one byte or int16, each a mask of it). A field that travels only from some protocol version on
// tests `f.Version()`, which is the version of the packet being read or written:
//
//   if (f.Version() > 2509) f.Int32("headPlus", headPlus);
//
// A derived record walks its base first: `void PvpPlayer::Fields(FieldWalker& f) { PlayerBase::Fields(f); ... }`.
// Names are the wire contract's field names, misspellings included; unnamed (nullptr) fields are list elements.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "net/codec/RecordPool.h"

class Complex;
class FieldWalker;

// A nested record field of any record type: walkers test, create and clear it through this.
class RecordAccess {
 public:
  virtual Complex* Get() const = 0;
  virtual Complex& Make() = 0;  // replaces the field with a new empty record and returns it
  virtual void Reset() = 0;     // the field becomes absent
  virtual std::string_view TypeName() const = 0;

 protected:
  ~RecordAccess() = default;
};

// A list field of any element type. Elements are visited as unnamed fields of their own kind.
class ListAccess {
 public:
  virtual size_t Size() const = 0;
  virtual void Clear(size_t reserve) = 0;
  virtual void Append() = 0;  // a zero element at the end
  virtual void Walk(size_t i, FieldWalker& f) = 0;
  virtual size_t MinWireSize() const = 0;  // the fewest bytes one element takes, to bound a received count

 protected:
  ~ListAccess() = default;
};

// A map field of any key and value types, in its insertion order.
class MapAccess {
 public:
  virtual size_t Size() const = 0;
  virtual void Clear() = 0;
  virtual void Walk(size_t i, FieldWalker& f) = 0;  // the key, then the value, of pair i
  virtual bool AddFrom(FieldWalker& f) = 0;         // walks a new key and value; false if the key repeats
  virtual size_t MinWireSize() const = 0;

 protected:
  ~MapAccess() = default;
};

// One field of a packed word: a flag (true when any bit of `mask` is set) or a value (the word AND `mask`, kept in
// place unless `shift` moves it down). Writing ORs the flags' masks and the values as they are held.
struct PackedPart {
  const char* name;
  bool* flag;
  int32_t* value;
  uint32_t mask;
  int shift = 0;
};
inline PackedPart PackedFlag(const char* name, bool& flag, uint32_t mask) { return {name, &flag, nullptr, mask}; }
inline PackedPart PackedBits(const char* name, int32_t& value, uint32_t mask) { return {name, nullptr, &value, mask}; }
// A value held shifted down to bit 0: (word AND mask) >> shift on reading, value << shift on writing. Two small
// numbers sharing a word (the stars of a gate) are held as the numbers themselves.
inline PackedPart PackedShifted(const char* name, int32_t& value, uint32_t mask, int shift) {
  return {name, nullptr, &value, mask, shift};
}

class FieldWalker {
 public:
  explicit FieldWalker(int32_t version) : version_(version) {}
  virtual ~FieldWalker() = default;

  // The protocol version of the packet being walked (Complex::sysVersion unless the caller chose another).
  int32_t Version() const { return version_; }

  virtual void Byte(const char* name, int32_t& v) = 0;
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void Int16(const char* name, int32_t& v) = 0;
  virtual void Int32(const char* name, int32_t& v) = 0;
  virtual void Int32(const char* name, int64_t& v) = 0;
  virtual void Int64(const char* name, int64_t& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void Double(const char* name, double& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Bytes(const char* name, std::vector<uint8_t>& v) = 0;
  virtual void RecordField(const char* name, RecordAccess& r) = 0;
  virtual void ListField(const char* name, ListAccess& l) = 0;
  virtual void MapField(const char* name, MapAccess& m) = 0;
  // `bytes` is 1 (an unsigned byte) or 2 (an int16, sign-extended).
  virtual void Packed(int bytes, std::initializer_list<PackedPart> parts) = 0;

  void Byte(const char* name, uint8_t& v) {
    int32_t wide = v;
    Byte(name, wide);
    v = static_cast<uint8_t>(wide);
  }
  void PackedByte(std::initializer_list<PackedPart> parts) { Packed(1, parts); }
  void PackedInt16(std::initializer_list<PackedPart> parts) { Packed(2, parts); }

  template <class R>
  void Record(const char* name, Ptr<R>& v);
  template <class T>
  void List(const char* name, std::vector<T>& v);
  template <class K, class V>
  void Map(const char* name, OrderedMap<K, V>& v);

 private:
  int32_t version_;
};

// The object encoding of a value by its held type: what a list element, a map key or value, a request argument
// and a reply value travel as.
inline void WalkValue(FieldWalker& f, const char* n, int32_t& v) { f.Int32(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, bool& v) { f.Bool(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, int64_t& v) { f.Int64(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, float& v) { f.Float(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, double& v) { f.Double(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, std::string& v) { f.String(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, uint8_t& v) { f.Byte(n, v); }
inline void WalkValue(FieldWalker& f, const char* n, std::vector<uint8_t>& v) { f.Bytes(n, v); }
template <class R>
void WalkValue(FieldWalker& f, const char* n, Ptr<R>& v) {
  f.Record(n, v);
}
template <class T>
void WalkValue(FieldWalker& f, const char* n, std::vector<T>& v) {
  f.List(n, v);
}
template <class K, class V>
void WalkValue(FieldWalker& f, const char* n, OrderedMap<K, V>& v) {
  f.Map(n, v);
}

// The fewest bytes a value of the type takes on the wire.
template <class T>
constexpr size_t MinWireSize() {
  if constexpr (std::is_same_v<T, int32_t>) return 4;
  if constexpr (std::is_same_v<T, int64_t>) return 8;
  return 1;
}

template <class R>
class RecordOf final : public RecordAccess {
 public:
  explicit RecordOf(Ptr<R>& p) : p_(p) {}
  Complex* Get() const override { return p_.get(); }
  Complex& Make() override {
    p_ = RecordPool::Make<R>();
    return *p_;
  }
  void Reset() override { p_.reset(); }
  std::string_view TypeName() const override { return R::kRecordName; }

 private:
  Ptr<R>& p_;
};

template <class T>
class ListOf final : public ListAccess {
 public:
  explicit ListOf(std::vector<T>& v) : v_(v) {}
  size_t Size() const override { return v_.size(); }
  void Clear(size_t reserve) override {
    v_.clear();
    v_.reserve(reserve);
  }
  void Append() override { v_.emplace_back(); }
  void Walk(size_t i, FieldWalker& f) override { WalkValue(f, nullptr, v_.at(i)); }
  size_t MinWireSize() const override { return ::MinWireSize<T>(); }

 private:
  std::vector<T>& v_;
};

// std::vector<bool> hands out proxies, so its elements go through a plain bool.
template <>
class ListOf<bool> final : public ListAccess {
 public:
  explicit ListOf(std::vector<bool>& v) : v_(v) {}
  size_t Size() const override { return v_.size(); }
  void Clear(size_t reserve) override {
    v_.clear();
    v_.reserve(reserve);
  }
  void Append() override { v_.push_back(false); }
  void Walk(size_t i, FieldWalker& f) override {
    bool b = v_.at(i);
    WalkValue(f, nullptr, b);
    v_.at(i) = b;
  }
  size_t MinWireSize() const override { return 1; }

 private:
  std::vector<bool>& v_;
};

template <class K, class V>
class MapOf final : public MapAccess {
 public:
  explicit MapOf(OrderedMap<K, V>& m) : m_(m) {}
  size_t Size() const override { return m_.size(); }
  void Clear() override { m_.clear(); }
  void Walk(size_t i, FieldWalker& f) override {
    auto& pair = *(m_.begin() + static_cast<std::ptrdiff_t>(i));
    WalkValue(f, nullptr, pair.first);
    WalkValue(f, nullptr, pair.second);
  }
  bool AddFrom(FieldWalker& f) override {
    K key{};
    V value{};
    WalkValue(f, nullptr, key);
    WalkValue(f, nullptr, value);
    if (m_.Contains(key)) return false;
    m_.Set(key, std::move(value));
    return true;
  }
  size_t MinWireSize() const override { return ::MinWireSize<K>() + ::MinWireSize<V>(); }

 private:
  OrderedMap<K, V>& m_;
};

template <class R>
void FieldWalker::Record(const char* name, Ptr<R>& v) {
  RecordOf<R> access(v);
  RecordField(name, access);
}
template <class T>
void FieldWalker::List(const char* name, std::vector<T>& v) {
  ListOf<T> access(v);
  ListField(name, access);
}
template <class K, class V>
void FieldWalker::Map(const char* name, OrderedMap<K, V>& v) {
  MapOf<K, V> access(v);
  MapField(name, access);
}

// The wire word of a held type, as the tools print it: "int32", "list of Award", "map of string to int32".
template <class T>
struct WireWordOf;
template <>
struct WireWordOf<int32_t> {
  static std::string Get() { return "int32"; }
};
template <>
struct WireWordOf<bool> {
  static std::string Get() { return "bool"; }
};
template <>
struct WireWordOf<int64_t> {
  static std::string Get() { return "int64"; }
};
template <>
struct WireWordOf<float> {
  static std::string Get() { return "float"; }
};
template <>
struct WireWordOf<double> {
  static std::string Get() { return "double"; }
};
template <>
struct WireWordOf<std::string> {
  static std::string Get() { return "string"; }
};
template <>
struct WireWordOf<uint8_t> {
  static std::string Get() { return "byte"; }
};
template <class R>
struct WireWordOf<Ptr<R>> {
  static std::string Get() { return std::string(R::kRecordName); }
};
template <class T>
struct WireWordOf<std::vector<T>> {
  static std::string Get() { return "list of " + WireWordOf<T>::Get(); }
};
template <class K, class V>
struct WireWordOf<OrderedMap<K, V>> {
  static std::string Get() { return "map of " + WireWordOf<K>::Get() + " to " + WireWordOf<V>::Get(); }
};
template <class T>
std::string WireWord() {
  return WireWordOf<T>::Get();
}
