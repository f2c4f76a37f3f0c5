/*
 * Plays the opening movie and then moves on to the login screen. InitView hides the picture and
 * starts InitManager, which waits for the movie's end callback, while LateUpdate copies each new
 * movie frame into one texture. The static opPlayed keeps a second view in the same process from
 * playing the movie again, yet the login screen is still opened.
 */
#include "login/op/OPController.h"

#include <algorithm>
#include <filesystem>

#include "core/Global.h"
#include "core/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Device.h"
#include "engine/host/Movie.h"
#include "engine/host/Paths.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/UiRoot.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

ScreenAttrs OpAttrs() {
  ScreenAttrs a;
  a.path = "OP/Prefab_OP";
  a.loading = LoadingFrom::LOCAL;
  a.noStaticTop = true;
  a.noLoadingShow = true;
  return a;
}

std::string FlagText(bool b) { return b ? "True" : "False"; }

// The application's streaming files: the "builtin" folder of the content, or the content folder itself when it is
// that folder already.
std::string MoviePath(const char* file) {
  // The nested folder wins when the file exists in it; otherwise the path in the content folder is
  // returned unchecked.
  const std::string nested = Paths::Join(Paths::Join(Paths::BuiltinFolder(), "builtin"), file);
  return std::filesystem::exists(nested) ? nested : Paths::Join(Paths::BuiltinFolder(), file);
}

}  // namespace

OPController::OPController() : EasyBaseController(kName, OpAttrs()) {}

void OPView::InitView() {
  if (movie) movie->node().SetActive(false);
  StartRoutine(InitManager());
}

void OPView::LateUpdate() {
  const MovieFrame* f = Movie::CurrentFrame();
  if (!f || !movie || f->width <= 0 || f->height <= 0 || f->time == shownTime_) return;
  // A frame with fewer than four bytes per pixel is skipped before the copy below could read past
  // its end.
  if (f->rgba.size() < size_t(f->width) * size_t(f->height) * 4) return;
  shownTime_ = f->time;
  Image picture(f->width, f->height);
  std::copy(f->rgba.begin(), f->rgba.begin() + ptrdiff_t(picture.pixels.size()), picture.pixels.begin());
  // The texture is created and attached once; later frames only replace its picture.
  if (frame_) {
    frame_->Reset(std::move(picture));
  } else {
    frame_ = MakePtr<Texture>(std::move(picture), "opening movie");
    movie->SetTexture(frame_);
  }
  // The movie keeps its shape inside the design frame: bars above and below, or beside it.
  const float scale = std::min(UiRoot::kDesignWidth / float(f->width), UiRoot::kDesignHeight / float(f->height));
  // A movie twice as wide and three times as high as the design frame gets scale 1/3: it fills the
  // height and two thirds of the width.
  movie->SetSize({float(f->width) * scale, float(f->height) * scale});
  movie->node().SetActive(true);
}

Routine OPView::InitManager() {
  const std::string package = Device::PackageIdentifier();
  Log::d(package);
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (Text::EndsWith(package, "honor")) {
    opPlayed = true;
    Global::ignoreOp = true;
    Log::d(" ignore PV : " + FlagText(Global::ignoreOp));
  }
  if (!opPlayed) {
    Log::d(" Preparing PV : " + FlagText(Global::ignoreOp));
    // Shared ownership keeps the flag valid for the callback and the waiting routine, whichever
    // lives longer.
    auto ended = std::make_shared<bool>(false);
    Movie::Play(MoviePath(kMovie), [ended](bool) { *ended = true; });
    co_await Until([ended] { return *ended; });
    co_await Seconds(kAfterMovieSeconds);
    co_await EndOfFrame();
  }
  opPlayed = true;
  co_await EndOfFrame();
  Global::ignoreOp = true;
  Log::d("PV Finish: " + FlagText(Global::ignoreOp));
  co_await EndOfFrame();
  if (Ptr<BaseController> login = Screens::Create("LoadingButtonController"))
    UIManager::NextMoudleImmediately(login);
  else
    Log::e("opening movie: no login screen is registered");
}
