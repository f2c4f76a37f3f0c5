/*
 * Draws two screens, built from XML files in the source tree, through a headless GL context and
 * saves a PNG of each at four window sizes. Parts that the XML cannot supply are filled in by node
 * name first: bag cells, a texture and a custom draw pass. The screen then runs until its
 * animations rest, and at each size the root's report and draw count are checked. Both screens
 * share one root, so the first is destroyed before the second is built.
 */
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <fstream>
#include <sstream>

#include "UiFixture.h"
#include "engine/render/gl/GlContext.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/Sprite.h"

namespace {

// A file that cannot be opened raises no error here and gives an empty string, so a wrong path
// shows up only later, when the screen is built.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Here() {
  const char* src = std::getenv("MB_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/engine/widgets/";
}

// The bag's cells: a frame, an item picture and a count, in the look's colours.
void FillBag(UiTest& t, Node& grid) {
  const char* colours[] = {"#8FD3F4", "#FF6B6B", "#F7A8C8", "#F4C06A", "#FFD23C", "#CFCFE0", "#B38BFF",
                           "#7CCBA5", "#F0A830", "#C08A5A", "#FF8FB1", "#FFB3C7", "#BDE3FF", "#FFE08A"};
  const char* counts[] = {"1", "38", "75", "22", "59", "6", "43", "80", "27", "64", "11", "48", "85", "32"};
  // The bound must match the length of both tables, 14 entries each. Cell 6, the seventh, takes
  // the other frame sprite so that both kinds appear in the picture.
  for (int i = 0; i < 14; ++i) {
    std::string xml = std::string(R"(<sprite name="cell)") + std::to_string(i) + R"(" sprite=")" +
                      (i == 6 ? "cell_sel" : "cell") + R"(" type="sliced" size="88 90">
        <sprite name="pic" sprite="disc" size="50 50" color=")" +
                      colours[i] + R"(" pos="0 6"/>
        <label name="n" text=")" +
                      counts[i] + R"(" font-size="17" text-color="#FFFFFF" outline="1.5 #5D411D"
               overflow="fit" anchor="bottom-right" margin="8 4"/></sprite>)";
    std::string error;
    Ref<Node> cell = Templates::InstantiateText(xml, "cell.xml", &grid, &error);
    ASSERT_TRUE(cell) << error;
  }
}

struct Size {
  int w, h;
  float designHeight;
};
// Window height over design height gives 1, 2, 2 and about 1.07 (768 / 720), so whole and
// fractional ratios are both covered, as are wide and 4:3 shapes.
const Size kSizes[] = {{960, 540, 540}, {1920, 1080, 540}, {2340, 1080, 540}, {1024, 768, 720}};

}  // namespace

class Gallery : public UiTest {};

TEST_F(Gallery, EveryWidgetAtFourWindowSizes) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  for (const char* name : {"gallery-bag", "gallery-controls"}) {
    Ref<Node> screen = Build(ReadFile(Here() + name + ".xml"));
    ASSERT_TRUE(screen);
    if (Node* grid = screen->FindDeep("grid")) FillBag(*this, *grid);
    if (Node* picture = screen->FindDeep("picture"))  // a whole texture: here the theme's own picture
      picture->GetComponent<Picture>()->SetTexture(theme->texture());
    if (Node* doll = screen->FindDeep("doll"))  // the 3D hook: a pass that paints its viewport
      doll->GetComponent<SceneView>()->pass = [](const DrawPassContext& c) {
        // glClear ignores the GL viewport and obeys only the scissor box; without it the clear
        // would paint over the rest of the screen.
        glEnable(GL_SCISSOR_TEST);
        glScissor(c.viewport.x, c.viewport.y, c.viewport.w, c.viewport.h);
        glClearColor(0.55f, 0.8f, 0.65f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      };
    for (int i = 0; i < 30; ++i) Frame(0.1);  // typewriter and springs settle
    for (const Size& s : kSizes) {
      // The size stays on the root after the loop, so the second screen settles at the last entry,
      // 1024x768, before its own first size is set.
      root->SetScreenSize(s.w, s.h);
      root->SetDesignHeight(s.designHeight);
      Frame();
      std::string path = OutDir() + "/" + name + "-" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
      ASSERT_TRUE(root->SaveScreenshot(path, &error)) << error;
      // Nothing overflows, nothing is missing, and it stays in few draw calls.
      for (const UiReportEntry& e : root->Report()) {
        EXPECT_FALSE(e.overflow) << name << " " << e.path << " " << e.text;
        EXPECT_TRUE(e.missing.empty()) << name << " " << e.path << " " << e.missing;
      }
      EXPECT_LT(root->drawCalls(), 20) << name;
    }
    DestroyImmediate(screen);
    Frame();
  }
}
