// A furniture model's own texture, laid on through the house texture cache and, outside the house, loaded from the
// sample content without it.
#include "core/PersistInstance.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/MeshRenderer.h"
#include "items/widgets/ContentFixture.h"
#include "model/DollHouseRecords.h"

namespace {

class FurnitureTexture : public ContentTest {
 protected:
  void TearDown() override {
    HouseItems::houseTextures = nullptr;
    ContentTest::TearDown();
  }
  // A hidden model: a node with one part under it, as a furniture template is spawned.
  Ref<Node> Model() {
    Ref<Node> go = Node::Create("9001");
    Node& mesh = *Node::Create("mesh", go.get());
    mesh.AddComponent<MeshRenderer>().materials().push_back({});
    go->SetActive(false);
    return go;
  }
  static const Ptr<Texture>& TextureOf(Node& go) {
    return go.GetComponentInChildren<MeshRenderer>(true)->material().texture;
  }
};

TEST_F(FurnitureTexture, TheCacheIsAskedByTheDefinitionsTextureAndTheModelShownWhenItArrives) {
  std::vector<std::string> asked;
  HouseItems::TextureArrived deliver;
  HouseItems::houseTextures = [&](const std::string& key, HouseItems::TextureArrived arrived) {
    asked.push_back(key);
    deliver = std::move(arrived);
  };
  Ref<Node> go = Model();
  Global::SetFurnitureTexture(go, 850);
  Global::SetFurnitureTexture(go, 4242);
  Global::SetFurnitureTexture({}, 9001);
  EXPECT_TRUE(asked.empty()) << "a doll, an id without a definition and a missing object load nothing";

  Global::SetFurnitureTexture(go, 9001);
  ASSERT_EQ(asked, (std::vector<std::string>{"Res/bundle/DollHouse/Texture/Model/9001"})) << "no extension";
  const auto texture = MakePtr<Texture>();
  deliver(texture);
  EXPECT_EQ(TextureOf(*go), texture);
  EXPECT_TRUE(go->activeSelf());

  Ref<Node> gone = Model();
  Global::SetFurnitureTexture(gone, 9001);
  DestroyImmediate(gone);
  deliver(texture);  // arrives for a model already taken away: nothing happens
  DestroyImmediate(go);
}

TEST_F(FurnitureTexture, OutsideTheHouseThePictureIsLoadedWithItsExtensionAndTheModelStaysHidden) {
  Ref<Node> go = Model();
  bool done = false;
  auto load = [](Ref<Node> go, bool* done) -> Routine {
    co_await Global::SetFurnitureTextureNoCache(go, 9001);
    *done = true;
  };
  PersistInstance::Instance().StartRoutine(load(go, &done));
  Pump([&] { return done; });
  ASSERT_TRUE(done);
  const Ptr<Texture>& texture = TextureOf(*go);
  ASSERT_TRUE(texture);
  EXPECT_FALSE(go->activeSelf()) << "visibility is left as it was";
  EXPECT_TRUE(missing.empty());
  DestroyImmediate(go);
}

}  // namespace
