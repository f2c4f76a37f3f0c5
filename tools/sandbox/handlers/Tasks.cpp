// The daily tasks' and achievements' stand-in: each player's progress records, activeness points, claimed boxes
// and completed achievements, the claims singly, all at once or doubled by an advert record, and the progress
// pushes. Rows change only by push: a claim pushes its record as claimed, and the calls that a task counts (a
// compound, a draw, a campaign fight) push the task's new progress. Targets and awards come from the served tables.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/PushDefault.h"
#include "api/ReqCdKey.h"
#include "api/ReqQuest.h"
#include "engine/base/Log.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kTaskNotClaimable = 14001, kTaskNoAchievement = 14005;
constexpr int32_t kQuestTaskBox = 1, kQuestAchievementBox = 2;
constexpr int32_t kQuestInProgress = 0, kQuestClaimable = 1, kQuestClaimed = 2;

struct Quests {
  int32_t dailyPoint = 0;
  std::vector<Ptr<QuestProgress>> daily;  // in task id order
  std::vector<int32_t> dailyBoxes;
  int32_t achieved = 0;  // achievements completed
  std::vector<Ptr<QuestProgress>> chains;
  std::vector<int32_t> achieveBoxes;
};

template <class T>
const std::vector<Ptr<T>>& QuestTable() {
  static const std::vector<Ptr<T>> rows = [] {
    std::string error;
    auto r = ServedItems::ReadTable<T>(SandboxDefaults::ContentFolder(), error);
    if (!error.empty()) EngineLog::Warn("sandbox tasks: " + error);
    return r;
  }();
  return rows;
}

Ptr<QuestProgress> QuestRecord(int32_t id, int32_t phase, int32_t progress, int32_t target, int32_t status) {
  auto p = MakePtr<QuestProgress>();
  p->id = id;
  p->phase = phase;
  p->progress = progress;
  p->targetProgress = target;
  p->status = status;
  return p;
}

const DailyQuestDefine* TaskRow(int32_t id) {
  for (const auto& r : QuestTable<DailyQuestDefine>())
    if (r && r->id == id) return r.get();
  return nullptr;
}

const QuestDefine* ChainRow(int32_t questId, int32_t phase) {
  for (const auto& r : QuestTable<QuestDefine>())
    if (r && r->questId == questId && r->phase == phase) return r.get();
  return nullptr;
}

// A player's quests, made on first use: a day half done, two chains claimable and one in its second phase.
Quests& QuestsOf(SandboxCall& c) {
  auto& all = c.kept.Get<std::map<int64_t, Quests>>();
  auto [it, fresh] = all.try_emplace(c.account.id);
  Quests& q = it->second;
  if (!fresh) return q;
  q.dailyPoint = 10;
  q.dailyBoxes = {};
  q.daily = {QuestRecord(1, 1, 1, 3, kQuestInProgress), QuestRecord(2, 1, 0, 1, kQuestInProgress),
             QuestRecord(3, 1, 1, 1, kQuestClaimable),  QuestRecord(9, 1, 1, 1, kQuestClaimed),
             QuestRecord(4, 1, 0, 1, kQuestInProgress), QuestRecord(12, 1, 0, 1, kQuestInProgress)};
  q.achieved = 2;
  q.chains = {QuestRecord(1, 1, 12, 10, kQuestClaimable), QuestRecord(2, 1, 3, 3, kQuestClaimable),
              QuestRecord(3, 2, 8, 15, kQuestInProgress), QuestRecord(4, 1, 2, 5, kQuestInProgress),
              QuestRecord(5, 1, 4, 10, kQuestInProgress)};
  return q;
}

QuestProgress* FindQuest(std::vector<Ptr<QuestProgress>>& list, int32_t id) {
  for (const auto& p : list)
    if (p && p->id == id) return p.get();
  return nullptr;
}

int QuestHour(const SandboxCall& c) { return int((c.nowSeconds + kUtc8) % 86400 / 3600); }

