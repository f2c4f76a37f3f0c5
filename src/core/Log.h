// The game's diagnostic output, on top of the engine log. One level, fixed at start from the settings file, and a
// switch per severity that hot paths test before building a costly message. At the shipped level -1 nothing is
// written. `GLog` writes always, with colour tags for a rich console; `ToolString` splits text into lines.
#pragma once
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Log {

inline constexpr int nodebug = -1;

// The level and the switches it sets: 5 extra debug, 4 debug, 3 info, 2 warn, 1 error, 0 business.
inline int debugLevel = nodebug;
inline bool exdebug = false;
inline bool debug = false;
inline bool info = false;
inline bool warn = false;
inline bool error = false;
inline bool business = false;

// Sets the level and recomputes the switches; the program calls it once, before anything is logged.
void SetLevel(int level);

void Write(std::string_view text);
template <class T>
std::string TextOf(const T& v) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return {};
  } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
    return v ? std::string(v) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(v));
  } else {
    std::ostringstream s;
    s << v;
    return s.str();
  }
}

template <class T>
void b(const T& s) {
  if (business) Write(TextOf(s));
}
template <class T>
void e(const T& s) {
  if (error) Write(TextOf(s));
}
template <class T>
void w(const T& s) {
  if (warn) Write(TextOf(s));
}
template <class T>
void i(const T& s) {
  if (info) Write(TextOf(s));
}
template <class T>
void d(const T& s) {
  if (debug) Write(TextOf(s));
}
// Diagnostics that callers keep in place but that are written at no level.
template <class T>
void err(const T&) {}

// Dumps bytes as unsigned decimals each followed by a comma: always with `ex`, else short packets at debug and
// every packet at extra debug.
void dl(std::span<const uint8_t> s, bool ex);

}  // namespace Log

// Console lines that ignore the level: "log: " and the joined parts, some in a colour tag.
namespace GLog {

enum class Kind { Log, Error, Warning, Green, Yellow, Red, Blue, Cygan };
void WriteLine(Kind kind, const std::string& joined);

template <class... P>
std::string StringBuild(const P&... para) {
  std::string out;
  ((out += Log::TextOf(para)), ...);
  return out;
}

template <class... P>
void Log(const P&... p) {
  WriteLine(Kind::Log, StringBuild(p...));
}
template <class... P>
void LogError(const P&... p) {
  WriteLine(Kind::Error, StringBuild(p...));
}
template <class... P>
void LogWarning(const P&... p) {
  WriteLine(Kind::Warning, StringBuild(p...));
}
template <class... P>
void LogGreen(const P&... p) {
  WriteLine(Kind::Green, StringBuild(p...));
}
template <class... P>
void LogYellow(const P&... p) {
  WriteLine(Kind::Yellow, StringBuild(p...));
}
template <class... P>
void LogRed(const P&... p) {
  WriteLine(Kind::Red, StringBuild(p...));
}
template <class... P>
void LogBlue(const P&... p) {
  WriteLine(Kind::Blue, StringBuild(p...));
}
template <class... P>
void LogCygan(const P&... p) {
  WriteLine(Kind::Cygan, StringBuild(p...));
}

}  // namespace GLog

namespace ToolString {
// Split at every line feed; empty pieces stay, a carriage return stays at the end of its piece.
std::vector<std::string> GetArrayByTextLines(std::string_view text);
}  // namespace ToolString
