// The campaign screens' rules: gate looks on the map, elite mode, where the screen goes after a fight, the
// chapter backgrounds, the star box, the chapter story, the hall's campaign button and the list locks.
#include "RulesTables.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/rules/GateRoad.h"

namespace {

// Seasons 1 and 2, ten chapters of ten gates each, a chapter opening at one level for all its gates.
Rows<GateDefine> TwoSeasons() {
  Rows<GateDefine> rows;
  for (int32_t id = 1; id <= 200; ++id)
    rows.push_back(Row<GateDefine>([id](GateDefine& g) {
      g.gateId = id;
      g.chapterId = ChapterHelper::Season(id);
      g.sectionId = ChapterHelper::Chapter(id);
      g.innerId = ChapterHelper::GateInChapter(id);
      // Integer division rounds down to the chapter's start. Gate 125 gets level 121, last gate
      // 130 and elite predecessor 124, while gate 121, the first of its chapter, gets predecessor
      // 0.
      g.level = (id - 1) / 10 * 10 + 1;
      g.sectionMaxGateId = (id - 1) / 10 * 10 + 10;
      g.elitePrefix = g.innerId > 1 ? id - 1 : 0;
    }));
  return rows;
}

class Road : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    PutTable<GateDefine>(TwoSeasons());
    // The fixture keeps the pointer it hands to the player instance, so later edits through
    // career_ reach the rules at once.
    career_ = MakePtr<PlayerCareer>();
    UserInstance::instance().SetPlayerCareer(career_);
    // Level 300 is above the highest chapter level in the table, 191, so a gate is locked by level
    // only where a test passes or sets a lower one.
    user().level = 300;
  }
  // Gates up to `max` cleared with three normal stars.
  void Cleared(int32_t max) {
    career_->maxGateId = max;
    // Rebuilding the list also drops elite stars and any gate beyond max, so a test has to call
    // Stars after Cleared, not before.
    career_->careerInfo.clear();
    for (int32_t id = 1; id <= max; ++id) Stars(id, 3, 0);
  }
  void Stars(int32_t id, int32_t star, int32_t elite) {
    // An existing record is changed in place, which keeps one record per gate; a second one would
    // leave the result to whichever a lookup met first.
    for (auto& s : career_->careerInfo)
      if (s->gateId == id) {
        s->star = star;
        s->eliteStar = elite;
        return;
      }
    career_->careerInfo.push_back(Row<SectionInfo>([&](SectionInfo& s) {
      s.gateId = id;
      s.star = star;
      s.eliteStar = elite;
    }));
  }
  Ptr<PlayerCareer> career_;
};

TEST(GateLooks, NormalGatesFollowTheFurthestClearAndTheLevel) {
  using GateRoad::Look;
  // Gates up to the progress are cleared and the one right after it is next, provided the player's
  // level reaches the gate's. Gate 125 after 124 is next at level 80 but locked at level 10 when
  // it asks for 11.
  const struct {
    int32_t gate, progress, level, gateLevel;
    Look want;
  } cases[] = {
      {121, 124, 80, 1, Look::Cleared}, {124, 124, 80, 1, Look::Cleared}, {125, 124, 80, 1, Look::Next},
      {126, 124, 80, 1, Look::Locked},  {125, 124, 10, 11, Look::Locked}, {1, 0, 1, 1, Look::Next},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GateRoad::NormalLook(c.gate, c.progress, c.level, c.gateLevel), c.want) << c.gate << " at " << c.progress;
}

