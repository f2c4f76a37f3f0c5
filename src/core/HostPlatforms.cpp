/*
 * Keeps the installed host objects in function-local statics and routes activity calls through a
 * wrapper. Activity() hands out one LoggedActivity, which notes a call and passes it to whatever
 * ActivitySlot holds.
 */
#include "core/HostPlatforms.h"

#include "core/Log.h"

namespace {

std::vector<HostPlatforms::ActivityCall>& CallLog() {
  static std::vector<HostPlatforms::ActivityCall> calls;
  return calls;
}

// Records each call; the stand-in of the login feature does the work on top.
class RecordingActivity : public HostActivity {
 public:
  void Call(const std::string& method, const std::vector<std::string>&) override { Log::i("host activity: " + method); }
};

std::shared_ptr<HostActivity>& ActivitySlot() {
  static std::shared_ptr<HostActivity> activity = std::make_shared<RecordingActivity>();
  return activity;
}

class LoggedActivity : public HostActivity {
 public:
  void Call(const std::string& method, const std::vector<std::string>& args) override {
    // Noted before it is forwarded, so a call that throws is still in the list.
    CallLog().push_back({method, args});
    ActivitySlot()->Call(method, args);
  }
};

std::shared_ptr<MiniGameHost>& MiniGameSlot() {
  static std::shared_ptr<MiniGameHost> host;
  return host;
}

}  // namespace

namespace HostPlatforms {

HostActivity& Activity() {
  // The wrapper reads the slot at each call, so a reference kept from here follows a later
  // SetActivity.
  static LoggedActivity logged;
  return logged;
}

void SetActivity(std::shared_ptr<HostActivity> activity) {
  // Null puts the recorder back, so the slot is never empty and LoggedActivity can call through it
  // unchecked.
  ActivitySlot() = activity ? std::move(activity) : std::make_shared<RecordingActivity>();
}

const std::vector<ActivityCall>& ActivityCalls() { return CallLog(); }
void ClearActivityCalls() { CallLog().clear(); }

MiniGameHost* MiniGame() { return MiniGameSlot().get(); }
void SetMiniGame(std::shared_ptr<MiniGameHost> host) { MiniGameSlot() = std::move(host); }

}  // namespace HostPlatforms
