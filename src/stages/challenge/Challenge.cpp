/*
 * Shows the hub of daily challenges and the level screen that the gold and experience challenges
 * share. The hub clones one card per configured row; the row's `module` string decides both the
 * card's status line and the screen a tap opens. The level screen asks the server for today's
 * progress, then builds its level rows and the reward preview from the reply. A row's buttons lead
 * through the helper choice to a fight, or straight to a sweep. `ChallengeRules` holds the text
 * and lookup rules, kept apart from the nodes.
 */
#include "stages/challenge/Challenge.h"

#include <cstdio>

#include "api/ReqPVEChallenge.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/TimeHelper.h"
#include "core/UserInstance.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "items/rules/AwardImages.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "resources/AssetLoading.h"
#include "stages/rules/StageLinks.h"
#include "stages/widgets/HelpBattle.h"
#include "stages/widgets/Sweep.h"
#include "ui/CommTips.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kBrown = "[87523e]";
constexpr const char* kRed = "[ed2e2e]";
constexpr const char* kEnd = "[-]";
constexpr int32_t kArenaBase = 5;
constexpr int32_t kHubGuide = 26, kGoldGuide = 23, kExpGuide = 24;
// The main guide's second visit to the arena, from the hall.
constexpr int32_t kArenaAgainGuide = 27;
// The one entry whose info icon sits at its own x; the others share `kOtherIconX`.
constexpr int32_t kGoldGateId = 10001;
constexpr float kGoldIconX = 5, kOtherIconX = -7;
constexpr const char* kFastTitle = "快速战斗";
constexpr const char* kResetNote = "(每日05:00重置)";

// Null until the user instance and its daily record exist. Callers read null as nothing used yet,
// so cards show full allowances instead of failing.
Ptr<DailyInfo> Daily() { return UserInstance::HasInstance() ? UserInstance::instance().GetDailyInfo() : nullptr; }

void Text(Node* n, const std::string& text) {
  if (!n) return;
  if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

void SpriteOf(Node* n, const std::string& name) {
  if (!n) return;
  if (Sprite* s = n->GetComponent<Sprite>()) s->SetSprite(name);
}

void TapTips(Node& icon, const std::string& parameter) {
  Button& b = icon.GetOrAddComponent<Button>();
  // Cleared first so that a repeated call, or a handler copied along with the icon, does not open
  // the tips twice.
  b.onClick.Clear();
  b.OnClick(Callback<>(&icon, [parameter] { CommTipsController::Get().ShowTips(parameter); }));
}

// The screens of the side stages of other features, by their controller names.
void OpenScreen(const char* controller) {
  Ptr<BaseController> c = Screens::Create(controller);
  if (!c) {
    MsgToastController::Show("敬请期待");
    return;
  }
  UIManager::NextMoudle(c);
}

}  // namespace

