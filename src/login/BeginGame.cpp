/*
 * Takes a player from an accepted login to the hall through a chain of requests, where a reply
 * starts the next step. AfterLoginAccount stores the user data and puts the online check first for
 * a minor; PlayerExtraRequest then fetches the data with which OnPlayerExtra fills the
 * process-wide state. The red-point reply passes through PreCheckNewPlayer, which asks some
 * accounts about the guide, to getRedPointData, which has the tables built and ends in
 * Landing::Finish. The LoginSeams hooks may be unset, so each is tested before its call.
 */
#include "login/BeginGame.h"

#include "api/ReqLogin.h"
#include "config/StartupLoading.h"
#include "config/XmlSysConfig.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "login/LoginHelper.h"
#include "login/LoginSeams.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "net/RemoteHandler.h"
#include "resources/ABHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// With a landing loading screen, the tables fill the bar from 0 to 0.85, and the hall's loading
// takes it from there to 1.
constexpr float kTablesRangeTo = 0.85f;
constexpr const char* kSoon = "敬请期待";

// Without a guide record both steps count as 0, so GuideAt(0, 0) holds for such a player.
bool GuideAt(int32_t big, int32_t small) {
  const Ptr<PlayerGuide>& g = UserInstance::instance().LocalPlayerGuideMirror();
  const int32_t b = g ? g->bigStep : 0, s = g ? g->smallStep : 0;
  return b == big && s == small;
}

int32_t PlayerLevel() {
  Ptr<UserData> data = UserInstance::UserData();
  return data ? data->level : 0;
}

// Opens a screen by its class name on the stack; false when this build has no such screen.
bool OpenByName(const std::string& name) {
  Ptr<BaseController> c = Screens::Create(name);
  if (!c) return false;
  UIManager::NextMoudle(c);
  return true;
}

void BuildTablesThen(std::function<void()> onComplete) {
  LoadSystemConfig::StartLoading(PersistInstance::Instance(), Callback<>(std::move(onComplete)));
}

}  // namespace

std::vector<FunctionBtn>& BeginGame::funcBtnList() {
  static std::vector<FunctionBtn> list;
  return list;
}

void BeginGame::AfterLoginAccount(int32_t, int64_t, Ptr<Player> player) {
  Global::loginStartMsgId = RemoteHandler::MaxSendMsg;
  if (!player) {
    OpenRoleCreation();
    return;
  }
  UserInstance::isShowReturnReward = false;
  // Must precede OnPlayerExtra, where PlayerLevel reads the level from this data.
  UserInstance::SetUserData(MakePtr<UserData>(player));
  UILoading::Show(UILoading::REQUESTING);
  LoginSeams::MinorInfo minor = LoginSeams::minorInfo ? LoginSeams::minorInfo() : LoginSeams::MinorInfo{};
  // All three conditions must hold for the check; if one fails, the landing goes straight on to
  // PlayerExtraRequest.
  if (minor.openVerity && minor.isBind && minor.age < kAdultAge)
    StartRoutine(CheckPlayerOnline(minor.birthday));
  else
    StartRoutine(PlayerExtraRequest());
}

void BeginGame::OpenRoleCreation() {
  if (OpenByName("ServerController")) return;
  Log::e("this build has no role-creation screen");
  MsgToastController::Show(kSoon);
}

Routine BeginGame::CheckPlayerOnline(int32_t birthday) {
  co_await EndOfFrame();
  ReqLogin().CheckPlayerOnline({this, &BeginGame::CheckPlayerOnlineCallBack}, birthday);
}

void BeginGame::CheckPlayerOnlineCallBack(bool result, std::string desc) {
  if (result) {
    StartRoutine(PlayerExtraRequest());
    return;
  }
  // A refusal ends the landing here: the player sees `desc`, and no further request is sent.
  UILoading::Close(UILoading::IMPORTANTREQ);
  MessageController::Get().Show(desc);
}

Routine BeginGame::PlayerExtraRequest() {
  co_await EndOfFrame();
  ReqLogin().QueryPlayerExtra({this, &BeginGame::OnPlayerExtra});
}

void BeginGame::OnPlayerExtra(Ptr<PlayerExtra> extra, Ptr<LeagueDyamicInfo> leagueDyamicInfo) {
  if (!extra) {
    Log::e("landing: no extra data");
    return;
  }
  UserInstance& ui = UserInstance::instance();
  if (extra->career) ui.SetPlayerCareer(extra->career);
  // Assigned even when null, hence the pointer test before its fields are read.
  Global::gameWorldConfig = extra->gameWorldConfig;
  if (LoginSeams::dailyQuestionTimes && Global::gameWorldConfig)
    LoginSeams::dailyQuestionTimes(Global::gameWorldConfig->dailyQuestionStart,
                                   Global::gameWorldConfig->dailyQuestionEnd);
  ui.EnterGame(extra, leagueDyamicInfo);
  if (LoginSeams::resetRedPointData) LoginSeams::resetRedPointData();
  if (LoginSeams::setRedPointData && extra->lastingInfo) LoginSeams::setRedPointData(extra->lastingInfo->redPointInfo);
  ReqLogin().ReportVersion({this, &BeginGame::OnReportVerison}, Global::bigVersion);
  ReqLogin().QueryNotice({this, &BeginGame::getNotice}, LoginHelper::currentServerId);
  // This reply carries the landing on, through PreCheckNewPlayer; getNotice only hands its list
  // along.
  ReqLogin().QueryRedPoint({this, &BeginGame::PreCheckNewPlayer});
  InitOpenFunction(PlayerLevel());
}

