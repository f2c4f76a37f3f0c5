// The limited-time offers of this session: the count-downs that the server pushed or answered, and whether a new
// offer was triggered that no screen has presented yet.
#pragma once
#include <vector>

#include "engine/base/Ptr.h"

class CountDownTimes;

class ActivityMgr {
 public:
  static ActivityMgr& instance();

  std::vector<Ptr<CountDownTimes>> countDownTimes;
  bool isTriggeerLimit = false;

  // Keeps the list and raises the session's latest offer end to the largest end time in it; never lowers it.
  void refreshCountDownTimes(std::vector<Ptr<CountDownTimes>> list);
  // Whether a triggered offer waits, clearing the flag when it does: the caller presents it.
  bool TakeTrigger();
};
