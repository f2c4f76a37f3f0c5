// The house's home screen on its real template: what it shows of the own house and of a visited one, the placed
// counts against the house's limits, the chat button's first second, and the friend panel kept to the screen's
// left edge at every window shape.
#include "TableRows.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "dollhouse/RegisterDollHouse.h"
#include "dollhouse/friends/FriendHousePanel.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "engine/scene/TweenComponent.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "ui/ListWidgets.h"
#include "ui/UiFrameFixture.h"
#include "ui/VisualHelpers.h"

namespace {

// Opens the home screen through the UI manager, for the player's own house or a friend's, and
// reads the result off the nodes of its template. SetUp fills the limits table and the user data
// the screen draws on; Open then sets the houses, builds a controller and lets the view come up.
// Much of the state is static and shared, namely the stores, the config, the user and the UI
// manager, so it is cleared on both sides of each test.
class HomeScreen : public UiFrameTest {
 protected:
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    RegisterDollHouse();
    Templates::RegisterComponent<PageItem>("PageItem");
    Templates::RegisterComponent<TweenScale>("TweenScale");
    auto limits = [](int32_t address, int32_t dolls, int32_t items) {
      return Row<HouseAddressConfig>([=](HouseAddressConfig& r) {
        r.addressId = address;
        r.roleNumber = dolls;
        r.itemNumber = items;
      });
    };
    // Each row is the address, the dolls allowed and the items allowed. The count test relies on
    // address 2 allowing 5 dolls and 60 items.
    PutTable<HouseAddressConfig>({limits(1, 3, 30), limits(2, 5, 60), limits(3, 8, 120)});
    auto player = MakePtr<Player>();
    player->playerId = 1001;
    player->level = 50;
    // The user data must be in place before Open, which writes the own house list into
    // playerExtra.
    UserInstance::SetUserData(MakePtr<UserData>(player));
    UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
  }
  // Undoes SetUp in reverse, with the base class last, so that the next test starts without this
  // one's user or tables.
  void TearDown() override {
    UserInstance::Reset();
    XmlSysConfig::Reset();
    DbUtil::ClearStore();
    UiFrameTest::TearDown();
  }
  static std::vector<Ptr<DollHouse>> Rooms(int32_t address) {
    std::vector<Ptr<DollHouse>> rooms;
    // Address 1 has one room, address 2 three, and other addresses four. House ids count from 1.
    for (int32_t room = 1; room <= (address == 1 ? 1 : address == 2 ? 3 : 4); ++room)
      rooms.push_back(Row<DollHouse>([=](DollHouse& h) {
        h.addressId = address;
        h.houseId = room;
      }));
    return rooms;
  }
  // Opens the home on the own house of that address, or on a friend's house of the other address.
  MainDollHouseView& Open(int32_t ownAddress, int32_t visitedAddress = 0, int64_t owner = 900001) {
    UserInstance::instance().playerExtra->dollHouseList = Rooms(ownAddress);
    auto c = MakePtr<MainDollHouseController>();
    // Address 0 stands for no visit and leaves the controller at its defaults, the own house. For
    // a visit the flag, the room list, the friend's record and the player id are set together, and
    // the id matches the record's.
    if (visitedAddress) {
      c->isMyself = false;
      c->dollhouseList = Rooms(visitedAddress);
      c->friend_ = Row<PlayerFriendInfo>([owner](PlayerFriendInfo& f) {
        f.playerId = owner;
        f.name = "星河小铃";
      });
      c->playerId = owner;
    }
    controller = c;
    UIManager::NextMoudle(c);
    // The view is looked up only after three frames, which give it time to come up.
    Frames(3);
    MainDollHouseView* v = MainDollHouseView::Instance();
    EXPECT_TRUE(v);
    return *v;
  }
  Node& Find(MainDollHouseView& v, const char* name) {
    Node* n = v.node().FindDeep(name);
    EXPECT_TRUE(n) << name;
    return *n;
  }
  std::string Text(MainDollHouseView& v, const char* name) { return Find(v, name).GetComponent<Label>()->text(); }

  Ptr<MainDollHouseController> controller;
};

TEST_F(HomeScreen, TheOwnHouseAndAVisitedOneShowWhatIsTheirs) {
  // The upgrade button needs the own house and an address below 3. The name shows on any visit,
  // while the help counter also needs an owner other than 19, the guide's id.
  const struct {
    int32_t own, visited;
    int64_t owner;
    bool upgrade, helpCounter, name;
    const char* edit;
  } cases[] = {
      {2, 0, 0, true, false, false, "布置"},      // the own house can still grow
      {3, 0, 0, false, false, false, "布置"},     // the largest house has nothing to upgrade to
      {1, 3, 900001, false, true, true, "回家"},  // a friend's: read-only, with her name and the helps left
      {1, 3, 19, false, false, true, "回家"},     // the guide's house: nothing there to help with
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + " visiting " + std::to_string(c.visited) + " of " + std::to_string(c.owner));
    // Rows for the own house carry owner 0, which is swapped for the default id; Open does not use
    // it without a visit.
    MainDollHouseView& home = Open(c.own, c.visited, c.owner ? c.owner : 900001);
    EXPECT_EQ(Find(home, "upgrade").activeSelf(), c.upgrade);
    EXPECT_EQ(Find(home, "helpCounter").activeSelf(), c.helpCounter);
    EXPECT_EQ(Find(home, "namePanel").activeSelf(), c.name);
    if (c.name) EXPECT_EQ(Text(home, "nameLabel"), "星河小铃的娃娃屋");
    EXPECT_EQ(Text(home, "editLabel"), c.edit);
    EXPECT_EQ(MangeDollHouse::addressId, c.visited ? c.visited : c.own) << "the shown house's address";
    // Each row opens a home of its own, so the old screen and world are torn down and a new scene
    // is made before the next.
    UIManager::ResetAll();
    World::Reset();
    MakeScene(true);
  }
}