namespace ChallengeRules {

// Only the remaining number changes colour: 2 of 3 gives "2/3" all in brown, while 0 of 3 shows
// the 0 in red.
std::string TriesLine(const std::string& head, int32_t left, int32_t limit) {
  return kBrown + head + kEnd + " " + (left > 0 ? kBrown : kRed) + std::to_string(left) + kEnd + kBrown + "/" +
         std::to_string(limit) + kEnd;
}

std::string LockLine(int32_t enterLimit) { return kBrown + std::to_string(enterLimit) + "级开启" + kEnd; }

// Unlike `TriesLine`, this never shows a negative number: 6 fights used of 5 gives -1 left, which
// is written as a red 0.
std::string ArenaLine(int32_t left, int32_t most) {
  std::string line = std::string(kBrown) + "可挑战" + kEnd + "   ";
  line += left < 1 ? std::string(kRed) + "0" + kEnd : kBrown + std::to_string(left) + kEnd;
  return line + kBrown + "/" + std::to_string(most);
}

std::string WaitLine(int64_t seconds) {
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  // The hour field and its colon are the first three characters and are cut off: 125 seconds is
  // formatted as 00:02:05 and shown as 02:05.
  return kRed + std::string(clock).substr(3) + kEnd + "   " + kBrown + "后可挑战" + kEnd;
}

// The VIP row adds to the base: a row with 3 extra fights gives 8. Level 0 or a level without a
// row gives the base of 5.
int32_t ArenaMost(int32_t vipLevel) {
  const auto vip = XmlSysConfig::FindVipByLevel(vipLevel);
  return vip && vip->vipLevel >= 1 ? vip->arenaBattleCount + kArenaBase : kArenaBase;
}

int32_t TriesUsed(int32_t gateId) {
  const auto daily = Daily();
  if (!daily) return 0;
  for (const auto& t : daily->careerTry)
    if (t && t->gateId == gateId) return t->tryTime;
  // A gate without a record has not been tried, so its full limit is still open.
  return 0;
}

// Returns the highest index whose limit the player meets: limits 10, 20, 30 at level 25 give 1.
// Below every limit, or with no limits, it gives -1, which `LootOf` answers with null.
int32_t ShownLevel(const std::vector<int32_t>& levelLimits, int32_t playerLevel) {
  int32_t shown = -1;
  for (size_t i = 0; i < levelLimits.size(); ++i)
    if (playerLevel >= levelLimits[i]) shown = int32_t(i);
  return shown;
}

// The result points into `ci`, so it must not be used after that record is gone. An index outside
// 0 to 9 gives null.
const std::vector<Ptr<Award>>* LootOf(const ChallengeInfo& ci, int32_t index) {
  const std::vector<Ptr<Award>>* loots[] = {&ci.loots1, &ci.loots2, &ci.loots3, &ci.loots4, &ci.loots5,
                                            &ci.loots6, &ci.loots7, &ci.loots8, &ci.loots9, &ci.loots10};
  return index >= 0 && index < 10 ? loots[index] : nullptr;
}

// Indexes 0 to 4 give frames 2 to 6, indexes 5 to 7 share frame 7, and everything above gets frame
// 8.
int32_t BossFrame(int32_t index) { return index <= 4 ? index + 2 : (index <= 7 ? 7 : 8); }

std::vector<int32_t> RoleAdvice(const std::string& text) {
  std::vector<int32_t> ids;
  size_t from = 0;
  // The test includes the end itself, so an empty text or a trailing comma gives one last empty
  // part, which is dropped below.
  while (from <= text.size()) {
    const size_t comma = text.find(',', from);
    const std::string part = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    char* end = nullptr;
    const long id = std::strtol(part.c_str(), &end, 10);
    // A part counts only if the number reaches its end: "101,,12a,102" gives 101 and 102. The
    // check for an empty part is needed because `strtol` stops at the terminator there too and
    // would add a 0.
    if (!part.empty() && end && *end == '\0') ids.push_back(int32_t(id));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return ids;
}

}  // namespace ChallengeRules

// --- the hub ---

void ChallengeController::DoinitBack(const BaseModel& returned) {
  BaseController::DoinitBack(returned);
  // `EnterModule` stored the gate id of the last card entered. Returning to the hub goes straight
  // back into that challenge; a negative id means there is none to re-enter.
  if (currGateId >= 0 && view) view->EnterChallengeGate();
}

void ChallengeController::DoShow(BaseController* subMoudle, const std::any& obj) {
  BaseController::DoShow(subMoudle, obj);
  // Tries, waiting times and the player's level may have changed while another screen was in
  // front, so every card is read again.
  if (view) view->CheckItem();
}

void ChallengeView::InitView() {
  Instance = Ref<ChallengeView>(this);
  // The template stays hidden, and each clone has to be switched on by itself.
  item->SetActive(false);
  helpPanel->SetActive(false);
  closeHelpButton->OnClick({this, &ChallengeView::CloseHelp});
  for (const auto& row : XmlSysConfig::ChallengeDefineList()) {
    if (!row) continue;
    Ref<Node> entry = Node::Instantiate(*item, grid.get());
    entry->name = "challenge" + std::to_string(row->gateId);
    entry->SetActive(true);
    if (ChallengeItem* c = entry->GetComponent<ChallengeItem>()) c->Init(row, this);
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
  Guider();
}

void ChallengeView::OnDestroy() {
  // A newer hub view may already have put itself here; only the view that still holds the slot
  // empties it.
  if (Instance.get() == this) Instance = {};
}

void ChallengeView::Guider() {
  // The arena's lesson begins here once the arena is open; another lesson that led here keeps going.
  StageGuide::OpenLesson(kHubGuide);
  // Asked after `OpenLesson`, so that an overlay raised by that call is seen as well.
  if (!StageGuide::OverlayExists()) return;
  StageGuide::Register("challengeView", this);
  // The arena's card lies past the window's right edge: the lesson brings it into view for its finger.
  if (StageGuide::BigStep() != kHubGuide && StageGuide::BigStep() != kArenaAgainGuide) return;
  auto* scroll = grid ? grid->GetComponentInParent<ScrollView>() : nullptr;
  if (!scroll) return;
  scroll->SetNormalizedPosition(1);
}

// Finds the card by gate id and runs the same `EnterModule` as a tap, so both ways choose the
// screen by one rule. If no card has that id, the hub simply stays.
void ChallengeView::EnterChallengeGate() {
  const ChallengeController* c = GetController();
  if (!c) return;
  for (const auto& child : grid->children())
    if (ChallengeItem* entry = child ? child->GetComponent<ChallengeItem>() : nullptr)
      if (entry->cd && entry->cd->gateId == c->currGateId) entry->EnterModule();
}

void ChallengeView::CheckItem() {
  for (const auto& child : grid->children())
    if (ChallengeItem* entry = child ? child->GetComponent<ChallengeItem>() : nullptr) entry->InitInfo();
}

void ChallengeView::OpenHelp(const ChallengeDefine& row) {
  helpTitle->SetText(row.name + "玩法");
  helpInfo->SetText(row.description);
  helpPanel->SetActive(true);
}

void ChallengeView::CloseHelp() { helpPanel->SetActive(false); }

void ChallengeItem::Info(const std::string& text) { Text(node().FindDeep("info"), text); }

void ChallengeItem::Init(Ptr<ChallengeDefine> row, ChallengeView* view) {
  cd = std::move(row);
  challengeView = Ref<ChallengeView>(view);
  if (!cd) return;
  if (Button* b = node().GetComponent<Button>()) {
    b->onClick.Clear();
    b->OnClick({this, &ChallengeItem::EnterModule});
  }
  if (Node* help = node().FindDeep("helpButton"))
    if (Button* b = help->GetComponent<Button>()) b->OnClick({this, &ChallengeItem::OnClickHelp});
  if (Node* bg = node().FindDeep("bgIco")) {
    // The picture arrives later, when the card may be gone. The callback therefore holds a checked
    // reference and its own copy of the path.
    Ref<Node> target(bg);
    const std::string path = "Challenge/" + cd->icon1;
    StartRoutine(GameTool::LoadBigBackgroundTextureAsync(path, [target, path](GameTool::Loaded picture) {
      if (!target) return;
      if (Picture* p = target->GetComponent<Picture>())
        if (Ptr<Texture> t = GameTool::PictureTexture(picture, path)) p->SetTexture(t);
    }));
  }
  if (Node* icon = node().FindDeep("infoIco")) {
    SpriteOf(icon, cd->icon2);
    const Vec3 p = icon->localPosition();
    icon->SetLocalPosition({cd->gateId == kGoldGateId ? kGoldIconX : kOtherIconX, p.y, p.z});
  }
  Text(node().FindDeep("title"), cd->name);
  InitInfo();
}

// Runs when the card is made and again on each refresh, so it must handle a card in either state.
// A level equal to the limit already counts as open.
void ChallengeItem::InitInfo() {
  if (!cd) return;
  const bool open = UserInstance::PlayerLevel() >= cd->enterLimit;
  // The lock stays only while the level is short: an entry reached since unlocks on the next refresh, and the lock's
  // line goes with it (an entry whose module sets no line of its own shows none).
  if (open && locked_) {
    locked_ = false;
    Info("");
    if (Button* b = node().GetComponent<Button>()) b->SetInteractable(true);
    if (Node* mask = node().FindDeep("mask")) mask->SetActive(false);
  }
  const std::string& m = cd->module;
  if (m == "Pk")
    SetPkInfo();
  else if (m == "Gold" || m == "Exp")
    SetGoldandExpInfo("可挑战");
  else if (m == "Starpve")
    SetStarInfo();
  else if (m == "SuperPvp")
    setSuperPvpInfo();
  if (open) {
    SetRedPoint(*cd);
    return;
  }
  // Comes after the module's status line because both write the same label, and on a locked card
  // the required level has to win.
  locked_ = true;
  Info(ChallengeRules::LockLine(cd->enterLimit));
  if (Button* b = node().GetComponent<Button>()) b->SetInteractable(false);
  if (Node* mask = node().FindDeep("mask")) mask->SetActive(true);
}

void ChallengeItem::SetGoldandExpInfo(const std::string& strInfo) {
  Info(ChallengeRules::TriesLine(strInfo, cd->timesLimit - ChallengeRules::TriesUsed(cd->gateId), cd->timesLimit));
}

void ChallengeItem::SetStarInfo() {
  // Cards turned today are taken from a fixed daily number, without a limit from the challenge
  // row.
  const auto daily = Daily();
  const int32_t left = kCardsADay - (daily ? daily->turnCardCount : 0);
  Info(ChallengeRules::TriesLine("可翻牌 ", left, kCardsADay));
}

void ChallengeItem::SetPkInfo() {
  const auto user = UserInstance::UserData();
  const auto daily = Daily();
  initPkOrSuperPvpInfo(daily ? daily->dailyArenaInfo : nullptr, ChallengeRules::ArenaMost(user ? user->vipLevel : 0));
}

// Differs from `SetPkInfo` only in the daily record it reads; the limit comes from the same VIP
// rule.
void ChallengeItem::setSuperPvpInfo() {
  const auto user = UserInstance::UserData();
  const auto daily = Daily();
  initPkOrSuperPvpInfo(daily ? daily->dailySuperArenaInfo : nullptr,
                       ChallengeRules::ArenaMost(user ? user->vipLevel : 0));
}

void ChallengeItem::initPkOrSuperPvpInfo(const Ptr<DailyArenaInfo>& daily, int32_t maxCount) {
  // The server time is in milliseconds, while `waitTime` is compared in seconds.
  const int64_t now = UserInstance::instance().GetServerTime() / 1000;
  const int32_t used = daily ? daily->count : 0;
  // During the wait after a fight the countdown replaces the tries line; the tries show again once
  // the wait is over.
  if (daily && now < daily->waitTime) {
    showPvpCountdown(daily->waitTime);
    return;
  }
  Info(ChallengeRules::ArenaLine(maxCount - used, maxCount));
}

void ChallengeItem::showPvpCountdown(int64_t waitTime) {
  const int64_t left = waitTime - UserInstance::instance().GetServerTime() / 1000;
  // The clock is read again here, so the wait may have run out since the caller's check; the label
  // then keeps its text until the next refresh.
  if (left < 1) return;
  // One timer per card: a refresh during the wait sets the existing one again instead of adding a
  // second that writes to the same label.
  TimerCountDown& timer = node().GetOrAddComponent<TimerCountDown>();
  timer.totalSeconds = int(left);
  timer.running = true;
  Info(ChallengeRules::WaitLine(left));
  timer.OnChange =
      Callback<TimeSpan, int>(this, [this](TimeSpan, int seconds) { Info(ChallengeRules::WaitLine(seconds)); });
  // Running the setter again writes the tries line, or starts another countdown if the record has
  // a later wait by then. Only the two arena modules start this timer, so whatever is not "Pk" is
  // the super arena.
  timer.OnOver = Callback<>(this, [this] {
    if (cd && cd->module == "Pk")
      SetPkInfo();
    else
      setSuperPvpInfo();
  });
}

void ChallengeItem::SetTeamBattleInfo(bool isJoin) {
  const auto extra = UserInstance::instance().playerExtra;
  if (!extra) return;
  const std::string applyLine =
      std::string(kBrown) + "可在" + kRed + extra->pvpMatchApplyStart + "-" + extra->pvpMatchApplyEnd + kBrown + "报名";
  // Read once, so that all the windows and differences below are judged at the same moment.
  const DateTime now = TimeConfig::GetServerTime();
  const DateTime matchStart = TimeConfig::StartMatchingDateTime(), matchEnd = TimeConfig::EndMatchingDateTime();
  const DateTime joinStart = TimeConfig::StartJoinDateTime(), joinEnd = TimeConfig::EndJoinDateTime();
  // Compares times of day only, so the windows recur daily whatever date the configured values
  // carry.
  const auto inside = [&now](const DateTime& from, const DateTime& to) {
    return TimeConfig::IsInTimeAt(now.TimeOfDay(), from.TimeOfDay(), to.TimeOfDay());
  };
  const std::string head = std::string(kBrown) + "剩余" + kRed;
  // Tested before the sign-up window, so a running match wins when the two overlap.
  if (inside(matchStart, matchEnd)) {
    ShowCountdown(head, std::string(kBrown) + "结束比赛", (matchEnd - now).TotalSecondsWhole(),
                  [this, applyLine] { Info(applyLine); });
    return;
  }
  if (inside(joinStart, joinEnd) && isJoin) {
    // Worked out now and captured by value for the second countdown: a match from 20:00 to 20:30
    // gives 1800 seconds.
    const int64_t length = (matchEnd - matchStart).TotalSecondsWhole();
    // For a player who has joined, two countdowns follow one another: first to the start of the
    // match, then over its whole length. A match without length falls back to the sign-up line.
    ShowCountdown(head, std::string(kBrown) + "进入比赛", (matchStart - now).TotalSecondsWhole(),
                  [this, head, length, applyLine] {
                    if (length >= 1)
                      ShowCountdown(head, std::string(kBrown) + "结束比赛", length, nullptr);
                    else
                      Info(applyLine);
                  });
    return;
  }
  Info(inside(joinStart, joinEnd) ? applyLine : std::string(kBrown) + "报名时间已截止");
}

TimerCountDown* ChallengeItem::ShowCountdown(const std::string& head, const std::string& tail, int64_t seconds,
                                             std::function<void()> over) {
  Node* info = node().FindDeep("info");
  if (!info) return nullptr;
  // This timer sits on the label's node, apart from the arena wait's timer on the card's own node.
  // A later call reuses it and replaces its handlers.
  TimerCountDown& timer = info->GetOrAddComponent<TimerCountDown>();
  // A moment already past gives a negative difference, which counts as 0.
  timer.totalSeconds = int(std::max<int64_t>(0, seconds));
  timer.running = true;
  const auto show = [this, head, tail](int64_t left) {
    char clock[32];
    const long long days = left / 86400, rest = left % 86400;
    // Days appear only when there are any: 90061 seconds reads 1.01:01:01 and 3661 seconds reads
    // 01:01:01.
    if (days > 0)
      std::snprintf(clock, sizeof clock, "%lld.%02lld:%02lld:%02lld", days, rest / 3600, rest / 60 % 60, rest % 60);
    else
      std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", rest / 3600, rest / 60 % 60, rest % 60);
    Info(head + clock + tail);
  };
  // Written at once, so the label does not keep its old text until the timer's first change.
  show(seconds);
  timer.OnChange = Callback<TimeSpan, int>(this, [show](TimeSpan, int left) { show(left); });
  timer.OnOver = Callback<>(this, [over] {
    if (over) over();
  });
  return &timer;
}

void ChallengeItem::SetRedPoint(const ChallengeDefine& row) {
  Node* red = node().FindDeep("RedPoint");
  if (!red) return;
  const auto& flags = UserInstance::instance().redPoint;
  // Only the arena's card can light up, on either of its two flags; on other cards the point is
  // switched off explicitly, whatever the template had.
  red->SetActive(row.module == "Pk" && (flags.hasBattleArenaCan || flags.hasNewArenaRecord == 1));
}

void ChallengeItem::OnClickHelp() {
  if (challengeView && cd) challengeView->OpenHelp(*cd);
}

void ChallengeItem::EnterModule() {
  if (!cd) return;
  // Remembered before the screen changes, because `DoinitBack` uses it to find the way back into
  // this challenge.
  if (challengeView)
    if (ChallengeController* c = challengeView->GetController()) c->currGateId = cd->gateId;
  const std::string& m = cd->module;
  if (m == "Gold" || m == "Exp") {
    // Gold and experience share one screen that differs only by its row, so the controller is made
    // here and given the row before it opens; `InitView` reads it from there.
    auto c = MakePtr<GoldBattleController>();
    c->challengeDefine = cd;
    UIManager::NextMoudle(c);
  } else if (m == "Pk") {
    OpenScreen("ArenaController");
  } else if (m == "Starpve") {
    OpenScreen("StarpveController");
  } else if (m == "SuperPvp") {
    OpenScreen("SuperPvpController");
  } else if (m == "LeagueTrial") {
    OpenScreen("LeagueTrialController");
  }
}

// --- the gold and experience battles ---

void GoldBattleView::InitView() {
  StaticModelController::Create();
  // A placeholder until the server's reply brings the real count.
  label_RemaiNum->SetText(std::string(kResetNote) + "今日剩余次数 0/0");
  gateItem->SetActive(false);
  propItem->SetActive(false);
  headItem->SetActive(false);
  rewarPropItem->SetActive(false);
  advicPanel->SetActive(false);
  rewardPanel->SetActive(false);
  adviceButton->OnClick({this, &GoldBattleView::OpenAdvic});
  closeAdviceButton->OnClick({this, &GoldBattleView::CloseAdvic});
  closeRewardButton->OnClick({this, &GoldBattleView::CloseReward});
  const GoldBattleController* c = GetController();
  challengeDefine = c ? c->challengeDefine : nullptr;
  UIManager::PlayMainBGM();
  // Without a row there is no title, advice or gate to ask about, so only bare level rows are
  // built and no request goes out.
  if (!challengeDefine) {
    ErrorInit();
    return;
  }
  title->SetText(challengeDefine->name);
  advicInfo->SetText(challengeDefine->advice);
  for (int32_t id : ChallengeRules::RoleAdvice(challengeDefine->roleAdvice)) {
    Ref<Node> head = Node::Instantiate(*headItem, advicGrid.get());
    head->name = std::to_string(id);
    head->SetActive(true);
    if (Node* pic = head->FindDeep("HeadIco"))
      pic->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(id));
    if (const auto role = XmlSysConfig::GetRoleConfig(id)) {
      SpriteOf(head->FindDeep("element"), "element_" + std::to_string(role->element));
      SpriteOf(head->FindDeep("class"), "class_" + std::to_string(role->roleClass));
    }
    Button& b = head->GetOrAddComponent<Button>();
    // Tips are asked for as "id,kind": the roles here end in 0, the items of the reward grids in
    // 1.
    const std::string parameter = std::to_string(id) + ",0";
    b.onPress.Add([parameter](bool down) {
      // The handler hears both the press and the release; only the press opens the tips.
      if (down) CommTipsController::Get().ShowTips(parameter);
    });
  }
  if (LayoutGroup* g = advicGrid->GetComponent<LayoutGroup>()) g->Reposition();
  // The reply may come after the screen has closed, so the handler checks this reference first.
  Ref<GoldBattleView> self(this);
  ReqPVEChallenge().QueryChallengeInfo(Callback<Ptr<ChallengeInfo>>(this,
                                                                    [self](Ptr<ChallengeInfo> info) {
                                                                      if (self) self->GetChallengeInfo(info);
                                                                    }),
                                       challengeDefine->gateId);
  // The stage's lesson begins in the hall, which leads here; back from its fight, the screen shows its last row.
  const int32_t lesson = challengeDefine->module == "Gold" ? kGoldGuide : kExpGuide;
  if (StageGuide::BigStep() == lesson && !StageGuide::OverlayExists()) StageGuide::Open();
  if (StageGuide::OverlayExists()) StageGuide::Register("goldBattleView", this);
}

void GoldBattleView::AddLevels(int32_t count, const std::vector<int32_t>& stars) {
  // The rows are rebuilt from nothing, so a second call replaces them instead of doubling the
  // list.
  GameTool::DeletChild(gateGrid.get());
  for (int32_t i = 0; i < count; ++i) {
    Ref<Node> level = Node::Instantiate(*gateItem, gateGrid.get());
    level->name = "level" + std::to_string(i + 1);
    level->SetActive(true);
    if (GoldBattleItem* item = level->GetComponent<GoldBattleItem>())
      item->Init(size_t(i) < stars.size() ? stars[size_t(i)] : 0, i, challengeDefine, this);
  }
  if (LayoutGroup* g = gateGrid->GetComponent<LayoutGroup>()) g->Reposition();
  if (Node* view = gateGrid->parent())
    if (ScrollView* sv = view->GetComponent<ScrollView>()) sv->ResetPosition();
}

void GoldBattleView::GetChallengeInfo(Ptr<ChallengeInfo> info) {
  if (!info || !challengeDefine) {
    ErrorInit();
    return;
  }
  // Kept because `AfterFastBattle` continues counting from this record.
  ci = info;
  label_RemaiNum->SetText(std::string(kResetNote) + "剩余次数 " +
                          std::to_string(challengeDefine->timesLimit - ci->times) + "/" +
                          std::to_string(challengeDefine->timesLimit));
  AddLevels(kLevels, ci->stars);
  InitAward(*ci);
}

// Fallback without a reply or a row: the levels appear with 0 stars, and as a sweep needs 3, no
// sweep button shows.
void GoldBattleView::ErrorInit() { AddLevels(kLevelsWithoutProgress, {}); }

void GoldBattleView::InitAward(const ChallengeInfo& info) {
  GameTool::DeletChild(propGrid.get());
  const auto user = UserInstance::UserData();
  // Previews the loot of the highest level open to the player. Below the first limit the index is
  // -1, there is no list, and the grid stays empty.
  const int32_t shown =
      challengeDefine ? ChallengeRules::ShownLevel(challengeDefine->levelLimits, UserInstance::PlayerLevel()) : -1;
  const auto* loot = ChallengeRules::LootOf(info, shown);
  if (!loot) return;
  for (const auto& award : *loot) {
    if (!award) continue;
    Ref<Node> icon = Node::Instantiate(*propItem, propGrid.get());
    icon->SetActive(true);
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*award);
    // `atoi` keeps the leading number of the image name as the id, and gives 0 when the name does
    // not start with one.
    const std::string parameter = std::to_string(std::atoi(ChapterHelper::AwardToImg(*award, false).c_str())) + ",1";
    Button& b = icon->GetOrAddComponent<Button>();
    b.onPress.Add([parameter](bool down) {
      if (down) CommTipsController::Get().ShowTips(parameter);
    });
  }
  if (LayoutGroup* g = propGrid->GetComponent<LayoutGroup>()) g->Reposition();
}