TEST_F(Road, EliteOpensWithTheChapterAndIsPlayedInOrder) {
  Cleared(125);
  EXPECT_FALSE(GateRoad::EliteOpen(2, 3)) << "chapter 3 of season 2 ends at 130";
  Cleared(130);
  EXPECT_TRUE(GateRoad::EliteOpen(2, 3));
  EXPECT_FALSE(GateRoad::EliteOpen(5, 1)) << "a chapter the table lacks";
  const auto chapter = ChapterHelper::GetSingleSectionDefine(2, 3);
  // Elite mode needs normal stars on the chapter's last gate. The first gate has no elite
  // predecessor, so nothing else holds it back.
  EXPECT_EQ(GateRoad::EliteLook(*chapter[0], chapter), GateRoad::Look::Next) << "gate 130 has normal stars";
  EXPECT_EQ(GateRoad::EliteLook(*chapter[1], chapter), GateRoad::Look::Locked) << "121 not won in elite mode";
  // The result is a zero-based place in the chapter, not a gate id: 0 is gate 121, and winning
  // that gate moves it to 1.
  EXPECT_EQ(GateRoad::CaluElidteMaxGate(chapter), 0);
  Stars(121, 3, 2);
  EXPECT_EQ(GateRoad::EliteLook(*chapter[0], chapter), GateRoad::Look::Cleared);
  EXPECT_EQ(GateRoad::EliteLook(*chapter[1], chapter), GateRoad::Look::Next);
  EXPECT_EQ(GateRoad::CaluElidteMaxGate(chapter), 1);
  // Gate 121 still has its elite stars here, yet it locks again, so the chapter's condition is
  // tested before the gate's own result.
  Stars(130, 0, 0);
  EXPECT_EQ(GateRoad::EliteLook(*chapter[0], chapter), GateRoad::Look::Locked) << "the chapter's last gate unstarred";
  // The place after ten wins would be 10, outside the list, so it stops at 9.
  for (int32_t id = 121; id <= 130; ++id) Stars(id, 3, 1);
  EXPECT_EQ(GateRoad::CaluElidteMaxGate(chapter), 9) << "all won: the last place";
  user().level = 100;
  EXPECT_EQ(GateRoad::EliteLook(*chapter[0], chapter), GateRoad::Look::Locked) << "below the chapter's level";
}

TEST_F(Road, AfterAFightTheScreenMovesOnlyPastANewlyClearedChapter) {
  // The last gate fought is first + chained: 128 + 1 stays in chapter 3, while 29 + 2 is 31 and
  // lies in chapter 4. An empty result means that the screen stays on the chapter shown.
  const struct {
    int32_t first, chained, before, now;
    int32_t shownSeason, shownChapter;
    std::optional<GateRoad::Place> want;
    const char* why;
  } cases[] = {
      {29, 0, 28, 29, 1, 3, std::nullopt, "29 cleared: chapter 3 stays"},
      {30, 0, 29, 30, 1, 3, GateRoad::Place{1, 4}, "30 cleared: on to chapter 4"},
      {129, 0, 128, 129, 2, 3, std::nullopt, "the same in season 2"},
      {130, 0, 129, 130, 2, 3, GateRoad::Place{2, 4}, "130 cleared"},
      {128, 1, 127, 129, 2, 3, std::nullopt, "chained into 129, lost 130"},
      {15, 0, 30, 30, 1, 2, std::nullopt, "a replay clears nothing new"},
      {29, 2, 30, 30, 1, 3, GateRoad::Place{1, 4}, "a replay whose chain crossed into chapter 4"},
      {200, 0, 199, 200, 2, 10, std::nullopt, "no gate after the last one"},
      {300, 0, 1, 2, 1, 1, std::nullopt, "a gate the table lacks"},
  };
  for (const auto& c : cases) {
    // Rebuilds the stars for every row, so no row depends on the one before it.
    Cleared(c.now);
    EXPECT_EQ(GateRoad::ReturnPlace(c.first, c.chained, c.before, c.now, false, c.shownSeason, c.shownChapter), c.want)
        << c.why;
  }
  Cleared(30);
  // Progress alone would send the screen on to chapter 4, as in the second row above; taking the
  // stars from the gate fought must hold it back.
  Stars(30, 0, 0);
  EXPECT_EQ(GateRoad::ReturnPlace(30, 0, 29, 30, false, 1, 3), std::nullopt) << "the gate fought has no stars";
}