// The meal tasks are open in their hours without a record.
bool QuestMealOpen(int32_t id, int hour) {
  switch (id) {
    case 100:
      return hour == 11 || hour == 12;
    case 101:
      return hour == 17 || hour == 18;
    case 102:
      return hour == 21;
    default:
      return false;
  }
}

void GiveQuestAward(SandboxCall& c, const Award& a, int times) {
  Player& p = c.player();
  const int64_t n = int64_t(a.num) * times;
  switch (a.type) {
    case Award::TYPE_DIAMOND:
    case Award::TYPE_BIND_DIAMOND:
      p.diamond += n;
      break;
    case Award::TYPE_GOLD:
      p.gold += n;
      break;
    case Award::TYPE_PLAYER_ENERGY:
      p.energy += int32_t(n);
      break;
    case Award::TYPE_PLAYER_EXP:
      AddTeamExp(p, n, c.nowSeconds);
      break;
    case Award::TYPE_ITEM:
      c.GiveItem(a.itemId, int32_t(n));
      break;
    default:
      break;
  }
}

// The awards of a task as the screen shows them: player experience at the level's rate.
std::vector<Ptr<Award>> TaskAwards(SandboxCall& c, const DailyQuestDefine& row, int times) {
  std::vector<Ptr<Award>> out;
  int32_t rate = 1000;
  for (const auto& lv : QuestTable<LvConst>())
    if (lv && lv->lv == c.player().level) rate = lv->missionBonusMulti;
  for (const auto& a : row.award1) {
    if (!a) continue;
    int32_t num = a->num;
    if (a->type == Award::TYPE_PLAYER_EXP) num = int32_t(int64_t(num) * rate / 1000);
    out.push_back(MakeAward(a->type, a->itemId, num * times));
  }
  return out;
}

// Claims one task; false when it cannot be claimed now.
bool ClaimTask(SandboxCall& c, Quests& q, int32_t id, int times, std::vector<Ptr<Award>>& awards,
               std::vector<Ptr<QuestProgress>>& pushed) {
  const DailyQuestDefine* row = TaskRow(id);
  if (!row || row->level > c.player().level) return false;
  QuestProgress* rec = FindQuest(q.daily, id);
  if (rec ? rec->status != kQuestClaimable : !QuestMealOpen(id, QuestHour(c))) return false;
  if (!rec) {
    q.daily.push_back(QuestRecord(id, 1, 1, row->target, kQuestClaimable));
    rec = q.daily.back().get();
  }
  rec->status = kQuestClaimed;
  for (const auto& a : TaskAwards(c, *row, times)) {
    GiveQuestAward(c, *a, 1);
    awards.push_back(a);
  }
  q.dailyPoint += row->awardPoint1;
  pushed.push_back(QuestRecord(rec->id, rec->phase, rec->progress, rec->targetProgress, rec->status));
  return true;
}

// Claims the current phase of a chain and moves it on to the next one.
bool ClaimChain(SandboxCall& c, Quests& q, int32_t questId, std::vector<Ptr<Award>>& awards,
                std::vector<Ptr<QuestProgress>>& pushed) {
  QuestProgress* rec = FindQuest(q.chains, questId);
  if (!rec || rec->status != kQuestClaimable) return false;
  const QuestDefine* row = ChainRow(questId, rec->phase);
  if (!row) return false;
  for (const auto& a : row->award) {
    if (!a) continue;
    GiveQuestAward(c, *a, 1);
    awards.push_back(MakeAward(a->type, a->itemId, a->num));
  }
  ++q.achieved;
  if (const QuestDefine* next = ChainRow(questId, rec->phase + 1)) {
    rec->phase += 1;
    rec->targetProgress = next->target;
    rec->status = rec->progress >= next->target ? kQuestClaimable : kQuestInProgress;
  } else {
    rec->status = kQuestClaimed;
  }
  pushed.push_back(QuestRecord(rec->id, rec->phase, rec->progress, rec->targetProgress, rec->status));
  return true;
}

