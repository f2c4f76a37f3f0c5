// The league's tasks: every task of the served table for each member, with a few already under way, claimed one
// by one or all of a kind at once; the territory's patrol and protect fights, the fights with a fellow member and
// with the diplomacy opponents, each of which counts towards its task when won.
#include <algorithm>
#include <map>
#include <set>

#include "api/ReqLeagueTask.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/LeagueTasks.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

// Answers the league task calls: lists standings, starts and advances the fights that count, and
// pays claimed awards. One LeagueTaskStore holds the state, and a player's standings are filled
// from kStart the first time they are looked up. Starting a fight files its progress id with a
// task; the wave calls pass each result to SettleTaskFight, which counts a win through CountTask
// and drops the entry. A task moves one way, from not claimable to claimable to claimed, and the
// claim calls make the last step.
constexpr int32_t kNotInLeague = 70004, kNotClaimable = 70010, kNoSuchMember = 70011;
// The task that a won fight counts towards, by the kind of fight.
constexpr int32_t kMemberFightTask = 20, kDiplomacyTask = 21, kLeaguePatrolTask = 40;
// How many opponents the diplomacy list offers at a time.
constexpr size_t kDiplomacyOffers = 4;

// The territory's monsters: the task and the gate whose first wave stands for it.
struct TerritoryGate {
  int32_t taskId, gateId;
};
// The ids carry meaning below: those under 10 start through kStartFight and also count towards
// kLeaguePatrolTask, those from 10 up start through kTerritoryStartFight. A gate must not be 0,
// which GateOf returns for no gate.
constexpr TerritoryGate kTerritory[] = {{1, 23}, {2, 37}, {10, 50}};

// Where a new member's tasks stand: some under way, one ready to claim, one claimed.
struct TaskStart {
  int32_t taskId, times, staus;
};
// Copied as they are, with no check against a row's target. A task left out here starts from
// TaskStanding's defaults.
constexpr TaskStart kStart[] = {{22, 1, 0},  {23, 1, 2}, {24, 1, 1}, {40, 12, 0},
                                {41, 50, 1}, {43, 8, 0}, {12, 1, 1}, {13, 1, 1}};

struct TaskStanding {
  int32_t times = 0, staus = LeagueTaskProgress::CAN_NOT_RECEIVE;
};

struct LeagueTaskStore {
  std::map<int64_t, std::map<int32_t, TaskStanding>> byPlayer;
  std::map<int64_t, int32_t> taskOfFight;  // progress id -> the task it counts towards
  // Lists given out so far, by player id; Diplomats turns it into the offset of the next one.
  std::map<int64_t, int32_t> diplomacyRound;
};

LeagueTaskStore& TaskStoreOf(SandboxCall& c) { return c.kept.Get<LeagueTaskStore>(); }

// Read on the first call and kept for the rest of the run, so a failed read is logged once and not
// tried again. Rows may be null, hence the test in each loop over the table.
const std::vector<Ptr<LeagueTaskDefine>>& TaskTable() {
  static const std::vector<Ptr<LeagueTaskDefine>> rows = [] {
    std::string error;
    auto r = ServedItems::ReadTable<LeagueTaskDefine>(SandboxDefaults::ContentFolder(), error);
    if (!error.empty()) EngineLog::Warn("sandbox league tasks: " + error);
    return r;
  }();
  return rows;
}

const LeagueTaskDefine* LeagueTaskRow(int32_t taskId) {
  for (const auto& r : TaskTable())
    if (r && r->id == taskId) return r.get();
  return nullptr;
}

int32_t GateOf(int32_t taskId) {
  for (const TerritoryGate& t : kTerritory)
    if (t.taskId == taskId) return t.gateId;
  return 0;
}

std::map<int32_t, TaskStanding>& TaskProgressOf(SandboxCall& c) {
  // Inserts only when the player has no entry, so the starting values cannot overwrite later
  // progress.
  auto [it, fresh] = TaskStoreOf(c).byPlayer.try_emplace(c.player().playerId);
  if (fresh)
    for (const TaskStart& s : kStart) it->second[s.taskId] = {s.times, s.staus};
  return it->second;
}

