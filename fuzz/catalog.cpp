// Feeds arbitrary text to the asset catalog's reader, in either of its forms. A catalog that reads once reads
// again the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetMinimum(EngineLog::Level::Error);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string error = Assets::CatalogError(text, "http://127.0.0.1:1/ServerData/");
  Require(error == Assets::CatalogError(text, "http://127.0.0.1:1/ServerData/"));
  return 0;
}
