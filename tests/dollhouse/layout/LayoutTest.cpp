// Saving a decorated house as one record per room and building it again from those records, through the wire.
#include "dollhouse/HouseFixture.h"
#include "model/AllRecords.h"
#include "net/codec/Message.h"
#include "net/codec/ReceiveMsg.h"

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Decorates a three-room house, saves it as one record list per room, sends the records through
// the wire encoding and builds the house again from the result. House comes first, as it sets up
// the scene and the templates that the loader copies; Decorate then fills it, and Save, Wire and
// Load make up one round trip. Text flattens the records so that two saves compare field by field.
// Load replaces the scene, so items have to be looked up again with Find.
class LayoutTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    RegisterAllRecords();
    // Every room gets the same wall and floor ids, which the save adds after the room's items.
    HouseLinks::roomWallAndFloor = [](int32_t room) { return std::pair<int32_t, int32_t>{9501, 9502}; };
    HouseLinks::tips = [this](const std::string& text) { tips.push_back(text); };
    HouseEditorLink::SetCurrent(&editor);
  }
  void TearDown() override {
    // The hook captures this fixture, so it must not outlive the test.
    HouseLinks::tips = nullptr;
    DollHouseFloor::ClearModelCaches();
    HouseTest::TearDown();
  }

  // The three-room house: room 1 the left half, rooms 2 and 3 the right half's back and front.
  void House() {
    Build(2, 60, 40, {{1, 0, 0, 30, 40}, {2, 30, 0, 30, 20}, {3, 30, 20, 30, 20}});
    Templates();
  }
  // The models the loader copies: footprint points, slots and a look point, as the content's models carry them.
  void Templates() {
    // Load calls this again after resetting the world, so templates of the old scene are dropped
    // before new ones are stored.
    DollHouseFloor::ClearModelCaches();
    auto model = [](int32_t id, Cells cells, int32_t slots) {
      Ref<Node> n = Node::Create("tmpl" + std::to_string(id));
      for (size_t i = 0; i < cells.size(); ++i) {
        char name[16];
        // Zero padding makes the name order match the list order. The first cell of each list is
        // (0, 0), so Point000 stands on the pivot even where the footprint reaches to both sides
        // of it.
        std::snprintf(name, sizeof name, "Point%03zu", i);
        Node::Create(name, n.get())
            ->SetLocalPosition(
                {kCell * static_cast<float>(cells[i].first), 0, kCell * static_cast<float>(cells[i].second)});
      }
      for (int32_t s = 0; s < slots; ++s)
        Node::Create("slot" + std::to_string(s), n.get())->SetLocalPosition({0.05f + 0.4f * s, 0.3f, 0});
      if (slots > 0) Node::Create("lookPoint", n.get())->SetLocalPosition({0, 0, -1});
      // Templates exist only to be copied, so they stay inactive in the scene.
      n->SetActive(false);
      DollHouseFloor::FitmentTemplates()[std::to_string(id)] = n;
    };
    model(9001, kSofa, 2);
    model(9003, kDesk, 2);
    model(9005, {{0, 0}}, 0);
    model(9006, kPicture, 0);
    model(9007, kRug, 0);
    // The doll, id 12, has no furniture template; its model comes from the role cache under this
    // key.
    Ref<Node> role = Node::Create("M12");
    role->SetActive(false);
    DollHouseFloor::RoleTemplates()["M12"] = role;
  }

  // The layout of the decorating story: a turned sofa with a doll on it, a picture on a wall, a rug, and a vase on
  // a desk.
  void Decorate() {
    FitmentItem& sofa = Make(9001, 10, 10, kSofa);
    // Turned before Init, so that the turned cells are the ones committed. An offset (a, b)
    // becomes (b, -a), and the sofa covers columns 10 and 11, rows 9 to 11.
    sofa.node().RotateAround(sofa.node().position(), Vec3::Up(), 90);
    sofa.Init(true);
    sofa.UnInit();
    ASSERT_FALSE(sofa.isWrong);
    ASSERT_EQ(sofa.GetCurrDir(), GridDir::LEFT);
    FitmentItem& doll = Make(12, 25, 30);
    doll.Init(true);
    // The doll starts on free floor and is then moved to (10, 9), a cell of the turned sofa that
    // comes from the offset (1, 0). The sofa must already be down for the doll to find it.
    doll.MoveToNewPos(Cell(10, 9));
    doll.UnInit();
    ASSERT_EQ(doll.fiParent.get(), &sofa);
    WallItem& picture = Make<WallItem>(9006, 40, 0, kPicture);
    picture.Init(true);
    picture.UnInit();
    ASSERT_FALSE(picture.isWrong);
    // The picture and the rug are put on the floor's list by hand; the furniture here is not.
    floor->itemList.emplace_back(&picture);
    CarpetItem& rug = Make<CarpetItem>(9007, 40, 30, kRug);
    rug.Init(true);
    rug.UnInit();
    ASSERT_FALSE(rug.isWrong);
    floor->itemList.emplace_back(&rug);
    FitmentItem& desk = Place(9003, 20, 20, kDesk);
    FitmentItem& vase = Make(9005, 25, 30);
    vase.Init(true);
    // Cell (21, 20) is the desk's offset (1, 0), so the vase lands on the desk and not on the
    // floor.
    vase.MoveToNewPos(Cell(21, 20));
    vase.UnInit();
    ASSERT_EQ(vase.fiParent.get(), &desk);
  }

  std::vector<Ptr<HouseDecorateInfo>> Save() {
    std::vector<Ptr<HouseDecorateInfo>> list;
    std::string error;
    // Passing the error text puts the reason for a refused save into the test's own failure
    // message.
    EXPECT_TRUE(floor->ClassfiySingleRoomData(list, &error)) << error;
    return list;
  }
  // What the server stores and sends back: the records through the wire encoding.
  static std::vector<Ptr<HouseDecorateInfo>> Wire(const std::vector<Ptr<HouseDecorateInfo>>& list) {
    // Decoding makes new records, so a house loaded from them shares no object with the saved
    // list.
    Message m;
    m.SendObj(list);
    ReceiveMsg rm(m.FormatLocal());
    return rm.ReceiveObj<std::vector<Ptr<HouseDecorateInfo>>>();
  }
  // A new login: a fresh scene with the same house, built from the stored records three per frame.
  void Load(const std::vector<Ptr<HouseDecorateInfo>>& list) {
    // The records are not part of the scene and outlast the reset, while the floor and grid
    // pointers are set anew by House.
    World::Reset();
    House();
    std::vector<Ptr<DollHouseItem>> records;
    for (const auto& room : list)
      for (const auto& item : room->items) records.push_back(item);
    for (size_t i = 0; i < records.size(); ++i) {
      floor->InitItem(records[i]);
      // A frame runs after records 2, 5, 8 and so on, which mixes loads that are under way with
      // new ones being started.
      if (i % 3 == 2) Frames(1);
    }
    // These frames let the remaining loads finish, stacked items included, before a test looks at
    // the house.
    Frames(60);
  }
  template <class T>
  T* Find(int32_t id) const {
    // Gives the first placed item that has both the id and the type, or null. An item with the
    // right id but another type is passed over.
    for (DollObjectItem* item : floor->PlacedItems())
      if (item->ItemId() == id)
        if (auto* t = dynamic_cast<T*>(item)) return t;
    return nullptr;
  }
  // Each record as text, room by room, so that two saves compare field by field.
  static std::vector<std::string> Text(const std::vector<Ptr<HouseDecorateInfo>>& list) {
    std::vector<std::string> out;
    for (const auto& room : list) {
      out.push_back("room " + std::to_string(room->houseId) + " of " + std::to_string(room->addressId));
      for (const auto& r : room->items) {
        // The sofa with its doll becomes a line that starts with "9001 x" and ends with "slots 12
        // poses 12".
        std::string s = std::to_string(r->itemId) + " x" + std::to_string(r->x) + " y" + std::to_string(r->y) + " z" +
                        std::to_string(r->z) + " d" + std::to_string(r->direction) + " n" + std::to_string(r->num) +
                        " p" + std::to_string(r->pose) + " l" + std::to_string(r->level) + " e" +
                        std::to_string(r->exp) + " slots";
        for (int32_t id : r->slotInfo) s += " " + std::to_string(id);
        s += " poses";
        for (int32_t id : r->slotPose) s += " " + std::to_string(id);
        out.push_back(s);
      }
    }
    return out;
  }

  // Footprints are rectangles round the model's origin, where "Point000" stands.
  static inline const Cells kSofa = {{0, 0}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  static inline const Cells kDesk = {{0, 0}, {-1, 0}, {1, 0}};
  static inline const Cells kPicture = {{0, 0}, {0, -1}, {0, 1}};
  static inline const Cells kRug = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  FakeEditor editor;
  std::vector<std::string> tips;
};

