// Every pop-up template of the game, built with the game's own views: each pop-up window stands on its shade, a
// tap on which a view can hear, and nothing else shown with it dims the whole screen a second time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/UiFrameFixture.h"
#include "app/Features.h"
#include "engine/widgets/Sprite.h"

namespace {

struct PopUpShades : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    RegisterFeatures();
  }
  // The templates below the built-in UIPrefab folder whose text asks for the pop-up style, by their key.
  std::vector<std::string> PopUpTemplates() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Builtin()) / "UIPrefab";
    std::vector<std::string> keys;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      if (text.str().find("style=\"popup") == std::string::npos) continue;
      keys.push_back("UIPrefab/" + fs::relative(e.path(), folder).replace_extension().generic_string());
    }
    return keys;
  }
};

// What covers more than the whole design screen, drawn translucent: a dimming.
bool DimsTheScreen(const Node& n) {
  const Sprite* s = n.GetComponent<Sprite>();
  return s && s->width() >= UiRoot::kDesignWidth && s->height() >= UiRoot::kDesignHeight && s->alpha() < 1;
}

}  // namespace

TEST_F(PopUpShades, EveryPopUpWindowStandsOnOneShadeThatTakesTaps) {
  const std::vector<std::string> keys = PopUpTemplates();
  ASSERT_GT(keys.size(), 20u);
  Node* manager = UIManager::getGameObject().get();
  ASSERT_TRUE(manager);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    std::string error;
    Ref<Node> go = Templates::Instantiate(key, manager, &error);
    if (!go) {
      ADD_FAILURE() << error;  // a view's outlet that names a part the template lacks fails the build
      continue;
    }
    int shades = 0;
    go->Walk([&](Node& n) {
      if (n.name == "shade") {
        ++shades;
        EXPECT_TRUE(n.GetComponent<Button>() && n.GetComponent<Sprite>()) << n.parent()->name;
      } else if (n.activeInHierarchy()) {  // a pop-up held inside, shown later over this one, may dim again
        EXPECT_FALSE(DimsTheScreen(n)) << n.name << " dims the screen over the shade";
      }
    });
    EXPECT_GT(shades, 0);
    DestroyImmediate(go);
  }
}
