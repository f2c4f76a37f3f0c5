/*
 * Exercises the screenshot component against a headless GL context and a temporary folder tree.
 * Keys are fed in as pending input, and the pictures are read back from disk to check their size
 * and pixels. Screen captures are numbered by a counter and land above the data folder, while a
 * camera capture overwrites one fixed file inside it. The shutter animation is followed by
 * stepping frames by hand and noting when the sprite changes.
 */
#include <filesystem>
#include <fstream>

#include "UiFrameFixture.h"
#include "engine/host/Input.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/Sprite.h"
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
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // literal.
    char made[] = "/tmp/mb-capture-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    folder = made;
    savedData = Paths::DataFolder();
    // The data folder lies one level down, so that files saved above it still fall inside the
    // temporary folder and go with it.
    std::filesystem::create_directories(folder / "data");
    Paths::SetDataFolder((folder / "data").string());
  }
  void TearDown() override {
    // The data folder is shared by the whole process and is put back for later tests. The root
    // lets go of the input source before the fixture, which owns it, is destroyed.
    Paths::SetDataFolder(savedData);
    root->SetInputSource(nullptr);
    // With an error code the removal does not throw, so the base teardown below is still reached.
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
  // The counter holds the next free number: two pictures, 0 and 1, leave it at 2.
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
  // The width is cut, not rounded: 64.7 gives 64.
  EXPECT_EQ(area->width(), 64);
  EXPECT_EQ(area->height(), 32);
  EXPECT_TRUE(std::filesystem::exists(folder / "ScreenShot 2.png"));

  // A folder that cannot be written (it lies below a file): no picture, the number moves on all the same.
  std::ofstream(folder / "plain") << "not a folder";
  Paths::SetDataFolder((folder / "plain" / "data").string());
  EXPECT_FALSE(capture->CaptureScreenShoot(Rect{0, 0, 8, 8}));
  // The area picture took number 2, and the failed one used up 3.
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
  // The dialog key takes no picture: the counter and both folders are as they were.
  EXPECT_EQ(capture.i, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
  EXPECT_FALSE(std::filesystem::exists(folder / "ScreenShot 0.png"));
}

TEST_F(CaptureScreenTest, TheShutterFlashRunsItsFramesForwardsAPauseAndBack) {
  Ref<Node> tool = Node::Create("tool", root->nodePtr());
  CaptureScreen& capture = tool->AddComponent<CaptureScreen>();
  Sprite& flash = Node::Create("flash", root->nodePtr())->AddComponent<Sprite>();
  Frames(2);
  // A sprite name and the time at which it was first seen.
  struct Change {
    std::string frame;
    double at;
  };
  std::vector<Change> changes;
  RoutineHandle run = capture.StartRoutine(capture.CaptureScreenShootZ(Ref<Sprite>(&flash)));
  // Much finer than the 0.03 s between frames, so no frame is skipped. The tolerance of 0.011
  // below is about two of these steps.
  constexpr double kStep = 0.005;
  for (double t = kStep; t < 1.5; t += kStep) {
    Frames(1, kStep);
    if (flash.spriteName().empty()) continue;  // not yet
    // Records changes only. The pause on the last frame therefore adds no entry, but shows as a
    // longer gap before the next one.
    if (changes.empty() || changes.back().frame != flash.spriteName()) changes.push_back({flash.spriteName(), t});
  }
  ASSERT_EQ(changes.size(), 27u);  // 0 to 13, then 12 to 0: the last frame held through the pause
  for (int n = 0; n < 14; ++n) EXPECT_EQ(changes[size_t(n)].frame, CaptureScreen::ShutterFrame(n));
  // The way back fills entries 14 to 26: frame 12 is at 26 - 12 = 14, frame 0 at 26.
  for (int n = 12; n >= 0; --n) EXPECT_EQ(changes[size_t(26 - n)].frame, CaptureScreen::ShutterFrame(n));
  EXPECT_NEAR(changes[0].at, 0.03, 0.011);   // after a first wait
  EXPECT_NEAR(changes[13].at, 0.42, 0.011);  // a frame every 0.03 s
  EXPECT_NEAR(changes[14].at, 0.68, 0.011);  // 0.2 s and 0.03 s on the last frame, then one more step
  // Twelve more steps of 0.03 s after 0.68.
  EXPECT_NEAR(changes[26].at, 1.04, 0.011);
  EXPECT_TRUE(run.IsDone());
}

TEST_F(CaptureScreenTest, ACameraCaptureDrawsItsViewAtTheAreaSizeAndGivesTheCameraBack) {
  Ref<Node> tool = Node::Create("tool", root->nodePtr());
  CaptureScreen& capture = tool->AddComponent<CaptureScreen>();
  Ref<Node> eye = Node::Create("eye");
  Camera& camera = eye->AddComponent<Camera>();
  camera.background = Color::Rgb(0x3366CC);
  Frames(2);
  Ptr<Texture> view = capture.CaptureScreenShoot(camera, Rect{0, 0, 48.9f, 30});
  ASSERT_TRUE(view);
  EXPECT_EQ(view->width(), 48);
  EXPECT_EQ(view->height(), 30);
  EXPECT_FALSE(camera.target());  // drawn once into its own picture, then back to the screen
  std::string error;
  Image saved = Image::Load((folder / "data" / "ScreenShot.png").string(), &error);
  ASSERT_FALSE(saved.Empty()) << error;
  EXPECT_EQ(saved.width, 48);
  // Pixels are packed as RGBA with alpha in the lowest byte, so the opaque background 0x3366CC
  // reads as 0x3366CCFF.
  EXPECT_EQ(saved.Pixel(24, 15), 0x3366CCFFu);  // what the camera sees: nothing but its background
  EXPECT_EQ(capture.i, 0);                      // the numbered screenshots are another matter

  // Again: the file is replaced, not numbered.
  ASSERT_TRUE(capture.CaptureScreenShoot(camera, Rect{0, 0, 16, 16}));
  EXPECT_EQ(Image::Load((folder / "data" / "ScreenShot.png").string(), &error).width, 16);
}
