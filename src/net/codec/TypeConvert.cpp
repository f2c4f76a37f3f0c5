/*
 * Converts numbers to byte arrays and back by shifting, so the result does not depend on the
 * machine's byte order. Spread and Combine do the work in 64 bits, and the public functions only
 * choose the width and cast.
 */
#include "net/codec/TypeConvert.h"

#include <cmath>

#include "net/codec/WireError.h"

namespace {

std::vector<uint8_t> Spread(uint64_t v, size_t width, bool asc) {
  std::vector<uint8_t> out(width);
  // Byte i, counted from the least significant, goes to place i, or to the mirrored place when
  // asc: 0x01020304 gives 04 03 02 01, or 01 02 03 04 with asc.
  for (size_t i = 0; i < width; ++i) out[asc ? width - 1 - i : i] = static_cast<uint8_t>(v >> (8 * i));
  return out;
}

uint64_t Combine(const std::vector<uint8_t>& buf, bool asc) {
  uint64_t v = 0;
  size_t n = buf.size();
  for (size_t i = 0; i < n; ++i) {
    uint64_t b = asc ? buf[n - 1 - i] : buf[i];
    // Bytes past the eighth are skipped, because shifting a 64-bit value by 64 or more is
    // undefined.
    if (i < 8) v |= b << (8 * i);
  }
  return v;
}

}  // namespace

namespace TypeConvert {

std::vector<uint8_t> getBytes(int32_t s, bool asc) { return Spread(static_cast<uint32_t>(s), 4, asc); }
std::vector<uint8_t> getBytes(int16_t s, bool asc) { return Spread(static_cast<uint16_t>(s), 2, asc); }
std::vector<uint8_t> getBytes(int64_t s, bool asc) { return Spread(static_cast<uint64_t>(s), 8, asc); }

std::vector<uint8_t> getBytes(float s, bool asc) {
  double scaled = std::trunc(static_cast<double>(s) * 100);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(scaled >= INT32_MIN && scaled <= INT32_MAX)) throw WireError("float out of the fixed-point range");
  return getBytes(static_cast<int32_t>(scaled), asc);
}

int32_t getInt(const std::vector<uint8_t>& buf, bool asc) { return static_cast<int32_t>(Combine(buf, asc)); }
int16_t getShort(const std::vector<uint8_t>& buf, bool asc) { return static_cast<int16_t>(Combine(buf, asc)); }
int64_t getLong(const std::vector<uint8_t>& buf, bool asc) { return static_cast<int64_t>(Combine(buf, asc)); }
float getFloat(const std::vector<uint8_t>& buf, bool asc) { return static_cast<float>(getInt(buf, asc)) / 100; }
bool getBool(const std::vector<uint8_t>& buf) { return !buf.empty() && buf[0] != 0; }
uint8_t getByte(const std::vector<uint8_t>& buf) { return buf.empty() ? 0 : buf[0]; }

}  // namespace TypeConvert