// Some handlers use the league without a null test, so this relies on Refuse not returning.
Ptr<League> CallerLeague(SandboxCall& c) {
  Ptr<League> l = LeagueOfCaller(c);
  if (!l) Refuse(kNotInLeague, "不在家族中");
  return l;
}

Ptr<LeagueTaskProgress> ProgressRecord(int32_t taskId, const TaskStanding& p) {
  auto r = MakePtr<LeagueTaskProgress>();
  r->taskId = taskId;
  const LeagueTaskDefine* row = LeagueTaskRow(taskId);
  // TerritoryTasks passes its ids without looking in the table, so the row can be missing; the
  // record then goes out as a personal task.
  r->type = row ? row->type : LeagueTaskDefine::QUEST_TYPE_PERSON;
  r->times = p.times;
  r->staus = p.staus;
  r->extralId = GateOf(taskId);
  return r;
}

std::vector<Ptr<LeagueTaskProgress>> AllRecords(SandboxCall& c) {
  auto& tasks = TaskProgressOf(c);
  std::vector<Ptr<LeagueTaskProgress>> out;
  // The table decides what is sent and in which order; [] creates a default standing for a task
  // not yet touched.
  for (const auto& row : TaskTable())
    if (row) out.push_back(ProgressRecord(row->id, tasks[row->id]));
  return out;
}

// A won fight or a done deed: one more time, claimable once the target is reached.
void CountTask(SandboxCall& c, int32_t taskId) {
  const LeagueTaskDefine* row = LeagueTaskRow(taskId);
  if (!row) return;
  TaskStanding& p = TaskProgressOf(c)[taskId];
  // Times stop at the target: with a target of 20, the starting 12 of task 40 gets there after 8
  // wins.
  p.times = std::min(p.times + 1, row->target);
  // Without the status test, a win after the claim would open the award again.
  if (p.times >= row->target && p.staus == LeagueTaskProgress::CAN_NOT_RECEIVE)
    p.staus = LeagueTaskProgress::CAN_RECEIVE;
}

// The award text of a task row: "type,item,count" entries joined by ';'.
std::vector<Ptr<Award>> LeagueTaskAwards(const LeagueTaskDefine& row) {
  std::vector<Ptr<Award>> out;
  for (const std::string& part : Text::Split(row.award, ';')) {
    const std::vector<std::string> f = Text::Split(part, ',');
    // Entries without three fields, or with something other than numbers, are left out:
    // "1,2,30;4,5" gives one award.
    if (f.size() != 3) continue;
    const auto t = Text::ParseInt(f[0]), i = Text::ParseInt(f[1]), n = Text::ParseInt(f[2]);
    if (t && i && n) out.push_back(MakeAward(*t, *i, *n));
  }
  return out;
}

// Gives a claimed task's awards; the league's and the member's contributions are the league's own kinds.
void PayTaskAwards(SandboxCall& c, const std::vector<Ptr<Award>>& awards) {
  Player& p = c.player();
  std::vector<Ptr<Award>> rest;
  for (const Ptr<Award>& a : awards) {
    if (a->type == Award::TYPE_LEAGUE_PERSON_CONTRIBUTION)
      p.personContribution += a->num;
    else if (a->type == Award::TYPE_LEAGUE_CONTRIBUTION)
      p.leagueContribution += a->num;
    else
      rest.push_back(a);
  }
  GiveAwards(c, rest);
}

