/*
 * Turns values handed in by the hall into decisions, such as which buttons to show, which pop-up
 * comes next and what a timer reads. The unlock list made by Build lives in the session, and Check
 * marks its entries open in place, so an unlock is reported once and counts as shown afterwards.
 * The pop-up queue starts from Initial and shrinks through Next and Remove, while the flags passed
 * to Next stop a pop-up from coming twice. The energy, quiz, teaser and level-up helpers keep no
 * state of their own.
 */
#include "hall/rules/HallRules.h"

#include <algorithm>
#include <bit>
#include <map>

#include "core/Formats.h"
#include "engine/base/Sort.h"
#include "model/GuideRecords.h"

namespace FunctionUnlocks {

std::vector<FunctionBtn>& List() { return UserInstance::funcBtnList; }

std::vector<FunctionBtn> Build(const std::vector<Ptr<OpenLevelDefine>>& rows, int32_t playerLevel) {
  constexpr int32_t kFirst = 1, kLast = 20;
  std::vector<FunctionBtn> out;
  auto add = [&](const OpenLevelDefine& r) { out.push_back({r.level, playerLevel >= r.level, r.ico}); };
  // Table order is kept. The extra row is added after this loop whatever its level, so it stands
  // last, and it would appear twice if its own level were also within 1 to 20.
  for (const Ptr<OpenLevelDefine>& r : rows)
    if (r && r->level >= kFirst && r->level <= kLast) add(*r);
  for (const Ptr<OpenLevelDefine>& r : rows)
    if (r && r->id == kExtraRowId) {
      add(*r);
      break;
    }
  return out;
}

std::string ButtonOf(const std::string& iconName) {
  // Several icons may share a button: "challenge", "experience" and "gold" all give challengeBtn,
  // so the shown list of a pass can hold the same button more than once.
  static const std::map<std::string, std::string> kButtons = {
      {"challenge", "challengeBtn"}, {"experience", "challengeBtn"}, {"gold", "challengeBtn"},
      {"league", "leagueBtn"},       {"dollhouse", "dollhouseBtn"},  {"pet", "petBtn"},
      {"radar", "petRadarBtn"},      {"compound", "compoundBtn"},    {"friend", "friendBtn"},
      {"furniture", "furnitureBtn"}, {"ranking", "rankBtn"},
  };
  auto it = kButtons.find(iconName);
  return it == kButtons.end() ? std::string() : it->second;
}

Pass Check(std::vector<FunctionBtn>& list, int32_t playerLevel) {
  Pass pass;
  for (FunctionBtn& f : list) {
    std::string button = ButtonOf(f.iconName);
    if (f.isShow) {
      if (f.iconName != "pet" && !button.empty()) pass.shown.push_back(button);
      continue;
    }
    // Reaching the level exactly is enough: showLevel 8 opens at player level 8.
    if (playerLevel < f.showLevel) continue;
    // These two show their button without the unlock effect. Their isShow stays false, so later
    // passes come through here and report the button again.
    if (f.iconName == "friend" || f.iconName == "pet") {
      if (!button.empty()) pass.shown.push_back(button);
      continue;
    }
    // Set before the copy goes into the pass, so the copy also reads as shown and the next pass
    // does not play the effect again.
    f.isShow = true;
    pass.unlocked.push_back(f);
  }
  return pass;
}

int32_t FlightStartY(const std::string& iconName) {
  constexpr int32_t kUpperBar = 137, kLowerBar = 116;
  for (const char* upper : {"ranking", "friend", "league", "compound", "furniture"})
    if (iconName == upper) return kUpperBar;
  return kLowerBar;
}

}  // namespace FunctionUnlocks

namespace PopupQueue {

// The order here is the order in which the pop-ups get their turn, since Next looks at the front
// key.
std::vector<std::string> Initial() { return {kReBackAward, kPromotion, kActivity, kActivityCenter}; }

void Remove(std::vector<std::string>& queue, const std::string& key, bool isRemove) {
  if (!isRemove) return;
  auto it = std::find(queue.begin(), queue.end(), key);
  if (it != queue.end()) queue.erase(it);
}

namespace {
constexpr int32_t kReturnRewardAbove = 29;

// The queue must not be empty; Next calls this inside its non-empty loop.
void Drop(std::vector<std::string>& queue) { queue.erase(queue.begin()); }
}  // namespace

// A key whose condition fails stays first and holds up the keys behind it; only the promotion, once passed over
// today, hands on to the next key in the same call.
Action Next(std::vector<std::string>& queue, Flags& f, const Inputs& in) {
  if (in.inGuide) return Action::None;
  while (!queue.empty()) {
    // A copy, because Drop erases the front element while the key is still in use.
    const std::string key = queue.front();
    if (key == kReBackAward) {
      // Level 29 still waits; 30 is the first level that passes.
      if (f.isShowReturnReward || in.level <= kReturnRewardAbove) return Action::None;
      f.isShowReturnReward = true;
      // The key leaves the queue even when the player is not a returning one, so the next call
      // reaches the promotion.
      Drop(queue);
      bool returning = in.returnBackType == 0 || in.returnBackType == 1;
      return returning && in.canQueryReturn ? Action::QueryReturnReward : Action::None;
    }
    if (key == kPromotion) {
      if (f.isShowPromotion) return Action::None;
      f.isShowPromotion = true;
      if (!in.promotionDate.empty() && in.promotionDate == in.today) return Action::None;
      Drop(queue);
      if (in.promotionActive && in.canPromote) return Action::Promotion;
      // The key is already gone, so the loop moves on and cannot spin on the same entry.
      continue;
    }
    if (key == kActivity) {
      if (f.isShowActivity) return Action::None;
      f.isShowActivity = true;
      Drop(queue);
      return in.canShowActivity ? Action::Activity : Action::None;
    }
    if (key == kActivityCenter) {
      if (f.isShowActivityCenter) return Action::None;
      Drop(queue);
      f.isShowActivityCenter = true;
      return in.canShowActivityCenter ? Action::ActivityCenter : Action::None;
    }
    return Action::None;
  }
  return Action::None;
}

}  // namespace PopupQueue

