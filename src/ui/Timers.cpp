/*
 * Components that add up frame time in Update and report each second or phase through callbacks
 * and signals. TimeCountdown is a plain object that puts its handlers on a TimerCountDown of its
 * node, so initBase has to run before countdown. HeartCountdown measures no time: it waits for the
 * application's focus and then sends a request.
 */
#include "ui/Timers.h"

#include <cstdio>

#include "api/ReqLogin.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/UserInstance.h"
#include "engine/host/Device.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Label.h"
#include "ui/UiHooks.h"

// ---- TimerCountDown --------------------------------------------------------------------------------------------

void TimerCountDown::ReadAttributes(const Attributes& attrs) { totalSeconds = attrs.Int("seconds", totalSeconds); }

void TimerCountDown::Start() { s = TimeSpan::FromSeconds(totalSeconds); }

void TimerCountDown::Update() {
  if (!running) return;
  tempTime -= Time::deltaTime();
  if (tempTime >= 0) return;
  // The 0 is reported as a tick of its own and the end follows one tick later: from 2, OnChange
  // gets 1, then 0, and the next tick runs OnOver.
  if (totalSeconds < 1) {
    // Copied first, so that the call does not read a member of a component already handed to
    // Destroy.
    Callback<> over = OnOver;
    Destroy(this);
    if (over) over();
    return;
  }
  --totalSeconds;
  s = TimeSpan::FromSeconds(totalSeconds);
  if (OnChange) OnChange(s, totalSeconds);
  // What the frame overshot is dropped: a tick comes at most a frame late.
  tempTime = 1;
}

// ---- TimeCountdown ---------------------------------------------------------------------------------------------

void TimeCountdown::initBase(std::function<void(TimeSpan)> change, std::function<void()> over, Ref<Node> timeObj) {
  onChange = std::move(change);
  onOver = std::move(over);
  timeObject = timeObj;
}

void TimeCountdown::countdown(int totalSeconds) {
  if (!timeObject) return;
  auto& t = timeObject->GetOrAddComponent<TimerCountDown>();
  t.totalSeconds = totalSeconds;
  // The timer's handlers hold copies, so they do not depend on this object living as long as the
  // count.
  auto change = onChange;
  auto over = onOver;
  t.OnChange = Callback<TimeSpan, int>(&t, [change](TimeSpan left, int) {
    if (change) change(left);
  });
  t.OnOver = Callback<>(&t, [over] {
    if (over) over();
  });
}

// ---- AutoAddTime -----------------------------------------------------------------------------------------------

void AutoAddTime::Begin(Callback<int, std::string> b) {
  back = std::move(b);
  lbTime = Ref<Label>(node().GetComponent<Label>());
  if (!lbTime) return;
  isBeginCount = true;
  tempTime = 0;
  curTime = 0;
}

void AutoAddTime::Update() {
  if (!isBeginCount) return;
  tempTime += Time::deltaTime();
  if (tempTime < 1) return;
  // Keeps the overshoot, so the count does not drift: a tick at 1.02 leaves 0.02 for the next
  // second. One update counts one second at most, and a long frame is caught up over the following
  // updates.
  tempTime -= 1;
  ++curTime;
  changeTime(curTime);
}

std::string AutoAddTime::Text(int time) {
  char text[16];
  // The seconds run on while the minutes stay at 59: 3599 gives 59:59, 3600 gives 59:00 and 3725
  // gives 59:05.
  int minutes = time <= 3599 ? time / 60 : 59;
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, time % 60);
  return text;
}

void AutoAddTime::changeTime(int time) {
  if (back) back(time, Text(time));
}

// ---- EventTimer ------------------------------------------------------------------------------------------------

void EventTimer::ReadAttributes(const Attributes& attrs) {
  for (const std::string& t : attrs.List("phases")) phaseEndTime.push_back(std::stof(t));
}

// Ends at most one phase per update. With ends at 2 and 5, handlers get index 0 just after 2 s and
// 1 just after 5 s; the update after that finds the list empty and removes the component.
void EventTimer::Update() {
  if (phaseEndTime.empty()) {
    Destroy(this);
    return;
  }
  since += Time::deltaTime();
  if (since <= phaseEndTime.front()) return;
  phaseEndTime.erase(phaseEndTime.begin());
  OnPhaseEnd(phaseIndex++);
}

// ---- HeartCountdown --------------------------------------------------------------------------------------------

void HeartCountdown::Start() {
  GlobalManager::eventController().PushPlayerInfoEvent.Add(this, &HeartCountdown::UserDataChange);
  UiHooks::onApplicationFocus.Add({this, &HeartCountdown::OnApplicationFocus});
}

void HeartCountdown::OnDestroy() {
  GlobalManager::eventController().PushPlayerInfoEvent.Remove(this, &HeartCountdown::UserDataChange);
}

void HeartCountdown::OnApplicationFocus(bool focus) {
  // Nothing is asked on losing focus or before a session has user data.
  if (!focus || !UserInstance::UserData()) return;
  ReqLogin().EnegryRecover({this, &HeartCountdown::EnegryRocoverBack});
}

void HeartCountdown::EscapeOK() { Device::Quit(); }

void HeartCountdown::CheckUserEnergy() { (void)UserInstance::UserData(); }

std::vector<std::string> HeartCountdown::getContent() {
  return {"英雄们还在等你回来，一起去赢下下一场胜利吧！", "你有一封挑战书！快去迎战吧！",
          "有人上门踢馆子！快回来把他们揍飞！"};
}