void GoldBattleView::OpenAdvic() { advicPanel->SetActive(true); }
void GoldBattleView::CloseAdvic() { advicPanel->SetActive(false); }

// A tap on a reward opens the item's details with its sources; without that pop-up, the item's tips.
void GoldBattleView::OpenReward(const std::vector<Ptr<Award>>* list) {
  GameTool::DeletChild(rewardGrid.get());
  // Without a list the panel is not opened, though the icons of the previous one are already
  // cleared.
  if (!list) return;
  for (const auto& award : *list) {
    if (!award) continue;
    Ref<Node> icon = Node::Instantiate(*rewarPropItem, rewardGrid.get());
    icon->SetActive(true);
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*award);
    if (!StageScreens::showWhereToGet) {
      TapTips(*icon, std::to_string(award->itemId) + ",1");
      continue;
    }
    Button& b = icon->GetOrAddComponent<Button>();
    b.onClick.Clear();
    const int32_t itemId = award->itemId;
    b.OnClick(Callback<>(icon.get(), [itemId] {
      // The slot was filled when the icon was made but may have been emptied since, so the tap
      // checks it again.
      if (StageScreens::showWhereToGet) StageScreens::showWhereToGet(itemId);
    }));
  }
  if (LayoutGroup* g = rewardGrid->GetComponent<LayoutGroup>()) g->Reposition();
  rewardPanel->SetActive(true);
}

