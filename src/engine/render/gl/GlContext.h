// GlContext: the one OpenGL ES 3 context of the process, made for a window or, with no display, for a hidden
// window of the offscreen video driver. GL objects (textures, buffers, programs) are created lazily on first draw,
// so a process that never draws never needs one.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

class GlContext {
 public:
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // A context for an SDL window made with SDL_WINDOW_OPENGL; null (and `error` set) on failure.
  static std::unique_ptr<GlContext> ForWindow(SDL_Window* window, std::string* error = nullptr);
  // A context with no visible window: for tests, screenshots and the scripted player. Initialises SDL video
  // (choosing the offscreen driver when there is no display) if nobody has.
  static std::unique_ptr<GlContext> Headless(std::string* error = nullptr);

  // The workers of a rasteriser that draws on the CPU. Its driver reads their count once, from the environment, as
  // the first context is made; `Window::Open` and `Headless` choose it first: `setting` when above 0, else at most
  // kMostRasteriserWorkers. The one count serves two kinds of frame that pull apart. A frame that redraws a few
  // small boxes (a battle over its kept field, the hall, the league hub) is done little sooner by more workers, and
  // each of them costs the process CPU, woken for every hand-over: at 1280x720, from two workers to six, a battle
  // frame costs some 2 ms more (16 against 18) and the hall and the hub under 1 ms. A frame drawn whole is shared
  // out among them: with fewer than six the doll house turning falls under 60 frames a second (2: 38, 3: 46, 4:
  // 54 to 60, 5: 59 to 69, 6: 63 to 70), a hero revealed after a draw loses a quarter of its frames at four, and a
  // screen opening over the battle's frames takes longer (2: 30 ms, 4: 18, 6: 17). Eight turn the house a little
  // faster on a quiet machine, but cost every other frame CPU and, on a busy one, frames.
  // A count the player's environment gives is left as it is.
  static constexpr int kMostRasteriserWorkers = 6;
  // The count to set, from the environment's own (null when unset), the setting and the machine's CPUs; none to
  // leave it to the rasteriser.
  static std::optional<int> RasteriserWorkers(const char* environment, int setting, int cpus);
  static void ChooseRasteriserWorkers();
  static inline int rasteriserWorkersSetting = 0;  // the settings file's count; 0 lets the client choose

  // The context that is current, or null: GL objects check this before touching GL.
  static GlContext* Current();
  // Bumped whenever a context is destroyed, so that lazily made GL objects know their names are gone.
  static int Generation();

  SDL_Window* window() const { return window_; }
  const std::string& renderer() const { return renderer_; }

 private:
  GlContext() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool ownsWindow_ = false;
  std::string renderer_;
};

// GL's error flags are shared by every caller. A part that checks its own calls first takes the errors that earlier
// calls left unread and reports them, so that they are neither lost nor taken for its own.
namespace GlErrors {
// Reads the errors left before `place` (a few at most: a lost context may keep answering); each kind is logged
// once a place, naming it. The count read.
int TakeEarlier(std::string_view place);
// The first error since the last read, or 0 (GL_NO_ERROR); the others left are read and dropped.
unsigned Take();
// "GL_INVALID_OPERATION" and its kin; the number in hex for one GL does not name.
std::string Name(unsigned error);
}  // namespace GlErrors
