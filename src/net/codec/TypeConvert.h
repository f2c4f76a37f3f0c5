// Byte helpers between numbers and byte arrays. `asc` true is most significant byte first; the codec itself
// always uses false, which is the wire's little-endian order.
#pragma once
#include <cstdint>
#include <vector>

namespace TypeConvert {

std::vector<uint8_t> getBytes(int32_t s, bool asc);
std::vector<uint8_t> getBytes(int16_t s, bool asc);
std::vector<uint8_t> getBytes(int64_t s, bool asc);
// A two-decimal fixed-point form: the int32 of s * 100, truncated toward zero. The wire's float is decimal text.
std::vector<uint8_t> getBytes(float s, bool asc);

// Combine every byte of the array in the flag's order, truncated to the result's width; an empty array gives 0.
int32_t getInt(const std::vector<uint8_t>& buf, bool asc);
int16_t getShort(const std::vector<uint8_t>& buf, bool asc);
int64_t getLong(const std::vector<uint8_t>& buf, bool asc);
float getFloat(const std::vector<uint8_t>& buf, bool asc);  // getInt / 100
bool getBool(const std::vector<uint8_t>& buf);              // the first byte is non-zero
uint8_t getByte(const std::vector<uint8_t>& buf);           // the first byte

}  // namespace TypeConvert
