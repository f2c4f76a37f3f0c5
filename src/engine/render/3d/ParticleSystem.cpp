/*
 * Reads particle settings from XML attributes, then spawns, moves and draws the particles of a
 * node. Play starts the clock, and Simulate ages and moves living particles before emitting new
 * ones through Emit, so a particle is first moved in the step after its birth. Collect queues the
 * particles for the 3D scene, while AddToDrawList draws them flat through a projection supplied by
 * the caller. Particles are stored in world or node space depending on the settings, and both
 * drawing methods convert at the last moment. One quality fraction, shared by all systems, thins
 * out those that follow it.
 */
#include "engine/render/3d/ParticleSystem.h"

#include <cmath>
#include <pugixml.hpp>

#include "engine/base/Text.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/Scene3D.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Clock.h"

namespace {

float g_quality = 1;

// Returns false in all cases so that callers can end a parse with `|| Fail(...)` or return it
// directly.
bool Fail(std::string* error, std::string_view key, std::string_view value) {
  if (error) *error = "particles: bad " + std::string(key) + " \"" + std::string(value) + "\"";
  return false;
}

bool ParseVec3(std::string_view v, Vec3& out) {
  auto parts = Text::Split(v, ' ');
  // Drops the empty pieces that repeated spaces leave, so "0  -9.8 0" still counts as three
  // numbers. `out` is written only when all three have parsed.
  std::erase_if(parts, [](const std::string& s) { return s.empty(); });
  if (parts.size() != 3) return false;
  float f[3];
  for (int i = 0; i < 3; ++i) {
    auto x = Text::ParseFloat(parts[i]);
    if (!x) return false;
    f[i] = *x;
  }
  out = {f[0], f[1], f[2]};
  return true;
}

bool ParseBool(std::string_view v, bool& out) {
  // The comma matters: the assignment runs first, then true is returned to say that the text was
  // understood. Without it, parsing "false" would report failure.
  if (v == "true" || v == "1") return out = true, true;
  if (v == "false" || v == "0") return out = false, true;
  return false;
}

uint32_t Rgba(Color c) { return PackRgba(c); }

}  // namespace

bool ParticleSettings::Set(std::string_view key, std::string_view value, std::string* error) {
  std::string v(value);
  // Values outside the range are refused, not clamped, and the field keeps its old value. The test
  // is written so that a NaN fails it too.
  auto num = [&](float& f, float lo = -1e9f, float hi = 1e9f) {
    auto x = Text::ParseFloat(v);
    if (!x || !(*x >= lo && *x <= hi)) return Fail(error, key, value);
    f = *x;
    return true;
  };
  auto integer = [&](int& n, int lo, int hi) {
    auto x = Text::ParseInt(v);
    if (!x || *x < lo || *x > hi) return Fail(error, key, value);
    n = *x;
    return true;
  };
  auto flag = [&](bool& b) { return ParseBool(v, b) || Fail(error, key, value); };
  auto color_ = [&](Color& c) { return Color::Parse(v.c_str(), c) || Fail(error, key, value); };
  auto vec = [&](Vec3& out) { return ParseVec3(v, out) || Fail(error, key, value); };
  // The lower limit keeps the duration above zero, which Simulate needs when it takes the
  // remainder of a looping cycle.
  if (key == "duration") return num(duration, 0.01f, 3600);
  if (key == "loop") return flag(loop);
  if (key == "delay") return num(startDelay, 0, 3600);
  if (key == "rate") return num(rate, 0, 10000);
  if (key == "burst") return integer(burst, 0, 10000);
  if (key == "max") return integer(maxParticles, 0, 10000);
  if (key == "lifetime") return num(lifetime, 0.01f, 3600);
  if (key == "lifetimeRandom") return num(lifetimeRandom, 0, 3600);
  if (key == "speed") return num(speed);
  if (key == "speedRandom") return num(speedRandom, 0);
  if (key == "size") return num(size, 0);
  if (key == "endSize") return num(endSize, 0);
  if (key == "sizeRandom") return num(sizeRandom, 0);
  if (key == "spin") return num(spin);
  if (key == "color") return color_(color);
  if (key == "endColor") return color_(endColor);
  if (key == "gravity") return vec(gravity);
  if (key == "box") return vec(box);
  if (key == "radius") return num(radius, 0);
  if (key == "angle") return num(angle, 0, 180);
  if (key == "unscaled") return flag(unscaledTime);
  if (key == "playOnAwake") return flag(playOnAwake);
  if (key == "followQuality") return flag(followQuality);
  if (key == "texture") return texture = v, true;
  if (key == "space") {
    if (v != "world" && v != "local") return Fail(error, key, value);
    worldSpace = v == "world";
    return true;
  }
  if (key == "align") {
    if (v != "camera" && v != "ground") return Fail(error, key, value);
    flat = v == "ground";
    return true;
  }
  if (key == "blend") {
    if (v != "alpha" && v != "additive") return Fail(error, key, value);
    blend = v == "alpha" ? BlendMode::Alpha : BlendMode::Additive;
    return true;
  }
  if (key == "shape") {
    if (v == "point") return shape = EmitShape::Point, true;
    if (v == "sphere") return shape = EmitShape::Sphere, true;
    if (v == "cone") return shape = EmitShape::Cone, true;
    if (v == "box") return shape = EmitShape::Box, true;
    return Fail(error, key, value);
  }
  // An unknown key is an error, so a misspelt attribute does not go unnoticed.
  if (error) *error = "particles: unknown attribute " + std::string(key);
  return false;
}

