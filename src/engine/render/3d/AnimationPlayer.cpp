/*
 * Plays named clips on a model's nodes: time moves forward in Update, which also fires clip
 * events, and Evaluate turns the current times into node poses. A ClipSet maps state names to
 * clips, and the player holds a current track plus, during a fade, the previous one. Event
 * handlers may call back into the player, so each change of state raises `generation_`, and code
 * that has just run a handler compares it before touching the track again. A one-shot that ends
 * fades into the set's idle state unless it is marked to hold.
 */
#include "engine/render/3d/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// A pathological clip (a few milliseconds long at a high speed in a long frame) would otherwise loop without end;
// past this many wraps in one update the player skips whole loops.
constexpr int kMaxWrapsPerUpdate = 1000;

// The name getters return references, so "nothing playing" needs a string that outlives the call.
const std::string kEmpty;

int Width(ChannelPath p) { return p == ChannelPath::Rotation ? 4 : 3; }

}  // namespace

// A name already present is replaced in its place, so adding a clip twice leaves one state, the
// later one.
void ClipSet::Add(std::string name, Ptr<AnimationClip> clip, bool loop, float speed) {
  for (auto& s : states_)
    if (s.name == name) {
      s = {std::move(name), std::move(clip), loop, speed};
      return;
    }
  states_.push_back({std::move(name), std::move(clip), loop, speed});
}

// Does nothing for a name not yet in the set, so it has to follow Add.
void ClipSet::SetHolds(std::string_view name, bool holds) {
  for (auto& s : states_)
    if (s.name == name) s.holds = holds;
}

// The pointer leads into the set, and the player's tracks keep it while they play.
const ClipState* ClipSet::Find(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

Ptr<ClipSet> ClipSet::FromModel(const ModelData& model, std::string idle) {
  auto set = MakePtr<ClipSet>();
  for (const auto& c : model.clips) set->Add(c->name, c, c->loop);
  // With no idle given, the first of these names that the model has is taken: a model with both
  // "Idle" and "idle" gets "Idle".
  if (idle.empty())
    for (const char* name : {"f_Idle", "Idle", "idle"})
      if (set->Find(name)) {
        idle = name;
        break;
      }
  set->SetIdle(std::move(idle));
  return set;
}

// Writes 4 floats for a rotation and 3 otherwise. The channel needs at least one key, with times
// in ascending order; times outside the keys give the first or last value.
void SampleChannel(const AnimChannel& ch, float time, float* out) {
  int w = Width(ch.path);
  size_t keys = ch.times.size();
  bool cubic = ch.interpolation == Interpolation::CubicSpline;
  size_t stride = cubic ? w * 3 : w;
  size_t valueAt = cubic ? w : 0;  // offset of the value inside a cubic key
  // A cubic key stores in-tangent, value and out-tangent in a row. For a rotation that makes 12
  // floats a key, so component 1 of key 2 is at 2 * 12 + 4 + 1 = 29.
  auto value = [&](size_t k, int c) { return ch.values[k * stride + valueAt + c]; };
  if (keys == 1 || time <= ch.times.front()) {
    for (int c = 0; c < w; ++c) out[c] = value(0, c);
    return;
  }
  if (time >= ch.times.back()) {
    for (int c = 0; c < w; ++c) out[c] = value(keys - 1, c);
    return;
  }
  // The first key later than `time`. With keys at 0, 0.5 and 1, time 0.5 gives k1 = 2 and k0 = 1,
  // so t is 0. The two early returns above ensure that both neighbours exist.
  size_t k1 = std::upper_bound(ch.times.begin(), ch.times.end(), time) - ch.times.begin();
  size_t k0 = k1 - 1;
  float span = ch.times[k1] - ch.times[k0];
  float t = span > 0 ? (time - ch.times[k0]) / span : 0;
  if (ch.interpolation == Interpolation::Step) {
    for (int c = 0; c < w; ++c) out[c] = value(k0, c);
    return;
  }
  if (cubic) {
    float t2 = t * t, t3 = t2 * t;
    // Hermite weights; halfway they are 0.5, 0.125, 0.5 and -0.125. Tangents are per second, hence
    // the factor `span` below.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    for (int c = 0; c < w; ++c) {
      float outTan = ch.values[k0 * stride + 2 * w + c], inTan = ch.values[k1 * stride + c];
      out[c] = h00 * value(k0, c) + h10 * span * outTan + h01 * value(k1, c) + h11 * span * inTan;
    }
  } else if (ch.path == ChannelPath::Rotation) {
    Quat a{value(k0, 0), value(k0, 1), value(k0, 2), value(k0, 3)};
    Quat b{value(k1, 0), value(k1, 1), value(k1, 2), value(k1, 3)};
    Quat q = Quat::Slerp(a, b, t);
    out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
    return;
  } else {
    for (int c = 0; c < w; ++c) out[c] = Lerp(value(k0, c), value(k1, c), t);
  }
  // Only cubic rotations get here: blending them by component does not keep unit length.
  if (ch.path == ChannelPath::Rotation) {
    Quat q = Quat{out[0], out[1], out[2], out[3]}.Normalized();
    out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
  }
}

