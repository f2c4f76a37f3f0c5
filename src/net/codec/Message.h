// Message: the packet writer. Fields are appended in order; Format() puts the int32 length of the whole packet
// (prefix included) in front and empties the writer, FormatLocal() returns the bytes without a prefix (stored
// encodings: table files, the resource list) and empties it too.
//
//   Message msg;
//   msg.Send(int32_t(Packet::kRequest)); msg.Send(id); msg.Send(std::string("G:PackHandler.sold"));
//   msg.SendObj(goodsId);  msg.SendObj(award);      // the object encoding: Ptr<Record> gets its presence byte
//   std::vector<uint8_t> packet = msg.Format();
//
// A count above kMaxCount (2048383) cannot be encoded and throws WireError, as does anything that would leave
// a corrupt packet behind. int16 has no object encoding; SendObj refuses it at compile time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/codec/FieldWalker.h"
#include "net/codec/WireError.h"

class Message {
 public:
  static constexpr int32_t kMaxCount = 2048383;  // 127 * 127 * 127

  Message();

  bool isReconnectMsg = false;  // set by the sender for a call whose name contains "reconnect"
  int32_t msgId = 0;
  int32_t autoRetryCount = 0;
  std::string remoteFuncName;  // kept for logging
  int32_t version;             // the protocol version that version-dependent fields test

  void Send(bool data);
  void Send(uint8_t data);
  void Send(int16_t data);
  void Send(int32_t data);
  void Send(int64_t data);
  void Send(float data);  // its decimal text as a string
  void Send(std::string_view data);
  void Send(const std::string& data) { Send(std::string_view(data)); }
  void Send(const char* data) { Send(std::string_view(data)); }
  void SendDoubleText(double data);  // a double's decimal text as a string
  void SendLength(int64_t length);
  void SendByteArray(const std::vector<uint8_t>& data);

  // The object write: an absent value (nullptr) is the byte 0; Ptr<Record> is 0 when absent, else 1 and the
  // record's Write; lists and maps are a count and each element by the object write.
  template <class T>
  void SendObj(const T& value);
  void SendObj(std::nullptr_t) { Send(uint8_t{0}); }
  template <class T>
  void SendList(const std::vector<T>& list) {
    SendObj(list);
  }
  template <class K, class V>
  void SendDict(const OrderedMap<K, V>& dict) {
    SendObj(dict);
  }

  int32_t totalLength() const { return static_cast<int32_t>(bytes_.size()); }
  std::vector<uint8_t> Format();
  std::vector<uint8_t> FormatLocal();

 private:
  void Append(const void* data, size_t size);
  std::vector<uint8_t> bytes_;
};

// Appends fields to a Message, in the order a field list visits them.
class WriteWalker final : public FieldWalker {
 public:
  // `wholeRecords` writes nested records by their field lists too, whatever their Write does (the peer's side).
  explicit WriteWalker(Message& msg, bool wholeRecords = false)
      : FieldWalker(msg.version), msg_(msg), wholeRecords_(wholeRecords) {}

  void Byte(const char*, int32_t& v) override { msg_.Send(static_cast<uint8_t>(v)); }
  void Bool(const char*, bool& v) override { msg_.Send(v); }
  void Int16(const char*, int32_t& v) override { msg_.Send(static_cast<int16_t>(v)); }
  void Int32(const char*, int32_t& v) override { msg_.Send(v); }
  void Int32(const char*, int64_t& v) override { msg_.Send(static_cast<int32_t>(v)); }
  void Int64(const char*, int64_t& v) override { msg_.Send(v); }
  void Float(const char*, float& v) override { msg_.Send(v); }
  void Double(const char*, double& v) override { msg_.SendDoubleText(v); }
  void String(const char*, std::string& v) override { msg_.Send(v); }
  void Bytes(const char*, std::vector<uint8_t>& v) override { msg_.SendByteArray(v); }
  void RecordField(const char* name, RecordAccess& r) override;
  void ListField(const char* name, ListAccess& l) override;
  void MapField(const char* name, MapAccess& m) override;
  void Packed(int bytes, std::initializer_list<PackedPart> parts) override;

 private:
  Message& msg_;
  bool wholeRecords_;
};

template <class T>
void Message::SendObj(const T& value) {
  static_assert(!std::is_same_v<T, int16_t>, "int16 travels only as a direct field");
  WriteWalker w(*this);
  WalkValue(w, nullptr, const_cast<T&>(value));  // writing leaves the value as it is
}
