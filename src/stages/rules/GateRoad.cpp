/*
 * Decides what the campaign screens show and where they lead, from the player's progress, stars
 * and level and the gate table. It only reads this data, so each function can be called again
 * whenever progress changes. Most rules rest on gate ids running without gaps: the gate after the
 * highest cleared one is the next to play, and the last gate of a chapter decides whether the
 * chapter is finished. Elite rules add the stars, since elite progress has no highest gate of its
 * own here.
 */
#include "stages/rules/GateRoad.h"

#include <algorithm>

#include "core/UserInstance.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"

namespace {

// Highest normal gate cleared; 0 when there is no user or career yet.
int32_t NormalMax() {
  const auto career = UserInstance::HasInstance() ? UserInstance::instance().GetPlayerCareer() : nullptr;
  return career ? career->maxGateId : 0;
}

// The -1 marks a chapter absent from the table. EliteOpen has to test for it, since any progress
// would be above -1.
int32_t ChapterLastGate(int32_t season, int32_t chapter) {
  const auto rows = ChapterHelper::GetSingleSectionDefine(season, chapter);
  if (rows.empty() || !rows.front()) return -1;
  return rows.front()->sectionMaxGateId;
}

// The fourth entry repeats 30 so that stage 3, with all boxes received, still has a threshold to
// show.
constexpr int32_t kBoxStars[] = {9, 21, 30, 30};

}  // namespace

