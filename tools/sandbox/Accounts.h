// The accounts that the stand-in servers hold: the four built-in kinds (`new` without a role, `beginner` at the
// guide's start, `starter` and `veteran`), any that a player registers, and each role's state (player, extra snapshot
// with bag, heroes, pets and daily counters, red points). With a data folder they are kept in one JSON file there and
// survive a restart.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"

class DollHouse;
class Player;
class PlayerExtra;
class RedPointInfo;

struct SandboxAccount {
  int64_t id = 0;
  std::string username;
  std::string passwordHash;  // salted SHA-256; the password itself is never kept
  std::string salt;
  std::string token;  // of the last login; entering the game must present it
  // Real-name verification as the login reply reports it: whether it applies, whether an identity is bound, and
  // the bound identity's age and birthday.
  bool openVerity = false;
  bool bind = true;
  int32_t age = 20;
  int32_t birthday = 20000101;
  // A role met for the first time, standing at the start of the guide: the login reply does not call it an old
  // account, so no question about skipping the guide comes before its story.
  bool beginner = false;
  // The role; absent until one is created.
  Ptr<Player> player;
  Ptr<PlayerExtra> extra;
  Ptr<RedPointInfo> redPoint;
  // The role's houses that the extra snapshot does not carry (the active one is its own), by address; kept while
  // the stand-in runs.
  std::map<int32_t, std::vector<Ptr<DollHouse>>> otherHouses;

  bool HasRole() const { return static_cast<bool>(player); }
};

class Accounts {
 public:
  // Built-in accounts: the name a script uses, and the user name and password they log in with.
  struct Kind {
    std::string_view kind;
    std::string_view username;
  };
  static constexpr std::string_view kBuiltinPassword = "sandbox1";  // documented in tools/README.md
  static const std::vector<Kind>& Kinds();
  // The user name of a built-in kind ("new", "beginner", "starter", "veteran"), or empty.
  static std::string UsernameOf(std::string_view kind);

  // `dataFolder` empty: nothing is stored. Otherwise accounts are read from it and written at each Save.
  explicit Accounts(std::string dataFolder = {});
  ~Accounts();

  SandboxAccount* Find(std::string_view username);
  SandboxAccount* ById(int64_t id);
  // A new account without a role; nullptr when the name is taken.
  SandboxAccount* Register(std::string_view username, std::string_view password);
  bool CheckPassword(const SandboxAccount& a, std::string_view password) const;
  // A fresh random token for a login.
  std::string NewToken(SandboxAccount& a);

  // Gives the account a role as a starter has it (level 1, three heroes, the guide saved as finished).
  void MakeStarter(SandboxAccount& a, std::string_view roleName, int32_t head, int32_t sex);
  // Puts the role at the very start of the guide (big step 0, small step 0), as a role made a moment ago.
  void StartGuide(SandboxAccount& a);
  // Raises a role to the veteran's state: high level, every feature open, many heroes, pets and items.
  void MakeVeteran(SandboxAccount& a);
  // Back to the built-in state of a kind (a script's `player KIND`).
  void Reset(std::string_view kind);

  void Save();
  const std::vector<std::unique_ptr<SandboxAccount>>& All() const { return accounts_; }

 private:
  void AddBuiltins();
  void Load();
  std::string folder_;
  std::vector<std::unique_ptr<SandboxAccount>> accounts_;
  int64_t nextId_ = 10001;
};

// Creates every nested record that is absent, all the way down, so that a reader finds each one present.
void FillRecords(class Complex& record);