bool ParticleSettings::FromXml(std::string_view xml, ParticleSettings& out, std::string* error) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) {
    if (error) *error = "particles: not XML";
    return false;
  }
  pugi::xml_node e = doc.first_child();
  if (!e) {
    if (error) *error = "particles: no element";
    return false;
  }
  // Parsed into a separate object, so `out` is unchanged if an attribute fails. Attributes that
  // are not given keep their defaults.
  ParticleSettings s;
  for (auto a : e.attributes()) {
    std::string_view name = a.name();
    if (name == "name") continue;  // the node's name, for the template
    if (!s.Set(name, a.value(), error)) return false;
  }
  out = std::move(s);
  return true;
}

// Takes effect on later emission. Particles already alive are not removed when the fraction drops.
void ParticleSystem::SetQuality(float fraction) { g_quality = Mathf::Clamp01(fraction); }
float ParticleSystem::quality() { return g_quality; }

// Scales a count by quality but keeps at least one, so a small effect does not vanish: 3 at a
// quality of 0.1 rounds to 0 and becomes 1. A count of 0 stays 0.
int ParticleSystem::Allowed(int n) const {
  if (!settings_.followQuality || n <= 0) return n;
  return std::max(1, static_cast<int>(std::lround(n * g_quality)));
}

// While this is unset, LookUpTexture does nothing and the default disc is drawn.
ParticleSystem::TextureLookup ParticleSystem::textureLookup;

void ParticleSystem::Awake() {
  LookUpTexture();
  if (settings_.playOnAwake) Play();
}

void ParticleSystem::LookUpTexture() {
  if (texture_ || settings_.texture.empty() || !textureLookup) return;
  Ref<ParticleSystem> self(this);
  // The texture can come back at once or later through the callback, which tests `self` before
  // touching the system.
  Ptr<Texture> now = textureLookup(settings_.texture, [self](Ptr<Texture> t) {
    if (self && t) self->texture_ = std::move(t);
  });
  if (now) texture_ = std::move(now);
}

// Joins two lists, one of particle systems and one of drawable items. OnDisable must leave the
// same two, since both are handed a plain `this`.
void ParticleSystem::OnEnable() {
  Scene3D::Add(Scene3D::Get().particles, this);
  Scene3D::Add<Renderer3DItem>(Scene3D::Get().items, this);
}
void ParticleSystem::OnDisable() {
  Scene3D::Remove(Scene3D::Get().particles, this);
  Scene3D::Remove<Renderer3DItem>(Scene3D::Get().items, this);
}
void ParticleSystem::OnDestroy() { OnDisable(); }

