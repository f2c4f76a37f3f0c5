#include <gtest/gtest.h>

#include "engine/render/3d/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/SceneView.h"
#include "ui/StageViews.h"

namespace {

// The stage's camera named by the screen draws into its view; a stage without it leaves the view as it was, and a
// screen without the view still gets the camera.
TEST(StageViews, TheNamedCameraOfTheStageDrawsIntoTheView) {
  World::Reset();
  Ref<Node> stage = Node::Create("stage");
  Ref<Node> holder = Node::Create("bossCamera", Node::Create("rig", stage.get()).get());
  Camera& camera = holder->AddComponent<Camera>();
  Ref<Node> screen = Node::Create("screen");
  SceneView& view = screen->AddComponent<SceneView>();

  EXPECT_FALSE(StageViews::DrawInto(&view, stage.get(), "topCamera"));
  EXPECT_FALSE(view.pass) << "no such camera: the view keeps what it drew";
  EXPECT_FALSE(StageViews::DrawInto(&view, nullptr, "bossCamera"));
  EXPECT_EQ(StageViews::DrawInto(nullptr, stage.get(), "bossCamera").get(), &camera);
  EXPECT_EQ(StageViews::DrawInto(&view, stage.get(), "bossCamera").get(), &camera);
  EXPECT_TRUE(view.pass);
  DestroyImmediate(stage);
  DestroyImmediate(screen);
}

}  // namespace
