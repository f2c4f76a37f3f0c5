#include <gtest/gtest.h>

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
