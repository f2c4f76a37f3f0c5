// Rolling broadcasts: a one-line banner at the top of every screen for the server's system notices, each repeated
// on its schedule within its window, and for event notices that the server pushes, each shown three times. A
// routine started once a login looks every 2 s: due system notices first, then the event notice shown least.
// Notice windows are read on the server's clock, so the device's time zone and clock do not move them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "ui/EasySmall.h"

class BroadcastView;
class Notice;

namespace BroadcastRules {
inline constexpr float kMaxWidth = 1000, kDuration = 10;
// The line enters at the right edge of the banner's window and leaves past its left edge.
inline constexpr float kStartX = 72, kEndX = -72;
// The banner's distance from the top-left corner: in the gap of the top bar, further right in the hall; in the
// corner itself over the end of a fight, whose ribbon reaches up where the bar's gap would be.
inline constexpr float kTopMargin = 12, kLeftMargin = 150, kHallLeftMargin = 266, kCornerLeftMargin = 12;
float LeftMargin(const std::string& screen);
// Under the top bar the banner keeps to the middle of the bar's amounts, which stand close to the top so that the
// windows' ribbons below them keep clear of them; the hall's and the corner's keep their own margin.
inline constexpr float kBarTopMargin = 8;
float TopMargin(const std::string& screen);
// In a battle the top holds the two health plates with the round between them: the banner stands centred below
// the round, between the plates' state icons, over nothing but the scenery; so too while a dialogue of the fight
// stands over it.
inline constexpr float kBattleTopMargin = 96;
bool CentredBelowTheTop(const std::string& screen);
inline constexpr int kEventShowTimes = 3;
inline constexpr size_t kMaxEvents = 50;
// Seconds an entry of this width scrolls: 10 up to 1000 units, else the width divided by 100, in whole seconds.
float ScrollSeconds(float width);
}  // namespace BroadcastRules

enum class NoticeType { SystemNotice = 0, PlayerEvent = 1 };

// One queued entry. Times are the server's, in milliseconds.
struct LocalNotice {
  std::optional<int64_t> NextPlayTime;  // due once it has passed; none: never (a notice whose end had passed)
  Ptr<Notice> notice;                   // system entries
  std::string Content;                  // event entries
  int ShowTimes = 0, HasShowTimes = 0;
  NoticeType Type = NoticeType::SystemNotice;

  std::string Text() const;
  // After a showing: an event counts one more; a system notice is due again its delay after now.
  void PlayOver(int64_t nowMs);
};

// The session's two queues; a logout empties them.
struct BroadcastQueues {
  std::vector<Ptr<LocalNotice>> BroadcastNotice, EventNoticeList;
  static BroadcastQueues& Session();
  void Reset() { BroadcastNotice.clear(), EventNoticeList.clear(); }
};

class BroadcastController : public EasySmallController<BroadcastView> {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_Broadcast";
  static BroadcastController& Get();
  // The banner runs over every screen.
  bool ClosesWithItsScreen() const override { return false; }

  // Merges the server's notices by id; only those to broadcast at once (type 1) are kept.
  static void InitSystemNoticeData(const std::vector<Ptr<Notice>>& list, int64_t nowMs);
  static void InitEventNoticeData(const std::string& content);
  // The system entry to play now (expired ones leave the queue), or none.
  static Ptr<LocalNotice> FindMostShowNotice(int64_t nowMs);
  // The event entry shown least (the earliest on a tie); those shown enough leave the queue.
  static Ptr<LocalNotice> FindCurShowEventNotice();

  static Routine RollNotice();
  static Routine PlayNotice(Ptr<LocalNotice> n);
  Ref<BroadcastView> CreateView() override;
  static int64_t Now();
};

class BroadcastView : public EasySmallView {
 public:
  void Init(Ptr<LocalNotice> n);
  void PlayFinish();
  std::string Text() const;
  // Keeps the banner in the top bar's gap of whichever screen is on top while it scrolls.
  void Update() override;

 private:
  void Place();
  Outlet<Label> content{*this, "content"};
  Outlet<Node> bar{*this, "bar"};
};