namespace GateRoad {

// With progress 14, gates up to 14 are cleared, 15 is next and 16 is locked. The level test comes
// first, so a gate above the player's level is locked even if its id lies within the progress.
Look NormalLook(int32_t gateId, int32_t progress, int32_t playerLevel, int32_t gateLevel) {
  if (gateId > progress + 1 || playerLevel < gateLevel) return Look::Locked;
  return gateId < progress + 1 ? Look::Cleared : Look::Next;
}

// An elite gate needs its whole normal chapter cleared, the player's level and a star on the gate
// before it. Where elitePrefix is 0 there is no elite gate before it, and the normal star of the
// chapter's last gate is asked for instead.
Look EliteLook(const GateDefine& row, const std::vector<Ptr<GateDefine>>& chapter) {
  const auto user = UserInstance::UserData();
  const int32_t level = user ? user->level : 0;
  if (NormalMax() < row.sectionMaxGateId || level < row.level) return Look::Locked;
  int32_t prev = 0;
  if (row.elitePrefix != 0) {
    prev = ChapterHelper::FindGateStar(row.elitePrefix, true);
  } else {
    const int32_t last = !chapter.empty() && chapter.back() ? chapter.back()->gateId : row.sectionMaxGateId;
    prev = ChapterHelper::FindNormalGateStar(last);
  }
  if (prev == 0) return Look::Locked;
  return ChapterHelper::FindGateStar(row.gateId, true) == 0 ? Look::Next : Look::Cleared;
}

// Index, not gate id, of the first elite gate without a star. If none qualifies, because all have
// stars or the normal chapter is unfinished, it is the last index; an empty chapter gives -1.
int32_t CaluElidteMaxGate(const std::vector<Ptr<GateDefine>>& chapter) {
  const int32_t max = NormalMax();
  for (size_t i = 0; i < chapter.size(); ++i) {
    const auto& row = chapter[i];
    if (row && max >= row->sectionMaxGateId && ChapterHelper::FindGateStar(row->gateId, true) == 0) return int32_t(i);
  }
  return int32_t(chapter.size()) - 1;
}

bool EliteOpen(int32_t season, int32_t chapter) {
  const int32_t last = ChapterLastGate(season, chapter);
  return last >= 0 && NormalMax() >= last;
}

// The chapter index runs on into the next season's, so the season's last chapter has none after it.
bool HasNextChapter(int32_t season, int32_t chapter) {
  return chapter < ChapterHelper::kChaptersPerSeason &&
         !ChapterHelper::GetSingleSectionDefine(season, chapter + 1).empty();
}

// The fight began at gate `first` and went on for `chained` more. If progress stood still, the
// screen moves only when the last gate lies in another chapter: from 10 with 1 chained to 11, it
// goes to chapter 2. If progress changed, it moves only once the shown chapter is finished and
// `first` has a star, to the chapter of the gate after the last. No value means stay.
std::optional<Place> ReturnPlace(int32_t first, int32_t chained, int32_t progressBefore, int32_t progressNow,
                                 bool elite, int32_t shownSeason, int32_t shownChapter) {
  const int32_t last = first + chained;
  const auto lastRow = ChapterHelper::GetSingleGateDefine(last);
  if (!lastRow) return std::nullopt;
  if (progressNow == progressBefore) {
    const auto firstRow = ChapterHelper::GetSingleGateDefine(first);
    const bool moved =
        !firstRow || firstRow->sectionId != lastRow->sectionId || firstRow->chapterId != lastRow->chapterId;
    if (moved) return Place{lastRow->chapterId, lastRow->sectionId};
    return std::nullopt;
  }
  if (NormalMax() < ChapterLastGate(shownSeason, shownChapter)) return std::nullopt;
  const auto next = ChapterHelper::GetSingleGateDefine(last + 1);
  if (!next || ChapterHelper::FindGateStar(first, elite) == 0) return std::nullopt;
  return Place{next->chapterId, next->sectionId};
}

// Thirty backgrounds serve all seasons in turns of three: season 5, chapter 4 gives 5 % 3 = 2 and
// so 14, the same as season 2.
int32_t BackgroundNumber(int32_t season, int32_t chapter) {
  switch (season % 3) {
    case 1:
      return chapter;
    case 2:
      return chapter + 10;
    default:
      return chapter + 20;
  }
}

int32_t BoxThreshold(int32_t stage) { return kBoxStars[std::clamp(stage, 0, 3)]; }

std::string BoxSprite(int32_t stage, int32_t stars) {
  // Tested before the stars, because a full 30 would otherwise show a finished chapter's box as
  // waiting to be opened.
  if (stage >= 3) return "box_opend";
  return stars < BoxThreshold(stage) ? "box_closed" : "box_full";
}

bool BoxDue(int32_t stage, int32_t stars) { return stage >= 0 && stage < 3 && stars >= BoxThreshold(stage); }

// Season 1 leaves its number out: player 7 gets "ChapterShow-7-3" for chapter 3 there and
// "ChapterShow-7-2-3" in season 2. Changing the form would lose track of keys already stored under
// it.
std::string StoryKey(int64_t playerId, int32_t season, int32_t chapter) {
  std::string key = "ChapterShow-" + std::to_string(playerId) + "-";
  if (season > 1) key += std::to_string(season) + "-";
  return key + std::to_string(chapter);
}

// Due just after a chapter is completed, while its successor is shown and untouched: progress 20,
// chapter 3 on screen and no entry yet for gate 21.
bool StoryDue(int32_t progress, int32_t playerLevel, int32_t firstGateLevel, int32_t shownChapter) {
  if (progress <= 0 || progress % ChapterHelper::kGatesPerChapter != 0 || playerLevel < firstGateLevel) return false;
  const auto cleared = ChapterHelper::GetSingleGateDefine(progress);
  if (!cleared || shownChapter != cleared->sectionId + 1) return false;
  return !ChapterHelper::IsFightCurGate(progress + 1);
}

Resume CampaignResume(int32_t maxGateId, int32_t playerLevel) {
  Resume r;
  const auto row = maxGateId > 0 ? ChapterHelper::GetSingleGateDefine(maxGateId) : nullptr;
  if (!row) {
    r.seasonList = true;
    return r;
  }
  auto target = row;
  // Play resumes at the next gate only if the last one has a star and the player's level reaches
  // the next; otherwise it stays at the last one.
  if (ChapterHelper::FindGateStar(maxGateId, false) >= 1)
    if (const auto next = ChapterHelper::GetSingleGateDefine(maxGateId + 1); next && playerLevel >= next->level)
      target = next;
  r.gateScreen = true;
  r.season = target->chapterId;
  r.chapter = target->sectionId;
  // The season list is wanted as well when the next gate starts another season.
  r.seasonList = target->chapterId != row->chapterId;
  return r;
}

const std::vector<std::string>& SeasonNames() {
  static const std::vector<std::string> names = {"第一季", "第二季", "第三季", "第四季", "第五季",
                                                 "第六季", "第七季", "第八季", "第九季"};
  return names;
}

SeasonEntry SeasonEntryAt(const std::vector<Ptr<GateDefine>>& table, size_t index, int32_t playerLevel) {
  SeasonEntry e;
  const auto& names = SeasonNames();
  auto nameOf = [&](int32_t i) { return i >= 0 && size_t(i) < names.size() ? names[size_t(i)] : std::string(); };
  // Entry 0 looks at the very first gate, the others at the last gate of the season before: entry
  // 2 reads row 199, and the row after it is the first gate of season 3.
  const size_t p = index == 0 ? 0 : 100 * index - 1;
  const auto row = p < table.size() ? table[p] : nullptr;
  if (!row) {
    e.lockShown = true;
    e.nameShown = false;
    e.picture = "seasongray";
    return e;
  }
  if (p == 0) {
    e.name = nameOf(row->chapterId - 1);
    e.picture = "season1";
    e.tapSeason = row->chapterId;
    return e;
  }
  const int32_t stars = ChapterHelper::FindNormalGateStar(row->gateId);
  const bool low = playerLevel < row->level;
  e.lockShown = low || stars == 0;
  e.nameShown = !e.lockShown;
  // The row belongs to the season before, so its 1-based number used as a 0-based index gives the
  // name of the season being entered.
  e.name = nameOf(row->chapterId);
  const auto first = p + 1 < table.size() ? table[p + 1] : nullptr;
  // This lock is stricter than lockShown: a season can show its name and still be grey because its
  // first gate needs a higher level. It also covers a missing first row, so the uses of `first`
  // below are reached only when it exists.
  const bool locked = e.lockShown || !first || playerLevel < first->level;
  if (first) e.levelText = std::to_string(first->level) + "级开启";
  // Pictures start over after six seasons: 6 gives 0 + 6 = 6, 7 gives 1 + 0 = 1 and 8 gives 1 + 1
  // = 2.
  e.picture = locked ? "seasongray" : "season" + std::to_string(first->chapterId / 7 + first->chapterId % 7);
  e.tapSeason = locked ? -1 : first->chapterId;
  return e;
}

// The opening chapter is free to a new player whatever the level. Any other needs the gate before
// its first one cleared, so a chapter starting at 21 needs progress 20.
bool ChapterLocked(const GateDefine& first, int32_t maxGateId, int32_t playerLevel) {
  if (first.chapterId == 1 && first.sectionId == 1 && maxGateId == 0) return false;
  return maxGateId < first.gateId - 1 || playerLevel < first.level;
}

std::string Numeral(int32_t chapter) {
  static const char* strChapter[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  if (chapter >= 1 && chapter <= 10) return strChapter[chapter - 1];
  return std::to_string(chapter);
}

}  // namespace GateRoad