std::vector<Ptr<Award>> ClaimLeagueTask(SandboxCall& c, int32_t taskId, bool personal) {
  CallerLeague(c);
  const LeagueTaskDefine* row = LeagueTaskRow(taskId);
  if (!row || (row->type == LeagueTaskDefine::QUEST_TYPE_PERSON) != personal)
    Refuse(GameCode::kNoTableRow, "没有这个任务");
  TaskStanding& p = TaskProgressOf(c)[taskId];
  if (p.staus != LeagueTaskProgress::CAN_RECEIVE) Refuse(kNotClaimable, "任务奖励不可领取");
  // Marked before paying, so a repeated claim stops at the check above.
  p.staus = LeagueTaskProgress::ALREADY_RECEIVED;
  std::vector<Ptr<Award>> awards = LeagueTaskAwards(*row);
  PayTaskAwards(c, awards);
  return awards;
}

std::tuple<std::vector<Ptr<Award>>, std::vector<Ptr<LeagueTaskProgress>>> ClaimAllTasks(SandboxCall& c, bool personal) {
  CallerLeague(c);
  std::vector<Ptr<Award>> awards;
  // Walking the standings misses no award, since a task without one would start as not claimable.
  // The awards of all tasks are gathered first and paid in one go.
  for (auto& [id, p] : TaskProgressOf(c)) {
    const LeagueTaskDefine* row = LeagueTaskRow(id);
    if (!row || (row->type == LeagueTaskDefine::QUEST_TYPE_PERSON) != personal) continue;
    if (p.staus != LeagueTaskProgress::CAN_RECEIVE) continue;
    p.staus = LeagueTaskProgress::ALREADY_RECEIVED;
    for (const Ptr<Award>& a : LeagueTaskAwards(*row)) awards.push_back(a);
  }
  if (awards.empty()) Refuse(kNotClaimable, "没有可领取的任务奖励");
  PayTaskAwards(c, awards);
  return {awards, AllRecords(c)};
}

Ptr<BattlePosInfo> StartTerritoryFight(SandboxCall& c, int32_t taskId, bool protect) {
  CallerLeague(c);
  const int32_t gate = GateOf(taskId);
  const LeagueTaskDefine* row = LeagueTaskRow(taskId);
  // The last test ties the id to the call: task 2 passes only with protect false, task 10 only
  // with protect true.
  if (!gate || !row || (taskId >= 10) != protect) Refuse(GameCode::kNoTableRow, "没有这个任务");
  if (TaskProgressOf(c)[taskId].times >= row->target) Refuse(GameCode::kFightOver, "任务已完成");
  Ptr<BattlePosInfo> info = StartLevelFight(c, gate);
  // The wave calls carry only this progress id and a pet, so the entry is their one link to the
  // task.
  TaskStoreOf(c).taskOfFight[info->progressId] = taskId;
  return info;
}

// After a fight's last wave: a win counts towards its task (and a patrol towards the league's patrols).
void SettleTaskFight(SandboxCall& c, int64_t progressId, const Ptr<BattleField>& bf) {
  auto it = TaskStoreOf(c).taskOfFight.find(progressId);
  // A fight with waves to come keeps its entry, and one not started for a task has none; neither
  // counts.
  if (!bf || !bf->terminal || it == TaskStoreOf(c).taskOfFight.end()) return;
  if (bf->result && bf->result->leftWin) {
    CountTask(c, it->second);
    // Winning task 1 adds one to task 1 and one to task 40; tasks 10, 20 and 21 count for
    // themselves only.
    if (it->second <= 9) CountTask(c, kLeaguePatrolTask);
  }
  // Lost fights are dropped too, and the same progress id cannot count twice. The iterator is
  // still valid here because CountTask changes only byPlayer.
  TaskStoreOf(c).taskOfFight.erase(it);
}

