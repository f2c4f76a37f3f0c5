#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/TweenImpl.h"
#include "engine/scene/World.h"

namespace tween_detail {

namespace {

constexpr Ease kBuiltInDefaultEase = Ease::OutQuad;

// Never destroyed: a world that outlives it at exit still ends its tweens, and their targets ask it.
std::weak_ptr<Runner>& RunnerSlot() {
  static auto* slot = new std::weak_ptr<Runner>();
  return *slot;
}

struct Position {
  float p;
  bool finished;
};

// The shaped progress at the end of loop `leg`: a yo-yo's odd legs run backwards and end on the start.
Position EndOfLeg(const State& s, double leg) {
  bool back = s.loopType == LoopType::Yoyo && std::fmod(leg, 2.0) == 1;
  return {s.Shape(back ? 0.f : 1.f), true};
}

double CurrentLeg(const State& s) {
  double t = std::max(0.0, s.elapsed - s.delay);
  return s.duration > 0 ? std::floor(t / s.duration) : 0;
}

// Where a tween stands `t` seconds after its delay.
Position Locate(const State& s, double t) {
  bool forever = s.loops < 0;
  int loops = std::max(1, s.loops);
  if (s.duration <= 0) return EndOfLeg(s, forever ? 0 : loops - 1);
  if (!forever && t >= static_cast<double>(s.duration) * loops - kTimeSlack) return EndOfLeg(s, loops - 1);
  double leg = std::floor(t / s.duration);
  double u = std::clamp(t / s.duration - leg, 0.0, 1.0);
  bool back = s.loopType == LoopType::Yoyo && std::fmod(leg, 2.0) == 1;
  return {s.Shape(static_cast<float>(back ? 1 - u : u)), false};
}

}  // namespace

Runner* Current() { return RunnerSlot().lock().get(); }

Runner& Ensure() {
  if (Runner* r = Current()) return *r;
  auto r = std::make_shared<Runner>();
  r->defaultEase = kBuiltInDefaultEase;
  // The hook owns the runner, so the runner and its tweens go with the world.
  World::Get().AddHook(Phase::Tweens, [r] { r->Step(); }, "tweens");
  RunnerSlot() = r;
  return *r;
}

void Runner::Add(std::shared_ptr<State> s) { tweens.push_back(std::move(s)); }

void Runner::Register(TweenComponent& c) {
  if (c.listed_) return;
  c.listed_ = true;
  components.emplace_back(&c);
}

void Runner::Step() {
  int frame = Time::frameCount();
  float game = Time::deltaTime(), real = Time::unscaledDeltaTime();
  for (size_t i = 0; i < tweens.size(); ++i) {
    auto s = tweens[i];  // a step may add tweens
    if (s->done) continue;
    if (s->madeFrame < frame) {
      Advance(*s, game, real);
    } else if (s->reversed && s->delay <= 0) {
      ShowStart(*s);  // so that nothing draws the end value before the tween begins
    }
  }
  // An ended tween's completion may hold the last reference to its owner (a widget fading out that removes
  // itself), whose end ends its own tweens and so walks this list: they are let go only once the list is whole.
  std::vector<std::shared_ptr<State>> ended;
  size_t kept = 0;
  for (size_t i = 0; i < tweens.size(); ++i) {
    if (tweens[i]->done) {
      ended.push_back(std::move(tweens[i]));
    } else if (kept++ != i) {
      tweens[kept - 1] = std::move(tweens[i]);  // onto a slot already emptied
    }
  }
  tweens.resize(kept);
  ended.clear();
  for (size_t i = 0; i < components.size(); ++i) {
    TweenComponent* c = components[i].get();
    if (c && c->registered_) c->Advance(frame);
  }
  std::erase_if(components, [](const Ref<TweenComponent>& r) {
    TweenComponent* c = r.get();
    if (c && c->registered_) return false;
    if (c) c->listed_ = false;
    return true;
  });
}

void Runner::Advance(State& s, float gameDelta, float realDelta) {
  if (!s.TargetAlive()) {
    s.done = true;  // the target went: the tween ends quietly
    return;
  }
  s.elapsed += s.realTime ? realDelta : gameDelta;
  if (!s.begun) {
    if (s.elapsed < s.delay - kTimeSlack) return;
    s.begun = true;
    if (!Guard(s, [&] { s.driver->Begin(s.relative, s.reversed); })) return;
  }
  Position at = Locate(s, std::max(0.0, s.elapsed - s.delay));
  if (!Guard(s, [&] { s.driver->Apply(at.p); })) return;
  if (at.finished) s.done = true;
  if (s.onUpdate && !Guard(s, [&] { s.onUpdate(); })) return;
  if (at.finished && s.onComplete) {
    Callback<> done = s.onComplete;
    Guard(s, [&] { done(); });
  }
}

void Runner::ShowStart(State& s) {
  if (s.begun) return;
  if (!s.TargetAlive()) {
    s.done = true;
    return;
  }
  s.begun = true;
  if (!Guard(s, [&] { s.driver->Begin(s.relative, s.reversed); })) return;
  Guard(s, [&] { s.driver->Apply(Locate(s, 0).p); });
}

void Runner::End(State& s, bool complete) {
  if (s.done) return;
  s.done = true;
  if (!complete || !s.TargetAlive()) return;
  if (!s.begun) {
    s.begun = true;
    if (!Guard(s, [&] { s.driver->Begin(s.relative, s.reversed); })) return;
  }
  Position at = EndOfLeg(s, s.loops < 0 ? CurrentLeg(s) : std::max(1, s.loops) - 1);
  if (!Guard(s, [&] { s.driver->Apply(at.p); })) return;
  if (s.onComplete) {
    Callback<> done = s.onComplete;
    Guard(s, [&] { done(); });
  }
}

}  // namespace tween_detail