void AnimationPlayer::SetTarget(Ptr<ModelData> target) {
  target_ = std::move(target);
  // Bindings hold node indices of the old target.
  bindings_.clear();
}

// Swaps the set while keeping the motion going: a state of the same name carries on at the same
// fraction of its clip, so 2.25 loops in resumes at 0.25. If the new set lacks that state, its
// idle starts from the beginning.
void AnimationPlayer::SetClips(Ptr<ClipSet> clips) {
  // Copied before `clips_` is replaced, because `current_.state` points into the old set, which
  // may be freed then.
  std::string state = Playing() ? current_.state->name : std::string();
  float normalized = Playing() ? std::fmod(NormalizedTime(), 1.f) : 0;
  clips_ = std::move(clips);
  // The cache is keyed by clip address, and a new clip could land at the address of a freed one.
  bindings_.clear();
  current_ = previous_ = {};
  fade_ = fadeLength_ = 0;
  ++generation_;
  if (!clips_) return;
  const ClipState* s = state.empty() ? nullptr : clips_->Find(state);
  if (!s) s = clips_->Find(clips_->Idle()), normalized = 0;
  if (s) Start(s, normalized);
}

// Whole loops are split off for a looping state: 2.25 on a 2-second clip gives 2 loops and time
// 0.5. A one-shot is clamped to its end instead.
void AnimationPlayer::Start(const ClipState* state, float normalizedTime) {
  ++generation_;
  current_ = {};
  current_.state = state;
  float len = state->clip ? state->clip->length : 0;
  if (normalizedTime < 0) normalizedTime = 0;
  if (state->loop && normalizedTime >= 1) {
    current_.loops = static_cast<int>(normalizedTime);
    normalizedTime -= current_.loops;
  }
  current_.time = std::min(normalizedTime, 1.f) * len;
  if (state->clip) {
    const auto& ev = state->clip->events;
    // Events must be sorted by time. The search finds the first one not before the start, so an
    // event exactly at the start time still fires.
    current_.nextEvent =
        std::lower_bound(ev.begin(), ev.end(), current_.time, [](const ClipEvent& e, float t) { return e.time < t; }) -
        ev.begin();
  }
}

bool AnimationPlayer::Play(std::string_view state, float normalizedTime) {
  const ClipState* s = clips_ ? clips_->Find(state) : nullptr;
  // An unknown state leaves whatever is playing untouched.
  if (!s) return false;
  previous_ = {};
  fade_ = fadeLength_ = 0;
  Start(s, normalizedTime);
  return true;
}

