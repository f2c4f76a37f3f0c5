#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "pvp/arena/PodiumModel.h"

namespace {

struct Podiums : Component {
  std::vector<AssetHandle> remoteHandles;
  int32_t modelsShown = 0;
};

// The screen keeps the handles and counts the models while it stands; once it has gone, nothing reaches it.
TEST(PodiumModel, AScreensHooksKeepItsHandlesAndCountItsModelsWhileItStands) {
  World::Reset();
  Ref<Node> node = Node::Create("arena");
  Podiums& screen = node->AddComponent<Podiums>();
  PodiumModel how = PodiumModel::On(Ref<Podiums>(&screen), "arena");
  EXPECT_EQ(how.what, "arena");
  ASSERT_TRUE(how.alive());
  how.keep(AssetHandle());
  how.shown();
  how.shown();
  EXPECT_EQ(screen.remoteHandles.size(), 1u);
  EXPECT_EQ(screen.modelsShown, 2);
  DestroyImmediate(node);
  EXPECT_FALSE(how.alive());
  how.keep(AssetHandle());
  how.shown();
}

}  // namespace
