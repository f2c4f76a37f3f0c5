// The rest of the asset front-end and the own-role cache: built-in resources and templates, role models with
// their default, transformation pairs, animator controllers, skill effects from the young level, local text files
// and the throttled clean-up.
#include <set>

#include "ResourcesFixture.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "resources/FxsLoader.h"
#include "resources/ResCaches.h"
#include "resources/RoleLoading.h"

using GameTool::Loaded;

namespace {

// "Strike" has no loop flag, and "Nowhere" names a clip that the test model does not own, to show
// what happens to a state that cannot be filled.
constexpr const char* kController =
    R"({"model": "M1", "default": "Idle2", "states": {"Idle2": {"clip": "f_Idle", "loop": true},
        "Strike": {"clip": "f_Skill"}, "Nowhere": {"clip": "f_None"}}})";

// A hand-made asset that never passes through the loader. Each call makes a new object, so
// comparing pointers shows whether a cache returned this very one.
Loaded Asset(const std::string& key) {
  return Loaded(std::make_shared<LoadedAsset>(LoadedAsset{key, "TextAsset", "<node name=\"x\"/>", nullptr}));
}

class FrontEndTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    // The caches and the load counter are shared by all tests, so both are emptied before the
    // catalog is built.
    ResInstance::Reset();
    FxsLoader::LoadCountFlag.clear();
    std::vector<ZipEntry> files = {{"m2.xml", "<node name=\"M2\"/>"},
                                   {"m5.xml", "<node name=\"M5\"/>"},
                                   {"m5r.xml", "<node name=\"M5R\"/>"},
                                   {"anim.json", kController}};
    // What is left out matters as much as what is listed: M8 and M9 have no model and hero 6 has
    // no controller, which the fallback and miss tests depend on. M5 and M5R form the
    // transformation pair.
    nlohmann::json assets = {
        {{"key", "Assets/RoleModel/M2.prefab"}, {"type", "TextAsset"}, {"bundle", "r.bundle"}, {"path", "m2.xml"}},
        {{"key", "Assets/RoleModel/M5.prefab"}, {"type", "TextAsset"}, {"bundle", "r.bundle"}, {"path", "m5.xml"}},
        {{"key", "Assets/RoleModel/M5R.prefab"}, {"type", "TextAsset"}, {"bundle", "r.bundle"}, {"path", "m5r.xml"}},
        {{"key", "Animator/M5base"}, {"type", "TextAsset"}, {"bundle", "r.bundle"}, {"path", "anim.json"}},
        {{"key", "Animator/M5pos"}, {"type", "TextAsset"}, {"bundle", "r.bundle"}, {"path", "anim.json"}}};
    std::string bundle = *Zip::Write(files);
    WriteFile(builtin + "/r.bundle", bundle);
    nlohmann::json catalog = {
        {"bundles", {{{"name", "r.bundle"}, {"url", "r.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
        {"assets", assets}};
    WriteFile(builtin + "/catalog.json", catalog.dump());
    Assets::Reset();
    Assets::SetRuntimePath(builtin);
    ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  }
  CacheComplexRes& own() { return ResInstance::instance().cacheResMyRole(); }

  // A model-like node whose animator plays two clips of the model's own.
  Ref<Node> Dancer() {
    Ref<Node> n = Node::Create("dancer");
    auto clips = MakePtr<ClipSet>();
    for (const char* c : {"f_Idle", "f_Skill"}) clips->Add(c, MakePtr<AnimationClip>(AnimationClip{c, 1}), false);
    clips->SetIdle("f_Idle");
    n->AddComponent<Animator>().SetClips(clips);
    return n;
  }
  // Returned as a set, so the checks do not depend on the order in which the states are stored.
  static std::set<std::string> States(Node& n) {
    std::set<std::string> out;
    for (const ClipState& s : n.GetComponent<Animator>()->clips()->States()) out.insert(s.name);
    return out;
  }
};

TEST_F(FrontEndTest, BuiltInResourcesByPathAndTypeAndTheUiTemplateCacheFirst) {
  WriteFile(builtin + "/UIPrefab/Test/Prefab_A.xml", "<node name=\"Prefab_A\"/>");
  WriteFile(builtin + "/holonPrefab/Box.xml", "<node name=\"Box\"><node name=\"lid\"/></node>");
  Loaded a = GameTool::Load("UIPrefab/Test/Prefab_A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->type, "TextAsset");
  // The file exists but is a text asset, so asking for another type gives null and not the wrong
  // asset.
  EXPECT_EQ(GameTool::Load("UIPrefab/Test/Prefab_A", "Texture2D"), nullptr);
  EXPECT_EQ(GameTool::Load("UIPrefab/Test/None"), nullptr);
  EXPECT_EQ(GameTool::LoadMaterial("UIPrefab/Test/Prefab_A"), nullptr);

  // This object differs from the file on disk under the same path, so getting it back proves that
  // the battle UI cache is asked before the built-in files.
  Loaded cached = Asset("cached");
  ResInstance::instance().cacheResBattleUI.Set("UIPrefab/Test/Prefab_A", cached);
  EXPECT_EQ(GameTool::LoadPrefabByPath("UIPrefab/Test/Prefab_A"), cached);
  EXPECT_TRUE(GameTool::LoadPrefabByPath("holonPrefab/Box"));

  // The caching form keeps what it found, and tries again while what it keeps is nothing.
  EXPECT_EQ(GameTool::LoadResCaching("UIPrefab/Test/Prefab_B"), nullptr);
  WriteFile(builtin + "/UIPrefab/Test/Prefab_B.xml", "<node name=\"Prefab_B\"/>");
  Loaded b = GameTool::LoadResCaching("UIPrefab/Test/Prefab_B");
  ASSERT_TRUE(b);
  std::filesystem::remove(builtin + "/UIPrefab/Test/Prefab_B.xml");
  EXPECT_EQ(GameTool::LoadResCaching("UIPrefab/Test/Prefab_B"), b);

  Ref<Node> parent = Node::Create("parent");
  Ref<Node> made;
  // The short name "Box" is enough to reach the template written under holonPrefab, and the node
  // takes that name, the given parent and the position.
  GameTool::LoadPrefabAsGameObject(made, Vec3{1, 2, 3}, "Box", parent.get());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->parent(), parent.get());
  EXPECT_EQ(made->name, "Box");
  EXPECT_EQ(made->position(), (Vec3{1, 2, 3}));
  EXPECT_TRUE(made->Find("lid"));
  Ref<Node> none;
  // With no such template the reference stays empty, so callers must check it before use.
  GameTool::LoadPrefabAsGameObject(none, "Nothing", parent.get());
  EXPECT_FALSE(none);

  Loaded async;
  Start(GameTool::LoadPrefabByPathAsync("holonPrefab/Box", [&](Loaded l) { async = l; }));
  EXPECT_TRUE(async) << "a built-in template ends in the first step";
}

TEST_F(FrontEndTest, TheBuiltInModelLoadRemembersAMissAndTakesWhatTheOwnRoleCacheHolds) {
  // The model goes into two places, the dictionary passed in and the young level of the own-role
  // cache. For a missing one both get the key with a null value, so HasKey tells "looked for and
  // absent" from "never asked".
  ResDict dict;
  FxsLoader::LoadModelSync(dict, "M9");
  EXPECT_TRUE(dict.HasKey("M9"));
  EXPECT_EQ(dict.Get("M9"), nullptr);
  EXPECT_TRUE(own().Young().HasKey("M9")) << "a missing model is stored as missing";
  // The counter joins folder and name without a slash between them, and gets one entry for each
  // real load attempt.
  EXPECT_EQ(FxsLoader::LoadCountFlag, (std::vector<std::string>{"Assets/RoleModelM9"}));

  Loaded held = Asset("M3");
  own().Young().Set("M3", held);
  ResDict other;
  FxsLoader::LoadModelSync(other, "M3");
  EXPECT_EQ(other.Get("M3"), held);
  EXPECT_EQ(FxsLoader::LoadCountFlag.size(), 1u) << "nothing loaded for a cached model";
  EXPECT_EQ(GameTool::LoadCharaterByPath("M3"), held);

  // The debugging helpers.
  EXPECT_EQ(other.ToS(), "1\nM3\n");
  ResDict copied;
  // The key is cut down to its bare name: folder, extension and surrounding spaces go, so
  // "Effects/common/ hurt2 .prefab" is stored as "hurt2".
  GameObjectContainer{{Asset("Effects/common/ hurt2 .prefab")}}.CopyTo(copied);
  EXPECT_TRUE(copied.HasKey("hurt2"));
  own().Perm().Set("P1", held);
  own().CopyAllTo(copied);
  // Both levels are copied: M3 and M9 come from the young one, P1 from the permanent one. M9 comes
  // along even though its value is null.
  EXPECT_TRUE(copied.HasKey("M3") && copied.HasKey("P1") && copied.HasKey("M9"));
}

TEST_F(FrontEndTest, RoleModelsComeFromTheOwnCacheOrTheRemoteSideOrFallBackToTheDefault) {
  std::vector<Loaded> got;
  auto keep = [&](Loaded l) { got.push_back(l); };
  Loaded cached = Asset("M7");
  own().Young().Set("M7", cached);
  // The cached model is handed over within Start, with no frame run; the catalog has no M7, so a
  // load could not have produced it.
  Start(GameTool::LoadCharaterAsyncByPathNoCache(RAM::ResType::SUIT, 7, "M7", keep, "M2"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], cached);

  Start(GameTool::LoadCharaterAsyncByPathNoCache(RAM::ResType::SUIT, 5, "M5", keep, "M2"));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got[1]->key, "Assets/RoleModel/M5.prefab");
  EXPECT_FALSE(own().Young().HasKey("M5")) << "a model that arrives is not put into the own-role cache";
  // The load that went to the remote side is booked; the cached M7 before it left no entry.
  EXPECT_EQ(RAM::books().remoteCharactorForSuit.size(), 1u);

  // M9 is in neither the cache nor the catalog, so the call goes on to the default M2. Unlike the
  // M5 above, the default is kept in the own-role cache, even by this non-caching form.
  Start(GameTool::LoadCharaterAsyncByPathNoCache(RAM::ResType::SUIT, 9, "M9", keep, "M2"));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
  ASSERT_TRUE(got[2]);
  EXPECT_EQ(got[2]->key, "Assets/RoleModel/M2.prefab") << "the default model stands in";
  EXPECT_TRUE(own().Young().HasKey("M2"));

  // M8 is missing too, and by now M2 is cached from the step before, so the callback gets that
  // same object.
  Start(GameTool::LoadCharaterAsyncByPath("M8", keep, "M2"));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 4; }));
  EXPECT_EQ(got[3], own().Item("M2"));
  Start(GameTool::LoadCharaterAsyncByPath("M5", keep, "M2"));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 5; }));
  EXPECT_EQ(got[4]->key, "Assets/RoleModel/M5.prefab");
  EXPECT_EQ(own().Item("M5"), got[4]) << "the caching form keeps it";
}