bool AnimationPlayer::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  if (seconds <= 0 || !Playing()) return Play(state, normalizedTime);
  const ClipState* s = clips_ ? clips_->Find(state) : nullptr;
  if (!s) return false;
  // There is room for one outgoing track only: a fade begun during another drops the track that
  // was fading out. The copy must precede Start, which overwrites `current_`.
  previous_ = current_;
  fade_ = 0;
  fadeLength_ = seconds;
  Start(s, normalizedTime);
  return true;
}

void AnimationPlayer::Stop() {
  ++generation_;
  current_ = previous_ = {};
  fade_ = fadeLength_ = 0;
}

const std::string& AnimationPlayer::CurrentState() const { return Playing() ? current_.state->name : kEmpty; }

const std::string& AnimationPlayer::CurrentClipName() const {
  return Playing() && current_.state->clip ? current_.state->clip->name : kEmpty;
}

float AnimationPlayer::Length() const { return Playing() && current_.state->clip ? current_.state->clip->length : 0; }

float AnimationPlayer::NormalizedTime() const {
  float len = Length();
  if (len <= 0) return Playing() ? 1.f : 0.f;
  return current_.loops + current_.time / len;
}

// Fires the events due up to and including `time`, in order, and stops as soon as a handler
// changes the state. The caller has to compare generations afterwards, since the track may then be
// a different one.
void AnimationPlayer::FireUpTo(float time, unsigned generation) {
  while (generation_ == generation && current_.state && current_.state->clip) {
    const auto& ev = current_.state->clip->events;
    if (current_.nextEvent >= ev.size() || ev[current_.nextEvent].time > time) return;
    // The play head stands on the event while it runs, so a handler that asks the time gets the event's time.
    current_.time = std::max(current_.time, ev[current_.nextEvent].time);
    // Copied: the handler may swap the clip set and free this clip.
    ClipEvent e = ev[current_.nextEvent++];
    if (onEvent_) onEvent_(e);
  }
}

// Moves the current track by clip seconds and returns what is left over after a one-shot's end. A
// 1-second clip at 0.9 moved by 0.3 fires its events up to 1, sets `ended` and returns 0.2.
// Looping clips use up all the time and return 0.
float AnimationPlayer::Advance(float clipSeconds, bool& ended) {
  unsigned gen = generation_;
  float len = Length();
  float t = current_.time + clipSeconds;
  if (!current_.state->loop) {
    if (t < len) {
      FireUpTo(t, gen);
      if (generation_ == gen) current_.time = t;
      return 0;
    }
    FireUpTo(len, gen);
    if (generation_ != gen) return 0;
    current_.time = len;
    ended = true;
    return t - len;
  }
  // A loop without length could never use up its time below; only its events at 0 fire.
  if (len <= 0) {
    FireUpTo(0, gen);
    return 0;
  }
  // For a 0.5-second clip at 0.4 moved by 0.7, t starts at 1.1, wraps twice and ends at 0.1. Each
  // wrap first fires the rest of that loop's events.
  for (int wraps = 0; t >= len; ++wraps) {
    FireUpTo(len, gen);
    if (generation_ != gen) return 0;
    t -= len;
    ++current_.loops;
    current_.nextEvent = 0;
    // FireUpTo never moves the time back, so without this reset events in the new loop would
    // report the old loop's end as their time.
    current_.time = 0;
    if (wraps == kMaxWrapsPerUpdate) {
      // Events in the loops skipped here do not fire.
      current_.loops += static_cast<int>(t / len);
      t = std::fmod(t, len);
    }
  }
  FireUpTo(t, gen);
  if (generation_ == gen) current_.time = t;
  return 0;
}

