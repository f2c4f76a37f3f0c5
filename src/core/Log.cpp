/*
 * Holds the parts of the game's logging that need no templates: the level switches, the byte dump,
 * the console lines and a line splitter. The level is tested before Log::Write is reached, while
 * GLog lines go to the engine log whatever the level.
 */
#include "core/Log.h"

#include "engine/base/Log.h"

namespace Log {

void SetLevel(int level) {
  debugLevel = level;
  // Each switch is on at its own level and above: level 3 turns on info, warn, error and business
  // and leaves debug and exdebug off.
  exdebug = debugLevel > 4;
  debug = debugLevel > 3;
  info = debugLevel > 2;
  warn = debugLevel > 1;
  error = debugLevel > 0;
  business = debugLevel >= 0;
}

// Every game line, errors included, is a plain message of the engine log: the level decides, not the severity.
void Write(std::string_view text) { EngineLog::Write(EngineLog::Level::Info, text); }

void dl(std::span<const uint8_t> s, bool ex) {
  constexpr size_t kShortPacket = 300;
  // Without `ex`, level 4 dumps up to 299 bytes and level 5 any length. The bytes 1 and 255 are
  // written as "1,255,".
  if (!(ex || (debug && s.size() < kShortPacket) || exdebug)) return;
  std::string line;
  // A byte takes at most four characters: three digits and the comma.
  line.reserve(s.size() * 4);
  for (uint8_t byte : s) {
    line += std::to_string(byte);
    line += ',';
  }
  Write(line);
}

}  // namespace Log

namespace GLog {

void WriteLine(Kind kind, const std::string& joined) {
  using L = EngineLog::Level;
  // Only Error and Warning carry their severity into the engine log; the coloured kinds go out as
  // Info, with the tag as part of the text.
  switch (kind) {
    case Kind::Log:
      return EngineLog::Write(L::Info, "log: " + joined);
    case Kind::Error:
      return EngineLog::Write(L::Error, "log: " + joined);
    case Kind::Warning:
      return EngineLog::Write(L::Warning, "log: " + joined);
    case Kind::Green:
      return EngineLog::Write(L::Info, "log: <color=green>" + joined + "</color>");
    case Kind::Yellow:
      return EngineLog::Write(L::Info, "log:  <color=yellow>" + joined + "</color>");
    case Kind::Red:
      return EngineLog::Write(L::Info, "log:  <color=red>" + joined + "</color>");
    case Kind::Blue:
      return EngineLog::Write(L::Info, "log:  <color=blue>" + joined + "</color>");
    case Kind::Cygan:
      return EngineLog::Write(L::Info, " log: <color=cygan>" + joined + "</color>");
  }
}

}  // namespace GLog

namespace ToolString {

std::vector<std::string> GetArrayByTextLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at; (at = text.find('\n', start)) != std::string_view::npos; start = at + 1)
    out.emplace_back(text.substr(start, at - start));
  // The rest after the last line feed is added even when empty: "a\n" gives "a" and "", and an
  // empty text gives one empty piece.
  out.emplace_back(text.substr(start));
  return out;
}

}  // namespace ToolString