TEST(ChapterPictures, SeasonsShareTheirBackgroundsThreeApart) {
  // There are three sets of ten pictures, picked by (season - 1) % 3. Season 6 uses the third set,
  // so its chapter 2 gives 20 + 2 = 22.
  EXPECT_EQ(GateRoad::BackgroundNumber(1, 1), 1);
  EXPECT_EQ(GateRoad::BackgroundNumber(4, 2), 2);
  EXPECT_EQ(GateRoad::BackgroundNumber(2, 10), 20);
  EXPECT_EQ(GateRoad::BackgroundNumber(6, 2), 22);
  EXPECT_EQ(GateRoad::BackgroundNumber(9, 10), 30);
}

TEST(StarBox, ThresholdsPicturesAndWhenABoxIsDue) {
  // The stage counts the boxes already taken. At stage 3 none is left, so the threshold stays at
  // 30 but the box shows as opened and is no longer due.
  const struct {
    int32_t stage, stars;
    int32_t threshold;
    const char* sprite;
    bool due;
  } cases[] = {
      {0, 8, 9, "box_closed", false}, {0, 9, 9, "box_full", true},   {1, 20, 21, "box_closed", false},
      {1, 21, 21, "box_full", true},  {2, 30, 30, "box_full", true}, {3, 30, 30, "box_opend", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GateRoad::BoxThreshold(c.stage), c.threshold) << c.stage;
    EXPECT_EQ(GateRoad::BoxSprite(c.stage, c.stars), c.sprite) << c.stage << " " << c.stars;
    EXPECT_EQ(GateRoad::BoxDue(c.stage, c.stars), c.due) << c.stage << " " << c.stars;
  }
}

TEST_F(Road, TheStoryShowsOnTheChapterAfterANewlyClearedOne) {
  EXPECT_EQ(GateRoad::StoryKey(7, 1, 5), "ChapterShow-7-5") << "season 1 keeps the old key";
  EXPECT_EQ(GateRoad::StoryKey(7, 2, 5), "ChapterShow-7-2-5") << "later seasons are told apart";
  // Gate 40 ends chapter 4, so the story belongs to gate 41 in chapter 5, which opens at level 41.
  // Level 40 is therefore one short.
  Cleared(40);
  EXPECT_TRUE(GateRoad::StoryDue(40, 300, 41, 5));
  EXPECT_FALSE(GateRoad::StoryDue(40, 300, 41, 4)) << "the cleared chapter itself";
  EXPECT_FALSE(GateRoad::StoryDue(40, 40, 41, 5)) << "below the chapter's level";
  EXPECT_FALSE(GateRoad::StoryDue(0, 300, 1, 1)) << "nothing cleared";
  Stars(41, 1, 0);
  EXPECT_FALSE(GateRoad::StoryDue(40, 300, 41, 5)) << "the next gate was fought already";
  // Rebuilding the records also removes gate 41's star, so this refusal comes only from 35 not
  // ending a chapter.
  Cleared(35);
  EXPECT_FALSE(GateRoad::StoryDue(35, 300, 31, 4)) << "mid-chapter";
}

