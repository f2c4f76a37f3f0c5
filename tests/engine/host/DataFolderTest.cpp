#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/host/HostLoop.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"

// The scripted player's restart: a fresh client on the same data folder finds what the last one stored, and
// another folder is a device of its own.
TEST(DataFolder, ARestartOnTheSameFolderKeepsTheStore) {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  std::string drive = Loopback::TempFolder();
  HostLoop::UseDataFolder(drive);
  Settings::SetString("vym_account_0username", "veteran");
  Secrets::Set("vym_account_0password", "pw");

  HostLoop::UseDataFolder(Loopback::TempFolder());
  EXPECT_FALSE(Settings::HasKey("vym_account_0username"));
  EXPECT_EQ(Secrets::Get("vym_account_0password"), std::nullopt);

  HostLoop::UseDataFolder(drive);
  EXPECT_EQ(Settings::GetString("vym_account_0username"), "veteran");
  EXPECT_EQ(Secrets::Get("vym_account_0password"), "pw");
  EXPECT_EQ(Paths::DataFolder(), drive);
}

// Two threads replacing one file at once: every write succeeds, the file is always one writer's whole, and no
// temporary is left beside it.
TEST(AtomicWrite, TwoThreadsWritingOnePathNeverMixTheirBytes) {
  const std::string folder = Loopback::TempFolder();
  const std::string path = folder + "/shared.bin";
  const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
  std::atomic<int> failures{0}, torn{0};
  auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < 60; ++i) {
      if (!Paths::WriteFileAtomically(path, bytes)) ++failures;
      std::string got;
      if (Paths::ReadFile(path, got) && got != a && got != b) ++torn;
    }
  };
  std::thread one(writer, std::cref(a)), two(writer, std::cref(b));
  one.join();
  two.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0);
  std::string last;
  ASSERT_TRUE(Paths::ReadFile(path, last));
  EXPECT_TRUE(last == a || last == b);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "shared.bin");
  }
  EXPECT_EQ(files, 1);
}
