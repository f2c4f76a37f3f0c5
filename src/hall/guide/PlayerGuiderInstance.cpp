/*
 * Keeps the player's place in the guide as a big, small and tiny step and matches it to rows of
 * the configured guide list. The place lives in the session's guider object, while the row on show
 * is held apart in UserInstance, so changing one does not by itself change the other. Init sets
 * the place outright, Next with two numbers resumes a saved one, and Next with a row advances,
 * unless ForceNext has stored a target, which then wins once.
 */
#include "hall/guide/PlayerGuiderInstance.h"

#include <string>

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "model/GuideRecords.h"

PlayerGuiderInfo PlayerGuiderInfo::From(const GuiderInfo& gi) { return {gi.bigid, gi.smallid, gi.tinyId}; }
PlayerGuiderInfo PlayerGuiderInfo::From(const PlayerGuide& pg) { return {pg.bigStep, pg.smallStep, 0}; }
PlayerGuiderInfo PlayerGuiderInfo::From(int32_t bigStep, int32_t smallStep) { return {bigStep, smallStep, 0}; }
void PlayerGuiderInfo::SetStep(int32_t bigStep, int32_t smallStep) {
  currentBig = bigStep;
  currentSmall = smallStep;
}
void PlayerGuiderInfo::SetStep(int32_t bigStep, int32_t smallStep, int32_t tinyStep) {
  SetStep(bigStep, smallStep);
  tiny = tinyStep;
}
// The two-argument SetStep leaves `tiny` alone, so (2, 3, 1) becomes (-1, -1, 1).
void PlayerGuiderInfo::ResetStep() { SetStep(-1, -1); }

namespace GuiderLinks {

namespace {
// List order decides between several matches; null links and links without a row are passed over,
// and no match gives null.
template <class Match>
Ptr<GuiderInfoLinked> FirstLink(Match match) {
  for (const Ptr<GuiderInfoLinked>& link : XmlSysConfig::GuiderLinkedListInfo())
    if (link && link->guiderInfo && match(*link->guiderInfo)) return link;
  return nullptr;
}
}  // namespace

Ptr<GuiderInfoLinked> GetCurrGuiderInfo(int32_t currBigStep, int32_t smallStep) {
  return FirstLink([&](const GuiderInfo& r) { return r.bigid == currBigStep && r.smallid == smallStep; });
}
Ptr<GuiderInfoLinked> GetCurrGuiderInfo(int32_t currBigStep) {
  return FirstLink([&](const GuiderInfo& r) { return r.bigid == currBigStep; });
}
// A `tiny` of 0 matches any tiny step: (2, 3, 0) finds the first row of 2/3 whatever its tinyId,
// while (2, 3, 1) needs tinyId 1.
Ptr<GuiderInfoLinked> NextSmall(int32_t bigStep, int32_t smallStep, int32_t tiny) {
  return FirstLink([&](const GuiderInfo& r) {
    return r.bigid == bigStep && r.smallid == smallStep && (tiny == 0 || r.tinyId == tiny);
  });
}
Ptr<GuiderInfoLinked> FirstKeyOf(int32_t bigStep) {
  return FirstLink([&](const GuiderInfo& r) { return r.isKey && r.bigid == bigStep; });
}

}  // namespace GuiderLinks

void PlayerGuiderInstance::InstallFactory() {
  UserInstance::hooks.makeGuider = [] { return std::make_shared<PlayerGuiderInstance>(); };
}

// A guider that is missing or of another type is replaced by a new one, which UserInstance then
// owns; the reference lasts only as long as that object.
PlayerGuiderInstance& PlayerGuiderInstance::Session() {
  if (!UserInstance::hooks.makeGuider) InstallFactory();
  if (auto* own = dynamic_cast<PlayerGuiderInstance*>(UserInstance::Guider())) return *own;
  auto fresh = std::make_shared<PlayerGuiderInstance>();
  UserInstance::instance().guider = fresh;
  return *fresh;
}

Ptr<GuiderInfoLinked> PlayerGuiderInstance::Current() { return UserInstance::instance().guiderCurrent; }
void PlayerGuiderInstance::SetCurrent(Ptr<GuiderInfoLinked> link) {
  UserInstance::instance().guiderCurrent = std::move(link);
}

void PlayerGuiderInstance::Init(const Ptr<PlayerGuide>& pg) {
  if (pg) Init(pg->bigStep, pg->smallStep);
}
// The row on show and a pending forced target both survive this call.
void PlayerGuiderInstance::Init(int32_t bigStep, int32_t smallStep) {
  startBig = bigStep;
  startSmall = smallStep;
  current = PlayerGuiderInfo::From(bigStep, smallStep);
}
void PlayerGuiderInstance::Reset() { Init(-1, -1); }

// Before any Init the place becomes (-1, -1), so early callers read as outside the guide instead
// of dereferencing an empty value.
PlayerGuiderInfo& PlayerGuiderInstance::Step() {
  if (!current) Reset();
  return *current;
}