// --- the handle ----------------------------------------------------------------------------------------------------

std::shared_ptr<tween_detail::State> Tween::Editable() const {
  auto s = state_.lock();
  return s && !s->done ? s : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Editable()) {
    s->ease = ease;
    s->curve = {};
  }
  return *this;
}

Tween& Tween::SetEase(KeyCurve curve) {
  if (auto s = Editable()) s->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Editable()) s->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = Editable()) {
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto s = Editable()) s->relative = relative;
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (auto s = Editable()) s->realTime = realTime;
  return *this;
}

Tween& Tween::From() {
  if (auto s = Editable()) s->reversed = true;
  return *this;
}

Tween& Tween::OnComplete(Callback<> done) {
  if (auto s = Editable()) s->onComplete = done.Retained();
  return *this;
}

Tween& Tween::OnUpdate(Callback<> step) {
  if (auto s = Editable()) s->onUpdate = step.Retained();
  return *this;
}

bool Tween::IsActive() const { return Editable() != nullptr; }

void Tween::Kill(bool complete) {
  auto s = Editable();
  tween_detail::Runner* r = tween_detail::Current();
  if (s && r) r->End(*s, complete);
}

// --- what ends tweens ----------------------------------------------------------------------------------------------

namespace {

template <class Pred>
int EndWhere(Pred matches, bool complete) {
  tween_detail::Runner* r = tween_detail::Current();
  if (!r) return 0;
  int n = 0;
  size_t count = r->tweens.size();  // tweens that completions start are not ended
  for (size_t i = 0; i < count && i < r->tweens.size(); ++i) {
    auto s = r->tweens[i];
    if (s->done || !matches(*s)) continue;
    r->End(*s, complete);
    ++n;
  }
  return n;
}

}  // namespace

Fadable::~Fadable() {
  EndWhere([this](const tween_detail::State& s) { return s.fadable == this; }, false);
}

namespace Tweens {

int Kill(const Node& node, bool complete) { return Kill(static_cast<const void*>(&node), complete); }
int Kill(const Fadable& target, bool complete) { return Kill(dynamic_cast<const void*>(&target), complete); }
int Kill(const void* owner, bool complete) {
  if (!owner) return 0;
  return EndWhere([owner](const tween_detail::State& s) { return s.key == owner; }, complete);
}
int KillAll(bool complete) {
  return EndWhere([](const tween_detail::State&) { return true; }, complete);
}

void SetDefaultEase(Ease ease) { tween_detail::Ensure().defaultEase = ease; }
Ease DefaultEase() {
  tween_detail::Runner* r = tween_detail::Current();
  return r ? r->defaultEase : tween_detail::kBuiltInDefaultEase;
}

int ActiveCount() {
  tween_detail::Runner* r = tween_detail::Current();
  if (!r) return 0;
  return static_cast<int>(std::count_if(r->tweens.begin(), r->tweens.end(), [](auto& s) { return !s->done; }));
}

}  // namespace Tweens