TEST_F(FrontEndTest, AControllerRenamesTheModelsClipsAndCanBeReplacedByAnother) {
  Ref<Node> dancer = Dancer();
  Animator& animator = *dancer->GetComponent<Animator>();
  // Taken before any controller is applied, so that the later comparison shows the clip itself is
  // reused under its new name.
  Ptr<AnimationClip> idle = animator.clips()->Find("f_Idle")->clip;
  ASSERT_TRUE(GameTool::ApplyAnimatorController(animator, Loaded(std::make_shared<LoadedAsset>(LoadedAsset{
                                                              "Animator/M5base", "TextAsset", kController, nullptr}))));
  EXPECT_EQ(States(*dancer), (std::set<std::string>{"Idle2", "Strike"})) << "a state whose clip is missing is left out";
  EXPECT_EQ(animator.clips()->Find("Idle2")->clip, idle);
  EXPECT_TRUE(animator.clips()->Find("Idle2")->loop);
  EXPECT_EQ(animator.clips()->Idle(), "Idle2");
  // A second controller still finds the model's own clip names.
  std::string other = R"({"default": "Stand", "states": {"Stand": {"clip": "f_Idle"}}})";
  ASSERT_TRUE(GameTool::ApplyAnimatorController(
      animator, Loaded(std::make_shared<LoadedAsset>(LoadedAsset{"o", "TextAsset", other, nullptr}))));
  EXPECT_EQ(States(*dancer), (std::set<std::string>{"Stand"}));
  // Text that cannot be parsed returns false and leaves the states of the last good controller in
  // place.
  EXPECT_FALSE(GameTool::ApplyAnimatorController(
      animator, Loaded(std::make_shared<LoadedAsset>(LoadedAsset{"bad", "TextAsset", "not json", nullptr}))));
  EXPECT_EQ(States(*dancer), (std::set<std::string>{"Stand"}));
}

