#include <filesystem>
#include <fstream>

#include "UiFrameFixture.h"
#include "engine/host/Input.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Texture.h"
#include "ui/CaptureScreen.h"

namespace {

struct CaptureScreenTest : UiFrameTest {
  std::unique_ptr<GlContext> gl;
  Input input;
  std::filesystem::path folder;
  std::string savedData;

  void SetUp() override {
    UiFrameTest::SetUp();
    std::string error;
    gl = GlContext::Headless(&error);
    ASSERT_TRUE(gl) << error;
    root->SetInputSource(&input);
    char made[] = "/tmp/mb-capture-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    folder = made;
    savedData = Paths::DataFolder();
    std::filesystem::create_directories(folder / "data");
    Paths::SetDataFolder((folder / "data").string());
  }
  void TearDown() override {
    Paths::SetDataFolder(savedData);
    root->SetInputSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    UiFrameTest::TearDown();
  }
  void Release(char key) {
    input.pending().lettersUp += key;
    Frames(2);
  }
};

}  // namespace

TEST_F(CaptureScreenTest, TheGKeySavesNumberedScreenshotsAboveTheDataFolder) {
  memory["UIPrefab/Test/Capture"] =
      "<frame name=\"Capture\" anchor=\"stretch\"><component type=\"CaptureScreen\"/>"
      "<sprite name=\"bg\" sprite=\"win_panel\" type=\"sliced\" size=\"300 200\"/></frame>";
  std::string error;
  Ref<Node> tool = Templates::Instantiate("UIPrefab/Test/Capture", root->nodePtr(), &error);
  ASSERT_TRUE(tool) << error;
  CaptureScreen* capture = tool->GetComponent<CaptureScreen>();
  ASSERT_TRUE(capture);
  Frames(2);
  Release('g');
  Release('x');  // another key saves nothing
  Release('g');
  EXPECT_EQ(capture->i, 2);
  for (const char* name : {"ScreenShot 0.png", "ScreenShot 1.png"}) {
    Image saved = Image::Load((folder / name).string(), &error);
    ASSERT_FALSE(saved.Empty()) << name << ": " << error;
    EXPECT_EQ(saved.width, 960);
    EXPECT_EQ(saved.height, 540);
    EXPECT_EQ(saved.Pixel(0, 0) & 0xff, 0xffu);  // opaque
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "ScreenShot 2.png"));

  // An area: its own size, read from the bottom left of the screen.
  Ptr<Texture> area = capture->CaptureScreenShoot(Rect{10, 20, 64.7f, 32});
  ASSERT_TRUE(area);
  EXPECT_EQ(area->width(), 64);
  EXPECT_EQ(area->height(), 32);
  EXPECT_TRUE(std::filesystem::exists(folder / "ScreenShot 2.png"));

  // A folder that cannot be written (it lies below a file): no picture, the number moves on all the same.
  std::ofstream(folder / "plain") << "not a folder";
  Paths::SetDataFolder((folder / "plain" / "data").string());
  EXPECT_FALSE(capture->CaptureScreenShoot(Rect{0, 0, 8, 8}));
  EXPECT_EQ(capture->i, 4);
}

TEST_F(CaptureScreenTest, TheHKeyShowsThePlayTimeDialogAndItsOkDoesNothingMore) {
  Ref<Node> tool = Node::Create("tool", root->nodePtr());
  CaptureScreen& capture = tool->AddComponent<CaptureScreen>();
  Frames(2);
  Release('h');
  Frames(30);
  Node* text = root->FindVisibleText(CaptureScreen::kMinorText);
  ASSERT_TRUE(text);
  EXPECT_EQ(capture.i, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
  EXPECT_FALSE(std::filesystem::exists(folder / "ScreenShot 0.png"));
}
