/*
 * Stores and recalls accounts through the settings store and the credential store.
 * AccountModel::save sets the in-process model, then writes the account to a slot and points
 * LAST_LOGIN at it; load reads that slot back, and getModel prefers the in-process model.
 * AccountBaseModel keeps one name and password apart from the slots, and AccountManager's log-out
 * flag decides whether that record is offered. Passwords and tokens go through SavedSecrets, which
 * asks the credential store first and moves plain copies out of the settings.
 */
#include "login/AccountModel.h"

#include "core/Global.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"
#include "login/AccountLoginType.h"
#include "login/LoginHelper.h"

namespace {

constexpr const char* kAccountName = "AccountName";
constexpr const char* kAccountPassword = "AccountPassword";
constexpr const char* kAccountMethod = "AccountMethod";

// The field name follows the slot key with nothing between: slot 3's token lies under
// "vym_account_3token".
std::string SlotField(const std::string& slotKey, std::string_view field) { return slotKey + std::string(field); }

// The slot key itself holds the account id, and its presence marks the slot as used.
bool SlotUsed(int slot) { return Settings::HasKey(AccountModel::SlotKey(slot)); }

// The slot a new account takes: the first free one after the last login's, else the one right after it.
int NewSlot() {
  const int n = AccountModel::MAX_SAVE_COUNT;
  // After a last login in slot 4 the search starts at 5 and wraps to 0; with all six used, slot 5
  // is overwritten.
  const int start = Settings::HasKey(AccountModel::LAST_LOGIN) ? Settings::GetInt(AccountModel::LAST_LOGIN) + 1 : 0;
  for (int i = 0; i < n; ++i) {
    // Adding n before the second remainder keeps a negative stored number in range: a last login
    // of -3 gives a start of -2, which becomes slot 4.
    int slot = ((start + i) % n + n) % n;
    if (!SlotUsed(slot)) return slot;
  }
  return (start % n + n) % n;
}

void WriteLogin(const std::string& key, const std::string& token, const std::string& username,
                const std::string& password) {
  SavedSecrets::Write(SlotField(key, "token"), token);
  Settings::SetString(SlotField(key, "username"), username);
  SavedSecrets::Write(SlotField(key, "password"), password);
}

}  // namespace

namespace SavedSecrets {

namespace {

// Moves the plain copies of `keys` that the settings store holds into the keyring (unless it holds that key
// already), waits until the keyring has them, then deletes the copies and writes the settings file. Without a
// keyring nothing moves: the copies would last this run only. The number of copies deleted.
int MoveToKeyring(const std::vector<std::string>& keys) {
  if (!Secrets::Ready() || !Secrets::Protected()) return 0;
  std::vector<std::string> moved;
  for (const std::string& key : keys) {
    if (!Settings::HasKey(key)) continue;
    if (!Secrets::Get(key)) Secrets::Set(key, Settings::GetString(key, ""));
    moved.push_back(key);
  }
  if (moved.empty()) return 0;
  // The flush must come before the deletions, so that a run ending between the two still leaves a
  // copy on one side.
  Secrets::Flush();
  for (const std::string& key : moved) Settings::DeleteKey(key);
  Settings::Save();
  Log::w(std::to_string(moved.size()) + " saved secrets moved out of the settings file");
  return static_cast<int>(moved.size());
}

}  // namespace

std::string Read(std::string_view key) {
  if (auto v = Secrets::Get(key)) return *v;
  // Taken before the move, which deletes this copy. Without a keyring the move does nothing, and
  // the next read finds the copy again.
  std::string plain = Settings::GetString(key, "");
  MoveToKeyring({std::string(key)});
  return plain;
}

// Covers thirteen keys: the full login's password, and a password and a token for each of the six
// slots. Keys without a plain copy are passed over.
void MoveLeftovers() {
  std::vector<std::string> keys = {kAccountPassword};
  for (int slot = 0; slot < AccountModel::MAX_SAVE_COUNT; ++slot)
    for (const char* field : {"password", "token"}) keys.push_back(SlotField(AccountModel::SlotKey(slot), field));
  MoveToKeyring(keys);
}

void Write(std::string_view key, std::string_view value) {
  Secrets::Set(key, value);
  Settings::DeleteKey(key);
}

}  // namespace SavedSecrets

AccountBaseModel AccountBaseModel::load() {
  AccountBaseModel m;
  m.name = Settings::GetString(kAccountName, "");
  m.password = SavedSecrets::Read(kAccountPassword);
  // The method is not read from the settings; a loaded record is a full login by definition.
  m.method = MethodName(AccountLoginType::fullLogin);
  return m;
}

void AccountBaseModel::save(const AccountBaseModel& model) {
  Settings::SetString(kAccountName, model.name);
  SavedSecrets::Write(kAccountPassword, model.password);
}

// A record exists while its name is not empty, so Clear can remove it by writing empty strings
// instead of deleting keys.
bool AccountBaseModel::isExit() { return !load().name.empty(); }

void AccountBaseModel::Clear() {
  Settings::SetString(kAccountName, "");
  SavedSecrets::Write(kAccountPassword, "");
  Settings::SetString(kAccountMethod, "");
}

Ptr<AccountModel>& AccountModel::model() {
  static Ptr<AccountModel> current;
  return current;
}

std::string AccountModel::SlotKey(int slot) { return std::string(kSlotPrefix) + std::to_string(slot); }

std::string AccountModel::LastLoginKey() { return SlotKey(Settings::GetInt(LAST_LOGIN, 0)); }

