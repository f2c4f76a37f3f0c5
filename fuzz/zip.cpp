// Feeds arbitrary bytes to the zip reader as an archive held in memory, under small bounds, so that an archive
// claiming much is refused rather than unpacked. What reads must agree with itself: the entries that Read gives
// are the ones that Measure counts and Names lists, and their bytes add up to what Measure gives.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/host/Zip.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto measured = Zip::Measure(bytes);
  auto names = Zip::Names(bytes);
  auto entries = Zip::Read(bytes, 1 << 20, 512);
  if (!entries) return 0;
  Require(measured && names);
  Require(measured->entries == entries->size() && names->size() == entries->size());
  uint64_t total = 0;
  for (size_t i = 0; i < entries->size(); ++i) {
    Require((*names)[i] == (*entries)[i].name);
    total += (*entries)[i].bytes.size();
  }
  Require(total == measured->bytes);
  return 0;
}
