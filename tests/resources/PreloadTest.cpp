// Battle and start preloading over a built-in catalog of models, animators, effects and the two common groups.
#include "ResourcesFixture.h"
#include "TableRows.h"
#include "core/UserInstance.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "resources/FxsLoader.h"
#include "resources/LoadingManager.h"

namespace {

// The names ending in R are the transformed forms. M7 has none, so the tests can see what happens
// when one is wanted but the content lacks it.
const std::vector<std::string> kModels = {"Assets/RoleModel/M1.prefab", "Assets/RoleModel/M1R.prefab",
                                          "Assets/RoleModel/M2.prefab", "Assets/RoleModel/M2R.prefab",
                                          "Assets/RoleModel/M7.prefab"};
// Paths without their extension; the catalog adds ".prefab". Skills 12 and 112 are both here so
// that a search by part of a path would be caught picking up the wrong one.
const std::vector<std::string> kEffects = {"Effects/role/1/normal/a_1", "Effects/role/1/shift/s_1",
                                           "Effects/skill/12/normal/hit", "Effects/skill/112/normal/other",
                                           "Effects/role/7/normal/a_7"};

// Sets up a content folder with models, effects and groups, and a bar that records each value.
// Loaders put their results into the shared ResInstance, so it is reset both before and after a
// test.
class PreloadTest : public ResourcesTest {
 protected:
  struct Bar : LoadingBar {
    // Points to the fixture's list, so the record does not depend on how long the manager keeps
    // the bar.
    std::vector<float>* values;
    float v = 0;
    float BarValue() const override { return v; }
    void SetBarValue(float value) override { values->push_back(v = value); }
  };
  std::vector<float> bar;

  void SetUp() override {
    ResourcesTest::SetUp();
    ResInstance::Reset();
    LoadingManager::Reset();
    FxsLoader::lastPreloader = nullptr;
    // The catalog has to be written before Assets is initialized from the folder below.
    WritePreloadCatalog();
    Assets::Reset();
    Assets::SetRuntimePath(builtin);
    ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
    ABHelper::loadAbList = [] { return kEffects; };
    auto b = std::make_shared<Bar>();
    b->values = &bar;
    LoadingManager::instance().SetLoadingView(b, &PersistInstance::Instance(), 0, 1);
    // SetLoadingView has itself written the start value 0, so the record is emptied to make its
    // first entry the first step of the run.
    bar.clear();
  }
  void TearDown() override {
    ABHelper::loadAbList = nullptr;
    FxsLoader::lastPreloader = nullptr;
    ResInstance::Reset();
    ResourcesTest::TearDown();
  }

