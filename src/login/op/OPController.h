// The opening movie screen: the first screen of a run. It plays the opening movie full screen, at most once per
// process (a touch skips it), and then opens the login screen over itself, where it stays hidden.
#pragma once
#include "engine/scene/Routine.h"
#include "ui/BaseController.h"

class OPView;

class OPController : public EasyBaseController<OPView> {
 public:
  static constexpr const char* kName = "OPController";
  OPController();
};

class OPView : public EasyBaseView<OPController> {
 public:
  static constexpr const char* kMovie = "pv.mp4";
  static constexpr float kAfterMovieSeconds = 0.03f;
  // The movie was played, or skipped, in this process.
  static inline bool opPlayed = false;

  OPView() { effect = AppearEffect{AppearType::NONE}; }
  void InitView() override;

 private:
  Routine InitManager();
};