void GoldBattleView::CloseReward() { rewardPanel->SetActive(false); }

// Counts a finished sweep locally instead of asking the server again. With a limit of 3 and 1 try
// used it shows 1/3 and then stores 2; the label subtracts the extra try itself because the record
// is raised only afterwards.
void GoldBattleView::AfterFastBattle() {
  if (!ci || !challengeDefine) return;
  label_RemaiNum->SetText("剩余次数 " + std::to_string(challengeDefine->timesLimit - ci->times - 1) + "/" +
                          std::to_string(challengeDefine->timesLimit));
  ci->times += 1;
}

void GoldBattleItem::Init(int32_t star, int32_t levelIndex, Ptr<ChallengeDefine> row, GoldBattleView* owner) {
  index = levelIndex;
  cd = std::move(row);
  view = Ref<GoldBattleView>(owner);
  SpriteOf(node().FindDeep("title"), "checkpoint_word_0" + std::to_string(index + 1));
  // Level index 5, for example, gets frame 7, hence "sheadframe_07" and "headframe_bg_07".
  const std::string frame = std::to_string(ChallengeRules::BossFrame(index));
  SpriteOf(node().FindDeep("headFarme"), "sheadframe_0" + frame);
  SpriteOf(node().FindDeep("headBg"), "headframe_bg_0" + frame);
  // The portrait comes from the first npc of type 1 whose gate is this challenge and whose mode
  // equals the level index; the break keeps later matches from replacing it.
  if (cd)
    for (const auto& npc : XmlSysConfig::NcpRoleList())
      if (npc && npc->gateId == cd->gateId && npc->mode == index && npc->npcType == 1) {
        if (Node* head = node().FindDeep("headIco"))
          head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(npc->modelId));
        SpriteOf(node().FindDeep("headstar"), "star_" + std::to_string(npc->starId) + "_");
        break;
      }
  // Both buttons are looked up before they get their numbered names below, as these names would no
  // longer find them afterwards.
  Node* battle = node().FindDeep("battleBtn");
  Node* fast = node().FindDeep("fastBattleBtn");
  if (battle)
    if (Button* b = battle->GetComponent<Button>()) b->OnClick({this, &GoldBattleItem::OnClickBattle});
  if (fast)
    if (Button* b = fast->GetComponent<Button>()) b->OnClick({this, &GoldBattleItem::OnClickFastBattle});
  // Each level's buttons are told apart by the level's number.
  if (battle) battle->name = "battleBtn" + std::to_string(index + 1);
  if (fast) fast->name = "fastBattleBtn" + std::to_string(index + 1);
  // A level without a configured limit keeps the look of the template: neither locked nor opened
  // here.
  if (!cd || size_t(index) >= cd->levelLimits.size()) return;
  const int32_t need = cd->levelLimits[size_t(index)];
  Node* lock = node().FindDeep("lockIco");
  Node* open = node().FindDeep("openLevel");
  Node* stars = node().FindDeep("starGos");
  if (UserInstance::PlayerLevel() < need) {
    Text(open, std::to_string(need) + "级开启");
    for (Node* n : {lock, open})
      if (n) n->SetActive(true);
    // A locked level shows only its lock and the level it needs; the buttons and stars are hidden
    // so that it cannot be started.
    for (Node* n : {battle, fast, stars})
      if (n) n->SetActive(false);
    return;
  }
  for (Node* n : {lock, open})
    if (n) n->SetActive(false);
  if (battle) battle->SetActive(true);
  // A sweep is offered only for a level already won with 3 stars.
  if (fast) fast->SetActive(star > 2);
  // Walks star1, star2 and so on until no such node exists, so the prefab decides how many there
  // are. With 2 stars of 3, the first two light up and the third is switched off.
  for (int k = 1; Node* s = node().FindDeep("star" + std::to_string(k)); ++k) s->SetActive(k <= star);
  if (stars) stars->SetActive(true);
}

