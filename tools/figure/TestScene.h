// A busy 3D scene for looking at the engine and timing it: twelve animated dolls on a stage with blob shadows,
// a sparkle fountain, a gold line and, inside a parchment window of the UI, one more doll seen by its own camera.
#pragma once
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Model.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/gl/DrawList.h"

struct TestScene {
  static constexpr int kWindowLayer = 9;
  Ref<Camera> main, window;
  std::vector<Ref<Node>> dolls;
  Ref<ParticleSystem> fountain;
  Ref<Node> windowDoll;
  DrawList ui;
  int hits = 0;  // "OnHit" events seen

  // Builds it in the current world, for a screen of `width` x `height` pixels.
  void Build(int width, int height);
  // Fills the UI list: the window panel and its 3D pass.
  void FillUi(int width, int height);
  // Draws the whole frame into the bound frame buffer.
  void Draw(int width, int height);
};

// A flat square `size` wide lying on the ground, for stages and floors.
Ptr<ModelData> GroundModel(float size, Color color);
