/*
 * Passes each message to an optional hook, then prints it to standard error if its level reaches a
 * minimum first taken from MB_LOG.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

EngineLog::Level InitialLevel() {
  const char* env = std::getenv("MB_LOG");
  if (!env) return EngineLog::Level::Info;
  if (!std::strcmp(env, "debug")) return EngineLog::Level::Debug;
  if (!std::strcmp(env, "warning")) return EngineLog::Level::Warning;
  if (!std::strcmp(env, "error")) return EngineLog::Level::Error;
  return EngineLog::Level::Info;
}

EngineLog::Level g_min = InitialLevel();
EngineLog::Hook g_hook;
// Indexed by the value of Level, so the order must match the enum.
const char* const kNames[] = {"debug", "info", "warning", "error"};

}  // namespace

namespace EngineLog {

void Write(Level level, std::string_view text) {
  // The hook runs before the level test, so it also sees messages that are not printed.
  if (g_hook) g_hook(level, text);
  if (level < g_min) return;
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

void SetMinimum(Level level) { g_min = level; }
Level Minimum() { return g_min; }
void SetHook(Hook hook) { g_hook = std::move(hook); }

}  // namespace EngineLog
