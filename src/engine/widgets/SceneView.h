// SceneView: a place in the UI where another renderer draws, such as a 3D camera showing a doll inside a window.
// It takes its turn in the UI's drawing order like any widget (its depth, its panel), and when that turn comes the
// draw list calls `pass` with the view's rectangle in pixels as the viewport and the panel's clip as the scissor.
//   auto& view = node.AddComponent<SceneView>();
//   view.SetSize({300, 400});
//   view.pass = [camera](const DrawPassContext& c) { camera->Render(c.viewport, c.clip); };
#pragma once
#include "engine/render/gl/DrawList.h"
#include "engine/widgets/Widget.h"

class SceneView : public Widget {
 public:
  DrawPass pass;
  // Set where `pass` paints every pixel of the view, or clears what it leaves to the context's `underlay` when
  // one is given: a view over the whole screen then spares the screen's clear.
  bool paintsViewport = false;
  void Build(Geometry&, const WidgetBuild&) override {}
  const DrawPass* drawPass() const override { return &pass; }
  bool drawPassPaintsViewport() const override { return paintsViewport; }
  const char* kind() const override { return "scene view"; }
};
