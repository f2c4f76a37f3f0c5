/*
 * Plays one movie at a time, held in g_playing. Play opens it, Update advances its clock and
 * passes on pictures and sound, and End, reached by finish, skip or failure, stops the sound and
 * reports to the caller.
 */
#include "engine/host/Movie.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/host/Audio.h"
#include "engine/host/Input.h"

namespace {

struct Playing {
  std::unique_ptr<MovieDecoder> decoder;
  std::unique_ptr<AudioStream> sound;
  std::function<void(bool)> done;
  MovieFrame frame;
  bool haveFrame = false;
  bool skippable = true;
  bool failed = false;
  double time = 0;
  std::vector<int16_t> samples;
};

MovieOpener g_movieOpener;
std::unique_ptr<Playing> g_playing;

void End(bool skipped) {
  if (!g_playing) return;
  // The movie leaves g_playing before its callback runs, so the callback may start another one,
  // and a nested End finds nothing to end twice.
  auto ending = std::move(g_playing);
  if (ending->sound) ending->sound->Stop();
  if (ending->done) Guarded("movie done", [&] { ending->done(skipped); });
}

}  // namespace

namespace Movie {

void SetOpener(MovieOpener opener) { g_movieOpener = std::move(opener); }
bool Available() { return static_cast<bool>(g_movieOpener); }

void Play(const std::string& path, std::function<void(bool)> done, bool skippable) {
  End(true);
  auto p = std::make_unique<Playing>();
  p->done = std::move(done);
  p->skippable = skippable;
  std::string error = "no video library";
  if (g_movieOpener) p->decoder = g_movieOpener(path, &error);
  if (!p->decoder) {
    EngineLog::Warn("movie " + path + ": " + error);
    // A movie that cannot open is still installed; the next Update ends it, so done never runs for
    // it inside this call.
    p->failed = true;
  } else if (p->decoder->AudioChannels() > 0) {
    p->sound = std::make_unique<AudioStream>();
  }
  g_playing = std::move(p);
}

bool IsPlaying() { return static_cast<bool>(g_playing); }

void Skip() { End(true); }

bool HandleInput(const InputFrame& input) {
  if (!g_playing) return false;
  if (g_playing->skippable)
    for (auto& e : input.pointers)
      if (e.phase == PointerPhase::Up) {
        Skip();
        break;
      }
  return true;
}

void Update(double seconds) {
  if (!g_playing) return;
  Playing& p = *g_playing;
  if (p.failed) return End(false);
  // The clock stands still while audio is paused, which keeps picture and sound together.
  if (!Audio::Paused()) p.time += seconds;
  if (p.decoder->FrameAt(p.time, p.frame)) p.haveFrame = true;
  p.samples.clear();
  p.decoder->TakeAudio(p.samples);
  if (p.sound && !p.samples.empty())
    p.sound->Queue(p.samples.data(), p.samples.size(), p.decoder->AudioChannels(), p.decoder->AudioRate());
  // End destroys the movie p refers to, so nothing may use p after this.
  if (p.decoder->Ended(p.time)) End(false);
}

const MovieFrame* CurrentFrame() { return g_playing && g_playing->haveFrame ? &g_playing->frame : nullptr; }

}  // namespace Movie
