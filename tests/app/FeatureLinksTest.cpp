// The links between built features that no journey can see: which clip a sound asks for, what the battle's
// clean-up lets go, the reveals that the end of a battle opens and the helping friend's pets of a star fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableRows.h"
#include "../ui/UiFrameFixture.h"
#include "app/BattleLinks.h"
#include "app/HallLinks.h"
#include "app/LoginLinks.h"
#include "app/UiLinks.h"
#include "battle/engine/BattleHud.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleView.h"
#include "core/AudioPlay.h"
#include "heroes/RegisterHeroes.h"
#include "heroes/reveal/GetSingleRole.h"
#include "items/RegisterItems.h"
#include "login/LoginSeams.h"
#include "model/HeroRecords.h"
#include "net/SessionPushes.h"
#include "resources/FxsLoader.h"
#include "resources/ResCaches.h"
#include "stages/starpve/Starpve.h"
#include "ui/LandLoading.h"

namespace {

// Links the built features as the game does and then pulls the hooks that one feature offers
// another. The fixture runs the four link functions on top of the UI frame, and each test triggers
// a hook or signal and looks at the shared state or the screen it should have changed.
// BattleReveals adds the item and hero templates for tests that open a reveal. Clip loader,
// preloader and the helper's pets are static, so TearDown puts them back before the UI frame goes.
struct BuiltLinks : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    LinkUi();
    LinkBattle();
    LinkLogin();
    LinkHall();
  }
  void TearDown() override {
    AudioClips::clipLoader = savedLoader;
    FxsLoader::lastPreloader = nullptr;
    StarCardView::HelpPlayerPet.clear();
    UiFrameTest::TearDown();
  }
  // Initialised when the fixture is constructed, before SetUp links anything, so it holds the
  // loader that was there beforehand.
  AudioClips::Loader savedLoader = AudioClips::clipLoader;
};

}  // namespace

TEST_F(BuiltLinks, InterfaceSoundsAskForTheirClipByName) {
  std::vector<std::string> asked;
  AudioClips::clipLoader = [&](const std::string& name, std::function<void(Ptr<AudioClip>)> done) {
    asked.push_back(name);
    // Answers at once with no clip: the test is about the names asked for and needs no sound.
    done(nullptr);
  };
  UiHooks::PlaySound("uiCommon/OpenPanel");
  UiHooks::PlaySound("uiCommon/ClosePanel");
  EXPECT_EQ(asked, (std::vector<std::string>{"uiCommon/OpenPanel", "uiCommon/ClosePanel"}));
}

TEST_F(BuiltLinks, LeavingABattleLetsItsEffectsAndPreloadGo) {
  // An entry with a null value still counts as an entry, so the caches can be filled without
  // loading any effect.
  ResInstance::instance().fxs->Set("fx_hit", nullptr);
  ResInstance::instance().fxs->animCache["anim_hit"] = nullptr;
  auto preloader = std::make_shared<FxPreloader>(std::make_shared<ResDict>());
  preloader->AddHandleCache("Fx/hit", AssetHandle());
  FxsLoader::lastPreloader = preloader;
  UIManager::ReleaseBattleRes();
  EXPECT_EQ(ResInstance::instance().fxs->Count(), 0u);
  EXPECT_TRUE(ResInstance::instance().fxs->animCache.empty());
  // The local variable still holds the preloader, so this shows that the static reference was
  // dropped, not that the object was destroyed.
  EXPECT_EQ(FxsLoader::lastPreloader, nullptr);
}

TEST_F(BuiltLinks, TheEndOfAFightEmptiesTheEffectsAndTheYoungRoleCache) {
  ResInstance::instance().fxs->Set("fx_hit", nullptr);
  CacheComplexRes& roles = ResInstance::instance().cacheResMyRole();
  // The young roles are kept in two places, the cache itself and the container filled by SetGroup,
  // and both must be empty afterwards.
  roles.young->Set("M1001", nullptr);
  roles.SetGroup("M1001", {});
  // The hooks are empty functions until something links them, and calling an empty std::function
  // throws, so they are checked first.
  ASSERT_TRUE(BattleLoads::clearFxs && BattleLoads::afterBattleFinish);
  BattleLoads::clearFxs();
  BattleLoads::afterBattleFinish();
  EXPECT_EQ(ResInstance::instance().fxs->Count(), 0u);
  EXPECT_EQ(roles.young->Count(), 0u);
  EXPECT_TRUE(roles.youngContainer.empty());
}