std::vector<Ptr<QuestDetail>> QuestDetails(SandboxCall& c) {
  Quests& q = QuestsOf(c);
  auto daily = MakePtr<QuestDetail>();
  daily->type = QuestDetail::DAILY_QUEST;
  daily->point = q.dailyPoint;
  for (const auto& p : q.daily)
    daily->questProgress.push_back(QuestRecord(p->id, p->phase, p->progress, p->targetProgress, p->status));
  daily->achievements = q.dailyBoxes;
  auto chains = MakePtr<QuestDetail>();
  chains->type = QuestDetail::QUEST;
  chains->point = q.achieved;
  for (const auto& p : q.chains)
    chains->questProgress.push_back(QuestRecord(p->id, p->phase, p->progress, p->targetProgress, p->status));
  chains->achievements = q.achieveBoxes;
  return {daily, chains};
}

// A step of a task's progress: claimable once it reaches the target; the new record is pushed.
void QuestStep(SandboxCall& c, int32_t taskId, int32_t chainId) {
  Quests& q = QuestsOf(c);
  if (const DailyQuestDefine* row = TaskRow(taskId); row && row->level <= c.player().level) {
    QuestProgress* rec = FindQuest(q.daily, taskId);
    if (!rec) {
      q.daily.push_back(QuestRecord(taskId, 1, 0, row->target, kQuestInProgress));
      rec = q.daily.back().get();
    }
    if (rec->status == kQuestInProgress) {
      rec->progress = std::min(rec->progress + 1, row->target);
      if (rec->progress >= row->target) rec->status = kQuestClaimable;
      c.Push(PushDefault::kPushDailyQuestProgress,
             {{QuestRecord(rec->id, rec->phase, rec->progress, rec->targetProgress, rec->status)}});
    }
  }
  if (QuestProgress* chain = FindQuest(q.chains, chainId); chain && chain->status == kQuestInProgress) {
    chain->progress += 1;
    if (chain->progress >= chain->targetProgress) chain->status = kQuestClaimable;
    c.Push(PushDefault::kPushQuestProgress,
           {{QuestRecord(chain->id, chain->phase, chain->progress, chain->targetProgress, chain->status)}});
  }
}

struct QuestCounted {
  const char* function;
  int32_t task;
  int32_t chain;
};
// The calls that count: the task they step and the achievement chain.
constexpr QuestCounted kQuestCounted[] = {
    {"G:PackHandler.combine", 2, 4},
    {"G:MagicShopHandler.buyNew", 3, 5},
    {"G:BattleCareerHandler.startFight", 1, 1},
    {"G:MallHandler.buy", 12, 0},
};

// The gift codes: one that gives its pack once to each player, one that someone has used already.
constexpr const char* kGiftGoodCode = "CHENLING2027";
constexpr const char* kGiftUsedCode = "SPRING2026";
constexpr int32_t kGiftCodeUnknown = 10100, kGiftCodeUsed = 10101;

std::vector<Ptr<Award>> RedeemGiftCode(SandboxCall& c, const std::string& code) {
  auto& redeemed = c.kept.Get<std::map<int64_t, std::set<std::string>>>();
  c.player();
  if (code == kGiftUsedCode) Refuse(kGiftCodeUsed, "激活码已被使用");
  if (code != kGiftGoodCode) Refuse(kGiftCodeUnknown, "激活码不存在");
  if (!redeemed[c.account.id].insert(code).second) Refuse(kGiftCodeUsed, "激活码已被使用");
  std::vector<Ptr<Award>> pack = {MakeAward(Award::TYPE_DIAMOND, 0, 100), MakeAward(Award::TYPE_ITEM, 101, 5)};
  for (const auto& a : pack) GiveQuestAward(c, *a, 1);
  return pack;
}

}  // namespace

