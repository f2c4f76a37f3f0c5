/*
 * Answers questions about campaign gates by joining the player's stored records (career progress,
 * daily tries, energy) with the configuration tables. The lookups read the records afresh at each
 * call and fall back to zero, null or an empty list when a record is absent, so callers see "not
 * played" and "not loaded" alike. On top of them stand the sweep count, the star-box test, the
 * jump onto a gate and the elite reset dialog. The rate functions at the end scale base attributes
 * for heroes and league monsters.
 */
#include "stages/rules/ChapterHelper.h"

#include <algorithm>
#include <limits>

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/ItemKinds.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/RechargeRecords.h"
#include "model/StageRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"

namespace {

// Rates are counted in ten-thousandths: 10000 leaves a value as it is, 5000 halves it.
constexpr float kRateScale = 10000.0f;
constexpr const char* kResetPriceKey = "RESET_PVE-";

// Null means either no career record or no entry for this gate; callers can't tell the two apart.
Ptr<SectionInfo> CareerEntry(int32_t gateId) {
  const auto career = UserInstance::instance().GetPlayerCareer();
  if (!career) return nullptr;
  for (const auto& s : career->careerInfo)
    if (s && s->gateId == gateId) return s;
  return nullptr;
}

Ptr<GateTry> TriesOf(int32_t gateId) {
  const auto daily = UserInstance::instance().GetDailyInfo();
  if (!daily) return nullptr;
  for (const auto& t : daily->careerTry)
    if (t && t->gateId == gateId) return t;
  return nullptr;
}

int32_t MaxGateId() {
  const auto career = UserInstance::instance().GetPlayerCareer();
  return career ? career->maxGateId : 0;
}

void Toast(const std::string& text) {
  if (GlobalManager::openers.toast) GlobalManager::openers.toast(text);
}

template <class Int>
Int RateValue(Int base, int32_t rate) {
  // Dividing first and in single precision is part of the result: 5000 at rate 15001 gives 0.5 ×
  // 15001 = 7500.5, cut to 7500. Another order or type may round differently.
  const float v = float(base) / kRateScale * float(rate);
  // Converting an out-of-range float to an integer is undefined, so the limits are tested first.
  // The float nearest to the 32-bit maximum is 2147483648, one above it, which is why the tests
  // use <= and >= instead of < and >.
  constexpr float lo = float(std::numeric_limits<Int>::min()), hi = float(std::numeric_limits<Int>::max());
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return Int(v);
}

}  // namespace

