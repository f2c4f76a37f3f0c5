// Faults: an exception that escapes one step of the frame (an update, a routine step, a click, a packet) is
// reported with its place and ends only that step. Tests and the scripted player fail on any fault.
#pragma once
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown by `->` on an empty Ref or Ptr and by other misuse that a caller could have tested for.
class EmptyAccess : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace Faults {

// Reports a fault at `place` ("update Foo", "routine", "click #buy"). Never throws.
void Report(std::string_view place, std::string_view what);

// Runs `step`; an exception is reported at `place` and swallowed. Returns false if it threw.
bool Guard(std::string_view place, const std::function<void()>& step);

// Number of faults since start (or since Reset), and the last one's text.
int Count();
const std::string& Last();
void Reset();

// The sink sees each fault after it is logged; drive and tests install one to fail.
using Sink = std::function<void(std::string_view place, std::string_view what)>;
void SetSink(Sink sink);

}  // namespace Faults

// Runs a step under the fault boundary: GUARDED("update", [&] { ... });
template <class F>
bool Guarded(std::string_view place, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Faults::Report(place, e.what());
  } catch (...) {
    Faults::Report(place, "unknown exception");
  }
  return false;
}

// As above, but the place is only worked out when the step throws: `where()` gives it. For steps that run every
// frame, whose place text would cost more than the step itself.
template <std::invocable Where, class F>
bool GuardedAt(Where&& where, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Faults::Report(where(), e.what());
  } catch (...) {
    Faults::Report(where(), "unknown exception");
  }
  return false;
}