void AddTaskHandlers(GameCalls& calls) {
  calls.On(ReqQuest::kQueryQuestDetail, [](SandboxCall& c) { return QuestDetails(c); });
  calls.On(ReqQuest::kReceiveDailyQuestAward, [](SandboxCall& c, int32_t id, int64_t recordId) {
    Quests& q = QuestsOf(c);
    std::vector<Ptr<Award>> awards;
    std::vector<Ptr<QuestProgress>> pushed;
    if (!ClaimTask(c, q, id, recordId != 0 ? 2 : 1, awards, pushed)) Refuse(kTaskNotClaimable, "任务还未完成");
    c.Push(PushDefault::kPushDailyQuestProgress, {pushed});
    return std::tuple(awards, q.dailyPoint);
  });
  calls.On(ReqQuest::kReceiveAllDailyQuestAward, [](SandboxCall& c, int64_t recordId) {
    Quests& q = QuestsOf(c);
    std::vector<Ptr<Award>> awards;
    std::vector<Ptr<QuestProgress>> pushed;
    std::vector<std::string> ids;
    for (const auto& row : QuestTable<DailyQuestDefine>())
      if (row && ClaimTask(c, q, row->id, recordId != 0 ? 2 : 1, awards, pushed))
        ids.push_back(std::to_string(row->id));
    if (ids.empty()) Refuse(kTaskNotClaimable, "没有可领取的任务奖励");
    c.Push(PushDefault::kPushDailyQuestProgress, {pushed});
    return std::tuple(awards, q.dailyPoint, ids);
  });
  calls.On(ReqQuest::kReceiveQuestAward, [](SandboxCall& c, int32_t questId) {
    Quests& q = QuestsOf(c);
    std::vector<Ptr<Award>> awards;
    std::vector<Ptr<QuestProgress>> pushed;
    if (!ClaimChain(c, q, questId, awards, pushed)) Refuse(kTaskNoAchievement, "成就还未达成");
    c.Push(PushDefault::kPushQuestProgress, {pushed});
    return std::tuple(awards, q.achieved);
  });
  calls.On(ReqQuest::kReceiveAllQuestAward, [](SandboxCall& c) {
    Quests& q = QuestsOf(c);
    std::vector<Ptr<Award>> awards;
    std::vector<Ptr<QuestProgress>> pushed;
    std::vector<std::string> ids;
    for (const auto& chain : std::vector<Ptr<QuestProgress>>(q.chains))
      if (ClaimChain(c, q, chain->id, awards, pushed)) ids.push_back(std::to_string(chain->id));
    if (ids.empty()) Refuse(kTaskNoAchievement, "没有可领取的成就奖励");
    c.Push(PushDefault::kPushQuestProgress, {pushed});
    return std::tuple(awards, q.achieved, ids);
  });
  calls.On(ReqQuest::kReceiveAchievementAward, [](SandboxCall& c, int32_t boxId) {
    Quests& q = QuestsOf(c);
    const AchievementAward* box = nullptr;
    for (const auto& r : QuestTable<AchievementAward>())
      if (r && r->id == boxId) box = r.get();
    if (!box) Refuse(kTaskNotClaimable, "宝箱不存在");
    const bool tasks = box->type == kQuestTaskBox;
    std::vector<int32_t>& claimed = tasks ? q.dailyBoxes : q.achieveBoxes;
    const int32_t have = tasks ? q.dailyPoint : q.achieved;
    if (have < box->point || std::find(claimed.begin(), claimed.end(), boxId) != claimed.end())
      Refuse(kTaskNotClaimable, box->type == kQuestAchievementBox ? "成就数量不足" : "活跃度不足");
    claimed.push_back(boxId);
    std::vector<Ptr<Award>> awards;
    for (const auto& a : box->award) {
      if (!a) continue;
      GiveQuestAward(c, *a, 1);
      awards.push_back(MakeAward(a->type, a->itemId, a->num));
    }
    return std::tuple(awards, boxId);
  });
  calls.On(ReqCdKey::kExchange, [](SandboxCall& c, std::string code) { return RedeemGiftCode(c, code); });
  calls.After([](SandboxCall& c, const std::string& function, const std::string&) {
    for (const QuestCounted& k : kQuestCounted)
      if (function == k.function && c.account.HasRole()) QuestStep(c, k.task, k.chain);
  });
}
