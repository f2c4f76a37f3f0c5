// The collection book in a real scene: the sub-tab bar follows the list on show.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Formats.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "hall/HallFixture.h"
#include "heroes/book/HandBook.h"
#include "model/ItemRecords.h"

namespace {

class BookView : public HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    std::vector<Ptr<PetConfig>> pets;
    for (int32_t id : {1, 2, 3}) {
      auto c = MakePtr<PetConfig>();
      c->id = id;
      c->name = "灵宠" + std::to_string(id);
      c->modelId = 200 + id;
      c->element = id;
      pets.push_back(c);
    }
    PutTable<PetConfig>(pets);
    PutTable<RoleConfig>({});
    Session(30);
  }
  std::vector<Toggle*> Tabs(const char* bar) {
    std::vector<Toggle*> out;
    if (Node* n = UIManager::getCurrUIController()->GetView()->node().FindDeep(bar))
      for (const auto& child : n->children())
        if (Toggle* t = child->GetComponent<Toggle>()) out.push_back(t);
    return out;
  }
};

// Back on the pet tab after another, the list shows every pet and the bar says so, not the element chosen before.
TEST_F(BookView, ATopTabComesBackOnItsFirstSubTab) {
  auto c = MakePtr<HandBookController>();
  c->type = 2;
  UIManager::NextMoudleImmediately(c);
  Frames(3);
  ASSERT_GE(Tabs("petButtonList").size(), 3u);
  ASSERT_GE(Tabs("topButtonList").size(), 3u);
  EXPECT_TRUE(Tabs("petButtonList")[0]->value());
  Tap(Tabs("petButtonList")[2]->node());
  Frames(2);
  EXPECT_TRUE(Visible("0/1"));
  Tap(Tabs("topButtonList")[0]->node());
  Frames(2);
  Tap(Tabs("topButtonList")[2]->node());
  Frames(2);
  EXPECT_TRUE(Visible("0/3"));
  EXPECT_TRUE(Tabs("petButtonList")[0]->value());
  EXPECT_FALSE(Tabs("petButtonList")[2]->value());
}

// Each element sub-tab of the pets names the element that it lists: the one after "全部" shows the element-1 pet,
// and its caption is that element's name, as the pets' own badges write it.
TEST_F(BookView, EachPetSubTabNamesTheElementItLists) {
  auto c = MakePtr<HandBookController>();
  c->type = 2;
  UIManager::NextMoudleImmediately(c);
  Frames(3);
  const std::vector<Toggle*> tabs = Tabs("petButtonList");
  ASSERT_EQ(tabs.size(), 5u);
  for (int32_t element = 1; element <= 4; ++element) {
    Node* cap = tabs[element]->node().FindDeep("label");
    ASSERT_TRUE(cap && cap->GetComponent<Label>());
    EXPECT_EQ(cap->GetComponent<Label>()->text(), GameTool::GetElementNameById(element)) << element;
  }
  Tap(tabs[1]->node());
  Frames(2);
  EXPECT_TRUE(Visible("灵宠1"));
  EXPECT_FALSE(Visible("灵宠2"));
}

// Every sub-tab of every top tab stands inside the list's width, on the usual window shapes.
TEST_F(BookView, EverySubTabStandsInsideTheList) {
  auto bounds = [this](Node& n) {
    root->Prepare();
    Widget* w = n.GetComponent<Widget>();
    EXPECT_TRUE(w) << n.name;
    if (!w) return Rect{};
    const Rect r = w->LocalRect();
    const Vec3 a = root->node().InverseTransformPoint(n.TransformPoint({r.x, r.y, 0}));
    const Vec3 b = root->node().InverseTransformPoint(n.TransformPoint({r.x + r.w, r.y + r.h, 0}));
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  };
  const struct {
    const char* bar;
    int top;
  } bars[] = {{"roleButtonList", 0}, {"fitmentButtonList", 1}, {"petButtonList", 2}, {"fashionButtonList", 3}};
  for (const auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    root->SetScreenSize(w, h);
    for (const auto& b : bars) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + b.bar);
      auto c = MakePtr<HandBookController>();
      c->type = b.top;
      UIManager::NextMoudleImmediately(c);
      Frames(3);
      Node* list = UIManager::getCurrUIController()->GetView()->node().FindDeep("bookScroll");
      ASSERT_TRUE(list);
      const Rect l = bounds(*list);
      const std::vector<Toggle*> tabs = Tabs(b.bar);
      ASSERT_FALSE(tabs.empty());
      for (Toggle* t : tabs) {
        const Rect r = bounds(t->node());
        EXPECT_GE(r.x, l.x - 0.5f) << t->node().name;
        EXPECT_LE(r.x + r.w, l.x + l.w + 0.5f) << t->node().name;
      }
    }
  }
}

}  // namespace
