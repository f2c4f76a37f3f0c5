/*
 * Checks how XML templates become node trees, with styles, includes, attributes and outlets, and
 * that a broken template gives a message with its place and builds nothing. SetUp installs a
 * source that reads from the fixture's files map, registers a label element and the BagView
 * component, and loads three styles, so a test just puts text into the map and instantiates it by
 * path. BagView logs what its outlets hold during the create step, which ties the order of binding
 * and creating to g_log.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Template.h"

namespace {

std::vector<std::string> g_log;

// A stand-in widget: remembers its text and style values.
class Text : public Component {
 public:
  std::string text, color;
};

class BagView : public TemplateComponent {
 public:
  Outlet<Text> sell{*this, "sell"};
  Outlet<Node> grid{*this, "grid"};
  std::string mode;
  void ReadAttributes(const Attributes& a) override { mode = a.Get("mode", "all"); }

 protected:
  // Reads through both outlets, so it can only work if they were bound before this step.
  void Awake() override { g_log.push_back("awake sees " + sell->text + " and " + grid->name); }
};

class TemplateTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    g_log.clear();
    // Tests may use the same path for different text, so a template parsed earlier must not be
    // served again.
    Templates::ClearCache();
    Templates::ClearStyles();
    // The source keeps a pointer to this fixture and may therefore be called only while the test
    // object exists.
    Templates::SetSource([this](std::string_view path) -> std::optional<std::string> {
      auto it = files.find(std::string(path));
      // The empty result is what turns into the "not found" message for an include of an absent
      // path.
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
    Templates::RegisterElement("label", [](Node& n, const Attributes& a, TemplateContext&) {
      auto& t = n.AddComponent<Text>();
      // Get without a second argument is used for text, while a colour given by neither element
      // nor style reads as "none".
      t.text = a.Get("text");
      t.color = a.Get("color", "none");
    });
    Templates::RegisterComponent<BagView>("BagView");
    Templates::LoadStylesText(R"(<styles>
      <style name="label" color="#5D411D"/>
      <style name="rose" for="label" color="#C0506A"/>
      <style name="big" base="rose" size="22"/>
    </styles>)",
                              "theme.xml");
  }
  std::map<std::string, std::string> files;
};

TEST_F(TemplateTest, OutletsAreBoundBeforeCreateStep) {
  files["Bag"] = R"(<node view="BagView" mode="items">
  <node name="grid"/>
  <label name="sell" text="出售" style="rose"/>
</node>)";
  auto root = Templates::Instantiate("Bag");
  ASSERT_TRUE(root);
  auto* view = root->GetComponent<BagView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->mode, "items");
  EXPECT_EQ(view->sell->color, "#C0506A");
  EXPECT_EQ(g_log, (std::vector<std::string>{"awake sees 出售 and grid"}));
}

TEST_F(TemplateTest, IncludeWithOverridesAndDefaultStyle) {
  files["Common/Title"] = R"(<label name="title" text="标题"/>)";
  // The attribute on the include wins over the one in the included file, so the title shows the
  // text given here.
  files["Screen"] = R"(<node><include src="Common/Title" text="背包"/></node>)";
  auto root = Templates::Instantiate("Screen");
  ASSERT_TRUE(root);
  auto* t = root->Find("title")->GetComponent<Text>();
  EXPECT_EQ(t->text, "背包");
  EXPECT_EQ(t->color, "#5D411D");  // the style named like the element
}

TEST_F(TemplateTest, NumberListsTakeAnyBlanks) {
  // Mixes runs of blanks, a tab, a line break and an exponent: 3e1 reads as 30. A lone number for
  // scale fills the three axes, so 2 gives (2, 2, 2).
  Ref<Node> n = Templates::InstantiateText("<node pos=\"  1\t-2.5\n 3e1 \" scale=\" 2 \"/>", "Ok");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->localPosition(), (Vec3{1, -2.5f, 30}));
  EXPECT_EQ(n->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TemplateTest, BadTemplatesNameFileAndLine) {
  struct Case {
    const char* xml;
    const char* expected;
  } cases[] = {
      {"<node>\n  <lable text=\"x\"/>\n</node>", "Bad:2: unknown element <lable>"},
      {"<node>\n\n  <label txet=\"x\"/>\n</node>", "Bad:3: <label> has unknown attribute 'txet'"},
      {"<node>\n  <label style=\"nope\"/>\n</node>", "Bad:2: unknown style 'nope'"},
      {"<node>\n  <node style=\"rose\"/>\n</node>", "style 'rose' is for <label>"},
      {"<node>\n  <include src=\"Missing\"/>\n</node>", "Bad:2: template 'Missing' not found"},
      {"<node view=\"BagView\"><node name=\"grid\"/></node>", "missing outlets: BagView on 'node' lacks sell"},
      {"<node>\n  <node pos=\"1 x\"/>\n</node>", "Bad:2: <node> attribute pos=\"1 x\" is not a list of numbers"},
      {"<node>\n  <node pos=\"1 2 3 4\"/>\n</node>", "Bad:2: <node> attribute pos=\"1 2 3 4\" needs three numbers"},
      {"<node>\n  <node rot=\"5\"/>\n</node>", "Bad:2: <node> attribute rot=\"5\" needs three numbers"},
      {"<node>\n  <node pos=\"\"/>\n</node>", "Bad:2: <node> attribute pos=\"\" needs three numbers"},
      {"<node>\n  <component type=\"Nope\"/>\n</node>", "Bad:2: unknown component 'Nope'"},
      {"<node>\n\n  <node view=\"Nope\"/>\n</node>", "Bad:3: unknown component 'Nope'"},
      {"<node><node></node>", "Bad:1:"},
      {"<node><include src=\"Bad\"/></node>", "too deeply"},
  };
  for (auto& c : cases) {
    files["Bad"] = c.xml;
    // The cases share one path, so without this a text cached from an earlier case could stand in
    // for the new one.
    Templates::ClearCache();
    std::string error;
    auto n = Templates::Instantiate("Bad", nullptr, &error);
    EXPECT_FALSE(n) << c.xml;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  EXPECT_TRUE(World::Get().roots().empty());  // nothing was built
  EXPECT_TRUE(g_log.empty());                 // and no create step ran
}

TEST_F(TemplateTest, CloneOfInstanceRebindsOutletsToTheCopy) {
  files["Cell"] = R"(<node view="BagView"><node name="grid"/><label name="sell" text="卖"/></node>)";
  auto cell = Templates::Instantiate("Cell");
  ASSERT_TRUE(cell);
  auto copy = Node::Instantiate(*cell);
  auto* v = copy->GetComponent<BagView>();
  ASSERT_NE(v, nullptr);
  // A plain copy of the outlet would still lead to the original's label, so the target is compared
  // with the copy's own child.
  EXPECT_EQ(v->sell->GetNode().get(), copy->Find("sell"));
  // One entry from the instance and one from its copy, so cloning runs the create step as well.
  EXPECT_EQ(g_log.size(), 2u);
}

}  // namespace
