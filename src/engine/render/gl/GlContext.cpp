/*
 * Creates and destroys GL contexts through SDL and keeps two facts about them for the whole
 * process: the current context and a generation number. Headless prepares a video driver and a
 * hidden window, then goes through ForWindow, which makes the context current and publishes it.
 * Holders of GL names store the generation they were made in and compare it later, so they learn
 * of a destroyed context without being told.
 */
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <set>
#include <thread>
#include <utility>

#include "engine/base/Log.h"

namespace {
GlContext* g_current = nullptr;
// Starts at 1, so a holder whose stored generation is still 0 matches no context.
int g_generation = 1;

// SDL reads these attributes while creating a window and its context, so they must be set before
// both.
void RequestEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}
}  // namespace

namespace {
constexpr const char* kRasteriserWorkersVariable = "LP_NUM_THREADS";
}  // namespace

// With the variable unset or empty and a setting of 0, 16 CPUs give 6 and 4 CPUs give none; a
// setting of 8 gives 8, as the cap does not apply to it.
std::optional<int> GlContext::RasteriserWorkers(const char* environment, int setting, int cpus) {
  if (environment && *environment) return std::nullopt;
  if (setting > 0) return setting;
  if (cpus > kMostRasteriserWorkers) return kMostRasteriserWorkers;
  return std::nullopt;
}

void GlContext::ChooseRasteriserWorkers() {
  const std::optional<int> workers =
      RasteriserWorkers(std::getenv(kRasteriserWorkersVariable), rasteriserWorkersSetting,
                        static_cast<int>(std::thread::hardware_concurrency()));
  // Overwriting matters when the variable exists but is empty: without it the empty value would
  // stay.
  if (workers) setenv(kRasteriserWorkersVariable, std::to_string(*workers).c_str(), 1);
}

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (ownsWindow_ && window_) SDL_DestroyWindow(window_);
  // Another context may have become current since, and it must stay published.
  if (g_current == this) g_current = nullptr;
  ++g_generation;
}

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window, std::string* error) {
  RequestEs3();
  SDL_GLContext ctx = SDL_GL_CreateContext(window);
  if (!ctx) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<GlContext> out(new GlContext());
  out->window_ = window;
  out->context_ = ctx;
  SDL_GL_MakeCurrent(window, ctx);
  // glGetString needs a current context, so this follows SDL_GL_MakeCurrent.
  const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  out->renderer_ = r ? r : "";
  g_current = out.get();
  EngineLog::Info("GL context: " + out->renderer_);
  return out;
}

std::unique_ptr<GlContext> GlContext::Headless(std::string* error) {
  ChooseRasteriserWorkers();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = SDL_GetError();
      return nullptr;
    }
  }
  RequestEs3();
  SDL_Window* w = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!w) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // ForWindow never takes the window over, so a failure destroys it here and a success hands it to
  // the context below.
  auto out = ForWindow(w, error);
  if (!out) {
    SDL_DestroyWindow(w);
    return nullptr;
  }
  out->ownsWindow_ = true;
  return out;
}

GlContext* GlContext::Current() { return g_current; }
int GlContext::Generation() { return g_generation; }

namespace {
// Bounds every read of the flags: GL keeps one a kind, and a lost context may answer with an error every time.
constexpr int kMostErrors = 8;
}  // namespace

std::string GlErrors::Name(unsigned error) {
  switch (error) {
    case GL_NO_ERROR:
      return "GL_NO_ERROR";
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      break;
  }
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Digits are put in front, lowest first: 0x507 gives 7, then 07, then 507.
  for (unsigned v = error; v || hex.empty(); v >>= 4) hex.insert(hex.begin(), kDigits[v & 15]);
  return "GL error 0x" + hex;
}

int GlErrors::TakeEarlier(std::string_view place) {
  static std::set<std::pair<std::string, unsigned>> reported;
  int count = 0;
  // The bound is tested before glGetError, so no flag is read off without being counted.
  for (GLenum e; count < kMostErrors && (e = glGetError()) != GL_NO_ERROR; ++count)
    if (reported.emplace(std::string(place), e).second)
      EngineLog::Warn(Name(e) + " was left unread by an earlier GL call, found before " + std::string(place));
  return count;
}

unsigned GlErrors::Take() {
  const GLenum first = glGetError();
  // The first read counts towards the bound, hence the start at 1.
  for (int i = 1; first != GL_NO_ERROR && i < kMostErrors && glGetError() != GL_NO_ERROR; ++i) {
  }
  return first;
}