// Taps on the house show no tap effect; it comes back when the home goes, whichever way the player leaves.
TEST_F(HomeScreen, TheTapEffectIsOffWhileTheHomeStands) {
  // The flag is static and outlives the screen. The home is removed here by a plain reset rather
  // than by its back button, so turning the effect on again must not hang on that button.
  Open(2);
  EXPECT_FALSE(ClickEffect::effectEnable);
  UIManager::ResetAll();
  World::Reset();
  EXPECT_TRUE(ClickEffect::effectEnable);
}

TEST_F(HomeScreen, ThePlacedCountsTurnRedAtTheHousesLimits) {
  MainDollHouseView& home = Open(2);
  Label* items = Find(home, "furnitureCnt").GetComponent<Label>();
  Label* dolls = Find(home, "dollCnt").GetComponent<Label>();
  // Dolls come first and items second in the call. The limit itself already counts as reached: 5
  // of 5 is red, while 40 of 60 stays black.
  home.InitPlaceUpFurnitueCnt(5, 40);
  EXPECT_EQ(items->text(), "40/60");
  EXPECT_EQ(dolls->text(), "5/5");
  EXPECT_EQ(items->color(), Color::Rgb(0x000000));
  EXPECT_EQ(dolls->color(), Color::Rgb(0xFF0000)) << "at the limit";
  home.InitPlaceUpFurnitueCnt(4, 61);
  EXPECT_EQ(items->color(), Color::Rgb(0xFF0000)) << "above the limit";
  EXPECT_EQ(dolls->color(), Color::Rgb(0x000000));
  // With the table emptied there is no limit to show, so the call with 1 and 1 must leave the last
  // text, 61/60, standing.
  XmlSysConfig::SethouseAddressConfig({});
  home.InitPlaceUpFurnitueCnt(1, 1);
  EXPECT_EQ(items->text(), "61/60") << "without a row for the house the labels keep their text";
}

TEST_F(HomeScreen, TheChatOpensOnlyAfterTheHomesFirstSecond) {
  std::vector<std::any> opened;
  // A recording handler takes the place of the chat, so the test sees both whether it was asked
  // for and with what argument.
  Navigator::Register(GotoHelper::kChat, {.run = [&](GotoHelper&, const std::any& arg) { opened.push_back(arg); }});
  MainDollHouseView& home = Open(2);
  Tap(Find(home, "chat"));
  EXPECT_TRUE(opened.empty()) << "a tap within the first second does nothing";
  // The wait is a little over a second, to be clear of the limit.
  Wait(1.1);
  Tap(Find(home, "chat"));
  ASSERT_EQ(opened.size(), 1u);
  // The argument has to be an int exactly, since any_cast throws for another type.
  EXPECT_EQ(std::any_cast<int>(opened[0]), 1) << "on the world panel";
}

TEST_F(HomeScreen, TheFriendPanelKeepsToTheLeftEdgeAtEveryShape) {
  MainDollHouseView& home = Open(2);
  Node& panel = Find(home, "friendPanel");
  Node& tab = Find(home, "friendTab");
  Node& back = Find(home, "back");
  struct Shape {
    int w, h;
  };
  for (Shape s : {Shape{1280, 720}, Shape{1024, 768}, Shape{1560, 720}, Shape{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    root->SetScreenSize(s.w, s.h);
    const Vec3 p = panel.localPosition();
    // The panel is moved by hand to its two resting places, so the check does not depend on a
    // slide or its timing. Each shape first sets the closed place again, because the one before
    // left the panel open.
    panel.SetLocalPosition({FriendHousePanel::kClosedX, p.y, p.z});
    Frames(2);
    const float left = -root->VisibleSize().x / 2;
    const Rect closed = Bounds(panel), shownTab = Bounds(tab);
    EXPECT_NEAR(closed.x + closed.w, left, 1) << "closed, the panel ends at the edge";
    EXPECT_GT(shownTab.x + shownTab.w, left + 10) << "its tab shows";
    EXPECT_LT(closed.x + closed.w, Bounds(back).x) << "the home's buttons stay clear";
    panel.SetLocalPosition({FriendHousePanel::kOpenX, p.y, p.z});
    Frames(2);
    EXPECT_NEAR(Bounds(panel).x, left, 1) << "open, it stands against the edge";
  }
}

}  // namespace