namespace ChapterHelper {

std::string GateLabel(int32_t gateId) {
  return std::to_string(Season(gateId)) + "-" + std::to_string(Chapter(gateId)) + "-" +
         std::to_string(GateInChapter(gateId));
}

// An entry is enough, even one with zero stars.
bool IsFightCurGate(int32_t gateId) { return CareerEntry(gateId) != nullptr; }

int32_t FindNormalGateStar(int32_t gateId) {
  const auto s = CareerEntry(gateId);
  return s ? s->star : 0;
}

// The result is not null, which lets FindGateStar read it unchecked. For a gate without an entry
// it is a fresh record, and changes made to it reach no stored progress.
Ptr<SectionInfo> FindSectionInfo(int32_t gateId) {
  const auto s = CareerEntry(gateId);
  return s ? s : Ptr<SectionInfo>(MakePtr<SectionInfo>());
}

int32_t FindGateStar(int32_t gateId, bool isElite) {
  const auto s = FindSectionInfo(gateId);
  return isElite ? s->eliteStar : s->star;
}

int32_t FindGateTryTime(int32_t gateId) {
  const auto t = TriesOf(gateId);
  return t ? t->tryTime : 0;
}

int32_t GetEliteCopyResetTimes(int32_t gateId) {
  const auto t = TriesOf(gateId);
  return t ? t->eliteResetCount : 0;
}

// Energy is tested before tries, so a player short of both gets kNoEnergy. With 60 energy at a
// cost of 12 the count is 5; in elite mode with 3 daily tries and 1 used, 2 are left and the
// answer is 2. Callers must test for the negative codes before using the result as a count.
int32_t FindMaxWipeTime(int32_t gateId, bool isElite) {
  const auto& world = Global::gameWorldConfig;
  const auto user = UserInstance::UserData();
  const int32_t cost = world ? (isElite ? world->vitElite : world->vitNormal) : 0;
  const int32_t energy = user ? user->energy : 0;
  // A cost of 0, which also stands for a missing configuration, would divide by zero; it yields 0
  // and so ends as kNoEnergy.
  int32_t count = cost != 0 ? energy / cost : 0;
  if (count < 1) return kNoEnergy;
  if (isElite) {
    const int32_t left = (world ? world->eliteDaily : 0) - FindGateTryTime(gateId);
    if (left < 1) return kNoEliteTries;
    count = std::min(count, left);
  }
  return std::min(count, kMostSweeps);
}

Ptr<GateDefine> GetSingleGateDefine(int32_t gateId) {
  // GateDefine() is called only for its effect of filling the index, which is empty before the
  // first load.
  if (XmlSysConfig::SingleGateDefine().empty()) XmlSysConfig::GateDefine();
  const auto& index = XmlSysConfig::SingleGateDefine();
  auto it = index.find(gateId);
  return it == index.end() ? nullptr : it->second;
}

std::vector<Ptr<GateDefine>> GetSingleSectionDefine(int32_t season, int32_t chapter) {
  if (XmlSysConfig::StructGateDefine().empty()) XmlSysConfig::GateDefine();
  const auto& index = XmlSysConfig::StructGateDefine();
  // Chapters are keyed by a number running through the seasons: season 2, chapter 3 is (2 - 1) ×
  // 10 + 3 = 13. Chapter 11 of season 1 would therefore find season 2's first chapter.
  auto it = index.find((season - 1) * kChaptersPerSeason + chapter);
  return it == index.end() ? std::vector<Ptr<GateDefine>>{} : it->second;
}

// One number holds both modes, elite in the tens and normal in the units: an award of 23 means 2
// elite boxes and 3 normal ones. In these records chapterId is the season and sectionId the
// chapter within it.
int32_t BoxStage(int32_t season, int32_t chapter, bool isElite) {
  const auto career = UserInstance::instance().GetPlayerCareer();
  if (!career) return 0;
  for (const auto& box : career->boxInfo)
    if (box && box->chapterId == season && box->sectionId == chapter)
      return isElite ? box->award / 10 : box->award % 10;
  return 0;
}

bool GotoFB(int32_t gateId, bool isElite) {
  // With gate 14 as the highest cleared, 15 may be opened and 16 is refused.
  if (gateId > MaxGateId() + 1) {
    Toast("该关卡尚未解锁");
    return false;
  }
  const auto gate = GetSingleGateDefine(gateId);
  if (!gate) {
    // An unknown gate opens nothing, so the jump is reported as not made.
    GLog::LogWarning("no gate ", gateId, " in the gate table");
    return false;
  }
  // The table's chapterId goes into curSeason and its sectionId into ChapterId; swapping them
  // would open the wrong map.
  GateJump jump{.isElite = isElite, .ChapterId = gate->sectionId, .curSeason = gate->chapterId, .gatteId = gateId};
  return GotoHelper::OpenAtOnce(kGateSelectKey, jump);
}

// The price depends on which reset of the day this would be. With a limit of 3 and 1 done, the key
// is "RESET_PVE-2" and the dialog offers 2 more. A VIP level without a row gives a limit of 0 and
// leads straight to the upgrade offer.
void ResetEliteTimesOrUpgradeVip(int32_t gateId, std::function<void()> reset) {
  const auto user = UserInstance::UserData();
  const auto vip = XmlSysConfig::FindVipByLevel(user ? user->vipLevel : 0);
  const int32_t limit = vip ? vip->resetElitePve : 0;
  const int32_t done = GetEliteCopyResetTimes(gateId);
  if (done < limit) {
    const int32_t price = GameTool::GetFuncMallDataByKey(kResetPriceKey + std::to_string(done + 1));
    const std::string content = "挑战次数已达今日上限,是否花费" + std::to_string(price) + "钻重置,今日可重置" +
                                std::to_string(limit - done) + "次";
    MessageController::Get().Show("次数不足", content, "重置", "取消", Callback<>([reset] {
                                    if (reset) reset();
                                  }),
                                  {});
    return;
  }
  MessageController::Get().Show("次数不足", "今日重置次数不足，提升VIP获得更多重置次数", "vip", "取消",
                                Callback<>([] { GlobalManager::GoToCharget(); }), {});
}

void ChangeButtonSprite(Button& button, const std::string& spriteName) {
  // The picture goes on first: a button takes a picture it does not know for its new resting look.
  if (Sprite* s = button.node().GetComponent<Sprite>()) s->SetSprite(spriteName);
  // All the state pictures are replaced together, or a press would bring the old one back.
  button.normalSprite = button.pressedSprite = button.disabledSprite = spriteName;
  button.SetSprite(spriteName);
}

int32_t ShowRoleCardId(int32_t roleId) { return ItemKinds::RoleCardOf(roleId); }

int32_t calRateValue(int32_t base, int32_t rate) { return RateValue<int32_t>(base, rate); }
int64_t calRateValue(int64_t base, int32_t rate) { return RateValue<int64_t>(base, rate); }

namespace {

// The base attributes of the row at this rebirth and level, each scaled by the configuration's rate.
template <class Base, class Config>
Ptr<Base> ScaledBase(const Rows<Base>& rows, int32_t rebirth, int32_t level, const Config& c) {
  // Without a matching row the caller gets this default record, not null.
  auto out = MakePtr<Base>();
  for (const auto& row : rows) {
    // Both keys must match, and the break below makes the first match win.
    if (!row || row->rebirth != rebirth || row->level != level) continue;
    out->attack = calRateValue(row->attack, c.attackRate);
    out->defence = calRateValue(row->defence, c.defenceRate);
    out->speed = calRateValue(row->speed, c.speedRate);
    out->maxhp = calRateValue(row->maxhp, c.maxHpRate);
    out->hit = calRateValue(row->hit, c.hitRate);
    out->hitRes = calRateValue(row->hitRes, c.hitResRate);
    out->crit = calRateValue(row->crit, c.critRate);
    out->critRes = calRateValue(row->critRes, c.critResRate);
    break;
  }
  return out;
}

}  // namespace

Ptr<LeagueMonsterBase> showMonsterBase(int32_t rebirth, int32_t level, const LeagueMonsterConfig& c) {
  return ScaledBase(XmlSysConfig::LeagueMonsterBaseList(), rebirth, level, c);
}

Ptr<RoleBase> ShowRoleBase(int32_t rebirth, int32_t level, const RoleConfig& c) {
  return ScaledBase(XmlSysConfig::RoleBaseList(), rebirth, level, c);
}

}  // namespace ChapterHelper

// The number of boxes received is also the index of the next one: after 1 box the chapter needs
// kBoxStars[1] = 21 stars. At 3 no box remains, and the range test keeps the index inside the
// array.
bool GateCommData::CanGetReward(int32_t season, int32_t chapter, int32_t stars, bool isElite) const {
  const int32_t stage = ChapterHelper::BoxStage(season, chapter, isElite);
  return stage >= 0 && stage < 3 && stars >= kBoxStars[stage];
}

void GateCommData::SetTransformRedDotState(Node& object, bool) const {
  if (Node* dot = object.FindDeep("Sprite_redDot")) dot->SetActive(false);
}

bool GateCommData::GetCopyRedDot() const {
  const auto user = UserInstance::UserData();
  // The comparison is strict: 5 energy shows no dot, 6 does.
  return user && user->energy > kEnergyDotAbove;
}

GateCommData& GlobalManager::gateInstance() {
  static GateCommData data;
  return data;
}