// A player's heroes as an opponent: a known player's attack line-up, else three heroes of his level.
std::vector<Ptr<TinyPlayerRole>> OpponentHeroes(int64_t playerId, int32_t level) {
  std::vector<Ptr<TinyPlayerRole>> out;
  auto add = [&](int32_t roleId, int32_t lv, int32_t rebirth) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = roleId;
    t->level = lv;
    t->rebirth = rebirth;
    t->fighting = OtherHeroFighting(roleId, lv, rebirth);
    out.push_back(t);
  };
  // The level argument is not used for a known player, whose heroes bring their own.
  if (const CastMember* m = CastById(playerId)) {
    for (const CastHero& h : m->attack) add(h.roleId, h.level, h.rebirth);
    return out;
  }
  std::set<int32_t> used;
  for (int k = 0; out.size() < 3; ++k) {
    // Worked from the id alone, so the heroes shown in the list are the ones fought later. Player
    // 100 at level 50 gets hero 2 at level 50, hero 1 at 49 and hero 11 at 48. A repeated hero is
    // skipped but k still moves on, which lowers the next one's level.
    const int32_t roleId = int32_t(1 + (playerId / (k + 1) + k * 5) % 11);
    if (used.insert(roleId).second) add(roleId, std::max(1, level - k), level / 25);
  }
  return out;
}

Ptr<LeaguePlayer> FellowMember(SandboxCall& c, const Ptr<League>& league, int64_t playerId) {
  for (const Ptr<LeaguePlayer>& m : LeagueMembers(c, league->id))
    if (m->playerId == playerId) return m;
  return {};
}

Ptr<BattlePosInfo> StartPlayerFight(SandboxCall& c, int64_t opponent, int32_t level, int32_t task) {
  const int64_t progressId = BeginPvpFight(c, OpponentHeroes(opponent, level));
  TaskStoreOf(c).taskOfFight[progressId] = task;
  return PvpPosInfo(c, progressId);
}

// Players of the other leagues for the diplomacy list, a different few at each asking.
std::vector<Ptr<LeaguePvpFightInfo>> Diplomats(SandboxCall& c, int64_t ownLeague) {
  std::vector<std::pair<Ptr<League>, Ptr<LeaguePlayer>>> pool;
  for (const Ptr<League>& l : AllLeagues(c))
    if (l->id != ownLeague)
      for (const Ptr<LeaguePlayer>& m : LeagueMembers(c, l->id))
        if (m->playerId != c.player().playerId) pool.emplace_back(l, m);
  std::vector<Ptr<LeaguePvpFightInfo>> out;
  // Leaves before the remainder by pool.size(), which must not be zero, and without using up a
  // round.
  if (pool.empty()) return out;
  int32_t& round = TaskStoreOf(c).diplomacyRound[c.player().playerId];
  // With 10 players the step is 3: the first asking takes entries 0, 3, 6 and 9, the second,
  // shifted by 3, takes 3, 6, 9 and 2.
  const size_t step = pool.size() / kDiplomacyOffers + 1;
  for (size_t k = 0; k < kDiplomacyOffers && k < pool.size(); ++k) {
    const auto& [league, m] = pool[(size_t(round) * 3 + k * step) % pool.size()];
    auto info = MakePtr<LeaguePvpFightInfo>();
    info->playerId = m->playerId;
    info->name = m->name;
    info->level = m->level;
    info->list = OpponentHeroes(m->playerId, m->level);
    for (const auto& h : info->list) info->fighting += h->fighting;
    info->OtherPlayer::leagueName = league->name;
    info->leagueId = league->id;
    info->title = m->position;
    info->leagueName = league->name;
    out.push_back(info);
  }
  ++round;
  return out;
}

// Searches the members of all leagues, not the list last sent, so an opponent from an earlier list
// is still found. Members of the caller's own league are left for the handler to refuse.
const LeaguePvpFightInfo* OfferedOpponent(SandboxCall& c, int64_t playerId,
                                          std::vector<Ptr<LeaguePvpFightInfo>>& keep) {
  for (const Ptr<League>& l : AllLeagues(c))
    for (const Ptr<LeaguePlayer>& m : LeagueMembers(c, l->id))
      if (m->playerId == playerId) {
        auto info = MakePtr<LeaguePvpFightInfo>();
        info->playerId = playerId;
        info->level = m->level;
        info->leagueId = l->id;
        // Keeps the record alive after this scope; the raw pointer returned is good only as long
        // as that vector.
        keep.push_back(info);
        return info.get();
      }
  return nullptr;
}

}  // namespace

