// The story told before the guide's first battle. A new player lands here instead of the hall: lines of text type
// themselves out one after another over a sound track while the scripted first battle loads behind them. When the
// 20 s are over, or the player has tapped past the last line, the battle's loading screen takes over.
//
// The lines and their gaps belong to the template: the root names the line labels in order and the gap before
// each one, in game seconds after the previous line (the first after the screen opens):
//
//   <panel view="GuiderAsideView" lines="line0 line1 line2" times="0.8 3.2 3.2"> ...
//
// A tap on "bg" completes the line being typed and brings the next one 0.2 s later, the later ones keeping their
// gaps; a tap after the last line has appeared moves past the end, and the tap after that starts the battle.
#pragma once
#include <string>
#include <vector>

#include "battle/screens/BattleBeforeLoading.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class GuiderAsideView;

class GuiderAsideController : public EasyBaseController<GuiderAsideView> {
 public:
  GuiderAsideController() : EasyBaseController("GuiderAsideController", {.noStaticTop = true}) {}
};

class GuiderAsideView : public EasyBaseView<GuiderAsideController> {
 public:
  static constexpr const char* kSound = "Begin/First.mp3";
  static constexpr const char* kBattleKey = "GuideFirst";
  static constexpr const char* kPicture = "GuiderAside";  // below "bundle/BigBackground/"
  static constexpr float kLongest = 20;                   // the story ends by itself after this many game seconds
  static constexpr float kAfterTap = 0.2f;                // the next line's gap once a tap completed the current one
  static constexpr float kAtOnce = 100000;                // the reveal rate that completes a line within one frame
  static constexpr int32_t kGuideGate = 1;

  Ref<Typewriter> twe;
  std::vector<Ref<Typewriter>> tweList;
  std::vector<float> times;
  bool isClick = false;
  int32_t index = 0;
  std::vector<RoutineHandle> coroutineList;
  Ptr<BattleBeforeLoadingController> bblc = MakePtr<BattleBeforeLoadingController>();
  std::string audioPath;

  void ReadAttributes(const Attributes& attrs) override;
  void InitView() override;
  static Routine DelayExecuter(Ref<GuiderAsideView> self, float time, Ref<Typewriter> twe, int32_t index);
  // Reads the guide battle, fills the battle settings and starts its preload and the wait for the story's end.
  virtual void StartLoadGuideBattleBackend();
  static Routine PlayOver(Ref<GuiderAsideView> self, float time);
  void Click(Node& go);
  void StopCoroutines(std::vector<RoutineHandle>& cs);

 protected:
  void Awake() override;

 private:
  // The line names of the template, resolved into tweList when the view wakes.
  std::vector<std::string> lineNames_;
  // The story's preloader, kept alive while its routines run on the never-destroyed host.
  std::shared_ptr<FxsLoader> loader_;
  // Starts the routines of the lines from `from` on, each to show its line once its own gap and those of the
  // lines before it (from `from` on) have passed.
  void ScheduleFrom(size_t from);
};
