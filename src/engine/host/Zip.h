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

struct ZipSize {
  uint64_t entries = 0;
  uint64_t bytes = 0;
};

namespace Zip {

constexpr uint64_t kDefaultLimit = 512ull << 20;
// The most entries an archive may hold (the built content's largest bundle holds 334).
constexpr uint64_t kDefaultEntries = 65536;

// nullopt when the bytes are not a whole, readable archive, when it holds more than `maxEntries` entries, or when
// its entries would unpack to more than `limit` bytes.
std::optional<std::vector<ZipEntry>> Read(std::string_view archive, uint64_t limit = kDefaultLimit,
                                          uint64_t maxEntries = kDefaultEntries);
std::optional<std::vector<ZipEntry>> ReadFile(const std::string& path, uint64_t limit = kDefaultLimit);

// How many entries an archive holds and the bytes they unpack to, as its directory gives them, unpacking nothing;
// nullopt when the bytes are not a whole, readable archive or an entry's size is not given.
std::optional<ZipSize> Measure(std::string_view archive);

// The entries' names in stored order, unpacking nothing; nullopt when the bytes are not a whole, readable archive
// or it holds more than kDefaultEntries.
std::optional<std::vector<std::string>> Names(std::string_view archive);
// Of the archive file at `path`, the entries that `names` lists, in that order; a name that the archive lacks is
// left out. nullopt when the file is no readable archive, or an entry fails its check or passes `limit`. The last few
// archive files read stay open, their directories parsed, for as long as the file is the one opened (the same file,
// size and times of change): each entry is checked against its CRC as it is read all the same.
std::optional<std::vector<ZipEntry>> ReadFileEntries(const std::string& path, const std::vector<std::string>& names,
                                                     uint64_t limit = kDefaultLimit);

// An archive of the entries in the given order, each deflated.
std::optional<std::string> Write(const std::vector<ZipEntry>& entries);

}  // namespace Zip
