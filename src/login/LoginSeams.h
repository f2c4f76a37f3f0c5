// Where the road into the game meets screens and rules that other features own: the role-creation screen, the
// play-time protection, the notice board, the rolling notices, the session's red points and the landing loading
// screen. Each slot is filled by its owner; an empty one takes the plain road described beside it, so the login
// screens run before those features exist.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"

class Notice;
class RedPointInfo;

namespace LoginSeams {

// The play-time protection of the account: verification on, the account bound to a real name, its age and birthday.
struct MinorInfo {
  bool openVerity = false;
  bool isBind = false;
  int age = 0;
  int birthday = 0;
};
// Empty: the values of the last login reply.
inline std::function<MinorInfo()> minorInfo;

// The notice board on its notice, agreement or privacy page; `onClose` runs when it closes. Empty: nothing opens
// and `onClose` runs at once.
inline std::function<void(std::function<void()> onClose)> showNoticePanel;
inline std::function<void()> showProtocol;
inline std::function<void()> showPrivacy;
// The notice board that first shows its notices and then turns to the privacy policy; `onClose` as above.
inline std::function<void(std::function<void()> onClose)> showNoticeThenPrivacy;
inline std::function<void()> showAgeTips;
// The real-name screen, opened by the server list when verification is on and the account is not bound.
inline std::function<void()> showRealName;

// The daily quiz's hours from the world configuration, as their date-time texts. Empty: the quiz is not there yet.
inline std::function<void(const std::string& start, const std::string& end)> dailyQuestionTimes;

// The rewarded adverts' set-up, when the server list opens. Empty: no advert network to prepare.
inline std::function<void()> initAd;

// The server's notices for the rolling banner. Empty: they are only logged.
inline std::function<void(const std::vector<Ptr<Notice>>&)> initSystemNoticeData;

// The session's red-point flags: cleared, merged from a record (none is ignored), and the invitation point asked.
inline std::function<void()> resetRedPointData;
inline std::function<void(const Ptr<RedPointInfo>&)> setRedPointData;
inline std::function<void()> setShareRedPoint;

// Opens the landing loading screen over the progress range, which runs `startLoading` on its own view and calls
// `onComplete` once the tables are built. Empty: the tables are built on the never-destroyed host and then
// `onComplete` runs.
inline std::function<void(float from, float to, std::function<void()> onComplete)> openLandLoading;

// Whether the landing was reached: set when the loading before the hall has ended (the scripted player reads it).
inline bool landed = false;

}  // namespace LoginSeams
