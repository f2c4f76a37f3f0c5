#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/host/HostLoop.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"

namespace fs = std::filesystem;

namespace {

bool FolderContains(const std::string& folder, const std::string& needle) {
  for (auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    if (s.str().find(needle) != std::string::npos) return true;
  }
  return false;
}

bool HaveProgram(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// Reading the entries takes a moment: the host starts it and goes on; these tests wait for it.
void WaitForSecrets() {
  Secrets::Start();
  ASSERT_TRUE(Loopback::PumpUntil([] { return Secrets::Ready(); }, 10));
}

void UseFolder(const std::string& folder) {
  Paths::SetDataFolder(folder);
  Settings::Reload();
  Secrets::Reload();
  WaitForSecrets();
}

}  // namespace

TEST(Secrets, WithoutAKeyringTheyLastForTheRunOnly) {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  std::string folder = Loopback::TempFolder();
  UseFolder(folder);
  Secrets::Set("AccountPassword", "hunter2-plain");
  EXPECT_FALSE(Secrets::Protected());
  EXPECT_EQ(Secrets::Get("AccountPassword"), "hunter2-plain");
  Settings::SetString("AccountName", "player");
  Settings::Save();
  EXPECT_FALSE(FolderContains(folder, "hunter2-plain"));

  // Scoped to the data folder, and kept across a reload within the run.
  UseFolder(Loopback::TempFolder());
  EXPECT_EQ(Secrets::Get("AccountPassword"), std::nullopt);
  UseFolder(folder);
  EXPECT_EQ(Secrets::Get("AccountPassword"), "hunter2-plain");
  Secrets::Remove("AccountPassword");
  EXPECT_EQ(Secrets::Get("AccountPassword"), std::nullopt);
}

// Runs itself again inside a private session bus with a fresh, unlocked keyring daemon.
TEST(Secrets, ThroughARealKeyring) {
  if (!std::getenv("MB_KEYRING_SESSION")) {
    if (!HaveProgram("dbus-run-session") || !HaveProgram("gnome-keyring-daemon") || !HaveProgram("secret-tool"))
      GTEST_SKIP() << "dbus-run-session, gnome-keyring-daemon or secret-tool is not installed";
    std::string home = Loopback::TempFolder();
    // The keyring library and its glib threads keep a few bytes each (their stacks unwind no further than glib's
    // allocator); leak checks under the sanitizers skip them.
    std::ofstream(home + "/lsan.supp") << "leak:libsecret-1.so\nleak:libgio-2.0.so\nleak:libglib-2.0.so\n";
    std::string cmd = "env MB_KEYRING_SESSION=1 LSAN_OPTIONS=suppressions=" + home + "/lsan.supp HOME=" + home +
                      " XDG_DATA_HOME=" + home + "/share XDG_RUNTIME_DIR=" + home +
                      " dbus-run-session -- sh -c 'echo -n test | gnome-keyring-daemon --unlock " +
                      "--components=secrets >/dev/null 2>&1; exec \"$0\" --gtest_filter=Secrets.ThroughARealKeyring' " +
                      fs::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return;
  }
  std::string folder = Loopback::TempFolder();
  UseFolder(folder);
  ASSERT_TRUE(Secrets::Protected());
  Secrets::Set("vym_account_0token", "tok-6f1e");
  Secrets::Flush();
  ASSERT_TRUE(Secrets::Protected());

  // The keyring holds it, and a fresh read finds it there.
  std::string scope = fs::weakly_canonical(folder).string();
  std::string lookup = "secret-tool lookup scope '" + scope + "' key vym_account_0token";
  FILE* p = popen(lookup.c_str(), "r");
  char buf[64] = {};
  size_t n = fread(buf, 1, sizeof buf - 1, p);
  pclose(p);
  EXPECT_EQ(std::string(buf, n), "tok-6f1e");
  Secrets::Reload();
  WaitForSecrets();
  EXPECT_EQ(Secrets::Get("vym_account_0token"), "tok-6f1e");
  EXPECT_FALSE(FolderContains(folder, "tok-6f1e"));

  UseFolder(Loopback::TempFolder());
  EXPECT_EQ(Secrets::Get("vym_account_0token"), std::nullopt);
  UseFolder(folder);
  Secrets::Remove("vym_account_0token");
  Secrets::Flush();
  Secrets::Reload();
  WaitForSecrets();
  EXPECT_EQ(Secrets::Get("vym_account_0token"), std::nullopt);

  // Changes made before the keyring has answered are known at once, and the late answer does not undo them.
  Secrets::Set("early_gone", "old");
  Secrets::Set("early_kept", "old");
  Secrets::Flush();
  Secrets::Reload();
  Secrets::Start();
  Secrets::Remove("early_gone");
  Secrets::Set("early_kept", "new");
  EXPECT_EQ(Secrets::Get("early_kept"), "new");
  EXPECT_EQ(Secrets::Get("early_gone"), std::nullopt);
  WaitForSecrets();
  EXPECT_EQ(Secrets::Get("early_kept"), "new");
  EXPECT_EQ(Secrets::Get("early_gone"), std::nullopt);
  Secrets::Flush();
  Secrets::Reload();
  WaitForSecrets();
  EXPECT_EQ(Secrets::Get("early_kept"), "new");
  EXPECT_EQ(Secrets::Get("early_gone"), std::nullopt);
}

// A session bus that takes the connection and never answers: the start returns at once, and the secrets are
// known (for this run only) once the wait for the keyring has passed, without the main thread blocking on it.
TEST(Secrets, AKeyringThatDoesNotAnswerNeverHoldsUpTheStart) {
  if (!std::getenv("MB_SILENT_BUS")) {
    std::string folder = Loopback::TempFolder();
    std::string socketPath = folder + "/bus";
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 4), 0);
    std::string cmd = "env MB_SILENT_BUS=1 DBUS_SESSION_BUS_ADDRESS=unix:path=" + socketPath + " " +
                      fs::read_symlink("/proc/self/exe").string() +
                      " --gtest_filter=Secrets.AKeyringThatDoesNotAnswerNeverHoldsUpTheStart >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    close(fd);
    return;
  }
  Paths::SetDataFolder(Loopback::TempFolder());
  Secrets::Reload();
  auto t0 = std::chrono::steady_clock::now();
  Secrets::Start();
  bool ready = false;
  Secrets::WhenReady([&] { ready = true; });
  // Nothing waits for the keyring: reads and changes answer from what this run knows.
  EXPECT_EQ(Secrets::Get("AccountPassword"), std::nullopt);
  Secrets::Set("AccountToken", "early");
  EXPECT_EQ(Secrets::Get("AccountToken"), "early");
  Secrets::Set("AccountGone", "x");
  Secrets::Remove("AccountGone");
  EXPECT_FALSE(Secrets::Protected()) << "not protected until a keyring has answered";
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
  EXPECT_FALSE(Secrets::Ready());
  EXPECT_EQ(HostLoop::Counts().transfers, 1) << "the keyring's reading is work in flight";
  ASSERT_TRUE(Loopback::PumpUntil([&] { return ready; }, 10));
  EXPECT_TRUE(Secrets::Ready());
  EXPECT_EQ(HostLoop::Counts().transfers, 0);
  EXPECT_FALSE(Secrets::Protected());
  EXPECT_EQ(Secrets::Get("AccountToken"), "early") << "kept for the run";
  EXPECT_EQ(Secrets::Get("AccountGone"), std::nullopt);
  t0 = std::chrono::steady_clock::now();
  Secrets::Set("AccountPassword", "kept");
  EXPECT_EQ(Secrets::Get("AccountPassword"), "kept");
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
  std::_Exit(::testing::Test::HasFailure() ? 1 : 0);  // the keyring's thread stays stuck on the silent bus
}
