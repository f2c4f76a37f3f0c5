// The editor's store: counts in store after what the house uses, the grouping of the catalogue pages, the
// adjustments that return pieces, and the placed-count limits with the wallpaper and floor exemption.
#include "RulesTables.h"
#include "dollhouse/editor/EditorStore.h"
#include "model/DollHouseRecords.h"

namespace {

// Works on a small catalogue of its own, in which two rows are there for their edge cases: 9004 is
// hidden by isShow 0, and 9777 has a caption that belongs to no category. Id 4242, used below, has
// no row at all.
class EditorStoreTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto def = [](int32_t id, const char* typeDesc, int32_t category, int32_t isShow = 1) {
      return Row<HouseItem>([=](HouseItem& h) {
        h.id = id;
        h.typeDesc = typeDesc;
        h.category = category;
        h.isShow = isShow;
      });
    };
    PutTable<HouseItem>({def(1, "娃娃", 3), def(9001, "座椅", 1), def(9002, "座椅", 1), def(9003, "座椅", 1),
                         def(9004, "座椅", 1, 0), def(9100, "桌子", 2), def(9200, "植物", 4), def(9511, "墙纸", 6),
                         def(9777, "无此类", 8)});
  }
  static Ptr<DollHouseItem> Owned(int32_t id, int32_t num) {
    return Row<DollHouseItem>([&](DollHouseItem& i) {
      i.itemId = id;
      i.num = num;
    });
  }
  // Reduces a list to its ids, so one comparison checks both membership and order.
  static std::vector<int32_t> Ids(const std::vector<Ptr<DollHouseItem>>& list) {
    std::vector<int32_t> out;
    for (const auto& r : list) out.push_back(r->itemId);
    return out;
  }
};

// UsedByHouse turns the placed ids and the room textures into count changes, which the store then
// applies to what is owned. Three sofas less the placed one leave 2, the only doll goes to 0, and
// the wallpaper named three times costs one.
TEST_F(EditorStoreTest, TheHouseTakesEachPlacedPieceAndEachTextureOnceFromTheStore) {
  EditorStore::Store s;
  s.houseItemList = {Owned(9001, 3), Owned(1, 1), Owned(9511, 1), Owned(9777, 4), Owned(4242, 2)};
  // A sofa with a doll on it, and one wallpaper in three rooms.
  s.ClassfiyDiffTypeFurniture(EditorStore::UsedByHouse({9001, 1}, {9511, 0, 9511, 0, 9511, 0}));
  EXPECT_EQ(s.Owned(9001)->num, 2);
  EXPECT_EQ(s.Owned(1)->num, 0);
  EXPECT_EQ(s.Owned(9511)->num, 0) << "a texture in use takes one however many rooms use it";
  // Two sofas are left but the answer is 1, because it counts the kinds still in store and not
  // their pieces.
  EXPECT_EQ(s.GetNotUsedFurnituredCnt("sofa"), 1);
  EXPECT_EQ(s.GetNotUsedFurnituredCnt("wall"), 0);
  EXPECT_EQ(s.furnitrenData.Find("other"), nullptr) << "a caption in no category and an unknown id stay out";
  // The groups are doll, sofa and wall. A group stays even when its last piece is in use, as with
  // the doll and the wallpaper here.
  EXPECT_EQ(s.furnitrenData.size(), 3u);
}

// Both counts start at 0, as if all were placed, so what is read afterwards comes from the
// adjustment alone: one desk and two vases.
TEST_F(EditorStoreTest, RemovingADeskWithTwoVasesReturnsEachPiece) {
  EditorStore::Store s;
  s.houseItemList = {Owned(9100, 0), Owned(9200, 0)};
  s.ClassfiyDiffTypeFurniture({});
  s.Adjust({{9100, 1}, {9200, 2}});
  EXPECT_EQ(s.Owned(9100)->num, 1);
  EXPECT_EQ(s.Owned(9200)->num, 2);
  // An empty adjustment would show any change kept from the call before: the vases would then go
  // from 2 to 4.
  s.Adjust({});
  EXPECT_EQ(s.Owned(9200)->num, 2) << "an adjustment applies once";
}