int32_t PlayerGuiderInstance::BigStep() { return Step().bigStep(); }
int32_t PlayerGuiderInstance::SmallStep() { return Step().smallStep(); }
int32_t PlayerGuiderInstance::TinyStep() { return Step().tinyStep(); }
bool PlayerGuiderInstance::IsBigStep(int32_t bigStep) { return Step().bigStep() == bigStep; }
bool PlayerGuiderInstance::IsStep(int32_t bigStep, int32_t smallStep) {
  return Step().bigStep() == bigStep && Step().smallStep() == smallStep;
}
// Both steps must be negative to count as outside: (-1, 0) is still in the guide.
bool PlayerGuiderInstance::IsNotInGuide() {
  const PlayerGuiderInfo& s = Step();
  return (s.bigStep() < 0 && s.smallStep() < 0) || s.bigStep() >= MAX_BIG_STEP;
}
namespace {
constexpr int32_t kFeatureGuidesFrom = 10;
}  // namespace

// There is no upper bound, so a finished guide also answers true; (20, 2) is the one exception
// from 10 up.
bool PlayerGuiderInstance::IsNewFunctionAppend() {
  PlayerGuiderInstance& g = Session();
  return g.BigStep() >= kFeatureGuidesFrom && !g.IsStep(20, 2);
}
bool PlayerGuiderInstance::TeachingFirstPhase() { return BigStep() >= 0 && BigStep() < kFeatureGuidesFrom; }
bool PlayerGuiderInstance::IsNewGuideHelpBattle() {
  constexpr int32_t kHelpBattlesBefore = 20;
  return BigStep() >= 0 && BigStep() < kHelpBattlesBefore;
}

// Nothing moves until Next is called with a row; a second call before that replaces the first
// target.
void PlayerGuiderInstance::ForceNext(int32_t big, int32_t small, int32_t tiny) {
  Log::i("Forcing next " + std::to_string(big) + std::to_string(small) + std::to_string(tiny));
  forceNext = PlayerGuiderInfo{big, small, tiny};
}

// With a forced target, `gi` is ignored and both the place and the row on show move; otherwise
// only the place moves and the caller must set the row.
bool PlayerGuiderInstance::Next(const GuiderInfo& gi) {
  if (forceNext) {
    // Copied because the reset below destroys the stored value.
    PlayerGuiderInfo forced = *forceNext;
    current = forced;
    forceNext.reset();
    SetCurrent(NextSmall(forced.bigStep(), forced.smallStep(), forced.tinyStep()));
    return true;
  }
  current = PlayerGuiderInfo::From(gi);
  return false;
}

Ptr<GuiderInfoLinked> PlayerGuiderInstance::NextSmall(int32_t bigStep, int32_t smallStep, int32_t tiny) const {
  return GuiderLinks::NextSmall(bigStep, smallStep, tiny);
}

// A saved position resumes at its own row when that row is a resume point, else at the first resume point of its
// big step; a feature guide rounds a saved small step that is no resume point down to its tens first.
void PlayerGuiderInstance::Next(int32_t bigStep, int32_t smallStep) {
  PlayerGuiderInfo& step = Step();
  if (bigStep >= MAX_BIG_STEP) {
    step.ResetStep();
    return;
  }
  // Kept apart from `target`, since the nextStep of the row as saved decides below whether the
  // guide resumes at all.
  Ptr<GuiderInfoLinked> linked = GuiderLinks::GetCurrGuiderInfo(bigStep, smallStep);
  // With AfterNext set, a saved 13 that is no resume point becomes 13 / 10 * 10 = 10.
  if (linked && AfterNext && !linked->guiderInfo->isKey) smallStep = smallStep / 10 * 10;
  Ptr<GuiderInfoLinked> target = GuiderLinks::GetCurrGuiderInfo(bigStep, smallStep);
  if (target) {
    if (!target->guiderInfo->isKey) target = GuiderLinks::FirstKeyOf(bigStep);
    const std::string nextStep = linked ? linked->guiderInfo->nextStep : std::string();
    Log::i("nextStep:" + nextStep);
    // A big step without a resume point, or a saved row with an empty nextStep, ends the guide
    // here.
    if (target && !nextStep.empty()) {
      const GuiderInfo& row = *target->guiderInfo;
      step = PlayerGuiderInfo::From(row);
      Log::i(std::to_string(row.bigid) + "," + std::to_string(row.smallid) +
             " current:" + std::to_string(step.bigStep()) + "," + std::to_string(step.smallStep()) + "," +
             std::to_string(step.tinyStep()));
    } else {
      step.ResetStep();
    }
  } else {
    // Reached when the list has no row at the saved place, or none at the rounded one.
    step.ResetStep();
  }
  Log::i("local guide:    big:" + std::to_string(step.bigStep()) + "   small:" + std::to_string(step.smallStep()));
}

void PlayerGuiderInstance::ResetSmallStep() {
  Step().ResetSmallStep();
  // The row goes back to small step 0 of its own big step, not of the stored place; if the list
  // has no such row, the current row becomes null.
  if (Ptr<GuiderInfoLinked> shown = Current()) SetCurrent(GuiderLinks::GetCurrGuiderInfo(shown->guiderInfo->bigid, 0));
}