TEST_F(LayoutTest, OneRecordPerRoomWithItsItemsThenItsWallAndFloor) {
  House();
  Decorate();
  const auto saved = Save();
  ASSERT_EQ(saved.size(), 3u);
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(saved[i]->houseId, static_cast<int32_t>(i + 1));
    EXPECT_EQ(saved[i]->addressId, 2);
    const auto& items = saved[i]->items;
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2]->itemId, 9501) << "the wall record";
    EXPECT_EQ(items.back()->itemId, 9502) << "then the floor record";
    EXPECT_EQ(items.back()->z, 2) << "wall and floor records carry the address";
  }
  // Room 1: the sofa (with the doll in its slots) and the desk (with the vase); the doll and the vase have no record.
  const auto& room1 = saved[0]->items;
  // Four records: the sofa, the desk, the wall and the floor.
  ASSERT_EQ(room1.size(), 4u);
  EXPECT_EQ(room1[0]->itemId, 9001);
  EXPECT_EQ(room1[0]->slotInfo, (std::vector<int32_t>{12}));
  EXPECT_EQ(room1[0]->slotPose, room1[0]->slotInfo) << "the stacked ids a second time";
  EXPECT_EQ(room1[0]->direction, 4);
  EXPECT_EQ(room1[1]->itemId, 9003);
  EXPECT_EQ(room1[1]->slotInfo, (std::vector<int32_t>{9005}));
  EXPECT_EQ(saved[1]->items.size(), 3u) << "room 2: the picture";
  // An item's z is its room id. In the wall and floor records it is the address, which is also 2
  // here.
  EXPECT_EQ(saved[1]->items[0]->z, 2);
  EXPECT_EQ(saved[2]->items.size(), 3u) << "room 3: the rug";
  EXPECT_EQ(saved[2]->items[0]->z, 3);
  // The second save also shows that saving changes nothing in the house itself.
  EXPECT_EQ(Text(Save()), Text(saved)) << "saving twice without changes gives the same records";
}