std::vector<Ptr<LeagueTaskProgress>> TerritoryTasks(SandboxCall& c) {
  // Also starts the caller's standings if the territory is seen before the task list. Finished
  // tasks are returned as well.
  auto& tasks = TaskProgressOf(c);
  std::vector<Ptr<LeagueTaskProgress>> out;
  for (const TerritoryGate& t : kTerritory) out.push_back(ProgressRecord(t.taskId, tasks[t.taskId]));
  return out;
}

void AddLeagueTaskHandlers(GameCalls& calls) {
  calls.On(ReqLeagueTask::kQueryTasks, [](SandboxCall& c) {
    Ptr<League> l = CallerLeague(c);
    return std::tuple{AllRecords(c), l, l->level};
  });
  calls.On(ReqLeagueTask::kReceivePersonTaskAward,
           [](SandboxCall& c, int32_t id) { return ClaimLeagueTask(c, id, true); });
  calls.On(ReqLeagueTask::kReceiveLeagueTaskAward,
           [](SandboxCall& c, int32_t id) { return ClaimLeagueTask(c, id, false); });
  calls.On(ReqLeagueTask::kReceiveAllPersonTaskAward, [](SandboxCall& c) { return ClaimAllTasks(c, true); });
  calls.On(ReqLeagueTask::kReceiveAllLeagueTaskAward, [](SandboxCall& c) { return ClaimAllTasks(c, false); });
  calls.On(ReqLeagueTask::kStartFight,
           [](SandboxCall& c, int32_t taskId) { return StartTerritoryFight(c, taskId, false); });
  calls.On(ReqLeagueTask::kTerritoryStartFight,
           [](SandboxCall& c, int32_t taskId) { return StartTerritoryFight(c, taskId, true); });
  // Serves patrol and protect fights alike, since the progress id alone leads to the task.
  // Settling comes after the wave, whose field tells whether the fight is over.
  auto levelWave = [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = NextLevelFightWave(c, progressId, petId);
    SettleTaskFight(c, progressId, bf);
    return bf;
  };
  calls.On(ReqLeagueTask::kNextFight, levelWave);
  calls.On(ReqLeagueTask::kTerritoryNextFight, levelWave);
  calls.On(ReqLeagueTask::kPvpStartFight, [](SandboxCall& c, int64_t friendId) {
    Ptr<League> l = CallerLeague(c);
    Ptr<LeaguePlayer> m = FellowMember(c, l, friendId);
    if (!m || friendId == c.player().playerId) Refuse(kNoSuchMember, "对方不是家族成员");
    return StartPlayerFight(c, friendId, m->level, kMemberFightTask);
  });
  calls.On(ReqLeagueTask::kSearchLeagueDiplomaticMembers, [](SandboxCall& c, int64_t leagueId) {
    Ptr<League> l = CallerLeague(c);
    // The id sent must be the caller's own league; the list then holds players of the others.
    if (leagueId != l->id) Refuse(kNotInLeague, "不在家族中");
    return Diplomats(c, l->id);
  });
  calls.On(ReqLeagueTask::kDiplomaticPvpStartFight, [](SandboxCall& c, int64_t friendId) {
    Ptr<League> l = CallerLeague(c);
    std::vector<Ptr<LeaguePvpFightInfo>> keep;
    const LeaguePvpFightInfo* o = OfferedOpponent(c, friendId, keep);
    // Fellow members are refused here, so that beating one cannot count as a diplomacy win.
    if (!o || o->leagueId == l->id) Refuse(GameCode::kNoTableRow, "没有这个对手");
    return StartPlayerFight(c, friendId, o->level, kDiplomacyTask);
  });
  auto playerWave = [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = PvpWave(c, progressId, petId);
    SettleTaskFight(c, progressId, bf);
    return bf;
  };
  calls.On(ReqLeagueTask::kPvpNextFight, playerWave);
  calls.On(ReqLeagueTask::kDiplomaticPvpNextFight, playerWave);
}
