#include "net/codec/Message.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "net/codec/Complex.h"

namespace {

template <class T>
void PutLittleEndian(std::vector<uint8_t>& out, T v) {
  using U = std::make_unsigned_t<T>;
  auto u = static_cast<U>(v);
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// The general-format decimal text peers expect ("0.5", "12.25", "100000", "1E-05"), the same in every locale: the
// shortest digits that read back to the same value, laid out plainly unless the exponent is below -4 or reaches
// the type's precision (9 digits for float, 15 for double, or more when the value has more), then as d.dddE+XX.
template <class F>
std::string DecimalText(F v) {
  constexpr int kPrecision = std::is_same_v<F, float> ? 9 : 15;
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string text(buf, end);
  if (!std::isfinite(v)) return text;
  std::string sign = text.front() == '-' ? "-" : "";
  size_t e = text.find('e');
  std::string digits;
  for (size_t i = sign.size(); i < e; ++i)
    if (text[i] != '.') digits += text[i];
  int exponent = std::stoi(text.substr(e + 1));
  int digitCount = static_cast<int>(digits.size());
  if (exponent < -4 || exponent >= std::max(digitCount, kPrecision)) {
    std::string mantissa = digits.substr(0, 1) + (digitCount > 1 ? "." + digits.substr(1) : "");
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) power.insert(0, 1, '0');
    return sign + mantissa + "E" + (exponent < 0 ? "-" : "+") + power;
  }
  if (exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  auto point = static_cast<size_t>(exponent + 1);
  if (point >= digits.size()) return sign + digits + std::string(point - digits.size(), '0');
  return sign + digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace

Message::Message() : version(Complex::sysVersion) {}

void Message::Append(const void* data, size_t size) {
  auto p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void Message::Send(bool data) { bytes_.push_back(data ? 1 : 0); }
void Message::Send(uint8_t data) { bytes_.push_back(data); }
void Message::Send(int16_t data) { PutLittleEndian(bytes_, data); }
void Message::Send(int32_t data) { PutLittleEndian(bytes_, data); }
void Message::Send(int64_t data) { PutLittleEndian(bytes_, data); }
void Message::Send(float data) { Send(std::string_view(DecimalText(data))); }
void Message::SendDoubleText(double data) { Send(std::string_view(DecimalText(data))); }

void Message::Send(std::string_view data) {
  SendLength(static_cast<int64_t>(data.size()));
  Append(data.data(), data.size());
}

void Message::SendLength(int64_t n) {
  if (n < 0 || n > kMaxCount) throw WireError("count " + std::to_string(n) + " cannot be encoded");
  if (n <= 127) {
    bytes_.push_back(static_cast<uint8_t>(n));
  } else if (n <= 16129) {
    bytes_.push_back(static_cast<uint8_t>(0x80 | (n >> 7)));
    bytes_.push_back(static_cast<uint8_t>(n & 0x7F));
  } else {
    bytes_.push_back(static_cast<uint8_t>(0x80 | ((n >> 14) & 0x7F)));
    bytes_.push_back(static_cast<uint8_t>(0x80 | ((n >> 7) & 0x7F)));
    bytes_.push_back(static_cast<uint8_t>(n & 0x7F));
  }
}

void Message::SendByteArray(const std::vector<uint8_t>& data) {
  SendLength(static_cast<int64_t>(data.size()));
  Append(data.data(), data.size());
}

std::vector<uint8_t> Message::Format() {
  std::vector<uint8_t> out;
  out.reserve(bytes_.size() + 4);
  PutLittleEndian(out, static_cast<int32_t>(bytes_.size() + 4));
  out.insert(out.end(), bytes_.begin(), bytes_.end());
  bytes_.clear();
  return out;
}

std::vector<uint8_t> Message::FormatLocal() {
  std::vector<uint8_t> out;
  out.swap(bytes_);
  return out;
}

void WriteWalker::RecordField(const char*, RecordAccess& r) {
  Complex* record = r.Get();
  msg_.Send(uint8_t{record ? uint8_t{1} : uint8_t{0}});
  if (!record) return;
  if (wholeRecords_)
    record->WriteFields(msg_);
  else
    record->Write(msg_);
}

void WriteWalker::ListField(const char*, ListAccess& l) {
  msg_.SendLength(static_cast<int64_t>(l.Size()));
  for (size_t i = 0; i < l.Size(); ++i) l.Walk(i, *this);
}

void WriteWalker::MapField(const char*, MapAccess& m) {
  msg_.SendLength(static_cast<int64_t>(m.Size()));
  for (size_t i = 0; i < m.Size(); ++i) m.Walk(i, *this);
}

void WriteWalker::Packed(int bytes, std::initializer_list<PackedPart> parts) {
  uint32_t word = 0;
  for (auto& p : parts) {
    if (p.flag && *p.flag) word |= p.mask;
    if (p.value) word |= static_cast<uint32_t>(*p.value) << p.shift;
  }
  if (bytes == 1)
    msg_.Send(static_cast<uint8_t>(word));
  else
    msg_.Send(static_cast<int16_t>(word));
}