TEST_F(FrontEndTest, AnimatorLoadsSetTheControllerAndBookOnlyWhereTheyShould) {
  Ref<Node> a = Dancer(), b = Dancer();
  std::vector<Loaded> got;
  // The type selects the key: the battle form of hero 5 uses "Animator/M5base", the doll house
  // form "Animator/M5pos".
  Start(GameTool::LoadRemoteAnimator(5, GameTool::AnimatorType::BATTLE, Ref<Animator>(a->GetComponent<Animator>()),
                                     [&](Loaded l) { got.push_back(l); }));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 1; }));
  EXPECT_TRUE(got[0]);
  EXPECT_TRUE(States(*a).count("Strike"));
  EXPECT_TRUE(RAM::books().cachedUIAnims.empty()) << "only the doll house's controller is booked";
  Start(GameTool::LoadRemoteAnimator(5, GameTool::AnimatorType::DOLLHOUSE, Ref<Animator>(b->GetComponent<Animator>()),
                                     [&](Loaded l) { got.push_back(l); }));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(RAM::books().cachedUIAnims.count("Animator/M5pos"), 1u);
  // An empty animator reference is accepted here, since no controller arrives to be applied to it.
  Start(GameTool::LoadRemoteAnimator(6, GameTool::AnimatorType::BATTLE, {}, [&](Loaded l) { got.push_back(l); }));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
  EXPECT_EQ(got[2], nullptr) << "a missing controller calls back with nothing";

  // The UI form answers from its booked controller at once.
  Ref<Node> c = Dancer();
  bool called = false;
  // This relies on the doll house load above having booked "Animator/M5pos". No frame runs before
  // the check, so a fresh load could not have called back yet.
  GameTool::EasyLoadAnimator(c, 5, GameTool::AnimatorType::DOLLHOUSE, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(States(*c).count("Strike"));
  // A target gone before the controller arrives hears nothing.
  Ref<Node> gone = Dancer();
  called = false;
  // The battle type is used on purpose: it is not booked, so the load is still under way when the
  // node is destroyed.
  GameTool::EasyLoadAnimator(gone, 5, GameTool::AnimatorType::BATTLE, [&] { called = true; });
  DestroyImmediate(gone);
  // Lets the load end and a few more frames pass; checking at once would pass merely because
  // nothing had arrived yet.
  RunUntil([] { return Assets::InFlight() == 0; });
  Frames(3);
  EXPECT_FALSE(called);
}

