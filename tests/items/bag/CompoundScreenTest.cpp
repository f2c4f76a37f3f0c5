// The compounding screen from its real template: the product's stand-in picture until the icon's own picture has
// loaded, and the material counts after a screen above it has changed the bag.
#include "IconFixture.h"
#include "TableRows.h"
#include "items/bag/PropsView.h"
#include "items/compound/CompoundView.h"
#include "model/ItemRecords.h"
#include "ui/UIManager.h"

namespace {

// A product whose picture the atlas holds too, and its material.
constexpr int32_t kProduct = 104, kMaterial = 102;

class CompoundScreen : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    Rows<ItemBase> items;
    for (auto [id, name, type] : {std::tuple{kProduct, "魔法杖", 1}, std::tuple{kMaterial, "樱花花瓣", 3}})
      items.push_back(Row<ItemBase>([&](ItemBase& b) {
        b.id = id;
        b.name = name;
        b.itemType = type;
        b.quality = 3;
      }));
    PutTable(items);
    PutTable(Rows<Combine>{Row<Combine>([](Combine& c) {
      c.id = kProduct;
      c.category = Combine::CATEGORY_MASTER;
      c.gold = 100;
      c.baseInfo = {Piece(kMaterial, 40)};
      c.toInfo = {Piece(kProduct, 1)};
    })});
    user().gold = 10000;
    // Pictures arrive when the test hands them over.
    TextureLoaders::cachedSwitch = [this](const std::string& path, TextureLoaders::Done done) {
      requested.push_back(path);
      arrivals.emplace_back(path, std::move(done));
      return Texture::White();
    };
  }
  static Ptr<Award> Piece(int32_t itemId, int32_t num) {
    return Row<Award>([&](Award& a) {
      a.type = Award::TYPE_ITEM;
      a.itemId = itemId;
      a.num = num;
    });
  }
  CompoundView& Open() {
    auto c = MakePtr<CompoundController>();
    c->isDefalut = false;
    c->type = Combine::CATEGORY_MASTER;
    c->itemId = kProduct;
    UIManager::NextMoudle(c);
    Frames(10);
    EXPECT_TRUE(c->view);
    return *c->view;
  }
  std::vector<std::pair<std::string, TextureLoaders::Done>> arrivals;
};

TEST_F(CompoundScreen, TheProductsAtlasPictureStandsInUntilItsOwnPictureArrives) {
  CompoundView& v = Open();
  Node* product = v.node().FindDeep("compoundIcon");
  ASSERT_TRUE(product);
  EXPECT_TRUE(ActiveOf(*product, "sprite_comIcon"));
  EXPECT_EQ(SpriteOf(*product, "sprite_comIcon"), "prop_104");
  Picture* picture = product->FindDeep("textureIco")->GetComponent<Picture>();
  ASSERT_TRUE(picture);
  auto own = MakePtr<Texture>(Image(4, 4, 0x336699FF), "card");
  for (auto& [path, done] : arrivals)
    if (path == "bundle/Icos/Props/104" && done) done(own);
  EXPECT_FALSE(ActiveOf(*product, "sprite_comIcon"));
  EXPECT_EQ(picture->picture(), own);
}

TEST_F(CompoundScreen, CountsAreTheBagsAgainWhenTheScreenShowsAgain) {
  Bag(kMaterial, 30);
  CompoundView& v = Open();
  EXPECT_EQ(TextOf(*v.node().FindDeep("ring0"), "num"), "30/40");
  // A screen above it brings more of the material (a gate swept from the material's source), then closes.
  auto above = MakePtr<PropsController>();
  UIManager::NextMoudle(above);
  Frames(10);
  extra().packList.back()->goodsCount = 45;
  ASSERT_TRUE(above->view);
  above->view->ClickBack();
  Frames(30);
  EXPECT_EQ(TextOf(*v.node().FindDeep("ring0"), "num"), "45/40");
  EXPECT_EQ(v.JudeCompoundDataBeforeRequest(), 1);
}

// The count dialog opens over the screen: each of the lock and the robs, with their counts, lies wholly under the
// dialog or wholly clear of it and of its close button, so that nothing of the screen seems to stick out of it.
TEST_F(CompoundScreen, TheCountDialogLeavesNothingOfTheScreenHalfUnderIt) {
  CompoundView& v = Open();
  Node& dialog = Make("UIPrefab/Items/Prefab_GoodsAttribute");
  Frames(2);
  Node* box = dialog.FindDeep("buyWindow");
  Node* close = dialog.FindDeep("btnClose");
  ASSERT_TRUE(box && close);
  auto apart = [&](Node& a, Node& b) {
    const Rect r = Bounds(a), s = Bounds(b);
    return r.x + r.w <= s.x || s.x + s.w <= r.x || r.y + r.h <= s.y || s.y + s.h <= r.y;
  };
  for (const char* part : {"sprite_lock", "label_lockNum", "robIcon", "robLabel"}) {
    Node* n = v.node().FindDeep(part);
    ASSERT_TRUE(n) << part;
    EXPECT_TRUE(Covers(*box, *n) || (apart(*box, *n) && apart(*close, *n))) << part;
  }
}

}  // namespace
