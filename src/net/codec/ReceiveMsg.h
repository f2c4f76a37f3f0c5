// ReceiveMsg: the packet reader, a cursor over one buffer that only moves forward. Every read checks the bytes
// left first and throws WireError without moving when they are too few; counts in front of strings, lists and
// maps are refused when the bytes left could not hold that many elements, so no input allocates much beyond its
// own size. Records nest at most kMaxDepth deep.
//
//   ReceiveMsg rm(bytes);                     // the buffer as it stands
//   int32_t id = rm.ReceiveInt();
//   auto player = rm.ReceiveObj<Ptr<Player>>();  // presence byte, then the fields; null when absent
//   auto awards = rm.ReceiveList<Ptr<Award>>();
//
// Packets from the server are opened with Packet::Open (Packet.h), which checks the length prefix.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "net/codec/FieldWalker.h"
#include "net/codec/WireError.h"

class ReceiveMsg {
 public:
  static constexpr int kMaxDepth = 64;

  // Uses `msg` itself as the buffer (a piggy-backed push's content, a stored encoding, a table file).
  explicit ReceiveMsg(std::vector<uint8_t> msg);
  // Reads `bytes` in place; the caller keeps them alive while the reader is used.
  explicit ReceiveMsg(std::span<const uint8_t> bytes);
  // The buffer of a received packet: `totalLength` bytes (the packet's own length prefix), holding the chunks
  // without the 4-byte prefix, then zeros; so a packet received whole ends in 4 zero bytes, which peers rely on.
  // Throws WireError when the prefix disagrees with the chunks (shorter than 4, or longer or shorter than they are).
  ReceiveMsg(int32_t totalLength, const std::vector<std::vector<uint8_t>>& msgList);
  ReceiveMsg(const ReceiveMsg& other);
  ReceiveMsg& operator=(const ReceiveMsg& other);
  ReceiveMsg(ReceiveMsg&&) noexcept = default;  // a moved vector keeps its storage, so the view stays valid
  ReceiveMsg& operator=(ReceiveMsg&&) noexcept = default;

  uint8_t ReceiveByte() { return *ReadSize(1); }
  bool ReceiveBool() { return *ReadSize(1) != 0; }  // any non-zero byte is true
  int16_t ReceiveShort() { return LittleEndian<int16_t>(ReadSize(2)); }
  int32_t ReceiveInt() { return LittleEndian<int32_t>(ReadSize(4)); }
  int64_t ReceiveLong() { return LittleEndian<int64_t>(ReadSize(8)); }
  float ReceiveFloat();    // a string holding decimal text, in any locale
  double ReceiveDouble();  // the same, as a 64-bit float
  std::string ReceiveString();
  std::string ReceiveStringX() { return ReceiveString(); }
  std::vector<uint8_t> ReceiveByteArray();
  int32_t ReceiveLength();
  // A count of elements that each take at least `minElementSize` bytes; refused if the bytes left are fewer.
  size_t ReceiveCount(size_t minElementSize);

  // The object read of a held type (see WalkValue): int32_t, float, std::string, bool, int64_t, Ptr<Record>,
  // std::vector<T>, OrderedMap<K, V>, uint8_t. int16 and double are types the object read does not know: it
  // consumes nothing and gives 0.
  template <class T>
  T ReceiveObj();
  template <class T>
  std::vector<T> ReceiveList() {
    return ReceiveObj<std::vector<T>>();
  }
  template <class K, class V>
  OrderedMap<K, V> ReceiveDict() {
    return ReceiveObj<OrderedMap<K, V>>();
  }

  std::span<const uint8_t> GetAll() const { return {data_, size_}; }
  size_t Position() const { return cur_; }
  size_t Remaining() const { return size_ - cur_; }

  // The protocol version that version-dependent fields test; Complex::sysVersion when the reader was made.
  int32_t version;

  // Nesting of records being read, for the depth bound (ReadWalker keeps it).
  void EnterRecord() {
    if (++depth_ > kMaxDepth) TooDeep();
  }
  void LeaveRecord() { --depth_; }

 private:
  const uint8_t* ReadSize(size_t size) {
    if (size > size_ - cur_) PastEnd(size);
    const uint8_t* p = data_ + cur_;
    cur_ += size;
    return p;
  }
  template <class T>
  static T LittleEndian(const uint8_t* p) {
    uint8_t b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = p[std::endian::native == std::endian::little ? i : sizeof(T) - 1 - i];
    T v;
    std::memcpy(&v, b, sizeof v);
    return v;
  }
  [[noreturn]] void PastEnd(size_t size) const;
  [[noreturn]] void TooDeep();

  std::vector<uint8_t> msg_;  // the buffer when the reader owns it
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t cur_ = 0;
  int depth_ = 0;
};

// Fills fields from a ReceiveMsg, in the order a field list visits them.
class ReadWalker final : public FieldWalker {
 public:
  explicit ReadWalker(ReceiveMsg& rm) : FieldWalker(rm.version), rm_(rm) {}

  void Byte(const char*, int32_t& v) override { v = rm_.ReceiveByte(); }
  void Bool(const char*, bool& v) override { v = rm_.ReceiveBool(); }
  void Int16(const char*, int32_t& v) override { v = rm_.ReceiveShort(); }
  void Int32(const char*, int32_t& v) override { v = rm_.ReceiveInt(); }
  void Int32(const char*, int64_t& v) override { v = rm_.ReceiveInt(); }
  void Int64(const char*, int64_t& v) override { v = rm_.ReceiveLong(); }
  void Float(const char*, float& v) override { v = rm_.ReceiveFloat(); }
  void Double(const char*, double& v) override { v = rm_.ReceiveDouble(); }
  void String(const char*, std::string& v) override { v = rm_.ReceiveString(); }
  void Bytes(const char*, std::vector<uint8_t>& v) override { v = rm_.ReceiveByteArray(); }
  void RecordField(const char* name, RecordAccess& r) override;
  void ListField(const char* name, ListAccess& l) override;
  void MapField(const char* name, MapAccess& m) override;
  void Packed(int bytes, std::initializer_list<PackedPart> parts) override;

 private:
  ReceiveMsg& rm_;
};

template <class T>
T ReceiveMsg::ReceiveObj() {
  T v{};
  if constexpr (!std::is_same_v<T, int16_t> && !std::is_same_v<T, double>) {
    ReadWalker w(*this);
    WalkValue(w, nullptr, v);
  }
  return v;
}
