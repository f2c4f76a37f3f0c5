/*
 * Schedules and plays the banner texts that scroll across the screen, from the two queues in
 * BroadcastQueues::Session(). System notices carry a next play time and repeat until their end
 * time; player events carry a count of showings and leave once it is used up. RollNotice looks at
 * the queues at intervals, prefers a due system notice to an event, and starts a view only when no
 * banner is up. The view scrolls its text once and then calls PlayOver, which sets the notice's
 * next time or raises the event's count, and so decides what later looks find.
 */
#include "social/chat/Broadcast.h"

#include <algorithm>
#include <cmath>

#include "core/UserInstance.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Layout.h"
#include "model/SocialRecords.h"
#include "social/chat/ChatView.h"
#include "ui/UIManager.h"

namespace {
// In seconds: the extra wait while loading, the pause between looks, and how long a finished
// banner remains.
constexpr float kNoticeLoadingWait = 2, kNoticeLook = 2, kNoticeFinishDelay = 0.5f;
constexpr int64_t kMsPerSecond = 1000;
}  // namespace

// Text wider than kMaxWidth gets a second for each full 100 units, so long texts stay readable:
// 2350 units take 23 seconds.
float BroadcastRules::ScrollSeconds(float width) { return width <= kMaxWidth ? kDuration : std::floor(width / 100); }

float BroadcastRules::LeftMargin(const std::string& screen) {
  if (screen == "MainGameController") return kHallLeftMargin;
  if (screen == "BattleVictoryController" || screen == "BattleFailController" || screen == "SuperPvPEndController")
    return kCornerLeftMargin;
  return kLeftMargin;
}

// Derived from LeftMargin, so a screen given its own left margin there also leaves the bar's top
// margin without being listed twice.
float BroadcastRules::TopMargin(const std::string& screen) {
  return LeftMargin(screen) == kLeftMargin ? kBarTopMargin : kTopMargin;
}

bool BroadcastRules::CentredBelowTheTop(const std::string& screen) {
  return screen == "BattleController" || screen == "BattleDialogueController";
}

// A system notice reads its text from the current record, so a pushed update of the body shows at
// the next play.
std::string LocalNotice::Text() const {
  if (Type == NoticeType::PlayerEvent) return Content;
  return notice ? notice->body : std::string();
}

void LocalNotice::PlayOver(int64_t nowMs) {
  if (Type == NoticeType::PlayerEvent) {
    ++HasShowTimes;
    return;
  }
  // The delay counts from the end of the scroll: finished at 100000 ms with a delay of 30 seconds,
  // the notice is due again at 130000.
  NextPlayTime = nowMs + int64_t(notice ? notice->delaySecond : 0) * kMsPerSecond;
}

BroadcastQueues& BroadcastQueues::Session() {
  static BroadcastQueues q;
  return q;
}

BroadcastController& BroadcastController::Get() {
  static BroadcastController c;
  return c;
}

int64_t BroadcastController::Now() { return UserInstance::instance().GetServerTime(); }

void BroadcastController::InitSystemNoticeData(const std::vector<Ptr<Notice>>& list, int64_t nowMs) {
  auto& queue = BroadcastQueues::Session().BroadcastNotice;
  for (const Ptr<Notice>& n : list) {
    if (!n || n->xtype != Notice::XTYPE_IMMEDIATELY) continue;
    // Matching by id means a notice sent again updates its entry and isn't queued twice.
    auto held = std::find_if(queue.begin(), queue.end(), [&](const Ptr<LocalNotice>& e) {
      return e->notice && e->notice->noticeId == n->noticeId;
    });
    Ptr<LocalNotice> entry;
    if (held != queue.end()) {
      entry = *held;
    } else {
      entry = MakePtr<LocalNotice>();
      entry->Type = NoticeType::SystemNotice;
      queue.push_back(entry);
    }
    entry->notice = n;
    // A notice already begun is due at once, a later one at its start: at time 8000, a start of
    // 5000 gives 8000 and a start of 9000 stays. An ended notice gets no new time, and
    // FindMostShowNotice removes it.
    if (n->endTime > nowMs) entry->NextPlayTime = std::max(n->startTime, nowMs);
  }
}

void BroadcastController::InitEventNoticeData(const std::string& content) {
  auto entry = MakePtr<LocalNotice>();
  entry->Content = content;
  entry->ShowTimes = BroadcastRules::kEventShowTimes;
  entry->Type = NoticeType::PlayerEvent;
  auto& list = BroadcastQueues::Session().EventNoticeList;
  if (list.size() < BroadcastRules::kMaxEvents)
    list.push_back(entry);
  else
    list.front() = entry;
}

