/*
 * Holds the real-name data of the latest login reply and judges single purchases by age.
 * isConsumable takes the stored age, asks RefusalFor and shows any refusal; it does not consult
 * LimitApplies, which is a separate question for the caller.
 */
#include "login/rules/AntiAddiction.h"

#include "engine/base/Text.h"
#include "ui/MessageController.h"

namespace {

int32_t DecimalOr0(const std::optional<std::string>& text) {
  if (!text) return 0;
  auto n = Text::ParseInt(Text::Trim(*text));
  return n ? static_cast<int32_t>(*n) : 0;
}

}  // namespace

AntiAddictionMgr& AntiAddictionMgr::antiAddictionMgr() {
  static AntiAddictionMgr mgr;
  return mgr;
}

void AntiAddictionMgr::InitAntiAddictionInfo(const AntiAddictionKeys& keys) {
  if (!antiAddictionInfo) antiAddictionInfo = std::make_shared<AntiAddictionInfo>();
  AntiAddictionInfo& info = *antiAddictionInfo;
  // The object is reset in place, so holders of the shared pointer see the new data and no key of
  // an earlier reply survives.
  info = AntiAddictionInfo{};
  if (keys.age) info.setAge(DecimalOr0(keys.age));
  if (keys.bind) info.setIsBind(DecimalOr0(keys.bind));
  if (keys.openVerity) info.setOpenVeritye(DecimalOr0(keys.openVerity));
  if (keys.content) info.setContent(*keys.content);
  if (keys.birthday) info.setBirthday(DecimalOr0(keys.birthday));
}

std::optional<std::string> AntiAddictionMgr::RefusalFor(int32_t age, int32_t cost) {
  constexpr int32_t kYoungest = 7, kChild = 15, kTeen = 17, kChildMax = 50, kTeenMax = 100;
  // Up to 7 every cost is refused, including at age 0, the value for an unknown age. At 15 a cost
  // of 50 passes and 51 does not; at 16 the bound is 100; from 18 nothing is refused.
  if (age <= kYoungest) return std::string(kUnder8);
  if (age <= kChild && cost > kChildMax) return std::string(kOver50);
  if (age <= kTeen && age > kChild && cost > kTeenMax) return std::string(kOver100);
  return std::nullopt;
}

bool AntiAddictionMgr::isConsumable(int32_t cost) {
  const int32_t age = antiAddictionInfo ? antiAddictionInfo->age : 0;
  auto refusal = RefusalFor(age, cost);
  if (!refusal) return true;
  if (showRefusal)
    showRefusal(*refusal);
  else
    MessageController::Get().Show(*refusal);
  return false;
}

bool AntiAddictionMgr::LimitApplies(bool childProtectOn) const {
  return childProtectOn && antiAddictionInfo && antiAddictionInfo->openVerity && antiAddictionInfo->isBind;
}
