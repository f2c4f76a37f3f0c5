// Zip archives: reading every entry in stored order (name, size, bytes), or only the names, or only some entries of
// an archive on disk; and writing deflated archives. The configuration archive, the asset bundles and the file
// utilities use it.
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

// The entries' names in stored order, unpacking nothing; nullopt when the bytes are not a whole, readable archive.
std::optional<std::vector<std::string>> Names(std::string_view archive);
// Of the archive file at `path`, the entries that `names` lists, in that order; a name that the archive lacks is
// left out. nullopt when the file is no readable archive, or an entry fails its check or passes `limit`.
std::optional<std::vector<ZipEntry>> ReadFileEntries(const std::string& path, const std::vector<std::string>& names,
                                                     uint64_t limit = kDefaultLimit);

// An archive of the entries in the given order, each deflated.
std::optional<std::string> Write(const std::vector<ZipEntry>& entries);

}  // namespace Zip
