// The daily quiz's stand-in: inside the day's window (the world configuration's times, on the server's clock) a
// player runs ten questions of the served quiz table against a five-minute clock, one run a day. A right answer
// scores the question's points and pays quiz coins into the bag; the run ends with its last answer or its clock.
// The ranking puts the player among the town's regulars by score; the reward table lists ten places and four
// counts of right answers.
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "api/ReqDailyQuestion.h"
#include "engine/base/Log.h"
#include "engine/base/Sort.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kQuizNotOpen = 1, kQuizReady = 2, kQuizUnderWay = 3, kQuizFinished = 4;
constexpr int32_t kRunQuestions = 10;
constexpr int32_t kRunSeconds = 300;
constexpr int32_t kCoin = 25009;
constexpr int32_t kCoinsPerRight = 20;
constexpr int32_t kOutsideWindow = 140001, kRunning = 140002, kNoRun = 140003, kAnsweredTwice = 140004;
constexpr int32_t kTextQuestion = 1;

struct QuizRun {
  int64_t day = -1;  // the server's day of the run
  int32_t status = 0;
  std::vector<int32_t> questions;
  int32_t index = 0;  // 1-based, the question shown
  int32_t correct = 0, score = 0, award = 0;
  bool lastResult = false;
  int32_t lastChoose = 0;
  int64_t endsAt = 0;  // server seconds
  int64_t yesterdayScore = 0;
};

const std::vector<Ptr<Question>>& QuizTable() {
  static const std::vector<Ptr<Question>> rows = [] {
    std::string error;
    auto r = ServedItems::ReadTable<Question>(SandboxDefaults::ContentFolder(), error);
    if (!error.empty()) EngineLog::Warn("sandbox quiz: " + error);
    return r;
  }();
  return rows;
}

const Question* QuizRow(int32_t id) {
  for (const auto& q : QuizTable())
    if (q && q->id == id) return q.get();
  return nullptr;
}

// The content's rule: text answers are shuffled on screen, so the first is right; pictures show in order, so the
// right head's place moves with the question's id.
int32_t RightAnswer(const Question& q) { return q.type == kTextQuestion ? 1 : q.id % 3 + 1; }

int64_t SecondOfDay(int64_t seconds) { return (seconds + kUtc8) % 86400; }

// "11:00:00" as seconds of the day; -1 when it does not read.
int64_t TimeOfDay(const std::string& text) {
  int h = 0, m = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s) < 2) return -1;
  return h * 3600 + m * 60 + s;
}

bool InWindow(SandboxCall& c) {
  const Ptr<GameWorldConfig>& world = c.extra().gameWorldConfig;
  if (!world) return false;
  const int64_t start = TimeOfDay(world->dailyQuestionStart), end = TimeOfDay(world->dailyQuestionEnd);
  const int64_t now = SecondOfDay(c.nowSeconds);
  return start >= 0 && end >= 0 && start < now && now < end;
}

QuizRun& RunOf(SandboxCall& c) {
  auto& runs = c.kept.Get<std::map<int64_t, QuizRun>>();
  QuizRun& r = runs[c.account.id];
  const int64_t today = ServerDayOf(c.nowSeconds);
  if (r.day != today) {
    const int64_t yesterday = r.day == today - 1 ? r.score : 0;
    r = QuizRun{};
    r.yesterdayScore = yesterday;
    r.day = today;
  }
  // A run whose clock has run out is over.
  if (r.status == kQuizUnderWay && c.nowSeconds >= r.endsAt) r.status = kQuizFinished;
  if (r.status == kQuizFinished) c.extra().canAns = false;
  return r;
}

Ptr<DailyQuestionInfo> QuizInfo(SandboxCall& c, QuizRun& r) {
  auto info = MakePtr<DailyQuestionInfo>();
  info->playerId = c.player().playerId;
  info->name = c.player().name;
  info->status = r.status != 0 ? r.status : (InWindow(c) ? kQuizReady : kQuizNotOpen);
  info->questionIndex = r.index;
  info->questionId = r.index >= 1 && r.index <= int32_t(r.questions.size()) ? r.questions[size_t(r.index - 1)] : 0;
  info->award = r.award;
  info->correctSum = r.correct;
  info->score = r.status != 0 || InWindow(c) ? r.score : int32_t(r.yesterdayScore);
  info->result = r.lastResult;
  info->isToday = r.status != 0 || InWindow(c);
  info->lastTime = r.status == kQuizUnderWay ? int32_t(std::max<int64_t>(0, r.endsAt - c.nowSeconds)) : kRunSeconds;
  info->lastResult = r.lastResult;
  info->lastChoose = r.lastChoose;
  info->totalQuestion = kRunQuestions;
  return info;
}

QuizRun& UnderWay(SandboxCall& c) {
  QuizRun& r = RunOf(c);
  if (r.status != kQuizUnderWay) Refuse(kNoRun, "你不在答题中");
  return r;
}

