// Zip archives: reading every entry in stored order (name, size, bytes), and writing deflated archives. The
// configuration archive, the asset bundles and the file utilities use it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZipEntry {
  std::string name;
  std::string bytes;
};

namespace Zip {

constexpr uint64_t kDefaultLimit = 512ull << 20;

// nullopt when the bytes are not a whole, readable archive, or when its entries would unpack to more than
// `limit` bytes.
std::optional<std::vector<ZipEntry>> Read(std::string_view archive, uint64_t limit = kDefaultLimit);
std::optional<std::vector<ZipEntry>> ReadFile(const std::string& path, uint64_t limit = kDefaultLimit);

// An archive of the entries in the given order, each deflated.
std::optional<std::string> Write(const std::vector<ZipEntry>& entries);

}  // namespace Zip