void BeginGame::getNotice(std::vector<Ptr<Notice>> list) {
  if (LoginSeams::initSystemNoticeData)
    LoginSeams::initSystemNoticeData(list);
  else
    Log::i("notices: " + std::to_string(list.size()));
}

void BeginGame::InitOpenFunction(int32_t playerLevel) {
  // The list belongs to this landing: an earlier login's buttons must not stay in it.
  std::vector<FunctionBtn>& list = funcBtnList();
  list.clear();
  // Reaching the level exactly is enough: at level 20 a row of level 20 is open, while one of
  // level 21 is listed but closed.
  auto add = [&](const OpenLevelDefine& row) { list.push_back({row.level, playerLevel >= row.level, row.ico}); };
  const auto& rows = XmlSysConfig::OpenLevelDefineList();
  for (const auto& row : rows)
    if (row && row->level >= 1 && row->level <= kOpenFunctionMaxLevel) add(*row);
  // This row is added whatever its level, after the others; the break stops at the first row with
  // the id.
  for (const auto& row : rows) {
    if (row && row->id == kAlwaysListedFunction) {
      add(*row);
      break;
    }
  }
}

void BeginGame::PreCheckNewPlayer(Ptr<RedPointInfo> info) {
  if ((GuideAt(0, 0) || GuideAt(3, 0)) && Global::canIgnoreGuideAccount) {
    // Kept because the dialog's answer comes later and without arguments; SkipGuide and
    // ContinueGuide pass it on.
    tempRedPointInfo = info;
    DoCheckHasGuide();
    return;
  }
  getRedPointData(info);
}

void BeginGame::DoCheckHasGuide() {
  UILoading::Close(UILoading::IMPORTANTREQ);
  MessageController::Get().Show("提示", "是否直接跳过新手引导？", {this, &BeginGame::SkipGuide},
                                {this, &BeginGame::ContinueGuide});
}

void BeginGame::SkipGuide() {
  // Set before getRedPointData, because Landing::Finish, which runs at the end of that path, reads
  // it.
  Global::hasGuide = false;
  getRedPointData(tempRedPointInfo);
}

void BeginGame::ContinueGuide() {
  Global::hasGuide = true;
  getRedPointData(tempRedPointInfo);
}

void BeginGame::getRedPointData(Ptr<RedPointInfo> info) {
  // This account's guide answer is final now; an earlier account's answer must not shape its guide.
  XmlSysConfig::RemakeGuideChain();
  if (LoginSeams::setRedPointData) LoginSeams::setRedPointData(info);
  if (LoginSeams::setShareRedPoint) LoginSeams::setShareRedPoint();
  if (LoginSeams::openLandLoading) {
    // Finish goes to one loader only: the return keeps BuildTablesThen from running it a second
    // time.
    LoginSeams::openLandLoading(0, kTablesRangeTo, Landing::Finish);
    return;
  }
  BuildTablesThen(Landing::Finish);
}

namespace Landing {

void Finish() {
  Log::d("-----------onComplete loading over");
  LoginSeams::landed = true;
  UILoading::Close(UILoading::IMPORTANTREQ);
  // OpenByName comes last because it opens the screen as it is asked. If that screen does not
  // exist, the player goes on to the hall.
  if (GuideAt(0, 0) && Global::hasGuide && OpenByName("GuiderAsideController")) return;
  Ptr<BaseController> hall = Screens::Create("MainGameController");
  if (!hall) {
    Log::e("this build has no hall screen");
    MsgToastController::Show(kSoon);
    return;
  }
  // The hall comes through a landing loading screen over the rest of the bar; its icons slide in as it shows.
  UIManager::TurnNextMoudleWithLoading(hall, {}, kTablesRangeTo, 1, Callback<>());
  // The hall's scene is the current one from here: home from a screen over the hall unwinds to it.
  UiHooks::currentScene = UIManager::S_Main;
  // PersistInstance hosts the routine, as a free function has no component of its own to run it
  // on.
  PersistInstance::Instance().StartRoutine(ABHelper::LoadLevelAsync(UIManager::S_Main));
}

}  // namespace Landing