namespace HallRules {

std::string EnergyText(int64_t energy) {
  return GameTool::DisplayValueResource(energy) + " / " + std::to_string(kEnergyShownCap);
}

// The negative test comes first, so 0 is not yet due: 1 falls to -1 and returns false, and the
// next call raises it to 149 and returns true.
bool EnergyStep(int64_t& lastTime) {
  if (lastTime < 0) {
    lastTime += kEnergyRetrySeconds;
    return true;
  }
  lastTime -= kRefreshStepSeconds;
  return false;
}

int64_t EnergyCountdown(int64_t lastEnergyRecoverTimeMs, int64_t engeryRecoverSeconds, int64_t serverTimeMs) {
  // Both times are cut to whole seconds before subtracting: 10900 ms, a period of 300 and a server
  // time of 20100 ms give 10 + 300 - 20 = 290. An overdue recovery gives a negative value, which
  // EnergyStep takes as due.
  return lastEnergyRecoverTimeMs / 1000 + engeryRecoverSeconds - serverTimeMs / 1000;
}

bool InQuizWindow(TimeSpan now, TimeSpan start, TimeSpan end) {
  return start.TotalMilliseconds() < now.TotalMilliseconds() && end.TotalMilliseconds() > now.TotalMilliseconds();
}

float SlideShare(float t) { return std::min(t / kBarSlideSeconds, 1.0f); }

Teaser SevenDayTeaser(int32_t status, int32_t dayMax) {
  constexpr int32_t kDays = 7;
  // One bit stands for one claimed day, so their order does not matter: status 5 (binary 101) is
  // two days, and with dayMax 3 the teaser is claimable and shows pack 2. The cast is needed
  // because std::popcount takes unsigned types only.
  int32_t claimed = std::popcount(static_cast<uint32_t>(status));
  if (claimed >= kDays) return {};
  return {true, claimed < dayMax, claimed};
}

AwardLook TeaserLook(int32_t itemId, int32_t awardType) {
  constexpr int32_t kRoleCardFirst = 3000, kRoleCardLast = 5000, kPetAward = 11;
  // Both ends count, and the item id is tested before the award type, so an id in this range gives
  // a role head even with the pet award type.
  if (itemId >= kRoleCardFirst && itemId <= kRoleCardLast) return AwardLook::RoleHead;
  if (awardType == kPetAward) return AwardLook::PetHead;
  return AwardLook::Item;
}

// Integer division drops the last digit: 3057 gives 5.
int32_t TeaserRole(int32_t itemId) { return (itemId - 3000) / 10; }

bool OffersSevenDays(bool sevenDaysPresent, bool sevenDaysActive, int32_t status) {
  // 127 is the seven low bits set, one for each day.
  constexpr int32_t kAllClaimed = 127;
  if (sevenDaysPresent && !sevenDaysActive) return false;
  return status < kAllClaimed;
}

}  // namespace HallRules

namespace TeamLevelUpRules {

std::vector<Ptr<OpenLevelDefine>> Items(const std::vector<Ptr<OpenLevelDefine>>& rows, int32_t newLevel) {
  std::vector<Ptr<OpenLevelDefine>> out;
  for (const Ptr<OpenLevelDefine>& r : rows)
    if (r && r->id >= kFirstShownId && r->level >= newLevel) out.push_back(r);
  // Filtering keeps table order, and the stable sort then preserves it among equal levels.
  SortList(out);
  return out;
}

void SortList(std::vector<Ptr<OpenLevelDefine>>& item) {
  StableSort(item, [](const Ptr<OpenLevelDefine>& a, const Ptr<OpenLevelDefine>& b) { return a->level < b->level; });
}

Layout LayoutFor(size_t features) {
  static constexpr Layout kLayouts[] = {{217, 0, 0}, {285, 75, -204}, {371, -9, -205}, {456, -91, -207}};
  // The index is the feature count. Three or more share the last entry, which keeps the index
  // inside the table.
  return kLayouts[std::min<size_t>(features, 3)];
}

int32_t EnergyBefore(int32_t oldLevel, int32_t newLevel, int32_t newEnergy) {
  // Takes back 100 energy per level gained: from level 10 to 12 with 250 now gives 50, while 150
  // would give -50 and is raised to 0.
  return std::max(0, newEnergy - (newLevel - oldLevel) * kEnergyPerLevel);
}

std::string OpenLevelText(const OpenLevelDefine& row) {
  // The league's level is stored times 100, so 300 reads as level 3.
  if (row.ico == "league") return "家族" + std::to_string(row.level / 100) + "级开启";
  return std::to_string(row.level) + "级开启";
}

}  // namespace TeamLevelUpRules
