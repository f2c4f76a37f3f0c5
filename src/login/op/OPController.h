// The opening movie screen: the first screen of a run. It plays the opening movie full screen, at most once per
// process (a touch skips it), and then opens the login screen over itself, where it stays hidden. The movie's
// pictures show on the screen's own picture, kept to the movie's shape on the black below it.
#pragma once
#include <cstdint>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Texture;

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
  // Shows the movie's newest picture, when there is a new one.
  void LateUpdate() override;

 private:
  Routine InitManager();
  Outlet<Picture> movie{*this, "movie"};
  Ptr<Texture> frame_;
  double shownTime_ = -1;
};