TEST_F(FrontEndTest, ATransformationPairComesWithItsControllerAndStopsWhenTheFrontIsRefused) {
  Ref<Node> parent = Node::Create("parent");
  auto gos = std::make_shared<std::vector<Ref<Node>>>();
  bool done = false;
  // The vector is shared with the running routine, which fills slot 0 with the front model and
  // slot 1 with the other one, M5R. The closing callback comes after both are there.
  Start(GameTool::Henshin("key", 5, parent, gos, [](int) { return true; }, [&] { done = true; }));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_EQ(gos->size(), 2u);
  ASSERT_TRUE((*gos)[0] && (*gos)[1]);
  EXPECT_EQ((*gos)[0]->parent(), parent.get());
  EXPECT_EQ((*gos)[1]->name, "M5R");
  EXPECT_GE(RAM::books().remoteCharactorForHenshin.size(), 2u);

  auto refused = std::make_shared<std::vector<Ref<Node>>>();
  bool after = false;
  // The same pair with a check that always says no: the front is not kept and the closing callback
  // never runs.
  Start(GameTool::Henshin("key", 5, parent, refused, [](int) { return false; }, [&] { after = true; }));
  RunUntil([] { return Assets::InFlight() == 0; });
  Frames(5);
  EXPECT_FALSE(after);
  // Slot 0 exists even after a refusal but holds an empty reference, so readers must test the
  // entry and not just the vector's size.
  EXPECT_FALSE((*refused)[0]);
}

