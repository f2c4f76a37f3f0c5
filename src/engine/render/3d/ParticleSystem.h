// ParticleSystem: small effects (sparkles, dust, hit flashes) described by settings that templates carry as
// attributes. It plays, pauses, stops emitting and tells when it has stopped (nothing left alive). Its numbers
// are cut down by the graphics quality. It draws in 3D through cameras, or on the UI layer straight into a
// widget draw list.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/3d/RenderItem.h"
#include "engine/scene/Node.h"

class DrawList;

enum class EmitShape { Point, Sphere, Cone, Box };

struct ParticleSettings {
  float duration = 2;  // one emission cycle, seconds
  bool loop = true;
  float startDelay = 0;
  float rate = 20;  // particles a second
  int burst = 0;    // particles at the start of each cycle
  int maxParticles = 100;
  float lifetime = 1, lifetimeRandom = 0;  // seconds, plus or minus
  float speed = 1, speedRandom = 0;
  float size = 0.2f, endSize = 0.2f, sizeRandom = 0;
  float spin = 0;  // degrees a second, random sign
  Color color, endColor{1, 1, 1, 0};
  Vec3 gravity;
  EmitShape shape = EmitShape::Cone;
  float radius = 0.1f;
  float angle = 25;  // cone half angle, degrees, around the node's up axis
  Vec3 box{1, 1, 1};
  bool worldSpace = true;  // false: particles move with the node
  BlendMode blend = BlendMode::Additive;
  // align="ground": each particle lies flat in the horizontal plane (a glow on the floor under a figure) instead of
  // facing the camera; its spin turns it about the vertical. On the UI layer particles always face the viewer.
  bool flat = false;
  std::string texture;        // a picture name, found through ParticleSystem::textureLookup; empty: a soft disc
  bool unscaledTime = false;  // runs on while the game is paused (effects on the UI)
  bool playOnAwake = true;
  bool followQuality = true;

  // One attribute by its template name ("rate", "color", "gravity" ...). False, with `error`, for an unknown
  // name or a bad value.
  bool Set(std::string_view key, std::string_view value, std::string* error = nullptr);
  // Every attribute of one XML element: <particles rate="30" color="#FFD070" .../>.
  static bool FromXml(std::string_view xml, ParticleSettings& out, std::string* error = nullptr);
};

class ParticleSystem : public Component, public Renderer3DItem {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings s) : settings_(std::move(s)) {}
  ParticleSystem(const ParticleSystem& other) = default;

  // The drawing pass of the particles' material (blended: from Material3D::kBlendedQueue on).
  int renderQueue = Material3D::kTransparentQueue;

  // The share of particles that the graphics quality allows, 0..1 (1: all). Shared by every system.
  static void SetQuality(float fraction);
  static float quality();

  const ParticleSettings& settings() const { return settings_; }
  void SetSettings(ParticleSettings s) { settings_ = std::move(s); }
  void SetTexture(Ptr<Texture> t) { texture_ = std::move(t); }

  // How the picture that the settings name becomes a texture; the layer that owns the pictures fills it. It answers
  // with the texture when it has one (or with nothing yet) and hands a texture that comes later to `arrived`. A
  // system without a texture of its own asks it when it wakes; until one comes, or without the lookup, particles
  // are soft discs.
  using TextureLookup = std::function<Ptr<Texture>(const std::string& name, std::function<void(Ptr<Texture>)> arrived)>;
  static TextureLookup textureLookup;

  void Play();                    // from the start, or on from a pause
  void Pause();                   // freezes everything
  void Stop(bool clear = false);  // no new particles; live ones run out unless cleared
  bool isPaused() const { return paused_; }
  // Not emitting and nothing alive.
  bool hasStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Simulate(float seconds);

  Node* ItemNode() const override { return nodePtr(); }
  void Collect(DrawQueue3D& queue) override;
  // Draws the particles as UI quads: `toPixels` maps a world point to window pixels, `pixelsPerUnit` sizes them.
  void AddToDrawList(DrawList& list, const std::function<Vec2(Vec3)>& toPixels, float pixelsPerUnit) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1, size = 1, spin = 0, angle = 0;
  };
  int Allowed(int n) const;
  void Emit(int count);
  Texture* DrawTexture() const;
  void LookUpTexture();
  ParticleSettings settings_;
  Ptr<Texture> texture_;
  std::vector<Particle> particles_;
  float time_ = 0, emitDebt_ = 0;
  bool playing_ = false, paused_ = false, burstDone_ = false;
};