TEST_F(Road, TheCampaignButtonResumesOnTheNextGatesChapter) {
  GateRoad::Resume r = GateRoad::CampaignResume(0, 1);
  EXPECT_TRUE(r.seasonList);
  EXPECT_FALSE(r.gateScreen) << "before the first clear";
  Cleared(35);
  // Takes the stars from the furthest gate while progress stays at 35, so that gate still has to
  // be won and the button returns to its chapter.
  Stars(35, 0, 0);
  r = GateRoad::CampaignResume(35, 300);
  EXPECT_TRUE(r.gateScreen);
  EXPECT_FALSE(r.seasonList);
  EXPECT_EQ(r.chapter, 4) << "35 without stars: its own chapter";
  Cleared(40);
  // The next gate, 41, lies in chapter 5 and needs level 41. At level 40 the button falls back to
  // chapter 4, where the last clear was.
  EXPECT_EQ(GateRoad::CampaignResume(40, 300).chapter, 5);
  EXPECT_EQ(GateRoad::CampaignResume(40, 40).chapter, 4) << "the next gate's level not reached";
  Cleared(100);
  r = GateRoad::CampaignResume(100, 300);
  // Both screens are wanted here: the season list because a new season begins, and the gate screen
  // because gate 101 can already be played.
  EXPECT_TRUE(r.seasonList && r.gateScreen) << "the next gate begins season 2";
  EXPECT_EQ(r.season, 2);
  EXPECT_EQ(r.chapter, 1);
}

TEST_F(Road, SeasonEntriesOpenWithThePreviousSeasonsLastGateAndTheLevel) {
  const auto& table = XmlSysConfig::GateDefine();
  user().level = 1;
  // The second argument is a zero-based list position, while tapSeason is the season number from
  // 1, or -1 for an entry that cannot be tapped.
  GateRoad::SeasonEntry first = GateRoad::SeasonEntryAt(table, 0, 1);
  EXPECT_EQ(first.name, "第一季");
  EXPECT_EQ(first.picture, "season1");
  EXPECT_EQ(first.tapSeason, 1);
  EXPECT_FALSE(first.lockShown);
  GateRoad::SeasonEntry second = GateRoad::SeasonEntryAt(table, 1, 1);
  EXPECT_TRUE(second.lockShown);
  EXPECT_EQ(second.picture, "seasongray");
  EXPECT_EQ(second.tapSeason, -1);
  EXPECT_EQ(second.levelText, "101级开启");
  Cleared(100);
  // Both conditions have to hold, gate 100 cleared and level 101 reached, the level of season 2's
  // first gate.
  second = GateRoad::SeasonEntryAt(table, 1, 101);
  EXPECT_FALSE(second.lockShown);
  EXPECT_EQ(second.name, "第二季");
  EXPECT_EQ(second.picture, "season2");
  EXPECT_EQ(second.tapSeason, 2);
  EXPECT_EQ(GateRoad::SeasonEntryAt(table, 1, 100).tapSeason, -1) << "one level short";
  EXPECT_EQ(GateRoad::SeasonEntryAt(table, 2, 300).picture, "seasongray") << "a season the table lacks";
}

TEST_F(Road, ChaptersOpenAfterThePreviousChaptersLastGate) {
  // The lambda returns the pointer by value, so the row stays valid after the temporary list is
  // gone. It must be given a chapter the table holds, because front() on an empty list is
  // undefined.
  const auto first = [](int32_t chapter) { return ChapterHelper::GetSingleSectionDefine(1, chapter).front(); };
  EXPECT_FALSE(GateRoad::ChapterLocked(*first(1), 0, 1)) << "a new player's first chapter";
  EXPECT_TRUE(GateRoad::ChapterLocked(*first(2), 0, 300));
  // Progress 35 is past gate 30, which opens chapter 4; chapter 5 waits for gate 40.
  for (int32_t chapter = 1; chapter <= 4; ++chapter) EXPECT_FALSE(GateRoad::ChapterLocked(*first(chapter), 35, 300));
  EXPECT_TRUE(GateRoad::ChapterLocked(*first(5), 35, 300));
  EXPECT_TRUE(GateRoad::ChapterLocked(*first(4), 35, 30)) << "chapter 4 opens at level 31";
  EXPECT_TRUE(GateRoad::HasNextChapter(1, 9));
  EXPECT_FALSE(GateRoad::HasNextChapter(1, 10)) << "season 1 ends with chapter 10, whatever season 2 holds";
  EXPECT_FALSE(GateRoad::HasNextChapter(2, 10));
  EXPECT_EQ(GateRoad::Numeral(10), "十");
}

}  // namespace