TEST_F(FrontEndTest, ASkillEffectPreloadedIntoTheYoungLevelNeedsNoLoad) {
  Loaded fx = Asset("Effects/role/9/normal/attack_a_9.prefab");
  // The young level is keyed by file name with its extension but without the folder. The call
  // below passes folder and bare name separately, so the lookup has to add ".prefab" itself.
  own().Young().Set("attack_a_9.prefab", fx);
  Loaded got;
  Start(GameTool::CheckLoadSkillAndLoad("Effects/role/9/normal/", "attack_a_9", [&](Loaded l) { got = l; }));
  // Filled without running a frame, and nothing is booked as a remote skill, so the cache alone
  // answered.
  EXPECT_EQ(got, fx);
  EXPECT_TRUE(RAM::books().remoteSkill.empty());
}

TEST_F(FrontEndTest, ALocalTextFileWinsUnlessEmptyAndTheBuiltInOneStandsIn) {
  WriteFile(builtin + "/notes.txt", "built-in");
  std::vector<std::string> got;
  // Waits for one more text than before, but only up to the limit of 60, because a file found
  // nowhere never calls back and the wait would not end by itself.
  auto read = [&](const std::string& name) {
    size_t before = got.size();
    Start(GameTool::loadTextAssetCrou(name, [&](std::string t) { got.push_back(t); }));
    RunUntil([&] { return got.size() > before; }, 60);
  };
  read("notes");
  // An empty local file counts as absent, so the second read still gives the built-in text.
  WriteFile(Paths::DataFolder() + "/Res/notes.txt", "");
  read("notes");
  WriteFile(Paths::DataFolder() + "/Res/notes.txt", "local");
  read("notes");
  read("none");
  // Four reads give three texts: "none" adds no entry, not even an empty one.
  EXPECT_EQ(got, (std::vector<std::string>{"built-in", "built-in", "local"}));
}

TEST_F(FrontEndTest, TheCleanUpRunsAtMostOnceIn30SecondsOfRealTime) {
  // The counter is never reset between tests, so only its growth from this value means anything.
  int runs = GameTool::cleanMemoryRuns;
  // Set back by hand to avoid real waiting: 29 seconds is still inside the pause of 30, 31 is past
  // it.
  GameTool::lastCleanMemTime = Time::realtimeSinceStartup() - 29;
  GameTool::CleanMemory();
  EXPECT_EQ(GameTool::cleanMemoryRuns, runs);
  GameTool::lastCleanMemTime = Time::realtimeSinceStartup() - 31;
  GameTool::CleanMemory();
  // The run just before has renewed the time stamp, so this second call is held back and the count
  // grows by one only.
  GameTool::CleanMemory();
  EXPECT_EQ(GameTool::cleanMemoryRuns, runs + 1);
}

}  // namespace

namespace {

TEST_F(FrontEndTest, ABattleScreenTemplateIsKeptOnceAndAMissIsRemembered) {
  WriteFile(builtin + "/UIPrefab/Battle/Prefab_Hud.xml", "<node name=\"Prefab_Hud\"/>");
  ResDict dic;
  FxsLoader::LoadUI(dic, "UIPrefab/Battle/Prefab_Hud");
  // The miss leaves its key in the dictionary without a template, so a caller has to check the
  // value as well as the key.
  FxsLoader::LoadUI(dic, "UIPrefab/Battle/None");
  ASSERT_TRUE(dic.Get("UIPrefab/Battle/Prefab_Hud"));
  EXPECT_TRUE(dic.HasKey("UIPrefab/Battle/None"));
  // Held for a pointer comparison: a second load would put a different object under the same key.
  Loaded kept = dic.Get("UIPrefab/Battle/Prefab_Hud");
  FxsLoader::LoadUI(dic, "UIPrefab/Battle/Prefab_Hud");
  EXPECT_EQ(dic.Get("UIPrefab/Battle/Prefab_Hud"), kept) << "a live entry is not loaded again";
}

}  // namespace
