// Windows that open over the hero window lay their ribbons over its ribbon, and a window with a close button lays it
// over the hero window's: on the real templates, after layout, nothing of the one behind shows beside the one in
// front.
#include <gtest/gtest.h>

#include "IconFixture.h"
#include "battle/screens/lineup/RegisterLineUp.h"
#include "engine/widgets/Widget.h"
#include "shop/RegisterShop.h"
#include "stages/RegisterStages.h"

namespace {

class StackedWindows : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterLineUp();
    RegisterShop();    // the gold and energy purchase
    RegisterStages();  // the where-to-get pop-up's parts
  }
};

// A widget by a path of names, each found at any depth under the one before.
Node* FindPath(Node& root, std::string_view path) {
  Node* n = &root;
  while (n && !path.empty()) {
    const size_t cut = path.find('/');
    n = n->FindDeep(path.substr(0, cut));
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
  }
  return n;
}

TEST_F(StackedWindows, TheRibbonInFrontCoversTheHeroWindowsRibbon) {
  struct Case {
    const char* front;
    const char* window;  // the front window inside its template; empty for the template's root
  };
  const Case cases[] = {{"UIPrefab/GainLingxiPower/Prefab_GainLingxiPower", "lingxiWindow"},
                        {"UIPrefab/FaceChange/Prefab_FaceChange", ""}};
  Node& back = Make("UIPrefab/RoleShow/Prefab_RoleShow");
  for (const auto& c : cases) {
    Node& front = Make(c.front);
    Frames(2);
    Node* window = *c.window ? front.FindDeep(c.window) : &front;
    ASSERT_TRUE(window) << c.front;
    Node* under = back.Find("title");
    Node* over = window->Find("title");
    ASSERT_TRUE(under && over) << c.front;
    EXPECT_TRUE(Covers(*over, *under)) << c.front;
    // Two close buttons side by side read as two windows to close: the front one covers the one behind.
    if (Node* close = window->Find("close")) {
      ASSERT_TRUE(back.Find("close"));
      EXPECT_TRUE(Covers(*close, *back.Find("close"))) << c.front;
    }
    front.SetActive(false);
  }
}

// The equipment panel opens inside the hero window's property tab: it leaves the window's close button the only
// one on the screen, and goes back to the attributes with a button of its own.
TEST_F(StackedWindows, TheEquipmentPanelLeavesOneCloseButton) {
  Node& hero = Make("UIPrefab/RoleShow/Prefab_RoleShow");
  Node* tabs = hero.FindDeep("tabTemplates");
  Node* equipment = hero.FindDeep("equipmentObj");
  ASSERT_TRUE(tabs && equipment);
  tabs->SetActive(true);
  equipment->SetActive(true);
  Frames(2);
  std::vector<std::string> closes;
  hero.Walk([&](Node& n) {
    auto* s = n.GetComponent<Sprite>();
    if (s && n.activeInHierarchy() && s->spriteName() == "btn_close") closes.push_back(n.parent()->name + "/" + n.name);
  });
  EXPECT_EQ(closes, (std::vector<std::string>{"RoleShow/close"}));
  Node* back = equipment->Find("btnClose");
  ASSERT_TRUE(back && back->GetComponent<Button>());
  EXPECT_TRUE(root->FindVisibleText("返回"));
}

// A pop-up's ribbon either covers the ribbon of the window behind it or keeps clear of it: a ribbon half over
// another shows the one behind as a stray edge. A small dialog keeps a clear band of the dimmed window between its
// ribbon (or its top edge) and the ribbon behind, so that it does not look tucked under that ribbon.
TEST_F(StackedWindows, APopUpsRibbonCoversOrKeepsClearOfTheRibbonBehind) {
  constexpr float kDialogBand = 32;
  struct Case {
    const char* back;
    const char* backWindow;
    const char* backRibbon;   // the ribbon's path inside the back window
    const char* front;        // empty for a pop-up inside the back template
    const char* frontRibbon;  // the ribbon's (or a ribbonless dialog's box) path inside the front template
    bool covers;              // covers the one behind, or keeps clear of it
    float band;               // the least clear band when it keeps clear
  };
  const Case cases[] = {
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Items/Prefab_UseSpecialGiftPack",
       "packWindow/title", true, 0},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Items/Prefab_GoodsDetailsGot", "gotWindow/title",
       true, 0},
      {"UIPrefab/Items/Prefab_Compound", "compoundWindow", "title", "UIPrefab/Items/Prefab_GoodsDetailsGot",
       "gotWindow/title", true, 0},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/GateLoot/Prefab_GateLoot", "lootRibbon", true, 0},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Common/Prefab_Messager_Item", "ribbon", false, 0},
      {"UIPrefab/RoleShow/Prefab_RoleShow", "", "title", "UIPrefab/Common/Prefab_Messager_Item", "ribbon", false, 0},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "", "useWindow/titleRibbon", false, kDialogBand},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Common/Prefab_Messager", "ribbon", false,
       kDialogBand},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Common/Prefab_MessageBox", "ribbon", false,
       kDialogBand},
      {"UIPrefab/Items/Prefab_Compound", "compoundWindow", "title", "UIPrefab/Items/Prefab_GoodsAttribute", "buyWindow",
       false, kDialogBand},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Common/Prefab_BuyGoldEnergy", "panelEnergy/title",
       false, 0},
      {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", "UIPrefab/Common/Prefab_BuyGoldEnergy", "panelGlod/title",
       false, 0},
      {"UIPrefab/PetPreFight/Prefab_PetPreFight", "", "ribbon", "UIPrefab/Common/Prefab_Messager", "ribbon", false,
       kDialogBand},
      {"UIPrefab/PreFight/Prefab_PreFight", "", "ribbon", "UIPrefab/Common/Prefab_Messager", "ribbon", false,
       kDialogBand},
  };
  for (const auto& c : cases) {
    Node& back = Make(c.back);
    Node& front = *c.front ? Make(c.front) : back;
    Frames(2);
    Node* window = *c.backWindow ? back.FindDeep(c.backWindow) : &back;
    ASSERT_TRUE(window) << c.back;
    Node* under = window->Find(c.backRibbon);
    Node* over = FindPath(front, c.frontRibbon);
    ASSERT_TRUE(under && over) << c.front << " " << c.frontRibbon;
    if (c.covers) {
      EXPECT_TRUE(Covers(*over, *under)) << c.front << " over " << c.back;
    } else {
      const Rect o = Bounds(*over), u = Bounds(*under);
      EXPECT_LE(o.y + o.h + c.band, u.y + 0.5f)
          << c.frontRibbon << " over " << c.back << ": " << u.y - o.y - o.h << " units between the ribbons";
    }
    front.SetActive(false);
    back.SetActive(false);
  }
}

}  // namespace
