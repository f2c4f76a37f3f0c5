#include "net/codec/ReceiveMsg.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "net/codec/Complex.h"

namespace {

constexpr size_t kPrefix = 4;

std::string Dump(std::span<const uint8_t> bytes) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
    out += ' ';
  }
  return out;
}

// Packets of the login handler carry the account's token (in a request or in the account a reply hands back), so
// they are never dumped.
bool IsLoginPacket(std::span<const uint8_t> bytes) {
  constexpr std::string_view kLoginHandler = "StartHandler";
  return std::search(bytes.begin(), bytes.end(), kLoginHandler.begin(), kLoginHandler.end()) != bytes.end();
}

void DumpRead(std::span<const uint8_t> bytes) {
  if (EngineLog::Minimum() != EngineLog::Level::Debug || IsLoginPacket(bytes)) return;
  EngineLog::Debug("READ:" + Dump(bytes));
}

}  // namespace

ReceiveMsg::ReceiveMsg(std::vector<uint8_t> msg)
    : version(Complex::sysVersion), msg_(std::move(msg)), data_(msg_.data()), size_(msg_.size()) {
  DumpRead(msg_);
}

ReceiveMsg::ReceiveMsg(std::span<const uint8_t> bytes)
    : version(Complex::sysVersion), data_(bytes.data()), size_(bytes.size()) {
  DumpRead(bytes);
}

ReceiveMsg::ReceiveMsg(const ReceiveMsg& other) { *this = other; }

ReceiveMsg& ReceiveMsg::operator=(const ReceiveMsg& other) {
  if (this == &other) return *this;
  version = other.version;
  msg_ = other.msg_;
  bool owned = other.data_ == other.msg_.data();
  data_ = owned ? msg_.data() : other.data_;
  size_ = other.size_;
  cur_ = other.cur_;
  depth_ = other.depth_;
  return *this;
}

ReceiveMsg::ReceiveMsg(int32_t totalLength, const std::vector<std::vector<uint8_t>>& msgList)
    : version(Complex::sysVersion) {
  size_t have = 0;
  for (auto& chunk : msgList) have += chunk.size();
  if (totalLength < static_cast<int32_t>(kPrefix) || have < kPrefix || static_cast<size_t>(totalLength) != have)
    throw WireError("packet length " + std::to_string(totalLength) + " does not match its " + std::to_string(have) +
                    " bytes");
  msg_.assign(static_cast<size_t>(totalLength), 0);
  size_t at = 0;
  size_t skip = kPrefix;
  for (auto& chunk : msgList) {
    size_t from = std::min(skip, chunk.size());
    skip -= from;
    size_t n = std::min(chunk.size() - from, msg_.size() - at);
    if (n) std::memcpy(msg_.data() + at, chunk.data() + from, n);
    at += n;
  }
  data_ = msg_.data();
  size_ = msg_.size();
}

void ReceiveMsg::PastEnd(size_t size) const {
  throw WireError("read of " + std::to_string(size) + " bytes at " + std::to_string(cur_) + " passes the end (" +
                  std::to_string(size_) + ")");
}

void ReceiveMsg::TooDeep() {
  --depth_;
  throw WireError("records nest deeper than " + std::to_string(kMaxDepth));
}

float ReceiveMsg::ReceiveFloat() {
  size_t at = cur_;
  std::string text = ReceiveString();
  auto v = Text::ParseFloat(text);
  if (!v) {
    cur_ = at;
    throw WireError("not a float: \"" + text + "\"");
  }
  return *v;
}

double ReceiveMsg::ReceiveDouble() {
  size_t at = cur_;
  std::string text = ReceiveString();
  auto v = Text::ParseDouble(text);
  if (!v) {
    cur_ = at;
    throw WireError("not a double: \"" + text + "\"");
  }
  return *v;
}

std::string ReceiveMsg::ReceiveString() {
  size_t at = cur_;
  int32_t n = ReceiveLength();
  if (static_cast<size_t>(n) > Remaining()) {
    cur_ = at;
    throw WireError("string of " + std::to_string(n) + " bytes passes the end");
  }
  const uint8_t* p = ReadSize(static_cast<size_t>(n));
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
}

std::vector<uint8_t> ReceiveMsg::ReceiveByteArray() {
  size_t n = ReceiveCount(1);
  const uint8_t* p = ReadSize(n);
  return std::vector<uint8_t>(p, p + n);
}

int32_t ReceiveMsg::ReceiveLength() {
  size_t at = cur_;
  try {
    int32_t a = ReceiveByte();
    if (a < 0x80) return a;
    int32_t b = ReceiveByte();
    if (b < 0x80) return (a & 0x7F) * 128 + b;
    int32_t c = ReceiveByte();
    return (a & 0x7F) * 16384 + (b & 0x7F) * 128 + c;
  } catch (const WireError&) {
    cur_ = at;
    throw;
  }
}

size_t ReceiveMsg::ReceiveCount(size_t minElementSize) {
  size_t at = cur_;
  auto n = static_cast<size_t>(ReceiveLength());
  if (n * std::max<size_t>(minElementSize, 1) > Remaining()) {
    cur_ = at;
    throw WireError("count " + std::to_string(n) + " at " + std::to_string(at) + " exceeds the " +
                    std::to_string(Remaining()) + " bytes left");
  }
  return n;
}

void ReadWalker::RecordField(const char*, RecordAccess& r) {
  if (!rm_.ReceiveByte()) {
    r.Reset();
    return;
  }
  rm_.EnterRecord();
  try {
    r.Make().Read(rm_);
  } catch (...) {
    rm_.LeaveRecord();
    throw;
  }
  rm_.LeaveRecord();
}

void ReadWalker::ListField(const char*, ListAccess& l) {
  size_t n = rm_.ReceiveCount(l.MinWireSize());
  l.Clear(n);
  for (size_t i = 0; i < n; ++i) {
    l.Append();
    l.Walk(i, *this);
  }
}

void ReadWalker::MapField(const char*, MapAccess& m) {
  size_t n = rm_.ReceiveCount(m.MinWireSize());
  m.Clear();
  for (size_t i = 0; i < n; ++i)
    if (!m.AddFrom(*this)) throw WireError("map key repeats at " + std::to_string(rm_.Position()));
}

void ReadWalker::Packed(int bytes, std::initializer_list<PackedPart> parts) {
  int32_t word = bytes == 1 ? int32_t{rm_.ReceiveByte()} : int32_t{rm_.ReceiveShort()};
  for (auto& p : parts) {
    if (p.flag) *p.flag = (word & static_cast<int32_t>(p.mask)) != 0;
    if (p.value) *p.value = (word & static_cast<int32_t>(p.mask)) >> p.shift;
  }
}
