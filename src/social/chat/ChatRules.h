// The chat window's rules, as plain functions: which tab files which channel, the gate a line passes before it is
// sent, the per-tab cool-down, the age of a line as its row shows it, and the private tab's local commands.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ChatRules {

// Tabs: world, private, league, support.
inline constexpr int kWorld = 1, kPrivate = 2, kLeague = 3, kSupport = 5;
// The league tab shows from this level, for a player in a league.
inline constexpr int32_t kLeagueTabLevel = 30;
inline constexpr int kWorldCooldownSeconds = 10, kPrivateCooldownSeconds = 3, kLeagueCooldownSeconds = 3;
inline constexpr const char* kLocalCommandMark = "$$$";

// The tab a line of channel `type` shows on: a league invitation shows with the world.
int TabOfType(int32_t type);
// The index of a tab's button: world 0, private 1, support 2, league 3; 0 for any other tab.
int ButtonIndexOfTab(int tab);

enum class Gate { Accepted, Empty, SupportTab, LevelLow, NoPartner, TooFast };
struct GateInput {
  std::string text;  // the input as typed
  int tab = kWorld;
  int32_t level = 0;
  int32_t needLevel = 0;  // the "CANTALK" level
  int64_t partner = 0;    // the private partner, 0 for none
  bool coolingDown = false;
  bool localCommand = false;  // the text is a local command that the private tab handles itself
};
// The first rule that applies decides. Only a handled local command of the private tab skips the level, partner
// and cool-down checks; any other text starting with the command mark is a message like every other.
Gate SendGate(const GateInput& in);
// The toast of a refusal; empty when the refusal is silent or the line passes.
std::string GateToast(Gate g, int32_t needLevel);

// The seconds a tab's cool-down that ends at `endSeconds` still counts at `nowSeconds`, truncated toward zero.
int64_t SecondsLeft(double endSeconds, double nowSeconds);
// A tab whose cool-down ended at `endSeconds` still refuses while the seconds left are 0 or more.
bool CoolingDown(std::optional<double> endSeconds, double nowSeconds);
// The cool-down a send starts on a tab; 0 for a tab that has none.
int CooldownOf(int tab);
// The input's text during a cool-down: the seconds left plus one, then "s后可继续发言".
std::string CountdownText(int64_t secondsLeft);

// The age of a line sent at `timeMs` as its row shows it, with the server's time `nowMs`.
std::string RecordTime(int64_t timeMs, int64_t nowMs);
// The sender's name in his row's colour: the player's own in orange, others' in pale gold.
std::string NameText(const std::string& name, bool own);

// The private tab's local commands, split at commas.
struct LocalCommand {
  enum class Kind { None, Graphic, Background } kind = Kind::None;
  std::optional<int> quality;  // "$$$graphic,N": the quality level, when N is a whole number
  std::optional<float> x, y;   // "$$$bg,X,Y": the hall background's scale, each outside 0..3 becoming 0
};
LocalCommand ParseLocalCommand(const std::string& text);

// The league id a line of league invitation carries, when it shows a join button for the player: the league is
// not his own and he belongs to none.
std::optional<int64_t> JoinLeagueOf(int32_t inviate, const std::string& extral, int64_t ownLeagueId, int32_t title);

}  // namespace ChatRules