// Resumes a paused system where it stood and does nothing to one that is already running; starting
// over takes a Stop first. If emission had ended before the pause, this call only unfreezes the
// remaining particles, and another one is needed to start a new run.
void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
  burstDone_ = false;
}

void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

// Ends emission. Unless `clear` is set, living particles stay and finish their lives in Simulate.
void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  const auto& s = settings_;
  // Can be negative after quality drops: with 80 alive and a limit of 100 halved to 50, room is
  // -30 and nothing is emitted until enough have died.
  int room = Allowed(s.maxParticles) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  if (count <= 0) return;
  const Mat4& m = node().localToWorld();
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vec3 pos, dir{0, 1, 0};
    switch (s.shape) {
      case EmitShape::Point:
        break;
      case EmitShape::Sphere: {
        dir = Vec3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}.Normalized();
        // Three draws of zero have no direction to normalise, so such a particle goes straight up.
        if (dir == Vec3{}) dir = Vec3::Up();
        pos = dir * (s.radius * Random::Value());
        break;
      }
      case EmitShape::Cone: {
        // `a` is the tilt away from the node's up axis and `turn` the heading around it: a = 0
        // points to (0, 1, 0), while a = 90 degrees with turn = 0 points to (1, 0, 0). The start
        // point on the base disc uses the same heading, so particles spread away from the axis.
        float a = Random::Range(0.f, s.angle) * Mathf::kDeg2Rad, turn = Random::Range(0.f, 2 * Mathf::kPi);
        dir = {std::sin(a) * std::cos(turn), std::cos(a), std::sin(a) * std::sin(turn)};
        pos = Vec3{std::cos(turn), 0, std::sin(turn)} * (s.radius * Random::Value());
        break;
      }
      case EmitShape::Box:
        // The box is centred on the node and gives full widths: a width of 2 covers -1 to 1. The
        // direction stays up.
        pos = Vec3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)} * s.box;
        break;
    }
    float speed = s.speed + Random::Range(-s.speedRandom, s.speedRandom);
    // World-space particles are fixed in place at birth, so moving the node later does not drag
    // them along. The direction is normalised after the transform so that the node's scale does
    // not change the speed.
    if (s.worldSpace) {
      p.position = m.MultiplyPoint(pos);
      p.velocity = m.MultiplyVector(dir).Normalized() * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    // Drawing divides age by life, so life must stay above zero even when the random part
    // outweighs the base: 1 with a spread of 2 could otherwise reach -1.
    p.life = std::max(0.01f, s.lifetime + Random::Range(-s.lifetimeRandom, s.lifetimeRandom));
    // A factor around 1, not a size; drawing multiplies it by the size for the particle's age.
    p.size = std::max(0.f, 1 + Random::Range(-s.sizeRandom, s.sizeRandom));
    p.spin = s.spin * (Random::Value() < 0.5f ? -1 : 1);
    p.angle = Random::Range(0.f, 360.f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || !(dt > 0)) return;
  const auto& s = settings_;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last particle takes the place of the dead one, and i stays put so that the moved one
      // is handled too. This avoids shifting the vector but does not keep its order.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Gravity acts in the space the particle is stored in, so for local particles it turns with
    // the node.
    p.velocity += s.gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
    ++i;
  }
  if (!playing_) return;
  float before = time_;
  time_ += dt;
  float active = time_ - s.startDelay;
  if (active < 0) return;
  if (!burstDone_) {
    Emit(Allowed(s.burst));
    burstDone_ = true;
  }
  // Emits only for the part of the step that lies within the active time. With a delay of 1, a
  // step of 0.2 from 0.9 ends 0.1 into the effect and emits for 0.1 seconds.
  float emitFrom = std::max(before - s.startDelay, 0.f);
  float emitTo = s.loop ? active : std::min(active, s.duration);
  if (emitTo > emitFrom) {
    // Carries fractions of a particle from step to step. At a rate of 10 and steps of 0.04 the
    // debt goes 0.4, 0.8, 1.2; the third step emits one and keeps 0.2.
    emitDebt_ += (emitTo - emitFrom) * s.rate * (s.followQuality ? g_quality : 1.f);
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
  }
  if (s.loop && active >= s.duration) {
    // A new cycle: its burst comes again.
    time_ = s.startDelay + std::fmod(active, s.duration);
    burstDone_ = s.burst == 0;
    if (!burstDone_) Emit(Allowed(s.burst)), burstDone_ = true;
  } else if (!s.loop && active >= s.duration) {
    playing_ = false;
  }
}