  // Writes one bundle and its catalog, with a tiny XML node for each key. Leaving out the
  // character base removes the only asset with that label, so loading that group fails.
  void WritePreloadCatalog(bool withCharacterBase = true) {
    std::vector<ZipEntry> files;
    nlohmann::json assets = nlohmann::json::array();
    auto add = [&](const std::string& key, std::vector<std::string> labels = {}) {
      // The count of files so far serves as the name in the archive, which keeps names unique and
      // free of the slashes in the keys.
      std::string path = std::to_string(files.size()) + ".xml";
      files.push_back({path, "<node name=\"" + key + "\"/>"});
      assets.push_back(
          {{"key", key}, {"type", "TextAsset"}, {"bundle", "p.bundle"}, {"path", path}, {"labels", labels}});
    };
    for (const auto& m : kModels) add(m);
    add("Animator/M1base");
    add("Animator/M2base");
    for (const auto& e : kEffects) add(e + ".prefab");
    add("Effects/common/hurt2.prefab", {"FxAllLoad"});
    add("Effects/common/ready_attack.prefab", {"FxAllLoad"});
    if (withCharacterBase) add("CharaBox/1001.prefab", {"CharactorBase"});
    for (const auto& p : FxsLoader::kGuidePrefabs) add(p);
    std::string bundle = *Zip::Write(files);
    WriteFile(builtin + "/p.bundle", bundle);
    nlohmann::json catalog = {
        {"bundles", {{{"name", "p.bundle"}, {"url", "p.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
        {"assets", assets}};
    WriteFile(builtin + "/catalog.json", catalog.dump());
  }

  // The anger belongs to the attacker, the model and skill to its role info. Callers vary them to
  // decide whether the transformed form and skill effects are wanted.
  static Ptr<Attacker> Fighter(int32_t roleId, int32_t modelId, int32_t skillId, int32_t anger) {
    auto a = MakePtr<Attacker>();
    a->roleId = roleId;
    a->anger = anger;
    a->roleInfo = MakePtr<TinyRole>();
    a->roleInfo->modelId = modelId;
    a->roleInfo->skillId = skillId;
    return a;
  }
  // Puts each list into a single team per side. The battle is not against the stage; tests that
  // need that set isPVE and the gate afterwards.
  static BattlePreloadInfo Battle(std::vector<Ptr<Attacker>> left, std::vector<Ptr<Attacker>> right, int type) {
    BattlePreloadInfo b;
    b.battleType = type;
    b.isPVE = false;
    b.posInfo = MakePtr<BattlePosInfo>();
    auto side = [](std::vector<Ptr<Attacker>> list) {
      auto team = MakePtr<TeamPosInfo>();
      team->attackers = std::move(list);
      return std::vector<Ptr<TeamPosInfo>>{team};
    };
    b.posInfo->left = side(std::move(left));
    b.posInfo->right = side(std::move(right));
    return b;
  }
  // The routine works on `loader` until Finish is set, so the loader must outlive the run.
  bool Run(FxsLoader& loader, Routine r) {
    Start(std::move(r));
    return RunUntil([&] { return loader.Finish; }, 1200);
  }
  static bool Has(const FxPreloader::OrderedSet& s, const std::string& v) { return s.seen.count(v) > 0; }
};

TEST_F(PreloadTest, ABattleRunLoadsBothSidesAndTheCommonGroupsIntoTheBattleDictionary) {
  FxsLoader loader;
  loader.dict = ResInstance::instance().fxs;
  int afterLoad = 0;
  loader.LoadMore = [&afterLoad]() -> Routine {
    // A coroutine lambda must not rely on captures here, since this inner closure is gone once the
    // call returns; the pointer is a parameter and is copied into the coroutine's frame.
    return [](int* n) -> Routine {
      ++*n;
      co_return;
    }(&afterLoad);
  };
  // Fighter 1 has anger and skill 12, so it brings M1R, the shift effect s_1 and the skill's hit.
  // Fighter 7 has neither and brings its plain model.
  ASSERT_TRUE(Run(loader, loader.GetLoadingFxs(Battle({Fighter(1, 1, 12, 10)}, {Fighter(7, 7, 0, 0)}, 3))));
  EXPECT_EQ(afterLoad, 1);
  ResDict& fxs = *ResInstance::instance().fxs;
  // Objects are found by file name without folder or extension. The character base has its group
  // label in front, so 1001 becomes CharactorBase1001. Models can also be found by their full key,
  // as checked below.
  for (const char* name : {"hurt2", "ready_attack", "CharactorBase1001", "M1", "M1R", "M7", "a_1", "s_1", "hit"})
    EXPECT_TRUE(fxs.Get(name)) << name;
  EXPECT_FALSE(fxs.HasKey("other")) << "skill 12 is not skill 112";
  EXPECT_TRUE(fxs.animCache.count("Animator/M1base"));
  EXPECT_TRUE(fxs.Get("Assets/RoleModel/M1.prefab"));
  EXPECT_FALSE(Has(FxsLoader::lastPreloader->modelList, "Assets/RoleModel/M7R.prefab")) << "no anger, no shift";
  ASSERT_GE(bar.size(), 4u);
  EXPECT_FLOAT_EQ(bar.front(), 0.1f);
  EXPECT_FLOAT_EQ(bar.back(), 0.9f);
  EXPECT_FALSE(FxsLoader::lastPreloader->handles.empty());
}

TEST_F(PreloadTest, EnergyLoadsTheTransformedFormOnlyWhereTheContentHasOne) {
  FxsLoader loader;
  loader.dict = ResInstance::instance().fxs;
  // Both fighters have anger, but only model 2 has a transformed form in the catalog. Fighter 7
  // must still get its plain model and no request for a missing one.
  ASSERT_TRUE(Run(loader, loader.GetLoadingFxs(Battle({Fighter(2, 2, 12, 10)}, {Fighter(7, 7, 0, 10)}, 3))));
  EXPECT_TRUE(Has(FxsLoader::lastPreloader->modelList, "Assets/RoleModel/M2R.prefab"));
  EXPECT_TRUE(Has(FxsLoader::lastPreloader->modelList, "Assets/RoleModel/M7.prefab"));
  EXPECT_FALSE(Has(FxsLoader::lastPreloader->modelList, "Assets/RoleModel/M7R.prefab"));
}

TEST_F(PreloadTest, ACommonGroupThatFailedOnceIsLoadedByTheNextBattle) {
  WritePreloadCatalog(false);
  Assets::Reset();
  Assets::SetRuntimePath(builtin);
  ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  FxsLoader first;
  first.dict = ResInstance::instance().fxs;
  // The run must finish although one group is missing, and the other group must still arrive. The
  // failure must not be noted as loaded, or the second loader would skip the group.
  ASSERT_TRUE(Run(first, first.GetLoadingFxs(Battle({}, {}, 3))));
  EXPECT_TRUE(ResInstance::instance().fxs->Get("hurt2"));
  EXPECT_FALSE(ResInstance::instance().fxs->HasKey("CharactorBase1001"));

  WritePreloadCatalog(true);
  Assets::Reset();
  Assets::SetRuntimePath(builtin);
  ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  FxsLoader second;
  second.dict = ResInstance::instance().fxs;
  ASSERT_TRUE(Run(second, second.GetLoadingFxs(Battle({}, {}, 3))));
  EXPECT_TRUE(ResInstance::instance().fxs->Get("CharactorBase1001"));
}

TEST_F(PreloadTest, TheGuideRunPicksItsRolesByIdAndWaitsToBeTakenOver) {
  FxsLoader loader;
  loader.dict = ResInstance::instance().fxs;
  loader.beforeLoadMoreWait = true;
  // None of the four has anger, so the transformed forms depend on the role id alone. Role 49 uses
  // model 2, while 50 and 1144 use model 1, so M2R and M1R show which ids counted.
  Start(loader.GetGuideLoadingFxs(
      Battle({Fighter(1144, 1, 12, 0), Fighter(7, 7, 0, 0)}, {Fighter(49, 2, 0, 0), Fighter(50, 1, 0, 0)}, 3)));
  ASSERT_TRUE(RunUntil([&] { return !bar.empty() && bar.back() == 0.9f; }));
  Frames(30);
  EXPECT_FALSE(loader.Finish) << "the battle loading screen has not taken the loader over";
  const FxPreloader& p = *FxsLoader::lastPreloader;
  EXPECT_TRUE(Has(p.list, "Effects/skill/12/normal/hit.prefab")) << "1144 loads its skill";
  EXPECT_TRUE(Has(p.list, "Effects/role/1/normal/a_1.prefab"));
  EXPECT_FALSE(Has(p.list, "Effects/role/7/normal/a_7.prefab")) << "7 loads only its model";
  EXPECT_TRUE(Has(p.modelList, "Assets/RoleModel/M7.prefab"));
  EXPECT_TRUE(Has(p.modelList, "Assets/RoleModel/M2R.prefab")) << "below 50 counts as shifted";
  EXPECT_FALSE(Has(p.modelList, "Assets/RoleModel/M7R.prefab")) << "the content has no transformed form of 7";
  EXPECT_FALSE(Has(p.modelList, "Assets/RoleModel/M1R.prefab")) << "50 and 1144 do not";
  for (const auto& prefab : FxsLoader::kGuidePrefabs) EXPECT_TRUE(GameTool::GetCachingGameObject(prefab)) << prefab;
  // Clearing the flag is what lets the waiting run go on to its end.
  loader.beforeLoadMoreWait = false;
  ASSERT_TRUE(RunUntil([&] { return loader.Finish; }));
}

// The bar's steps of a run, from `from` on: the values set after the first one equal to `from`.
std::vector<float> StepsFrom(const std::vector<float>& bar, float from, size_t count) {
  auto at = std::find(bar.begin(), bar.end(), from);
  // An exact comparison works because the caller passes the same constant that was written. If it
  // never was, the empty result fails the caller's size check.
  if (at == bar.end()) return {};
  std::vector<float> steps(at + 1, bar.end());
  if (steps.size() > count) steps.resize(count);
  return steps;
}

TEST_F(PreloadTest, AStageSideMovesTheBarPerNpcAndOnlyAStarBattleWithoutHelpersTakesTheDefaultPets) {
  Rows<NpcRole> npcs;
  for (int32_t model : {1, 7, 1, 7})
    npcs.push_back(Row<NpcRole>([&](NpcRole& n) {
      n.gateId = 5;
      n.modelId = model;
    }));
  PutTable(npcs);
  // The pet uses model 2, which none of the NPCs has, so M2 among the models can only come from
  // the default pets.
  PutTable(Rows<PetConfig>{Row<PetConfig>([](PetConfig& c) {
    c.id = 301;
    c.modelId = 2;
  })});
  XmlSysConfig::NcpRoleList();
  const std::string petModel = "Assets/RoleModel/M2.prefab";

  struct Case {
    int type;
    std::vector<int32_t> helpPets;
    bool npcSide, defaultPets;
  };
  // Type 2 and PVE_STARPVE take the default pets when there are no helpers, and TEST does not. One
  // helper id is enough to leave the default pets out of a PVE_STARPVE battle.
  for (const Case& c : {Case{BattlePreloadInfo::TEST, {}, true, false}, Case{2, {}, true, true},
                        Case{BattlePreloadInfo::PVE_STARPVE, {}, false, true},
                        Case{BattlePreloadInfo::PVE_STARPVE, {7}, false, false}}) {
    SCOPED_TRACE(c.type);
    bar.clear();
    FxsLoader loader;
    loader.dict = ResInstance::instance().fxs;
    BattlePreloadInfo battle = Battle({}, {}, c.type);
    battle.isPVE = true;
    battle.gateId = 5;
    battle.defaultPetIds = {301};
    battle.helpPetIds = c.helpPets;
    ASSERT_TRUE(Run(loader, loader.GetLoadingFxs(battle)));
    const FxPreloader& p = *FxsLoader::lastPreloader;
    if (c.npcSide) {
      std::vector<float> steps = StepsFrom(bar, 0.45f, 4);
      ASSERT_EQ(steps.size(), 4u);
      // The four NPCs share a quarter of the bar, 0.25 / 4 = 0.0625 each, giving 0.6625, 0.725,
      // 0.7875 and 0.85. Models 1 and 7 appear twice, and each repeat still moves the bar.
      for (size_t i = 0; i < steps.size(); i++) EXPECT_NEAR(steps[i], 0.6f + 0.0625f * (i + 1), 1e-6) << i;
      EXPECT_TRUE(Has(p.modelList, "Assets/RoleModel/M7.prefab"));
    } else {
      EXPECT_FALSE(Has(p.modelList, "Assets/RoleModel/M7.prefab")) << "a star battle's right side is its team";
    }
    EXPECT_EQ(Has(p.modelList, petModel), c.defaultPets);
  }
  // The tables and the lists read from them are static and would otherwise reach the next test.
  DbUtil::ClearStore();
  XmlSysConfig::Reset();
}

TEST_F(PreloadTest, TheStartUpRunStepsTheBarOncePerLineUpRoleOfRolesPlusTwo) {
  auto extra = MakePtr<PlayerExtra>();
  extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
  for (int32_t id : {1, 2, 7, 8, 9}) {
    extra->playerDefaultRole->rIds.push_back(id);
    auto role = MakePtr<PlayerRole>();
    role->roleId = id;
    extra->fighters.push_back(role);
  }
  auto bench = MakePtr<PlayerRole>();
  bench->roleId = 3;  // not in the line-up
  extra->fighters.push_back(bench);
  UserInstance::instance().playerExtra = extra;
  FxsLoader loader;
  Start(loader.LoadDefaultRoleRes());
  ASSERT_TRUE(RunUntil([&] { return loader.CacheMyRoleFinish; }, 1200));
  // The user's data is shared by all tests, so it is cleared before the size check, which leaves
  // the test when it fails.
  UserInstance::instance().playerExtra = nullptr;
  EXPECT_TRUE(loader.Finish);
  ASSERT_EQ(bar.size(), 5u);
  // Five roles plus two make the divisor 7, so the steps run from 1/7 to 5/7, about 0.714. The
  // benched role adds no step, while roles 8 and 9 count although the catalog has no M8 or M9.
  for (size_t i = 0; i < bar.size(); i++) EXPECT_FLOAT_EQ(bar[i], static_cast<float>(i + 1) / 7) << i;
  EXPECT_EQ(ResInstance::instance().cacheResMyRole().permContainer.count("Assets/RoleModel/M7.prefab"), 1u)
      << "the line-up's models stay for the process";
}

TEST_F(PreloadTest, ProgressReportsAtMostEveryTenthOfASecondBelowEightyFivePercent) {
  FxPreloader p(std::make_shared<ResDict>());
  std::vector<float> reports;
  p.PercentCallback = [&](float v) { reports.push_back(v); };
  p.total = 9;
  p.loaded = 3;
  // A time before the start makes the first report due at once. The second call comes at the same
  // moment and is dropped.
  p.lastTickTime = -1;
  p.OnLoadPercentChanged();
  p.OnLoadPercentChanged();
  ASSERT_EQ(reports.size(), 1u);
  // The share is taken of total + 1 and scaled to 0.85: 3 / 10 * 0.85 = 0.255.
  EXPECT_NEAR(reports[0], 0.255f, 1e-6);
  Pass(0.2f);
  p.OnLoadPercentChanged();
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PreloadTest, ABatchOfCachedLoadsEndsWithoutWaitingAndAnEmptyOneAtOnce) {
  auto empty = std::make_shared<FxPreloader>(std::make_shared<ResDict>());
  bool ended = false;
  // The preloader and the flag are parameters, since the coroutine must not depend on a closure
  // that ends with the statement. Checking `ended` right after Start, without a frame, proves that
  // nothing was waited for.
  Start([](std::shared_ptr<FxPreloader> p, bool* e) -> Routine {
    co_await FxPreloader::DoLoad(p);
    *e = true;
  }(empty, &ended));
  EXPECT_TRUE(ended) << "no loads: no wait";
  EXPECT_EQ(empty->total, 0);

  auto dict = std::make_shared<ResDict>();
  auto cached = std::make_shared<FxPreloader>(dict);
  cached->AddModel("Assets/RoleModel/M1.prefab");
  // Puts the model into the cache of the player's own roles under the same key as the request, so
  // the batch has one load and that load is answered from there.
  ResInstance::instance().cacheResMyRole().SetGroup(
      "Assets/RoleModel/M1.prefab", GameObjectContainer::FromSingleGameObject(DoneHandle("M1").Result()));
  ended = false;
  Start([](std::shared_ptr<FxPreloader> p, bool* e) -> Routine {
    co_await FxPreloader::DoLoad(p);
    *e = true;
  }(cached, &ended));
  EXPECT_TRUE(ended) << "an own-role group answers at once";
  EXPECT_EQ(cached->total, 1);
  EXPECT_TRUE(dict->Get("Assets/RoleModel/M1.prefab"));
}

}  // namespace