TEST_F(LayoutTest, ALayoutSurvivesSaveNewLoginSaveAndReloadInTheSameCellsAndFacings) {
  House();
  Decorate();
  const auto first = Save();
  const auto firstText = Text(first);
  Load(Wire(first));
  ExpectNoFaults();

  FitmentItem* sofa = Find<FitmentItem>(9001);
  ASSERT_NE(sofa, nullptr);
  EXPECT_EQ(sofa->GetCurrDir(), GridDir::LEFT);
  EXPECT_EQ(At(10, 10).fi.get(), sofa) << "its pivot cell";
  // The offset (-1, 0) turns into (0, 1), which gives (10, 11), and (1, 1) turns into (1, -1),
  // which gives (11, 9). Unturned, the sofa would hold (9, 10), which has to be free.
  EXPECT_EQ(At(10, 11).fi.get(), sofa) << "turned, its three cells run along the rows";
  EXPECT_EQ(At(11, 9).fi.get(), sofa);
  EXPECT_FALSE(At(9, 10).fi);
  FitmentItem* doll = Find<FitmentItem>(12);
  ASSERT_NE(doll, nullptr);
  EXPECT_EQ(doll->fiParent.get(), sofa) << "seated again";
  // One of the two slots is taken by the doll, so exactly one zero is left.
  EXPECT_EQ(std::count(sofa->nameIndex.begin(), sofa->nameIndex.end(), 0), 1);
  FitmentItem* vase = Find<FitmentItem>(9005);
  ASSERT_NE(vase, nullptr);
  EXPECT_EQ(vase->fiParent->ItemId(), 9003);
  // The height is a local one, measured from the vase's parent.
  EXPECT_FLOAT_EQ(vase->node().localPosition().y, DollHouseFloor::kSmallStuffHeight);
  WallItem* picture = Find<WallItem>(9006);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(grid->behindWallList.Find(grid->CellPos(40, 0))->get()->wi.get(), picture);
  CarpetItem* rug = Find<CarpetItem>(9007);
  ASSERT_NE(rug, nullptr);
  // The rug's pivot is (40, 30), so (41, 31) is its corner at the offset (1, 1).
  ASSERT_TRUE(At(41, 31).cFi);
  EXPECT_EQ(At(41, 31).cFi->size(), 1u) << "the rug lies on its own cells";
  // The sofa, doll, picture, rug, desk and vase: stacked items count here although they have no
  // record of their own.
  EXPECT_EQ(floor->PlacedItems().size(), 6u) << "each item once: the store counts match the layout";

  const auto second = Save();
  EXPECT_EQ(Text(second), firstText);
  // The second load starts from records saved by a rebuilt house, so an error that grows with each
  // round trip would show.
  Load(Wire(second));
  EXPECT_EQ(Text(Save()), firstText) << "and again: nothing drifts";
  ExpectNoFaults();
}

