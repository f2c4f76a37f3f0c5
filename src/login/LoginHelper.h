// The account state of this process and the login reply: posts a login form, reads the JSON reply, keeps what
// the rest of the session needs (account id, token, addresses, notices, account type, the chosen server), saves
// the account on the device, opens the server list and tells its subscribers. Every login road meets here.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Http.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"
#include "login/AccountModel.h"
#include "login/NoticeInfo.h"
#include "model/ConfigRecords.h"
#include "resources/Addressables.h"

namespace LoginHelper {

inline int64_t accountId = 0;
inline bool isChannelAccountLogin = false;
inline std::string username, token, updateUrl, content, canLogin, notice;
// The account type and the content addresses of the login reply are the ones the hot update reads.
inline std::string& accountType = ContentAddress::accountType;
inline std::string resUpdateUrl, preResUpdateUrl, resFileBytes, preResFileBytes;
inline std::vector<NoticeInfo> noticeInfos;
inline std::string currentServerId;
inline int64_t currentServerLogicId = 0;
inline std::string userProtocolTitle, userProtocolBody, privateProtocolTitle, privateProtocolBody;
inline ServerConfigData& serverConfigData = ContentAddress::serverConfigData;
// The resource-entry file read by the login screen, or none.
inline Ptr<ConfigFile<ResEntryInfo>> resEntryInfo;

// Raised at the end of each hand-over with the attempt's model.
Signal<const AccountBaseModel&>& OnLoginSuccess();
// The play-time protection's values of the last reply ("age", "bind", "openVerity", "birthday"), as text.
struct AntiAddictionValues {
  std::string age, bind, openVerity, birthday, content;
};
inline std::function<void(const AntiAddictionValues&)> initAntiAddiction;

bool CanLogin();

// What became of a reply; `Failed` when none came.
enum class Outcome { Failed, Refused, Broken, HandedOver };
// What became of the last attempt that `WaitForLogin` ran.
inline Outcome lastOutcome = Outcome::Failed;

// Reads a login reply: the refusal dialog and its stop rule, then the hand-over.
Outcome HandleLoginReply(const std::string& body, const AccountBaseModel& model);
// The hand-over of a reply that is a success, or a refusal that still goes on (a newer client exists).
Outcome GotoServerSelect(const std::string& body, const AccountBaseModel& model);
// The text of a member; empty when missing or null; numbers as decimal text.
std::string GetJson(const std::string& body, const std::string& key);
// The dialog text of a login's transport error.
std::string LoginErrorText(const std::string& error);
// Whether a refusal with this code still hands over: 405 to 407 (a newer client, whose prompt needs the reply)
// always, 404 never, any other code when the reply carries no login notice.
bool GoesOnAfterRefusal(int code, bool hasLoginNotice);

// Posts the form and handles the reply; run on the component of the screen that starts it.
Routine WaitForLogin(HttpFields form, AccountBaseModel model);

// One login or registration at a time: a second one is dropped while the first is on its way.
bool AttemptInFlight();
class Attempt {
 public:
  Attempt();
  ~Attempt();
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;
};

// Back to a fresh process (tests).
void ResetAll();

}  // namespace LoginHelper