// The page is built in table order, owned kinds going to the front and the others to the back. So
// 9001 comes first, 9002 is appended behind it, and 9003 is then put ahead of both.
TEST_F(EditorStoreTest, AnItemPageListsOwnedKindsInReverseTableOrderThenTheOthers) {
  EditorStore::Store s;
  s.houseItemList = {Owned(9001, 1), Owned(9003, 1)};
  s.ClassfiyDiffTypeFurniture({});
  s.ClassifyHouseItemType(XmlSysConfig::houseItem());
  EXPECT_EQ(Ids(s.houseItemType.at("sofa")), (std::vector<int32_t>{9003, 9001, 9002}))
      << "the first owned kind stays first only while the list is empty; a hidden definition is left out";
  // A kind that is listed on the page but not owned has no owned record to return.
  EXPECT_EQ(s.HasGetCurFurniture("sofa", 9002), nullptr);
}

// The map holds signed changes, so one piece with a change of -3 would come to -2. The stored
// count itself becomes 0, not just the number shown.
TEST_F(EditorStoreTest, NegativeCountsAreClampedWhenAPageIsBuilt) {
  EditorStore::Store s;
  s.houseItemList = {Owned(9001, 1)};
  s.ClassfiyDiffTypeFurniture({{9001, -3}});
  EXPECT_EQ(s.GetNotUsedFurnituredCnt("sofa"), 0);
  EXPECT_EQ(s.Owned(9001)->num, 0);
}

// Dolls and other pieces have separate limits, 4 and 60 here, and a count equal to its limit is
// already full: 59 pieces allow one more, 60 do not. Categories 6 and 9 pass even at 75.
TEST_F(EditorStoreTest, LimitsRefuseDollsAndPiecesButNeverATexture) {
  auto limits = Row<HouseAddressConfig>([](HouseAddressConfig& c) {
    c.addressId = 2;
    c.roleNumber = 4;
    c.itemNumber = 60;
  });
  using V = EditorStore::Verdict;
  struct Case {
    int32_t category;
    bool doll;
    int32_t dolls, others;
    V want;
  } cases[] = {
      {3, true, 3, 0, V::Allowed},     {3, true, 4, 0, V::DollsFull}, {1, false, 0, 59, V::Allowed},
      {1, false, 4, 60, V::ItemsFull}, {6, false, 0, 60, V::Allowed}, {9, false, 0, 75, V::Allowed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EditorStore::CanAdd(limits.get(), c.category, c.doll, c.dolls, c.others), c.want)
        << c.category << " " << c.dolls << " " << c.others;
  // A null limits row is answered before the texture exemption, so even category 6 gets NoLimits.
  EXPECT_EQ(EditorStore::CanAdd(nullptr, 6, false, 0, 0), V::NoLimits);
  EXPECT_EQ(EditorStore::RefusalText(V::DollsFull, 3), "可摆放娃娃达到上限!!!");
  EXPECT_EQ(EditorStore::RefusalText(V::ItemsFull, 1), "可摆放家私达到上限，可通过升级房子来提升上限!!!");
  EXPECT_EQ(EditorStore::WallAndFloorCount(1), 2);
  EXPECT_EQ(EditorStore::WallAndFloorCount(2), 6);
  EXPECT_EQ(EditorStore::WallAndFloorCount(3), 8);
}

// The lookup goes from caption to key and reports an unknown caption by returning false. The first
// and last entries are pinned because the list is ordered.
TEST_F(EditorStoreTest, CategoriesKeepTheirPageOrder) {
  std::string key;
  ASSERT_TRUE(EditorStore::GetKeyByValue("地毯", key));
  EXPECT_EQ(key, "carptet");
  EXPECT_FALSE(EditorStore::GetKeyByValue("无此类", key));
  EXPECT_EQ(EditorStore::Categories().front().first, "doll");
  EXPECT_EQ(EditorStore::Categories().back().second, "其他");
}

}  // namespace