void AccountModel::save(int64_t accountId, const std::string& token, const std::string& username,
                        const std::string& password, bool isAutoLogin, int32_t port, const std::string& ip) {
  // An id of 0 changes neither the in-process model nor the slots.
  if (accountId == 0) return;
  auto m = MakePtr<AccountModel>();
  m->accountId = accountId;
  m->token = token;
  m->username = username;
  m->password = password;
  m->isAutoLogin = isAutoLogin;
  m->port = port;
  m->ip = ip;
  model() = m;
  const std::string id = std::to_string(accountId);
  for (int slot = 0; slot < MAX_SAVE_COUNT; ++slot) {
    const std::string key = SlotKey(slot);
    if (Settings::HasKey(key) && Settings::GetString(key, "") == id) {
      // A known account stays in its slot instead of taking a second one. Only its token, username
      // and password are rewritten; the other stored fields stay.
      WriteLogin(key, token, username, password);
      Settings::SetInt(LAST_LOGIN, slot);
      return;
    }
  }
  // NewSlot reads LAST_LOGIN, so the new value is written only after the slot is chosen.
  const int slot = NewSlot();
  const std::string key = SlotKey(slot);
  Settings::SetString(key, id);
  Settings::SetString(SlotField(key, "accountId"), id);
  WriteLogin(key, token, username, password);
  Settings::SetInt(SlotField(key, "isAutoLogin"), isAutoLogin ? 1 : 0);
  Settings::SetString(SlotField(key, "ip"), ip);
  Settings::SetInt(SlotField(key, "port"), port);
  CheckTryPlayer(username, key);
  Settings::SetInt(LAST_LOGIN, slot);
}

std::vector<std::string> AccountModel::GetLoginList() {
  std::vector<std::string> keys;
  for (int slot = 0; slot < MAX_SAVE_COUNT; ++slot)
    if (SlotUsed(slot)) keys.push_back(SlotKey(slot));
  return keys;
}

AccountModel AccountModel::load() {
  const std::string key = LastLoginKey();
  AccountModel m;
  // The id and token come from the running login, not from the slot. The server's name and logic
  // id are looked up by that id, the remaining fields by the slot key.
  m.accountId = LoginHelper::accountId;
  m.token = LoginHelper::token;
  m.serverId = Settings::GetString(SlotField(key, "serverId"), "");
  m.username = Settings::GetString(SlotField(key, "username"), "");
  m.password = SavedSecrets::Read(SlotField(key, "password"));
  m.serverName = GetPrefServerName(m.accountId);
  m.logicServerId = GetPrefServerLogicId(m.accountId);
  m.isAutoLogin = Settings::GetInt(SlotField(key, "isAutoLogin"), 0) == 1;
  m.ip = Settings::GetString(SlotField(key, "ip"), "");
  m.port = Settings::GetInt(SlotField(key, "port"), 0);
  Log::d(std::string("--------load--") + (m.isAutoLogin ? "True" : "False"));
  return m;
}

// Returns a copy, so a change to the result does not reach model().
AccountModel AccountModel::getModel() {
  if (const Ptr<AccountModel>& m = model()) {
    Log::d(std::string("--------load--") + (m->isAutoLogin ? "True" : "False"));
    return *m;
  }
  return load();
}

std::string AccountModel::GetPrefServerName(int64_t accountId) {
  return Settings::GetString(std::string(LAST_SERVICE) + std::to_string(accountId), "");
}

int64_t AccountModel::GetPrefServerLogicId(int64_t accountId) {
  return Settings::GetInt(std::string(LAST_SERVICE_LOGIC_ID) + std::to_string(accountId), 0);
}

void AccountModel::CheckTryPlayer(const std::string& name, const std::string& key) {
  // What is stored is the slot's key, not the name; a later guest account replaces it.
  if (name.starts_with(kGuestKey)) Settings::SetString(kGuestKey, key);
}

void AccountModel::DoLog() {
  AccountModel m = load();
  Log::d("AccountModel accountId--" + std::to_string(m.accountId));
  Log::d("AccountModel serverId--" + m.serverId);
  Log::d("AccountModel username--" + m.username);
  Log::d(std::string("AccountModel isAutoLogin--") + (m.isAutoLogin ? "True" : "False"));
}

// The single-account record's keys, outside every slot: the saved slots keep their accounts.
void AccountModel::Clear() {
  Settings::SetString("serverId", "");
  Settings::SetString("serverName", "");
  Settings::SetString("token", "");
  Settings::SetString("username", "");
  Settings::SetFloat("accountId", 0);
  Settings::SetInt("isAutoLogin", 0);
  // With no model set, getModel falls back to load, which still reads the last login's slot.
  model() = nullptr;
}

AccountManager& AccountManager::instance() {
  static AccountManager one;
  return one;
}

void AccountManager::save(const AccountBaseModel& model) {
  // The save below writes only the name and password; clearing first also blanks the stored
  // method.
  AccountBaseModel::Clear();
  AccountBaseModel::save(model);
}

AccountBaseModel AccountManager::isExitModel() const {
  // The log-out flag wins even while a record is still saved.
  if (isLogout || !AccountBaseModel::isExit()) return {};
  return AccountBaseModel::load();
}

AccountBaseModel AccountManager::getFastModel() const {
  AccountBaseModel m;
  m.name = Global::DeviceId;
  m.method = MethodName(AccountLoginType::fastLogin);
  return m;
}

// Only the full-login record is cleared; the saved slots keep their accounts.
void AccountManager::Clear() {
  isLogout = true;
  UserInstance::SetUserData(nullptr);
  AccountBaseModel::Clear();
}
