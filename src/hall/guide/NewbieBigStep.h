// The guide's step runner: a tap on the overlay runs the current row's script, saves the progress to the server at
// the end of each small step and moves the guide to the next row. Each big step k has a script object
// (`NewbieGuideView::steps[k]`) holding the scripts of its rows by name, "Step_" + big, small and tiny step joined by
// underscores; the step catalogue (steps/) fills them. A row without a script runs nothing and still advances.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Routine.h"

class NewbieBigStep {
 public:
  virtual ~NewbieBigStep() = default;

  // Runs the overlay's current row and advances the guide.
  void invokeNext();
  // True while a row's script runs: what its script opens is the guide's own doing.
  static bool RunningRow() { return running_ > 0; }
  // Runs the script named for these numbers on this object; false when it has none.
  bool inovke(int32_t big, int32_t small, int32_t tiny);
  // The reply handler of the runner's requests.
  static void CallBack(bool) {}

  // Scripts of this big step by name, filled by the step catalogue. An empty script takes the name's script away.
  // Gives back the script it replaced (empty when there was none), so that a stand-in can put it back.
  std::function<void()> AddScript(const std::string& name, std::function<void()> script);
  bool HasScript(const std::string& name) const { return scripts_.count(name) > 0; }
  static std::string ScriptName(int32_t big, int32_t small, int32_t tiny);

 private:
  std::map<std::string, std::function<void()>> scripts_;
  static inline int running_ = 0;
};

// Big step 0: the scripted first battle, whose end request the guide watches.
class NewbieStep0 : public NewbieBigStep {
 public:
  NewbieStep0();
  static constexpr float kFirstBattleWatchSeconds = 20;
  static constexpr const char* kBadNetworkText = "网络状态不佳，请重新登录";
  // The reply to the first battle's end request has arrived; cleared at logout.
  static inline bool FirstNetBack = false;
  // Waits for that reply and asks the player to log in again when it does not come.
  static Routine FirstBattleDone();
};