TEST_F(LayoutTest, AnItemInNoRoomRefusesTheSaveWithItsName) {
  Build(2, 60, 40, {{1, 0, 0, 30, 30}});
  // The room covers rows 0 to 29, so row 35 is on the grid but outside it.
  Place(9004, 5, 35);  // on the floor, in no room
  std::vector<Ptr<HouseDecorateInfo>> list;
  std::string error;
  EXPECT_FALSE(floor->ClassfiySingleRoomData(list, &error));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(error, "「衣柜」放在了房间外面，请把它移进房间再保存");
  EXPECT_TRUE(tips.empty()) << "the caller that takes the message shows it, once";
  // The same refusal without an error pointer goes to the tips hook instead.
  EXPECT_FALSE(floor->ClassfiySingleRoomData(list));
  EXPECT_EQ(tips, (std::vector<std::string>{error})) << "without a caller to show it, the player is told here";
  ExpectNoFaults();
}

TEST_F(LayoutTest, AStackedListLongerThanTheSlotsIsCutToTheSlots) {
  House();
  auto record = Row<DollHouseItem>([](DollHouseItem& r) {
    r.itemId = 9001;
    r.x = 20;
    r.y = 11;
    r.z = 1;
    r.direction = 1;
    // Zeros are passed over and do not use up a slot. Of the four ids that remain, the first two
    // fill the sofa's two slots; cutting the raw list to {0, 12} would have seated a single doll.
    r.slotInfo = {0, 12, 0, 12, 12, 12};
  });
  floor->InitItem(record);
  Frames(60);
  FitmentItem* sofa = Find<FitmentItem>(9001);
  ASSERT_NE(sofa, nullptr);
  EXPECT_EQ(sofa->fiList.size(), 2u) << "two slots: the extra ids are left out";
  EXPECT_EQ(std::count(sofa->nameIndex.begin(), sofa->nameIndex.end(), 0), 0);
  ExpectNoFaults();
}

TEST_F(LayoutTest, WallAndFloorRecordsAndUnknownItemsBuildNothing) {
  House();
  // The first two ids are the wall and floor records that each room's save ends with.
  for (int32_t id : {9501, 9502, 4242}) {
    floor->InitItem(Row<DollHouseItem>([id](DollHouseItem& r) {
      r.itemId = id;
      r.z = 1;
    }));
  }
  // An item built by mistake would appear only after its load, so frames run before the house is
  // checked.
  Frames(30);
  EXPECT_TRUE(floor->itemList.empty());
  EXPECT_EQ(floorNode->childCount(), 4) << "the grid and the three rooms alone";
}

}  // namespace

namespace {

TEST_F(LayoutTest, InAFriendsHouseADollWearsTheFriendsGarmentNotTheOwnOne) {
  House();
  Ref<Node> dressed = Node::Create("M12S2");
  Node::Create("garment", dressed.get());
  dressed->SetActive(false);
  // The key joins the role id 12 and the suit number 2.
  DollHouseFloor::RoleTemplates()["M12S2"] = dressed;
  auto doll = [this] {
    Ref<Node> got;
    // The result is returned without running a frame, so this relies on the callback coming during
    // StartRoutine, with the model already in the cache.
    floor->StartRoutine(floor->GetFashionModel(12, [&got](Ref<Node> m) { got = m; }));
    return got;
  };
  Ref<Node> own = doll();
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->Find("garment")) << "the player's own: the plain model";
  // Any other role gets -1, so only role 12 has a suit in the visited house.
  HouseLinks::visitedSuit = [](int32_t roleId) { return roleId == 12 ? 2 : -1; };
  Ref<Node> friends = doll();
  // Cleared before the assertions, because a failed ASSERT_TRUE leaves the test at once and the
  // hook would stay set.
  HouseLinks::visitedSuit = nullptr;
  ASSERT_TRUE(friends);
  EXPECT_TRUE(friends->Find("garment"));
}

}  // namespace