void AnimationPlayer::Update(float seconds) {
  // Written as !(seconds > 0) so that NaN is turned away too.
  if (!Playing() || !(seconds > 0) || speed_ <= 0) return;
  if (InTransition()) {
    fade_ += seconds * speed_;
    // The outgoing track keeps moving during the fade but fires no events; a one-shot stops at its
    // end.
    if (previous_.state) {
      float plen = previous_.state->clip ? previous_.state->clip->length : 0;
      float pt = previous_.time + seconds * speed_ * previous_.state->speed;
      previous_.time = previous_.state->loop && plen > 0 ? std::fmod(pt, plen) : std::min(pt, plen);
    }
    if (fade_ >= fadeLength_) previous_ = {}, fade_ = fadeLength_ = 0;
  }
  // A one-shot that ends hands the rest of the frame to idle; idle loops, so two rounds suffice, a third for safety.
  float realSeconds = seconds;
  for (int round = 0; round < 3 && realSeconds > 0; ++round) {
    float rate = speed_ * current_.state->speed;
    if (rate <= 0) return;
    unsigned gen = generation_;
    bool ended = false;
    float left = Advance(realSeconds * rate, ended);
    // A handler that changed the state ends this update, and the new state first moves in the next
    // one.
    if (generation_ != gen || !ended) return;
    const ClipState* idle = clips_ ? clips_->Find(clips_->Idle()) : nullptr;
    if (!idle || idle == current_.state || current_.state->holds) return;  // holds its last pose
    // Turns clip seconds back into real ones, as idle may run at another speed: at rate 2, a
    // 0.1-second frame with 0.05 clip seconds to go leaves 0.15, which is 0.075 real seconds.
    realSeconds = left / rate;
    CrossFade(idle->name, kReturnToIdleFade);
  }
}

// Finds each channel's node by name once per clip and keeps the indices, -1 where the target has
// no such node. The list runs parallel to `clip.channels`.
const std::vector<int>& AnimationPlayer::Binding(const AnimationClip& clip) const {
  auto it = bindings_.find(&clip);
  if (it != bindings_.end()) return it->second;
  std::vector<int> b(clip.channels.size(), -1);
  if (target_)
    for (size_t i = 0; i < clip.channels.size(); ++i) b[i] = target_->FindNode(clip.channels[i].nodeName);
  return bindings_.emplace(&clip, std::move(b)).first->second;
}

// Blends the track over the poses already in `out`; nodes and properties without a channel stay as
// they are.
void AnimationPlayer::Apply(const Track& t, float weight, std::vector<NodePose>& out) const {
  if (!t.state || !t.state->clip) return;
  const auto& clip = *t.state->clip;
  const auto& bind = Binding(clip);
  float v[4];
  for (size_t i = 0; i < clip.channels.size(); ++i) {
    int n = bind[i];
    if (n < 0 || n >= static_cast<int>(out.size())) continue;
    const auto& ch = clip.channels[i];
    SampleChannel(ch, t.time, v);
    NodePose& p = out[n];
    switch (ch.path) {
      case ChannelPath::Position:
        p.position = Lerp(p.position, Vec3{v[0], v[1], v[2]}, weight);
        break;
      case ChannelPath::Scale:
        p.scale = Lerp(p.scale, Vec3{v[0], v[1], v[2]}, weight);
        break;
      case ChannelPath::Rotation:
        p.rotation =
            weight >= 1 ? Quat{v[0], v[1], v[2], v[3]} : Quat::Slerp(p.rotation, {v[0], v[1], v[2], v[3]}, weight);
        break;
    }
  }
}

void AnimationPlayer::Evaluate(std::vector<NodePose>& out) const {
  if (!target_) {
    out.clear();
    return;
  }
  out.resize(target_->nodes.size());
  // Starts from the model's own pose each time, so nothing carries over from the last call and
  // nodes that no clip moves keep their place.
  for (size_t i = 0; i < out.size(); ++i) {
    const auto& n = target_->nodes[i];
    out[i] = {n.position, n.rotation, n.scale};
  }
  if (InTransition() && previous_.state) {
    Apply(previous_, 1, out);
    // The previous track is laid down in full and the current one blended over it, so the order
    // counts: 0.1 seconds into a 0.4-second fade its weight is 0.25.
    Apply(current_, fade_ / fadeLength_, out);
  } else {
    Apply(current_, 1, out);
  }
}
