// The accounts this device remembers: up to six slots of accounts that logged in (which one logged in last, and
// the server each last chose), and apart from them the last account that logged in with a name and password.
// Names, ids and servers live in the settings store; passwords and tokens only in the protected credential store,
// under the same key names. A value that an earlier version left in the settings store is still read, and moves
// to the protected store at its next write.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"

// One login attempt: the name and password typed (or given by a registration), the operation and the host's code.
struct AccountBaseModel {
  std::string name, password, method, imei, code;

  // The last full-login account ("AccountName", "AccountPassword"), method "fullLogin".
  static AccountBaseModel load();
  static void save(const AccountBaseModel& model);
  static bool isExit();
  static void Clear();
};

// The current account as entering the game and reconnecting read it.
struct AccountModel {
  bool isAutoLogin = false;
  std::string serverId, serverName;
  int64_t logicServerId = 0;
  int64_t accountId = 0;
  std::string token, username, ip;
  int32_t port = 0;
  std::string password;

  static constexpr int MAX_SAVE_COUNT = 6;
  static constexpr std::string_view kSlotPrefix = "vym_account_";
  static constexpr std::string_view LAST_LOGIN = "vym_account_last_login";
  static constexpr std::string_view LAST_SERVICE = "vym_last_service";
  static constexpr std::string_view LAST_SERVICE_LOGIC_ID = "vym_last_service_logic_id";
  static constexpr std::string_view SERVICE_TAG = "vym_service_";
  static constexpr std::string_view GAME_VERSION = "vym_version_";
  static constexpr std::string_view FILE_LENGTH = "vym_file_length_";
  static constexpr std::string_view kGuestKey = "游客";

  // The account saved last in this process, none at start.
  static Ptr<AccountModel>& model();

  // Saves a login in its slot, or in a free slot, or (all six used) in the slot after the last login's.
  static void save(int64_t accountId, const std::string& token, const std::string& username,
                   const std::string& password, bool isAutoLogin, int32_t port, const std::string& ip);
  static std::string SlotKey(int slot);
  static std::string LastLoginKey();
  // The keys of the used slots, slot order.
  static std::vector<std::string> GetLoginList();
  static AccountModel load();
  static AccountModel getModel();
  static AccountModel getModelForThread() { return getModel(); }
  static std::string GetPrefServerName(int64_t accountId);
  static int64_t GetPrefServerLogicId(int64_t accountId);
  static void CheckTryPlayer(const std::string& name, const std::string& key);
  static void DoLog();
  static void Clear();
};

// The log-out flag and the owner of the last full-login record.
class AccountManager {
 public:
  static AccountManager& instance();
  bool isLogout = false;
  void save(const AccountBaseModel& model);
  // None (an empty name) once logged out or when nothing is saved.
  AccountBaseModel isExitModel() const;
  AccountBaseModel getFastModel() const;
  void Clear();
};

// The protected values: the credential store first, then what an earlier version left in the settings store.
namespace SavedSecrets {
// A value found only in the settings store moves into the keyring, when one has answered, and its plain copy is
// deleted at once.
std::string Read(std::string_view key);
// Moves every password and token that an earlier version left in the settings store (the last full login's and
// each saved account's) into the credential store and deletes the plain copies, writing the settings file at
// once; a value that the credential store already holds keeps it, and only the plain copy goes. Nothing moves
// without a keyring, where the values would last this run only. Runs when the credential store has answered
// (App's boot asks for it).
void MoveLeftovers();
// Writes to the credential store and removes any copy in the settings store.
void Write(std::string_view key, std::string_view value);
}  // namespace SavedSecrets
