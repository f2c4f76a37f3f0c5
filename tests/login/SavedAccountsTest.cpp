// The six account slots, the last-login order and where passwords and tokens are kept.
#include "LoginFixture.h"

namespace {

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
