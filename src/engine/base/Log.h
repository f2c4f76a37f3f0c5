// The engine's own log: one line a message on standard error, with a level. The game's `Log` sits on top of it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace EngineLog {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);
inline void Debug(std::string_view t) { Write(Level::Debug, t); }
inline void Info(std::string_view t) { Write(Level::Info, t); }
inline void Warn(std::string_view t) { Write(Level::Warning, t); }
inline void Error(std::string_view t) { Write(Level::Error, t); }

// Lines below this level are dropped (Info by default; MB_LOG=debug|info|warning|error overrides).
void SetMinimum(Level level);
Level Minimum();

// A hook that sees every written line, for tests and drive's failure report.
using Hook = std::function<void(Level, std::string_view)>;
void SetHook(Hook hook);

}  // namespace EngineLog
