// The six account slots, the last-login order and where passwords and tokens are kept.
#include "LoginFixture.h"
#include "engine/host/HostLoop.h"

namespace {

bool HaveProgram(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

bool SecretsAnswered() {
  Secrets::Start();
  for (int i = 0; i < 1000 && !Secrets::Ready(); ++i) {
    HostLoop::Pump();
    usleep(10000);
  }
  return Secrets::Ready();
}

void SaveAccount(int64_t id, const std::string& name, const std::string& password = "secret1") {
  AccountModel::save(id, "token-" + std::to_string(id), name, password, false, 0, "");
}

std::string SlotOf(int slot) { return Settings::GetString(AccountModel::SlotKey(slot), ""); }

}  // namespace

TEST_F(LoginTest, NewAccountsTakeFreeSlotsAndRotateOnlyWhenAllSixAreUsed) {
  SaveAccount(101, "first01");
  EXPECT_EQ(SlotOf(0), "101");
  EXPECT_EQ(Settings::GetInt(AccountModel::LAST_LOGIN, -1), 0);
  for (int id = 102; id <= 106; ++id) SaveAccount(id, "name" + std::to_string(id));
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(SlotOf(slot), std::to_string(101 + slot));
  SaveAccount(107, "seventh");
  SaveAccount(108, "eighth1");
  EXPECT_EQ(SlotOf(0), "107");
  EXPECT_EQ(SlotOf(1), "108");
  EXPECT_EQ(SlotOf(2), "103");
}

// A free slot is never passed over for an occupied one: a guest's only copy of its password stays.
TEST_F(LoginTest, AFreeSlotIsTakenBeforeAnyAccountIsReplaced) {
  SaveAccount(101, "游客abcdefghij", "guestpw");
  SaveAccount(102, "second1");
  SaveAccount(103, "third01");
  SaveAccount(101, "游客abcdefghij", "guestpw");  // logs in again: slot 0 is the last login
  SaveAccount(104, "fourth1");
  EXPECT_EQ(SlotOf(0), "101");
  EXPECT_EQ(SlotOf(3), "104");
  EXPECT_EQ(SavedSecrets::Read(AccountModel::SlotKey(0) + "password"), "guestpw");
}

TEST_F(LoginTest, ASecondLoginUpdatesItsSlotInPlace) {
  AccountModel::save(101, "t1", "first01", "pw00001", true, 7, "1.2.3.4");
  SaveAccount(102, "second1");
  AccountModel::save(101, "t2", "renamed", "pw00002", false, 0, "");
  const std::string key = AccountModel::SlotKey(0);
  EXPECT_EQ(Settings::GetInt(AccountModel::LAST_LOGIN, -1), 0);
  EXPECT_EQ(Settings::GetString(key + "username", ""), "renamed");
  EXPECT_EQ(SavedSecrets::Read(key + "password"), "pw00002");
  EXPECT_EQ(SavedSecrets::Read(key + "token"), "t2");
  EXPECT_EQ(Settings::GetInt(key + "isAutoLogin", 0), 1);
  EXPECT_EQ(Settings::GetInt(key + "port", 0), 7);
  EXPECT_EQ(Settings::GetString(key + "ip", ""), "1.2.3.4");
}

TEST_F(LoginTest, OnlyTheFirstGuestSaveMarksTheGuestSlot) {
  SaveAccount(101, "游客abcdefghij");
  EXPECT_EQ(Settings::GetString(AccountModel::kGuestKey, ""), AccountModel::SlotKey(0));
  SaveAccount(102, "ordinary");
  EXPECT_EQ(Settings::GetString(AccountModel::kGuestKey, ""), AccountModel::SlotKey(0));
  Settings::DeleteKey(AccountModel::kGuestKey);
  SaveAccount(101, "游客abcdefghij");
  EXPECT_FALSE(Settings::HasKey(AccountModel::kGuestKey));
}

TEST_F(LoginTest, LoginListAndLoadReadTheSlots) {
  EXPECT_TRUE(AccountModel::GetLoginList().empty());
  AccountModel empty = AccountModel::load();
  EXPECT_EQ(AccountModel::LastLoginKey(), AccountModel::SlotKey(0));
  EXPECT_EQ(empty.username, "");
  EXPECT_EQ(empty.password, "");
  Settings::SetString(AccountModel::SlotKey(1), "201");
  Settings::SetString(AccountModel::SlotKey(3), "203");
  EXPECT_EQ(AccountModel::GetLoginList(),
            (std::vector<std::string>{AccountModel::SlotKey(1), AccountModel::SlotKey(3)}));
  AccountModel::save(0, "t", "nobody", "pw", false, 0, "");
  EXPECT_EQ(AccountModel::model(), nullptr);
}

TEST_F(LoginTest, GetModelAnswersTheAccountJustSaved) {
  LoginHelper::accountId = 55;
  SaveAccount(77, "saved01");
  AccountModel m = AccountModel::getModel();
  EXPECT_EQ(m.accountId, 77);
  EXPECT_EQ(m.username, "saved01");
  AccountModel::model() = nullptr;
  EXPECT_EQ(AccountModel::getModel().accountId, 55);  // load() takes the login's id
}

// Passwords and tokens live in the protected store only; one that an earlier version left in the settings
// store is still read and moves at the next write.
TEST_F(LoginTest, PasswordsAndTokensNeverReachTheSettingsFile) {
  SaveAccount(101, "first01", "pw-in-the-clear");
  AccountManager::instance().save({"first01", "full-login-pw", "fullLogin", "ios", ""});
  std::string file = SettingsFileText();
  EXPECT_EQ(file.find("pw-in-the-clear"), std::string::npos) << file;
  EXPECT_EQ(file.find("token-101"), std::string::npos) << file;
  EXPECT_EQ(file.find("full-login-pw"), std::string::npos) << file;
  EXPECT_NE(file.find("first01"), std::string::npos);

  const std::string key = AccountModel::SlotKey(0) + "password";
  Secrets::Remove(key);
  Settings::SetString(key, "old-version-pw");
  EXPECT_EQ(SavedSecrets::Read(key), "old-version-pw");
  SaveAccount(101, "first01", "new-pw1");
  EXPECT_FALSE(Settings::HasKey(key));
  EXPECT_EQ(SavedSecrets::Read(key), "new-pw1");
}

TEST_F(LoginTest, TheLastFullLoginRecordAndTheLogoutFlag) {
  EXPECT_FALSE(AccountBaseModel::isExit());
  AccountManager::instance().save({"first01", "pw00001", "fullLogin", "ios", ""});
  EXPECT_EQ(AccountManager::instance().isExitModel().name, "first01");
  EXPECT_EQ(AccountBaseModel::load().password, "pw00001");
  AccountManager::instance().Clear();
  EXPECT_TRUE(AccountManager::instance().isLogout);
  EXPECT_EQ(AccountManager::instance().isExitModel().name, "");
  EXPECT_FALSE(AccountBaseModel::isExit());
}

TEST_F(LoginTest, ClearingTheCurrentAccountLeavesTheSavedSlots) {
  SaveAccount(501, "keeper01");
  AccountModel::Clear();
  EXPECT_EQ(AccountModel::model(), nullptr);
  EXPECT_EQ(AccountModel::load().username, "keeper01");
  EXPECT_EQ(AccountModel::load().password, "secret1");
  EXPECT_EQ(SlotOf(0), "501");
  EXPECT_EQ(Settings::GetString("username", "x"), "");
}

// A password or token that an earlier version left in the settings file moves to the keyring as soon as one has
// answered, and its plain copy leaves the file at once; one that the keyring holds already keeps the keyring's.
// Without a keyring nothing moves (it would last this run only) and the plain copy is still read. The keyring's
// half runs this program again inside a private session bus with a fresh, unlocked keyring daemon.
TEST_F(LoginTest, SecretsLeftInTheSettingsFileMoveToTheKeyringAtOnce) {
  const std::string password = AccountModel::SlotKey(0) + "password", token = AccountModel::SlotKey(2) + "token",
                    kept = AccountModel::SlotKey(1) + "password", late = AccountModel::SlotKey(3) + "password";
  auto leaveOldCopies = [&] {
    Settings::SetString(password, "old-version-pw");
    Settings::SetString(token, "old-token-77");
    Settings::SetString("AccountPassword", "old-full-pw");
    Settings::SetString(kept, "stale-pw");
    ASSERT_TRUE(Settings::Save());
  };
  if (!std::getenv("MB_KEYRING_SESSION")) {
    leaveOldCopies();
    ASSERT_TRUE(SecretsAnswered());
    ASSERT_FALSE(Secrets::Protected());
    SavedSecrets::MoveLeftovers();
    EXPECT_EQ(SavedSecrets::Read(password), "old-version-pw");
    EXPECT_NE(SettingsFileText().find("old-version-pw"), std::string::npos) << "lost without a keyring";

    if (!HaveProgram("dbus-run-session") || !HaveProgram("gnome-keyring-daemon"))
      GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed";
    std::string home = folder + "/home";
    std::filesystem::create_directories(home);
    std::ofstream(home + "/lsan.supp") << "leak:libsecret-1.so\nleak:libgio-2.0.so\nleak:libglib-2.0.so\n";
    std::string cmd = "env MB_KEYRING_SESSION=1 LSAN_OPTIONS=suppressions=" + home + "/lsan.supp HOME=" + home +
                      " XDG_DATA_HOME=" + home + "/share XDG_RUNTIME_DIR=" + home +
                      " dbus-run-session -- sh -c 'echo -n test | gnome-keyring-daemon --unlock " +
                      "--components=secrets >/dev/null 2>&1; exec \"$0\" " +
                      "--gtest_filter=LoginTest.SecretsLeftInTheSettingsFileMoveToTheKeyringAtOnce' " +
                      std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return;
  }
  Secrets::Set(kept, "keyring-pw");
  ASSERT_TRUE(SecretsAnswered());
  ASSERT_TRUE(Secrets::Protected());
  Secrets::Flush();
  leaveOldCopies();
  SavedSecrets::MoveLeftovers();
  std::string file;
  Paths::ReadFile(Settings::FilePath(), file);
  for (const char* plain : {"old-version-pw", "old-token-77", "old-full-pw", "stale-pw"})
    EXPECT_EQ(file.find(plain), std::string::npos) << plain << " still in\n" << file;
  EXPECT_EQ(Secrets::Get(password), "old-version-pw");
  EXPECT_EQ(Secrets::Get(token), "old-token-77");
  EXPECT_EQ(Secrets::Get("AccountPassword"), "old-full-pw");
  EXPECT_EQ(Secrets::Get(kept), "keyring-pw") << "the keyring's own value stays";

  // One that turns up later moves at its first read.
  Settings::SetString(late, "late-pw");
  EXPECT_EQ(SavedSecrets::Read(late), "late-pw");
  EXPECT_FALSE(Settings::HasKey(late));
  Paths::ReadFile(Settings::FilePath(), file);
  EXPECT_EQ(file.find("late-pw"), std::string::npos);

  // The keyring itself has them: a fresh read finds them there.
  Secrets::Reload();
  ASSERT_TRUE(SecretsAnswered());
  EXPECT_EQ(Secrets::Get(password), "old-version-pw");
  EXPECT_EQ(Secrets::Get(late), "late-pw");
}
