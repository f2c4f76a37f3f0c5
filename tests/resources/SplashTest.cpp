#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/host/Paths.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Elements.h"
#include "engine/widgets/Sprite.h"
#include "resources/BeginScence.h"
#include "ui/StartPictures.h"

// Until its picture is decoded the splash draws none of it, so that the first frame after launch waits for no decode
// (a 1920 x 1080 picture took it 25 ms warm, reading it too on a cold file cache); the fade then runs from there and
// ends where it always did, one second in, which the road into the game keeps to.
TEST(Splash, DrawsNothingOfItsPictureUntilDecodedAndEndsItsFadeOnTime) {
  char pattern[] = "/tmp/mb-splash-XXXXXX";
  const std::string builtin = mkdtemp(pattern);
  std::filesystem::create_directories(builtin + "/UI");
  // Large and detailed enough that its decode outlasts many frames.
  Image picture(2560, 1440);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.SetPixel(x, y, (uint32_t(x * 2654435761u ^ y * 40503u) << 8) | 0xFF);
  ASSERT_TRUE(picture.SavePng(builtin + "/" + StartPictures::kSplash));
  Paths::SetBuiltinFolder(builtin);
  World::Reset();
  WidgetElements::Register();
  Ref<Node> root = Node::Create("UI");
  StartScenes::Install(*root);
  std::string error;
  Ref<Node> splash = Templates::InstantiateText(
      R"(<panel name="Splash" view="BeginScenceInit"><picture name="texture"/><frame name="privacyGo" active="false"/></panel>)",
      "splash.xml", root.get(), &error);
  ASSERT_TRUE(splash) << error;
  auto* shown = splash->Find("texture")->GetComponent<Picture>();
  ASSERT_TRUE(shown);

  // Short frames while it decodes, so that the decode ends well inside the fade's second.
  constexpr double kShort = 0.0002;
  double elapsed = kShort;
  World::Get().Tick(kShort);  // the first frame: the picture starts decoding
  ASSERT_TRUE(shown->picture());
  ASSERT_TRUE(shown->picture()->Decoding()) << "decoded within a frame: the picture is too small for this test";
  for (int frame = 1; shown->picture()->Decoding() && frame < 2000; ++frame) {
    EXPECT_EQ(shown->alpha(), 0) << "frame " << frame;
    World::Get().Tick(kShort);
    elapsed += kShort;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(shown->picture()->Decoding());
  ASSERT_LT(elapsed, 0.5);
  float last = 0;
  while (elapsed < BeginScenceInit::kFadeSeconds - 0.05) {
    World::Get().Tick(1.0 / 60);
    elapsed += 1.0 / 60;
    EXPECT_GT(shown->alpha(), last);
    last = shown->alpha();
  }
  EXPECT_LT(last, 1.0f);
  for (int i = 0; i < 6; ++i) World::Get().Tick(1.0 / 60);
  EXPECT_EQ(shown->alpha(), 1.0f);  // at one second, as ever

  World::Reset();
  std::error_code ec;
  std::filesystem::remove_all(builtin, ec);
}
