// A UI root in a fresh world with the painted theme, the widget elements and a few styles, for widget tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestOut.h"
#include "engine/render/PaintedTheme.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

inline const char* kTestStyles = R"(<styles>
  <style name="gold" for="button" sprite="btn_gold" text-color="#FFFFFF" outline="2 #A0641E"/>
  <style name="rose" for="button" sprite="btn_rose" text-color="#FFFFFF" outline="2 #A8446A"/>
  <style name="well" for="scroll" sprite="well"/>
  <style name="cell" for="sprite" sprite="cell" type="sliced"/>
</styles>)";

// Tests build XML under one root node, then either call the root directly or feed `input` and tick
// the world so that the root reads it.
class UiTest : public ::testing::Test {
 protected:
  // The world is reset before the root node is created in it, and old styles are cleared so that
  // each test starts with `kTestStyles` alone.
  void SetUp() override {
    World::Reset();
    UiAtlases::Clear();
    UiAtlases::Add(theme = PaintedTheme::Make());
    theme->unitScale = 0.5f;  // painted at twice the design size
    WidgetElements::Register();
    Templates::ClearStyles();
    Templates::LoadStylesText(kTestStyles, "test-styles.xml");
    Ref<Node> n = Node::Create("UI");
    root = &n->AddComponent<UiRoot>();
    root->SetScreenSize(960, 540);
    rootNode = n.get();
  }
  void TearDown() override { World::Reset(); }

  // A template that fails to load records a test failure with its error text, but the test runs on
  // with a null result.
  Ref<Node> Build(const std::string& xml) {
    std::string error;
    Ref<Node> n = Templates::InstantiateText(xml, "test.xml", rootNode, &error);
    EXPECT_TRUE(n) << error;
    return n;
  }
  // A long step stands in for waiting: `Frame(0.25)` advances a quarter of a second in one tick.
  void Frame(double seconds = 1.0 / 60) { World::Get().Tick(seconds); }
  // Window pixels of a node's centre.
  Vec2 PixelOf(Node& n) {
    root->Prepare();
    Affine2 m = root->PixelTransform(n);
    return m.Apply({0, 0});
  }
  // This goes straight to the root, so it needs neither an input source nor a frame.
  void Tap(Node& n) { root->Tap(PixelOf(n)); }
  // Takes `steps` + 2 frames: one for the press, one for each move and one for the release, so 8
  // by default.
  void Drag(Vec2 from, Vec2 to, int steps = 6, double stepSeconds = 1.0 / 60) {
    Input& in = input;
    root->SetInputSource(&in);
    in.Pointer(0, PointerPhase::Down, from);
    Frame(stepSeconds);
    for (int i = 1; i <= steps; ++i) {
      // The last move has a fraction of 1 and lands on `to`, where the pointer then lifts.
      in.Pointer(0, PointerPhase::Move, from + (to - from) * (float(i) / steps));
      Frame(stepSeconds);
    }
    in.Pointer(0, PointerPhase::Up, to);
    Frame(stepSeconds);
  }
  static std::string OutDir() { return TestOutDir("mb-widgets"); }

  Ptr<Atlas> theme;
  // Neither this nor `rootNode` owns its target; both are set anew in `SetUp`.
  UiRoot* root = nullptr;
  Node* rootNode = nullptr;
  Input input;
};
