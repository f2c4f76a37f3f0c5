// The guide's later lessons: the served step table holds together (every next step names a row, every row that
// does something has its script), and the scripts that branch jump where their lesson needs.
#include <set>
#include <string>

#include "HallFixture.h"
#include "hall/guide/GuideFixture.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "heroes/roster/RoleRoster.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "sandbox/Accounts.h"
#include "sandbox/Defaults.h"
#include "sandbox/ServedItems.h"

namespace {

std::string Key(int32_t big, int32_t small, int32_t tiny) {
  return std::to_string(big) + "," + std::to_string(small) + "," + std::to_string(tiny);
}

// Rows whose tap only moves on: they show their words over a screen that the player reads or a battle that runs.
const std::set<std::string> kWordsOnly = {
    "0,0,0",   "0,1,0",   "0,2,0",   "0,3,0",   "1,1,0",   "2,4,0",  "2,5,0",  "2,8,0",   "3,4,1",   "3,7,0",
    "5,1,0",   "7,1,0",   "7,5,0",   "8,0,1",   "8,0,3",   "9,1,0",  "16,0,0", "16,10,0", "16,12,0", "16,20,0",
    "17,0,0",  "17,2,1",  "20,1,2",  "20,1,4",  "21,2,1",  "22,0,0", "22,1,1", "23,0,0",  "24,0,0",  "25,0,0",
    "25,1,1",  "25,2,1",  "26,0,0",  "26,12,0", "26,20,1", "27,0,2", "27,1,0", "27,2,0",  "27,2,1",  "27,2,3",
    "28,0,0",  "28,12,0", "34,0,0",  "23,2,0",  "24,2,0",  "25,3,0", "34,2,0", "35,3,0",  "36,1,0",  "10,5,0",
    "10,15,0", "10,22,0", "10,25,0", "10,26,0", "11,1,0",  "14,0,0", "14,2,0", "14,30,0",
};

TEST(GuideTable, EveryRowLeadsOnAndDoesWhatItsLessonSays) {
  std::string error;
  const auto rows = ServedItems::ReadTable<GuiderInfo>(SandboxDefaults::ContentFolder(), error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_FALSE(rows.empty());
  std::set<std::string> keys;
  for (const auto& r : rows)
    EXPECT_TRUE(keys.insert(Key(r->bigid, r->smallid, r->tinyId)).second)
        << "two rows " << Key(r->bigid, r->smallid, r->tinyId);
  for (const auto& r : rows) {
    const std::string key = Key(r->bigid, r->smallid, r->tinyId);
    if (!r->nextStep.empty()) EXPECT_TRUE(keys.count(r->nextStep)) << key << " leads to no row: " << r->nextStep;
    if (kWordsOnly.count(key) || r->bigid == 0) continue;
    auto step = NewbieSteps::Make(r->bigid);
    EXPECT_TRUE(step->HasScript(NewbieBigStep::ScriptName(r->bigid, r->smallid, r->tinyId)))
        << key << " shows a finger for nothing";
  }
  // The places that the battle, the victory screen and the gate screen move the guide to have a resume row.
  for (auto [big, small] : {std::pair{17, 0}, std::pair{19, 0}, std::pair{26, 10}, std::pair{28, 6}, std::pair{35, 3}})
    EXPECT_TRUE(keys.count(Key(big, small, 0))) << big << "," << small;
}

// The feature lessons against the served table: a player made by the stand-in server as a starter or veteran has
// each one over (opening the feature shows nothing), a new role meets each one from its first row.
class FeatureLessons : public GuideFixture {
 protected:
  void ServedTable() {
    std::string error;
    const auto rows = ServedItems::ReadTable<GuiderInfo>(SandboxDefaults::ContentFolder(), error);
    ASSERT_TRUE(error.empty()) << error;
    auto file = MakePtr<ConfigFile<GuiderInfo>>();
    file->version = "1";
    file->list = rows;
    DbUtil::xmlBytes.Set("GuiderInfo.xml", DbUtil::EncodeConfig(Ptr<ConfigFile<GuiderInfo>>(file)));
  }
  // Where opening the feature puts the guide, with the player's saved step of that feature.
  static std::string Opened(int32_t big, int32_t saved) {
    PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
    g.Reset();
    g.AfterNext = [](int32_t) {};
    g.Next(big, saved);
    g.AfterNext = nullptr;
    return g.IsNotInGuide() ? "over" : Key(g.BigStep(), g.SmallStep(), 0);
  }
};

TEST_F(FeatureLessons, AreOverForBuiltInPlayersAndStartForANewRole) {
  ServedTable();
  Accounts accounts;
  const PlayerGuide& veteran = *accounts.Find(Accounts::UsernameOf("veteran"))->extra->playerGuide;
  const PlayerGuide& starter = *accounts.Find(Accounts::UsernameOf("starter"))->extra->playerGuide;
  const struct {
    int32_t big, veteran, starter;
  } lessons[] = {{16, veteran.radar, starter.radar},     {23, veteran.goldFb, starter.goldFb},
                 {24, veteran.expFb, starter.expFb},     {25, veteran.starFb, starter.starFb},
                 {28, veteran.combine, starter.combine}, {34, veteran.relation, starter.relation}};
  for (const auto& l : lessons) {
    EXPECT_EQ(Opened(l.big, l.veteran), "over") << l.big;
    EXPECT_EQ(Opened(l.big, l.starter), "over") << l.big;
    EXPECT_EQ(Opened(l.big, 0), Key(l.big, 0, 0)) << l.big << ": a new role's first opening";
  }
  EXPECT_GT(veteran.arena, 29) << "the arena resumes only up to step 29";
}

struct LaterSteps : HallTest {
  void Login(int32_t big, int32_t small) {
    Session(20);
    auto pg = MakePtr<PlayerGuide>();
    pg->bigStep = big;
    pg->smallStep = small;
    UserInstance::instance().SetPlayerGuide(pg);
  }
  static void Tap() {
    Ptr<GuiderInfoLinked> row = NewbieGuideView::current();
    ASSERT_TRUE(row);
    NewbieGuideView::steps(row->guiderInfo->bigid).invokeNext();
  }
  static std::string Now() {
    Ptr<GuiderInfoLinked> row = NewbieGuideView::current();
    return row ? Key(row->guiderInfo->bigid, row->guiderInfo->smallid, row->guiderInfo->tinyId) : "none";
  }
  void Hero(int32_t level, int32_t skill, int32_t equipment) {
    auto& extra = *UserInstance::instance().playerExtra;
    auto hero = MakePtr<PlayerRole>();
    hero->roleId = 4;
    hero->level = level;
    hero->skill1Level = skill;
    extra.fighters = {hero};
    auto piece = MakePtr<RoleEquip>();
    piece->roleId = 4;
    piece->level = equipment;
    extra.roleEquipList = {piece};
  }
  void HeroList() {
    list = Node::Create("roster");
    NewbieGuideView::Instance()->screens.roleView = Ref<Component>(&list->AddComponent<RoleView>());
  }
  Ref<Node> list;
};

const std::initializer_list<StepRow> kGrowth = {{21, 1, 1, "21,1,2", true}, {21, 1, 2, "21,2,0"}, {21, 2, 0, "21,3,0"},
                                                {21, 3, 0, "21,3,1"},       {21, 3, 1, "21,4,0"}, {21, 4, 0, "21,4,1"},
                                                {21, 4, 1, "22,1,0"},       {22, 1, 0, ""}};

// The new hero's detail skips the lessons that a login after part of her growth finds done; the later jump wins.
struct GrowthCase {
  int32_t level, equipment;
  const char* then;
};
class GrowthResume : public LaterSteps, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthResume, SkipsWhatIsDone) {
  PutGuide(kGrowth);
  Login(21, 1);
  Hero(GetParam().level, 1, GetParam().equipment);
  ASSERT_TRUE(NewbieGuideView::Open());
  HeroList();
  Tap();
  EXPECT_EQ(Now(), GetParam().then);
}

INSTANTIATE_TEST_SUITE_P(, GrowthResume,
                         ::testing::Values(GrowthCase{1, 1, "21,1,2"}, GrowthCase{2, 1, "21,3,0"},
                                           GrowthCase{1, 2, "21,4,0"}, GrowthCase{2, 2, "21,4,0"}));

TEST_F(LaterSteps, WithoutTheHeroListTheGrowthLessonCloses) {
  PutGuide(kGrowth);
  Login(21, 1);
  Hero(2, 1, 2);
  ASSERT_TRUE(NewbieGuideView::Open());
  Tap();
  Frames();
  EXPECT_FALSE(NewbieGuideView::Instance());
  EXPECT_EQ(Now(), "21,1,2") << "no jump without the list";
}

// The skill lesson shows again until the skill has passed level 3, then the overlay closes and the tasks follow.
TEST_F(LaterSteps, TheSkillLessonRepeatsUntilTheSkillIsUp) {
  PutGuide({{21, 4, 1, "22,1,0", true}, {22, 1, 0, ""}});
  Login(21, 4);
  Hero(5, 3, 2);
  ASSERT_TRUE(NewbieGuideView::Open());
  ASSERT_EQ(Now(), "21,4,1");
  Tap();
  EXPECT_EQ(Now(), "21,4,1") << "level 3 is not enough";
  EXPECT_TRUE(PlayerGuiderInstance::Session().IsStep(21, 4));
  UserInstance::instance().MyRole(4)->skill1Level = 4;
  Tap();
  Frames();
  EXPECT_EQ(Now(), "22,1,0");
  EXPECT_FALSE(NewbieGuideView::Instance());
}

// A skill that stands at its hero's level cannot rise: the lesson ends instead of repeating a refused upgrade.
TEST_F(LaterSteps, TheSkillLessonEndsWhenTheHerosLevelHoldsTheSkill) {
  PutGuide({{21, 4, 1, "22,1,0", true}, {22, 1, 0, ""}});
  Login(21, 4);
  Hero(2, 2, 1);
  ASSERT_TRUE(NewbieGuideView::Open());
  Tap();
  Frames();
  EXPECT_EQ(Now(), "22,1,0");
}

// The arena's award row skips the exchange shop while the score buys nothing there.
class ArenaScore : public LaterSteps, public ::testing::WithParamInterface<std::pair<int32_t, const char*>> {};

TEST_P(ArenaScore, DecidesTheExchangeLesson) {
  PutGuide({{26, 13, 0, "26,20,0", true}, {26, 20, 0, "26,32,0", true}, {26, 32, 0, ""}});
  Login(26, 13);
  UserInstance::UserData()->player->score = GetParam().first;
  ASSERT_TRUE(NewbieGuideView::Open());
  Tap();
  EXPECT_EQ(Now(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, ArenaScore, ::testing::Values(std::pair{199, "26,32,0"}, std::pair{200, "26,20,0"}));

}  // namespace
