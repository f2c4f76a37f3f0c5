/*
 * Checks how GameTool loads textures, templates and effects, and how the cache in RAM answers
 * repeated requests. A load answers through its callback in a later frame, so the tests poll with
 * RunUntil and then ask again to see the booked result handed over. Callback counts and the sizes
 * of the lists in RAM::books() show whether a request loaded, was served from the cache or was
 * dropped. The last test takes the same cache through RemoteTemplates, where a template has to be
 * fetched before it can be built.
 */
#include "ResourcesFixture.h"

#include "engine/scene/Node.h"
#include "resources/RemoteTemplates.h"

using GameTool::Loaded;

// A leading "Res/" and the file extension are dropped, while a key that has neither passes
// unchanged, so both spellings of a texture reach the same catalog entry.
TEST_F(ResourcesTest, TextureKeysOfTheLoadingCodeReachTheContentBuildsKeys) {
  EXPECT_EQ(GameTool::CatalogKey("Res/bundle/Icos/Props/101.png"), "bundle/Icos/Props/101");
  EXPECT_EQ(GameTool::CatalogKey("bundle/Icos/Props/101"), "bundle/Icos/Props/101");
  EXPECT_EQ(GameTool::CatalogKey("UIPrefab/Email/Prefab_Email"), "UIPrefab/Email/Prefab_Email");
  EXPECT_TRUE(GameTool::AddressableBackgroundResourceExists("bundle/Icos/Props/101"));
  EXPECT_FALSE(GameTool::AddressableBackgroundResourceExists("bundle/Icos/Props/999"));
}

TEST_F(ResourcesTest, ATextureAnswersThePlaceholderThenItselfAndCallsBackOnce) {
  int calls = 0;
  Loaded got;
  Loaded first = GameTool::LoadTextureAddressableNoCache("bundle/Icos/Props/101", [&](Loaded l) {
    calls++;
    got = l;
  });
  // The return value comes before the load is done, so it is the shared placeholder, a single
  // transparent pixel; the real texture arrives through the callback.
  EXPECT_EQ(first, GameTool::EmptyTex());
  EXPECT_EQ(GameTool::EmptyTex()->As<DecodedImage>()->rgba, (std::vector<uint8_t>{0, 0, 0, 0}));
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
  ASSERT_TRUE(got && got->As<DecodedImage>());
  EXPECT_EQ(got->As<DecodedImage>()->rgba[0], 255);

  // Now the texture is both returned and passed to the callback within the call, making two calls
  // in total. The extra frames would expose a late third one.
  Loaded second = GameTool::LoadTextureAddressableNoCache("bundle/Icos/Props/101", [&](Loaded) { calls++; });
  EXPECT_EQ(second, got);
  Frames(5);
  EXPECT_EQ(calls, 2) << "the cached texture is handed over at once, and only once";
  EXPECT_EQ(RAM::books().remoteTex.size(), 1u);
}

TEST_F(ResourcesTest, AFailedTextureIsRememberedAndTwoRequestsInAFrameLoadTwice) {
  std::vector<Loaded> answers;
  GameTool::LoadTextureAddressableNoCache("bundle/none", [&](Loaded l) { answers.push_back(l); });
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers[0], nullptr);
  // The failed handle is booked: the next request answers nothing at once, and the action hears nothing.
  Loaded again = GameTool::LoadTextureAddressableNoCache("bundle/none", [&](Loaded l) { answers.push_back(l); });
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], nullptr);

  int arrived = 0;
  // Neither request finds a finished entry, so each starts its own load and books its own handle.
  // With the failed "bundle/none" from above that makes three entries.
  GameTool::LoadAddressableTextureAsyncFirstCache("Res/bundle/Icos/Props/101.png", [&](Loaded) { arrived++; });
  GameTool::LoadAddressableTextureAsyncFirstCache("Res/bundle/Icos/Props/101.png", [&](Loaded) { arrived++; });
  ASSERT_TRUE(RunUntil([&] { return arrived == 2; }));
  EXPECT_EQ(RAM::books().remoteTex.size(), 3u);
}

