/*
 * Keeps the session's count-down list and folds its end times into the player's lasting record,
 * while the trigger flag is handed over once and cleared in the same call.
 */
#include "activities/rules/ActivityMgr.h"

#include <algorithm>

#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"

ActivityMgr& ActivityMgr::instance() {
  static ActivityMgr mgr;
  return mgr;
}

void ActivityMgr::refreshCountDownTimes(std::vector<Ptr<CountDownTimes>> list) {
  std::erase(list, nullptr);
  countDownTimes = std::move(list);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return;
  if (!extra->lastingInfo) extra->lastingInfo = MakePtr<LastingInfo>();
  // With 500 stored and ends 300 and 700, the result is 700; an unreadable end counts as 0.
  for (const Ptr<CountDownTimes>& c : countDownTimes)
    extra->lastingInfo->limitTimes = std::max(extra->lastingInfo->limitTimes, Text::ParseInt64(c->endTime).value_or(0));
}

bool ActivityMgr::TakeTrigger() {
  const bool waiting = isTriggeerLimit;
  isTriggeerLimit = false;
  return waiting;
}
