// The folders the engine reads and writes: the data folder (settings, secrets' scope, caches) under the XDG data
// home unless a command line or test overrides it, and the built-in content folder shipped with the program.
#pragma once
#include <string>

namespace Paths {

// $MB_DATA_DIR, else $XDG_DATA_HOME/morningbell, else ~/.local/share/morningbell; created on first use.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

// The content built into the program ($MB_BUILTIN_DIR, else the content build's "content/builtin" beside the
// program's folder).
const std::string& BuiltinFolder();
void SetBuiltinFolder(std::string folder);

// Joins with one "/" between.
std::string Join(const std::string& a, const std::string& b);

// Writes `bytes` to `path` so that a crash leaves either the old file or the new one: a temporary file beside it,
// flushed to disk, then renamed over it. Creates missing folders. False (and a log line) on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// The whole file, or false when it cannot be read.
bool ReadFile(const std::string& path, std::string& out);

}  // namespace Paths
