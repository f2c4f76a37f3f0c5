// Small 3D effects and the light: a directional light with the scene's ambient colour (soft toon shading uses
// both), blob shadows under figures, billboards that always face the camera, and wide lines.
#pragma once
#include <vector>

#include "engine/render/3d/RenderItem.h"
#include "engine/scene/Node.h"

// The one directional light: it shines along its node's forward axis. The most recently enabled one lights the
// scene, so a screen that brings its own stage over another lights it with its own light, and the light below
// comes back when that screen goes.
class DirectionalLight : public Component {
 public:
  Color color = Color::Rgb(0xFFF4E0);
  float intensity = 0.6f;
  // The light that reaches faces turned away: the light's own when it names one, else the shared default.
  bool hasAmbient = false;
  Color ownAmbient;
  static Color ambient;
  Color Ambient() const { return hasAmbient ? ownAmbient : ambient; }
  void SetAmbient(Color c) { ownAmbient = c, hasAmbient = true; }
  // How much of the light the unlit side of the toon ramp keeps, and how wide the soft edge is.
  static float shadeLevel;
  static float softness;
  static DirectionalLight* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// A soft dark disc on the ground under its node (at the node's x and z, at height `groundY`). In another colour it
// is a pool of light or a stage's floor; the node's x and z scales stretch it into an oval. Drawn before every other
// effect, so that glows and rings on it show over it.
class BlobShadow : public Component, public Renderer3DItem {
 public:
  float radius = 0.3f;
  float opacity = 0.45f;
  Color color{0, 0, 0, 1};  // its alpha times `opacity` is the disc's middle
  float groundY = 0;
  bool followGround = true;  // false: the disc sits at the node's own height

  Node* ItemNode() const override { return nodePtr(); }
  void Collect(DrawQueue3D& queue) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// A picture or a plain quad that always faces the camera.
class Billboard : public Component, public Renderer3DItem {
 public:
  Ptr<Texture> texture;
  Vec2 size{1, 1};
  Color color;
  BlendMode blend = BlendMode::Alpha;

  Node* ItemNode() const override { return nodePtr(); }
  void Collect(DrawQueue3D& queue) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// A line of some width through points, in world space or (with `local`) in its node's space.
class LineRenderer : public Component, public Renderer3DItem {
 public:
  std::vector<Vec3> points;
  float width = 0.05f;
  Color color;
  bool local = false;

  Node* ItemNode() const override { return nodePtr(); }
  void Collect(DrawQueue3D& queue) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// A soft round spot, white in the middle and clear at the edge: the picture of blob shadows and of particles
// that name none.
const Ptr<Texture>& SoftDiscTexture();
