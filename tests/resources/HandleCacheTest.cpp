#include "ResourcesFixture.h"

using RAM::ResType;

TEST_F(ResourcesTest, CappedListsHoldCapPlusOneAndEvictTheOldest) {
  Pass(3.5f);  // entries recorded now may be released once they are 3 s old
  auto& list = RAM::books().remoteCharactorForBigShow;
  std::vector<AssetHandle> handles;
  for (int i = 0; i < 26; i++) {
    handles.push_back(DoneHandle("M" + std::to_string(i)));
    RAM::AddCharactorBigShow("M" + std::to_string(i), handles.back());
  }
  EXPECT_EQ(list.size(), 26u);  // cap 25: the 26th joins without eviction
  Pass(3.1f);
  RAM::AddCharactorBigShow("M26", DoneHandle("M26"));
  EXPECT_EQ(list.size(), 26u);
  EXPECT_EQ(list.front()->name, "M1");
  EXPECT_FALSE(handles[0].IsValid()) << "the oldest, old enough, is released";
  // Its name stays mapped, but the released handle no longer answers.
  EXPECT_EQ(RAM::FetchGameObjectInCache("M0"), nullptr);
}

TEST_F(ResourcesTest, AYoungEntryLeavesTheBooksUnreleased) {
  RAM::Current = RAM::Low;  // suit cap 6
  std::vector<AssetHandle> handles;
  for (int i = 0; i < 8; i++) {
    handles.push_back(DoneHandle("S" + std::to_string(i)));
    RAM::AddCharactorSuit("S" + std::to_string(i), handles.back());
  }
  EXPECT_EQ(RAM::books().remoteCharactorForSuit.size(), 7u);
  EXPECT_TRUE(handles[0].IsValid()) << "younger than 3 s: never released";
  EXPECT_EQ(RAM::books().cachedGameObjects["S0"], nullptr);
}

// Dropping an entry from the books empties its name, also when the name had come to stand for another entry
// (the first load of a model that was loaded twice): the next ask loads it afresh.
TEST_F(ResourcesTest, AYoungSecondLoadThatLeavesTheBooksEmptiesItsName) {
  RAM::Current = RAM::Low;  // suit cap 6
  AssetHandle first = DoneHandle("A"), second = DoneHandle("A");
  auto a = RAM::AddCharactorSuit("A", first);
  RAM::AddCharactorSuit("A", second);  // its own place after the first
  RAM::AddCharactorSuit("A", first);   // the first moves behind the second
  auto& list = RAM::books().remoteCharactorForSuit;
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list.front()->handle, second);
  for (int i = 1; i <= 6; i++) RAM::AddCharactorSuit("S" + std::to_string(i), DoneHandle("S"));
  EXPECT_EQ(list.size(), 7u);
  EXPECT_EQ(list.front(), a) << "the second load, young, left the list";
  EXPECT_TRUE(second.IsValid()) << "younger than 3 s: not released";
  EXPECT_EQ(RAM::books().cachedGameObjects["A"], nullptr);
  EXPECT_EQ(RAM::FetchGameObjectInCache("A"), nullptr);
}

TEST_F(ResourcesTest, ARecordedModelMovesToTheEndAndASecondHandleGetsItsOwnPlace) {
  AssetHandle first = DoneHandle("A"), second = DoneHandle("A");
  auto a = RAM::AddCharactorBigShow("A", first);
  RAM::AddCharactorBigShow("B", DoneHandle("B"));
  EXPECT_EQ(RAM::AddCharactorBigShow("A", first), a);
  auto& list = RAM::books().remoteCharactorForBigShow;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.back(), a);
  EXPECT_EQ(RAM::AddCharactorBigShow("A", second), a);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.back()->handle, second);
  EXPECT_EQ(RAM::books().cachedGameObjects["A"], a);
}

TEST_F(ResourcesTest, SkillsAtTheLowLevelAndTheTwoNewest) {
  RAM::Current = RAM::Low;  // skill cap 2
  Pass(3.1f);
  std::vector<AssetHandle> h;
  for (const char* n : {"s1", "s2", "s3", "s4"}) {
    h.push_back(DoneHandle(n));
    RAM::AddSkill(n, h.back());
  }
  EXPECT_FALSE(h[0].IsValid()) << "skills carry time 0: released once the game has run 3 s";
  EXPECT_EQ(RAM::books().remoteSkill.size(), 3u);
  EXPECT_EQ(RAM::LastSkill("s4")->name, "s4");
  EXPECT_EQ(RAM::LastSkill("s3")->name, "s3");
  EXPECT_EQ(RAM::LastSkill("s2"), nullptr);
}

TEST_F(ResourcesTest, CategoryReleasesWaitForTheirThresholds) {
  for (int i = 0; i < 29; i++) RAM::AddUIPrefab("ui" + std::to_string(i), DoneHandle("ui"));
  AssetHandle anim = DoneHandle("anim");
  RAM::AddUIAnims("Animator/M1base", anim);
  RAM::ReleaseUIPrefab();
  EXPECT_EQ(RAM::books().remoteUIPrefabs.size(), 29u);
  AssetHandle loading = LoadingHandle("ui-loading");
  RAM::AddUIPrefab("ui29", loading);
  RAM::ReleaseUIPrefab();
  ASSERT_EQ(RAM::books().remoteUIPrefabs.size(), 1u) << "a template still loading stays";
  EXPECT_FALSE(anim.IsValid());
  EXPECT_TRUE(RAM::books().cachedUIAnims.empty());

  // Textures count by name: one texture loaded twice counts once.
  RAM::Current = RAM::Low;  // texture threshold 5
  for (int i = 0; i < 4; i++) RAM::AddTexture2D("t" + std::to_string(i), DoneHandle("t"));
  AssetHandle twice = DoneHandle("t0");
  RAM::AddTexture2D("t0", twice);
  RAM::ReleaseTex();
  EXPECT_EQ(RAM::books().remoteTex.size(), 5u);
  RAM::AddTexture2D("t4", DoneHandle("t4"));
  RAM::ReleaseTex();
  EXPECT_TRUE(RAM::books().remoteTex.empty());
  EXPECT_FALSE(twice.IsValid());
}

TEST_F(ResourcesTest, KindsWithoutAGenericAddAndOwnedTransformationModels) {
  EXPECT_EQ(RAM::Add(ResType::TEXTURE2D, "t", DoneHandle("t")), nullptr);
  EXPECT_EQ(RAM::Add(ResType::HENSHIN, "h", DoneHandle("h")), nullptr);
  EXPECT_TRUE(RAM::books().cachedGameObjects.empty());

  Pass(3.1f);
  AssetHandle mine = DoneHandle("M1"), theirs = DoneHandle("M2");
  RAM::AddCharactorHenshin("M1", mine, "HenshinShow");
  RAM::AddCharactorHenshin("M2", theirs, "GetSingleRoleView");
  Pass(3.1f);
  RAM::ClearHenshinObjectByKey("HenshinShow");
  EXPECT_FALSE(mine.IsValid());
  EXPECT_TRUE(theirs.IsValid());
  ASSERT_EQ(RAM::books().remoteCharactorForHenshin.size(), 1u);

  // Releasing twice acts once.
  auto e = RAM::RemoteHandle::Create("x", DoneHandle("x"));
  e->ReleaseNotRemove();
  e->ReleaseNotRemove();
  EXPECT_TRUE(e->isReleased);
}