Ptr<Award> Coins(int32_t n) { return MakeAward(Award::TYPE_ITEM, kCoin, n); }

std::vector<Ptr<AwardPack>> Packs(const std::vector<std::pair<int32_t, std::vector<Ptr<Award>>>>& rows) {
  std::vector<Ptr<AwardPack>> out;
  for (const auto& [id, awards] : rows) {
    auto p = MakePtr<AwardPack>();
    p->id = id;
    p->awards = awards;
    out.push_back(p);
  }
  return out;
}

// The town's regulars on the day's ranking.
struct QuizRegular {
  const char* name;
  int32_t score;
};
constexpr QuizRegular kQuizRegulars[] = {{"晨风小铃", 180}, {"麦田里的歌", 160}, {"樱花糖", 140},    {"观星的猫", 120},
                                         {"雨伞下", 100},   {"小枫骑士迷", 80},  {"糖果铺常客", 60}, {"冰湖旅人", 40}};

}  // namespace

void AddQuizHandlers(GameCalls& calls) {
  calls.On(ReqDailyQuestion::kGetMyDailyQuestionInfo, [](SandboxCall& c) { return QuizInfo(c, RunOf(c)); });
  calls.On(ReqDailyQuestion::kStart, [](SandboxCall& c) {
    QuizRun& r = RunOf(c);
    if (r.status == kQuizUnderWay) Refuse(kRunning, "你已经在答题中了");
    if (r.status == kQuizFinished || !InWindow(c)) Refuse(kOutsideWindow, "不在活动时间内");
    std::vector<int32_t> ids;
    for (const auto& q : QuizTable())
      if (q) ids.push_back(q->id);
    if (ids.empty()) Refuse(GameCode::kNoTableRow, "没有对应的配置项数据");
    std::mt19937 shuffle(uint32_t(c.account.id * 31 + r.day));
    std::shuffle(ids.begin(), ids.end(), shuffle);
    ids.resize(std::min<size_t>(ids.size(), kRunQuestions));
    while (ids.size() < size_t(kRunQuestions)) ids.push_back(ids[ids.size() % ids.size()]);
    r.questions = ids;
    r.status = kQuizUnderWay;
    r.index = 1;
    r.endsAt = c.nowSeconds + kRunSeconds;
    return QuizInfo(c, r);
  });
  calls.On(ReqDailyQuestion::kAnswer, [](SandboxCall& c, int32_t choice) {
    QuizRun& r = UnderWay(c);
    if (r.lastChoose != 0) Refuse(kAnsweredTwice, "重复答题");
    const Question* q = QuizRow(r.questions.at(size_t(r.index - 1)));
    if (!q) Refuse(GameCode::kNoTableRow, "没有对应的配置项数据");
    r.lastChoose = choice;
    r.lastResult = choice == RightAnswer(*q);
    if (r.lastResult) {
      ++r.correct;
      r.score += q->score;
      r.award += kCoinsPerRight;
      c.GiveItem(kCoin, kCoinsPerRight);
    }
    if (r.index >= kRunQuestions) {
      r.status = kQuizFinished;
      c.extra().canAns = false;
    }
    return QuizInfo(c, r);
  });
  calls.On(ReqDailyQuestion::kGetNextQuestion, [](SandboxCall& c) {
    QuizRun& r = UnderWay(c);
    if (r.lastChoose == 0) Refuse(kNoRun, "本题尚未作答");
    if (r.index < kRunQuestions) ++r.index;
    r.lastChoose = 0;
    r.lastResult = false;
    return QuizInfo(c, r);
  });
  calls.On(ReqDailyQuestion::kGetRank, [](SandboxCall& c) {
    QuizRun& r = RunOf(c);
    std::vector<Ptr<DailyQuestionInfo>> list;
    int64_t id = 910001;
    for (const QuizRegular& g : kQuizRegulars) {
      auto e = MakePtr<DailyQuestionInfo>();
      e->playerId = id++;
      e->name = g.name;
      e->score = g.score;
      e->correctSum = g.score / 20;
      e->isToday = true;
      list.push_back(e);
    }
    if (r.score > 0) list.push_back(QuizInfo(c, r));
    StableSort(list, [](const auto& a, const auto& b) { return a->score > b->score; });
    return list;
  });
  calls.On(ReqDailyQuestion::kGetAwardConfig, [](SandboxCall&) {
    std::vector<std::pair<int32_t, std::vector<Ptr<Award>>>> ranks, counts;
    for (int32_t place = 1; place <= 10; ++place)
      ranks.push_back({place, {MakeAward(Award::TYPE_DIAMOND, 0, 110 - 10 * place), Coins(220 - 20 * place)}});
    for (int32_t right : {3, 5, 8, 10})
      counts.push_back({right, {Coins(right * 10), MakeAward(Award::TYPE_GOLD, 0, right * 2000)}});
    return std::make_tuple(Packs(ranks), Packs(counts));
  });
}
