/*
 * Counts each fault, keeps its text, logs it and then hands it to one optional sink, all through
 * plain globals without locking.
 */
#include "engine/base/Fault.h"

#include "engine/base/Log.h"

namespace {
int g_count = 0;
std::string g_last;
Faults::Sink g_sink;
}  // namespace

namespace Faults {

void Report(std::string_view place, std::string_view what) {
  ++g_count;
  g_last = std::string(place) + ": " + std::string(what);
  EngineLog::Write(EngineLog::Level::Error, "fault in " + g_last);
  if (g_sink) {
    // An exception from the sink ends here instead of escaping Report, which Guarded calls from
    // its catch handlers.
    try {
      g_sink(place, what);
    } catch (...) {
    }
  }
}

bool Guard(std::string_view place, const std::function<void()>& step) { return Guarded(place, step); }

int Count() { return g_count; }
const std::string& Last() { return g_last; }
void Reset() {
  g_count = 0;
  g_last.clear();
}
void SetSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace Faults
