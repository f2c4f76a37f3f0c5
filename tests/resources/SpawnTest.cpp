#include <gtest/gtest.h>

#include "engine/assets/AssetHandle.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/scene/World.h"
#include "figure/TestFigure.h"
#include "resources/AssetLoading.h"

namespace {

Ptr<LoadedAsset> FigureAsset() {
  auto asset = MakePtr<LoadedAsset>();
  asset->key = "Model/figure";
  asset->type = "Model";
  const std::vector<uint8_t> glb = TestFigure::Glb();
  asset->bytes.assign(glb.begin(), glb.end());
  return asset;
}

const ModelData* ModelOf(const Ref<Node>& copy) {
  auto renderers = copy->GetComponentsInChildren<MeshRenderer>(true);
  return renderers.empty() ? nullptr : renderers.front()->model().get();
}

// Placing a model used to parse its file again for every copy (3 to 5 ms a hero on a screen opening): copies
// standing together now share one parse, and once the last is gone the next copy parses afresh.
TEST(Spawn, CopiesOfOneModelShareItsParseWhileOneStands) {
  World::Reset();
  Ptr<LoadedAsset> asset = FigureAsset();
  Ref<Node> first = GameTool::Spawn(asset, nullptr);
  Ref<Node> second = GameTool::Spawn(asset, nullptr);
  ASSERT_TRUE(first && second);
  ASSERT_NE(ModelOf(first), nullptr);
  EXPECT_EQ(ModelOf(first), ModelOf(second));
  EXPECT_NE(first.get(), second.get()) << "two copies in the scene";
  EXPECT_EQ(first->GetComponentsInChildren<MeshRenderer>(true).size(),
            second->GetComponentsInChildren<MeshRenderer>(true).size());

  DestroyImmediate(first);
  DestroyImmediate(second);
  World::Get().Tick(1.0 / 60);
  EXPECT_TRUE(asset->made.expired()) << "the asset keeps no model that nothing places";
  Ref<Node> third = GameTool::Spawn(asset, nullptr);
  ASSERT_TRUE(third);
  EXPECT_NE(ModelOf(third), nullptr);

  // A file that does not parse places nothing, each time.
  Ptr<LoadedAsset> broken = FigureAsset();
  broken->bytes.resize(300);
  EXPECT_FALSE(GameTool::Spawn(broken, nullptr));
  EXPECT_FALSE(GameTool::Spawn(broken, nullptr));
  DestroyImmediate(third);
}

}  // namespace

namespace {

// Effects a model or stage brings along go, at any depth and on the node itself; nothing else does, and an effect
// below a hidden part is hidden too, so that it stays unseen when the part shows.
TEST(Spawn, HidingEffectsTakesEveryTaggedNodeAndNothingElse) {
  World::Reset();
  Ref<Node> stage = Node::Create("stage");
  Ref<Node> glow = Node::Create("glow", stage.get());
  Ref<Node> part = Node::Create("part", stage.get());
  Ref<Node> spark = Node::Create("spark", part.get());
  Ref<Node> hiddenPart = Node::Create("hiddenPart", stage.get());
  Ref<Node> dust = Node::Create("dust", hiddenPart.get());
  glow->tag = spark->tag = dust->tag = "TeXiao";
  part->tag = "monster";
  hiddenPart->SetActive(false);
  GameTool::HideEffects(*stage);
  EXPECT_TRUE(stage->activeSelf());
  EXPECT_TRUE(part->activeSelf());
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_FALSE(dust->activeSelf());
  GameTool::HideEffects(*glow);
  EXPECT_FALSE(glow->activeSelf()) << "a hidden effect stays hidden";
  stage->tag = "TeXiao";
  GameTool::HideEffects(*stage);
  EXPECT_FALSE(stage->activeSelf()) << "the node itself counts";
  DestroyImmediate(stage);
}

}  // namespace
