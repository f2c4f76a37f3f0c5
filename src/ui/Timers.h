// Per-second timers that screens put on the node of a time label. They report; the screen writes the text.
//
//   auto& t = lbTime->node().GetOrAddComponent<TimerCountDown>();
//   t.totalSeconds = 90;
//   t.OnChange = {this, &QuizView::ShowLeft};     // (time left, seconds left) each second
//   t.OnOver = {this, &QuizView::TimeUp};         // about a second after the 0
//
// `TimeCountdown` does the same for a plain object, `AutoAddTime` counts up with a minutes-and-seconds text,
// `EventTimer` marks the ends of a list of phases, and `HeartCountdown` asks the server for the energy that
// recovered while the game was in the background.
#pragma once
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"

class Label;
class Player;

class TimerCountDown : public TemplateComponent {
 public:
  using EventHander = Callback<>;                // the end
  using EventHander1 = Callback<TimeSpan, int>;  // (time left, seconds left)
  EventHander OnOver;
  EventHander1 OnChange;
  int totalSeconds = 10;
  TimeSpan s;
  float tempTime = 1;
  bool running = true;

  void Pause() { running = false; }
  void Resume() { running = true; }
  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Start() override;
  void Update() override;
};

// A count-down whose user also drives a scale tween on the same node.
class TweenTimerCountDown : public TimerCountDown {};

class TimeCountdown {
 public:
  std::function<void(TimeSpan)> onChange;
  std::function<void()> onOver;
  Ref<Node> timeObject;

  void initBase(std::function<void(TimeSpan)> change, std::function<void()> over, Ref<Node> timeObj);
  // Counts on the timer already on the object (taking over its count and handlers) or on a new one.
  void countdown(int totalSeconds);
};

class AutoAddTime : public TemplateComponent {
 public:
  bool isBeginCount = false;
  float tempTime = 0;
  int curTime = 0;
  Ref<Label> lbTime;
  Callback<int, std::string> back;

  // Counts up from 0 on a label's node; nothing starts without a label.
  void Begin(Callback<int, std::string> back);
  void Pause(bool isPasue) { isBeginCount = !isPasue; }
  // "mm:ss", the minutes held at 59 from an hour on.
  void changeTime(int time);
  static std::string Text(int time);

 protected:
  void Update() override;
};

class EventTimer : public TemplateComponent {
 public:
  using EventHandle = Signal<int>;  // the index of the phase that ended
  EventHandle OnPhaseEnd;
  std::vector<float> phaseEndTime;  // seconds after the start, ascending
  float since = 0;
  int phaseIndex = 0;

  void ReadAttributes(const Attributes& attrs) override;

 protected:
  void Update() override;
};

class HeartCountdown : public TemplateComponent {
 public:
  int tempEnergy = 0;
  bool isStart = false;

  void EscapeOK();
  void EscapeCancel() {}
  void UserDataChange(const Ptr<Player>&) {}
  void EnegryRocoverBack(bool) {}
  void CheckUserEnergy();
  // The game came back to the front: the energy recovered meanwhile is asked for.
  void OnApplicationFocus(bool focus);
  static std::vector<std::string> getContent();

 protected:
  void Start() override;
  void OnDestroy() override;
};
