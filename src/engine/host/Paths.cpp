/*
 * Works out the engine's data and built-in folders and reads and writes whole files. A folder
 * comes from the environment on first use and then stays in a global until a setter replaces it;
 * setting an empty string makes the next call work it out afresh. The getters return references to
 * those globals, which have no lock, so a setter changes what an earlier caller's reference reads.
 */
#include "engine/host/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

std::string g_data;
std::string g_builtin;

std::string DefaultDataFolder() {
  if (const char* d = std::getenv("MB_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/morningbell";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/share/morningbell";
}

std::string DefaultBuiltinFolder() {
  if (const char* b = std::getenv("MB_BUILTIN_DIR"); b && *b) return b;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "content/builtin";
  // The name of the program and then its folder are taken off: /opt/game/bin/app gives
  // /opt/game/content/builtin.
  return (exe.parent_path().parent_path() / "content" / "builtin").string();
}

bool SyncFd(int fd) { return ::fsync(fd) == 0; }

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  SyncFd(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
    // other 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

namespace Paths {

const std::string& DataFolder() {
  if (g_data.empty()) g_data = DefaultDataFolder();
  std::error_code ec;
  // Runs on each call, so a folder deleted meanwhile comes back. A failure is not reported here;
  // it shows when a file in the folder is opened.
  fs::create_directories(g_data, ec);
  return g_data;
}

void SetDataFolder(std::string folder) { g_data = std::move(folder); }

const std::string& BuiltinFolder() {
  if (g_builtin.empty()) g_builtin = DefaultBuiltinFolder();
  return g_builtin;
}

void SetBuiltinFolder(std::string folder) { g_builtin = std::move(folder); }

std::string Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  if (a.back() == '/' && b.front() == '/') return a + b.substr(1);
  if (a.back() == '/' || b.front() == '/') return a + b;
  return a + "/" + b;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Each write has a temporary of its own (process and a serial number), made anew, so that two threads or two
  // processes writing one path at once never write into one another's file; the last rename wins whole.
  static std::atomic<unsigned> serial{0};
  std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  // O_EXCL refuses a name that already exists. The mode 0600 survives the rename, so the finished
  // file is readable by its owner alone.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    EngineLog::Error("cannot write " + temp + ": " + std::strerror(errno));
    return false;
  }
  // The bytes must be on disk before the rename, or a crash could leave the new name on incomplete
  // contents.
  bool ok = WriteAll(fd, bytes) && SyncFd(fd);
  // The close stands first so that it runs even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    EngineLog::Error("cannot write " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return true;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = std::move(s).str();
  // An empty file is a success: `out` becomes empty and `in` is not bad.
  return !in.bad();
}

}  // namespace Paths