void GoldBattleItem::OnClickBattle() {
  // The rows are deleted and rebuilt whenever progress arrives, so this one may be gone when the
  // helper is chosen.
  Ref<GoldBattleItem> self(this);
  HelpBattleConroller::Get().Show([self](int64_t id) {
    if (self) self->FriendHelpBattle(id);
  });
}

void GoldBattleItem::FriendHelpBattle(int64_t id) {
  if (!cd) return;
  ReqPVEChallenge req;
  // The context comes from the helper choice and has to be on the request before the fight is
  // asked for.
  req.SetContext(HelpBattleConroller::StartContext());
  req.StartFight(Callback<Ptr<BattlePosInfo>>(this, [this](Ptr<BattlePosInfo> bpi) { Battle(bpi); }), cd->gateId, index,
                 id);
}

void GoldBattleItem::Battle(Ptr<BattlePosInfo> bpi) {
  // A reply without positions starts nothing; the player stays on the level screen.
  if (!cd || !bpi) return;
  // The battle is reached through a slot filled elsewhere; while it is empty the fight is only
  // logged and dropped.
  if (!StageBattle::slots.start) {
    Log::e("challenge fight: no battle to hand the fight to");
    return;
  }
  StageBattle::slots.start(bpi, cd->gateId, index, StageBattle::kPveChallenge);
}

void GoldBattleItem::OnClickFastBattle() {
  if (!cd) return;
  // The remaining tries change in `FastBattle`, once the reply is there, and not on the tap
  // itself.
  ReqPVEChallenge().Wipe(Callback<Ptr<BattleField>>(this, [this](Ptr<BattleField> bf) { FastBattle(bf); }), cd->gateId,
                         index);
}

void GoldBattleItem::FastBattle(Ptr<BattleField> bf) {
  if (view) view->AfterFastBattle();
  SweepController::Get().GetSweepRetOne(bf, kFastTitle);
}