Texture* ParticleSystem::DrawTexture() const { return texture_ ? texture_.get() : SoftDiscTexture().get(); }

void ParticleSystem::Collect(DrawQueue3D& q) {
  const auto& s = settings_;
  // Puts the queue's previous effect settings back when Collect ends, so that this system's queue
  // and order do not leak into whatever is added next.
  struct Stamp {
    DrawQueue3D& q;
    int queue, order;
    ~Stamp() { q.effectQueue = queue, q.effectOrder = order; }
  } restore{q, q.effectQueue, q.effectOrder};
  q.effectQueue = renderQueue;
  q.effectOrder = sortingOrder;
  const Mat4* local = s.worldSpace ? nullptr : &node().localToWorld();
  Vec3 scale = node().lossyScale();
  // Local particles grow with the node's x scale; the absolute value keeps a mirrored node from
  // giving a negative size.
  float k = s.worldSpace ? 1.f : std::fabs(scale.x);
  for (const Particle& p : particles_) {
    // Stays below 1, because Simulate removes a particle as soon as its age reaches its life.
    float t = p.age / p.life;
    Vec3 pos = local ? local->MultiplyPoint(p.position) : p.position;
    float size = Lerp(s.size, s.endSize, t) * p.size * k;
    const uint32_t rgba = Rgba(Lerp(s.color, s.endColor, t));
    if (s.flat) {
      const float a = p.angle * Mathf::kDeg2Rad, h = size * 0.5f;
      // The two vectors are half the quad's sides and lie in the plane of x and z, so the angle
      // turns the quad about the vertical axis.
      q.AddQuad(DrawTexture(), s.blend, pos, Vec3{std::cos(a), 0, std::sin(a)} * h,
                Vec3{-std::sin(a), 0, std::cos(a)} * h, rgba);
    } else {
      q.AddBillboard(DrawTexture(), s.blend, pos, {size, size}, p.angle, rgba);
    }
  }
}

void ParticleSystem::AddToDrawList(DrawList& list, const std::function<Vec2(Vec3)>& toPixels,
                                   float pixelsPerUnit) const {
  const auto& s = settings_;
  const Mat4* local = s.worldSpace ? nullptr : &node().localToWorld();
  for (const Particle& p : particles_) {
    float t = p.age / p.life;
    Vec2 c = toPixels(local ? local->MultiplyPoint(p.position) : p.position);
    // Half the side in pixels: a size of 2 at 50 pixels per unit gives 50, for a square 100 pixels
    // wide.
    float h = Lerp(s.size, s.endSize, t) * p.size * pixelsPerUnit * 0.5f;
    float a = p.angle * Mathf::kDeg2Rad, cs = std::cos(a) * h, sn = std::sin(a) * h;
    uint32_t rgba = Rgba(Lerp(s.color, s.endColor, t));
    Vec2 u{cs, sn}, v{-sn, cs};
    Vec2 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    // Listed in the same order as the corners; the texture's v falls from 1 to 0 as the unrotated
    // corner's y grows.
    const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {corners[i].x, corners[i].y, uvs[i][0], uvs[i][1], rgba, 0};
    list.AddQuad(DrawTexture(), q);
  }
}