TEST_F(BuiltLinks, AStarFightOffersTheHelpersPetsThatHaveADefinitionInTheirOrder) {
  std::vector<Ptr<PetConfig>> configs;
  for (int32_t id : {5, 7}) configs.push_back(Row<PetConfig>([id](PetConfig& c) { c.id = id; }));
  PutTable<PetConfig>(configs);
  auto pet = [](int32_t id) { return Row<PlayerPet>([id](PlayerPet& p) { p.petId = id; }); };
  // 987654 has no row in the table and one entry is null; both are skipped. What is left keeps the
  // helper's order, 7 then 5, not the table's 5 then 7.
  StarCardView::HelpPlayerPet = {pet(7), pet(987654), nullptr, pet(5)};
  ASSERT_TRUE(BattleSummonSource::helpPets);
  std::vector<int32_t> offered;
  for (const auto& [config, helper] : BattleSummonSource::helpPets()) offered.push_back(config->id);
  EXPECT_EQ(offered, (std::vector<int32_t>{7, 5}));
  // Puts an empty table back so that the two rows do not stay behind for a later test.
  PutTable<PetConfig>({});
}

// The reveal screens need the item and hero templates; the screen stack takes a window a couple of frames later.
struct BattleReveals : BuiltLinks {
  void SetUp() override {
    BuiltLinks::SetUp();
    RegisterItems();
    RegisterHeroes();
  }
  // Runs frames first so that a requested window can become the current one. The cast gives null
  // when another kind of screen is on top, so callers assert on the result.
  Ptr<GetSingleRoleConroller> Shown() {
    Frames();
    return Ptr<GetSingleRoleConroller>(
        std::dynamic_pointer_cast<GetSingleRoleConroller>(UIManager::getCurrUIController().shared()));
  }
};

TEST_F(BattleReveals, ANewlyWonPetOpensItsRevealAsAWindow) {
  auto award = Row<PetAward>([](PetAward& a) { a.petId = 5; });
  ASSERT_TRUE(BattleEndLinks::showPetReveal);
  BattleEndLinks::showPetReveal(award);
  Ptr<GetSingleRoleConroller> reveal = Shown();
  ASSERT_TRUE(reveal);
  EXPECT_EQ(reveal->type, GetSingleType::PET);
  EXPECT_EQ(reveal->petId, 5);
  // The reveal holds the same award object, not a copy with equal fields.
  EXPECT_EQ(reveal->petAward, award);
}

TEST_F(BattleReveals, TheGuidesFirstBattleEndsOnTheRevealOfItsHero) {
  ASSERT_TRUE(BattleEndLinks::showRoleReveal);
  BattleEndLinks::showRoleReveal(3010, false);
  Ptr<GetSingleRoleConroller> reveal = Shown();
  ASSERT_TRUE(reveal);
  EXPECT_EQ(reveal->type, GetSingleType::ROLE);
  EXPECT_EQ(reveal->RoleId, 3010);
  EXPECT_FALSE(reveal->isEnable);
}

// A hero card bought with money, pushed by the server, opens its reveal as the next screen: over a window that
// shows, the window steps aside as it does for any next screen, rather than the reveal standing on it, and comes
// back when the reveal closes.
TEST_F(BattleReveals, ABoughtHeroOpensItsRevealAsTheNextScreen) {
  auto award = Row<PetAward>([](PetAward& a) { a.petId = 5; });
  BattleEndLinks::showPetReveal(award);
  Ptr<GetSingleRoleConroller> below = Shown();
  ASSERT_TRUE(below && below->GetView());
  SessionPushes::Signals().roleReveal.Raise(3040);
  Ptr<GetSingleRoleConroller> reveal = Shown();
  // Gives the change of screens time to finish before the visibility of the window below is
  // checked.
  Frames(30);
  ASSERT_TRUE(reveal);
  // Both screens are of the same class, so the cast in Shown() would also accept the old window;
  // only comparing the objects proves that a new one opened.
  EXPECT_NE(reveal, below);
  EXPECT_EQ(reveal->type, GetSingleType::ROLE);
  EXPECT_EQ(reveal->RoleId, 3040);
  ASSERT_TRUE(below->GetView());
  EXPECT_FALSE(below->GetView()->node().activeSelf()) << "the window below is hidden, not kept showing";
  ASSERT_TRUE(reveal->GetView());
  reveal->GetView()->ClickBack();
  Frames(30);
  EXPECT_EQ(Shown(), below);
  EXPECT_TRUE(below->GetView() && below->GetView()->node().activeSelf())
      << "the window below shows again when the reveal closes";
}

TEST_F(BuiltLinks, TheLandingLoadingScreenBuildsTheTablesOverItsRangeAndThenGoesOn) {
  ASSERT_TRUE(LoginSeams::openLandLoading);
  int done = 0;
  LoginSeams::openLandLoading(0, 0.85f, [&done] { ++done; });
  Frames();
  auto* loading = dynamic_cast<LandLoadingController*>(UIManager::getCurrUIController().get());
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->subStart, 0);
  EXPECT_FLOAT_EQ(loading->subEnd, 0.85f);
  // Stops as soon as the callback has run, and after 600 frames at the latest, so a screen that
  // never finishes fails the check below instead of hanging.
  for (int i = 0; i < 600 && done == 0; ++i) Frames(1, 0.1);
  EXPECT_EQ(done, 1);
}