TEST_F(ResourcesTest, ShowingARemoteObjectAlwaysHandsOverACopyUnderTheParent) {
  Ref<Node> parent = Node::Create("parent");
  std::vector<Ref<Node>> shown;
  auto keep = [&](Ref<Node> n) { shown.push_back(n); };
  Start(GameTool::ShowRemoteAddressable("UIPrefab/Email/Prefab_Email", nullptr, parent, keep));
  ASSERT_TRUE(RunUntil([&] { return shown.size() == 1; }));
  // Now booked: the cached template is copied again, not handed over itself.
  bool booked = false;
  Start(GameTool::LoadAddressableUINotCachingAsync("UIPrefab/Email/Prefab_Email", [&](Loaded l) { booked = bool(l); }));
  ASSERT_TRUE(RunUntil([&] { return booked; }));
  Start(GameTool::ShowRemoteAddressable("UIPrefab/Email/Prefab_Email", nullptr, parent, keep));
  ASSERT_TRUE(RunUntil([&] { return shown.size() == 2; }));
  for (const Ref<Node>& n : shown) {
    ASSERT_TRUE(n);
    EXPECT_EQ(n->parent(), parent.get());
  }
  EXPECT_NE(shown[0].get(), shown[1].get());
  // A key without content still calls back, with an empty reference, so a caller waiting for an
  // answer is not left hanging.
  Start(GameTool::ShowRemoteAddressable("UIPrefab/None", nullptr, parent, keep));
  ASSERT_TRUE(RunUntil([&] { return shown.size() == 3; }));
  EXPECT_FALSE(shown[2]);
}

TEST_F(ResourcesTest, ALoadBookedAtStartIsSilentWhenTheCacheReleasedIt) {
  RAM::Current = RAM::Low;  // skill cap 2
  Pass(3.1f);
  int calls = 0;
  auto count = [&](Loaded) { calls++; };
  std::string fx1 = "Effects/role/1/normal/attack_a_1.prefab";
  std::string fx2 = "Effects/role/2/normal/attack_a_2.prefab";
  Start(GameTool::LoadRemoteAddressableAndReleaseImmdiately(RAM::ResType::SKILL, fx1, count));
  // Three more bookings before it completes push it out: it is released while loading and never calls back.
  for (int i = 0; i < 3; i++) RAM::AddSkill("other", DoneHandle("other"));
  Start(GameTool::LoadRemoteAddressableAndReleaseImmdiately(RAM::ResType::SKILL, fx2, count));
  // Only the second effect may answer. If the released first one still did, the ten frames below
  // would bring the count to 2.
  ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
  Frames(10);
  EXPECT_EQ(calls, 1);

  // The newest skill entries are handed over without a new load.
  Loaded fx;
  // Folder and name together find the booked entry of fx2. The callback has run by the time Start
  // returns, with no frame in between.
  Start(GameTool::CheckLoadSkillAndLoad("Effects/role/2/normal/", "attack_a_2", [&](Loaded l) { fx = l; }));
  EXPECT_TRUE(fx);
  // The number in the name is not always the one passed in: 35 gives M2, while 12 and 100 keep
  // theirs. A combination without an animator gives the text NO_SUCH_KEY, not an empty string.
  EXPECT_EQ(GameTool::GetAnimatorName(35, GameTool::AnimatorType::IDLE), "Animator/M2idle");
  EXPECT_EQ(GameTool::GetAnimatorName(101, GameTool::AnimatorType::BATTLE), "NO_SUCH_KEY");
  EXPECT_EQ(GameTool::GetAnimatorName(100, GameTool::AnimatorType::DOLLHOUSE), "Animator/M100pos");
  EXPECT_EQ(GameTool::GetAnimatorName(12, GameTool::AnimatorType::MAINPAGE), "Animator/M12base");
}

TEST_F(ResourcesTest, RemoteScreenTemplatesAreBookedAndBuiltByPath) {
  RemoteTemplates::Install();
  EXPECT_FALSE(Templates::Exists("UIPrefab/Email/Prefab_Email"));
  bool done = false;
  // The flag is passed as a parameter and not captured: the closure is a temporary that dies with
  // this statement, while parameters live in the coroutine's frame until it ends.
  Start([](bool& d) -> Routine {
    co_await RemoteTemplates::Fetch("Email/Prefab_Email");
    d = true;
  }(done));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(RAM::books().remoteUIPrefabs.size(), 1u);
  // Instantiate answers at once and cannot wait for a load, which is why Fetch ran first. Fetch
  // takes the path without the "UIPrefab/" that is needed here.
  Ref<Node> screen = Templates::Instantiate("UIPrefab/Email/Prefab_Email");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->name, "Prefab_Email");
  // The template source is shared by the whole program, so it is cleared for the tests that
  // follow.
  Templates::SetSource({});
}