Ptr<LocalNotice> BroadcastController::FindMostShowNotice(int64_t nowMs) {
  auto& queue = BroadcastQueues::Session().BroadcastNotice;
  // Ended notices go first, so the search below can't return one; among those due, the earliest in
  // the queue wins.
  std::erase_if(queue, [&](const Ptr<LocalNotice>& e) { return !e->notice || e->notice->endTime <= nowMs; });
  for (const Ptr<LocalNotice>& e : queue)
    if (e->NextPlayTime && *e->NextPlayTime <= nowMs) return e;
  return nullptr;
}

Ptr<LocalNotice> BroadcastController::FindCurShowEventNotice() {
  auto& list = BroadcastQueues::Session().EventNoticeList;
  std::erase_if(list, [](const Ptr<LocalNotice>& e) { return e->HasShowTimes >= e->ShowTimes; });
  Ptr<LocalNotice> least;
  for (const Ptr<LocalNotice>& e : list)
    if (!least || e->HasShowTimes < least->HasShowTimes) least = e;
  return least;
}

Ref<BroadcastView> BroadcastController::CreateView() {
  if (!UIManager::getGameObject()) return {};
  return BuildView(kTemplate);
}

Routine BroadcastController::RollNotice() {
  // Runs for as long as the routine lives. A due system notice blocks events for that look, even
  // when another banner keeps it from starting.
  for (;;) {
    if (UserInstance::instance().isLoading) co_await Seconds(kNoticeLoadingWait);
    BroadcastController& c = Get();
    UIManager* m = UIManager::instance();
    if (Ptr<LocalNotice> s = FindMostShowNotice(Now())) {
      if (!c.goView) {
        if (m) co_await m->StartRoutine(PlayNotice(s));
      } else if (s->Text() != c.goView->Text()) {
        // A different text is still scrolling; the notice is stamped with the present time and so
        // stays due for the next look.
        s->NextPlayTime = Now();
      }
    } else if (Ptr<LocalNotice> e = FindCurShowEventNotice(); e && !c.goView) {
      if (m) co_await m->StartRoutine(PlayNotice(e));
    }
    co_await Seconds(kNoticeLook);
  }
}

// Returns one frame after the view is made, not when the scroll ends; the end is reported by the
// view itself.
Routine BroadcastController::PlayNotice(Ptr<LocalNotice> n) {
  if (Ref<BroadcastView> v = Get().CreateView()) v->Init(n);
  co_await NextFrame();
}

void BroadcastView::Init(Ptr<LocalNotice> n) {
  if (!n) return;
  Place();
  // The label must grow with its text before it is measured, as the width sets both the end point
  // and the duration.
  content->SetOverflow(LabelOverflow::ResizeFreely);
  content->SetText(n->Text());
  const float width = content->printedSize().x;
  const Vec3 p = content->node().localPosition();
  content->node().SetLocalPosition({BroadcastRules::kStartX, p.y, p.z});
  // The end point lies a full text width beyond kEndX, so the tail of a long text scrolls through
  // as well.
  Tweens::LocalMoveTo(content->node(), {BroadcastRules::kEndX - width, p.y, p.z}, BroadcastRules::ScrollSeconds(width))
      .OnComplete({this, [this, n] {
                     // The view is destroyed only after half a second, so PlayOver still runs
                     // before it goes.
                     PlayFinish();
                     n->PlayOver(BroadcastController::Now());
                   }});
}

void BroadcastView::Update() { Place(); }

// Called from Init and again on every update, because the top screen and the chat window can
// change during a scroll.
void BroadcastView::Place() {
  Anchor* a = bar ? bar->GetComponent<Anchor>() : nullptr;
  if (!a) return;
  // The chat window reaches the top of the screen, where the banner would lie over its tabs: the banner hides
  // while the chat is open.
  const bool overChat = ChatView::instance && ChatView::instance->node().activeInHierarchy();
  // Equal values mean the bar is in the wrong state, shown over the chat or hidden without it;
  // only then is it toggled.
  if (bar->activeSelf() == overChat) bar->SetActive(!overChat);
  const Ptr<BaseController> top = UIManager::getCurrUIController();
  const std::string screen = top ? top->name : std::string();
  const bool centred = BroadcastRules::CentredBelowTheTop(screen);
  const AnchorSide side = centred ? AnchorSide::Top : AnchorSide::TopLeft;
  const Vec2 margin = centred ? Vec2{0, BroadcastRules::kBattleTopMargin}
                              : Vec2{BroadcastRules::LeftMargin(screen), BroadcastRules::TopMargin(screen)};
  // With side and margins unchanged, the anchor isn't applied again on each update.
  if (a->side == side && a->margin.x == margin.x && a->margin.y == margin.y) return;
  a->side = side;
  a->margin = margin;
  a->Apply();
}

void BroadcastView::PlayFinish() { Destroy(node(), kNoticeFinishDelay); }

// RollNotice compares this with a due notice to tell whether that notice is the one now scrolling.
std::string BroadcastView::Text() const { return content ? content->text() : std::string(); }
