/*
 * Derives both defaults from where the running program lies, which Linux tells through
 * /proc/self/exe, so they do not depend on the working directory.
 */
#include "sandbox/Defaults.h"

#include <cstdlib>
#include <filesystem>

namespace {
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  // With the error code given, a failed read yields an empty path instead of throwing.
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}
}  // namespace

namespace SandboxDefaults {

std::string ContentFolder() { return (ProgramFolder().parent_path() / "content" / "ServerData").string(); }

std::string KeysFile() {
  if (const char* source = std::getenv("MB_SOURCE_DIR")) return std::string(source) + "/tools/sandbox/keys.json";
  // build/<preset>/bin/ sits three folders below the source tree.
  return (ProgramFolder().parent_path().parent_path().parent_path() / "tools" / "sandbox" / "keys.json").string();
}

}  // namespace SandboxDefaults
