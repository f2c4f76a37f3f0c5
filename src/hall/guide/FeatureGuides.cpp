#include "hall/guide/FeatureGuides.h"

#include <string>

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/GuideRecords.h"

namespace {

struct FeatureLesson {
  int32_t module;
  const char* key;
  bool inHall;  // its first rows are shown in the hall, which leads the player to the feature
};
// The gold and experience battles begin in the hall, the star cards on their board, the arena in the challenge
// hub and the team bonds in the line-up.
constexpr FeatureLesson kFeatureLessons[] = {
    {PlayerGuide::BIG_GOLDFB, "challenge", true},   {PlayerGuide::BIG_EXPFB, "experience", true},
    {PlayerGuide::BIG_STARFB, "starcard", false},   {PlayerGuide::BIG_ARENA, "arena", false},
    {PlayerGuide::BIG_RELATION, "relation", false},
};

constexpr int32_t kArenaAgain = 27;

const FeatureLesson* LessonOf(int32_t module) {
  for (const FeatureLesson& l : kFeatureLessons)
    if (l.module == module) return &l;
  return nullptr;
}

}  // namespace

namespace FeatureGuides {

const char* FeatureKey(int32_t module) {
  const FeatureLesson* l = LessonOf(module);
  return l ? l->key : nullptr;
}

bool Opened(int32_t module) {
  const char* key = FeatureKey(module);
  if (!key) return false;
  Ptr<UserData> user = UserInstance::UserData();
  const int32_t level = user ? user->level : 0;
  for (const Ptr<OpenLevelDefine>& row : XmlSysConfig::OpenLevelDefineList())
    if (row && row->ico == key) return level >= row->level;
  return true;
}

void MainGuideSavedOver() {
  if (!UserInstance::HasInstance()) return;
  const Ptr<PlayerGuide>& saved = UserInstance::instance().localPlayerGuideMirror;
  if (saved && saved->bigStep < PlayerGuiderInstance::MAX_BIG_STEP) {
    saved->bigStep = PlayerGuiderInstance::MAX_BIG_STEP;
    saved->smallStep = 0;
  }
}

bool Begin(int32_t module) {
  if (!LessonOf(module) || !UserInstance::HasInstance()) return false;
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  // Its own lesson, already under way: the screen joins it where it is.
  if (guide.IsBigStep(module)) return true;
  // The main guide or another lesson is being taught, or the feature is not open yet.
  if (!guide.IsNotInGuide() || !Opened(module)) return false;
  const Ptr<PlayerGuide>& saved = UserInstance::instance().localPlayerGuideMirror;
  // The main guide comes first: until it is saved as finished, even a step that ends it for now waits for it.
  if (!saved || saved->bigStep < PlayerGuiderInstance::MAX_BIG_STEP) return false;
  PlayerGuiderInstance::SetCurrent(nullptr);
  UserInstance::instance().CheckSubGuide(module);
  if (guide.IsBigStep(module)) {
    Log::i("feature lesson " + std::to_string(module) + " starts at small step " + std::to_string(guide.SmallStep()));
    return true;
  }
  // Saved as over: nothing is taught, and no step of it is reported any more.
  guide.SetAfterNext(nullptr);
  guide.Reset();
  return false;
}

bool StartFromHall() {
  if (!UserInstance::HasInstance() || NewbieGuideView::Instance()) return false;
  PlayerGuiderInstance& running = PlayerGuiderInstance::Session();
  // The main guide saved at its second visit to the arena: its first row is in the hall.
  if (running.IsBigStep(kArenaAgain)) return NewbieGuideView::Open();
  if (!running.IsNotInGuide()) return false;
  for (const Ptr<OpenLevelDefine>& row : XmlSysConfig::OpenLevelDefineList()) {
    if (!row) continue;
    for (const FeatureLesson& l : kFeatureLessons)
      if (l.inHall && row->ico == l.key && Begin(l.module)) {
        if (NewbieGuideView::Open()) return true;
        // No row to show at its step: the lesson cannot be taught, and the hall stays as it is.
        PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
        guide.SetAfterNext(nullptr);
        guide.Reset();
        return false;
      }
  }
  return false;
}

}  // namespace FeatureGuides
