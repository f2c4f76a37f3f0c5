/*
 * Checks typed league texts and amounts before they go out through ReqLeague, and acts on the
 * replies. The refusal functions return the message to show, and an empty string means the action
 * may go on. In the windows, InitView fills and wires the widgets, a button handler runs the
 * refusal and sends the request, and the reply closes the window or leaves edit mode. The donation
 * amount moves in Update, which passes the held button's step through Stepper::Tick and redraws
 * the labels when it changed.
 */
#include "league/texts/LeagueTexts.h"

#include "api/ReqLeague.h"
#include "config/XmlSysConfig.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "league/rules/LeagueInfoMgr.h"
#include "model/LeagueRecords.h"
#include "model/ShopRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

namespace {
constexpr const char* kUpgradeKey = "LEAGUE_UPGRADE_LEVEL";
constexpr float kFirstStep = 0.35f, kRepeatStep = 0.11f;
}  // namespace

namespace LeagueTextRules {

// The limit is inclusive and counts UTF-16 units: six common Chinese characters pass, while a
// character outside the basic plane, as many emoji are, counts two, so four of those make 8 and
// are refused.
std::string NameRefusal(const std::string& name) {
  if (name.empty()) return "家族名输入不能为空,请输入要修改的昵称!";
  if (Text::Utf16Length(name) > kNameMax) return "家族名不能超过6个字";
  if (GameTool::checkSpecialWord(name)) return "家族名有非法内容!";
  return {};
}

std::string SloganRefusal(const std::string& slogan) {
  if (slogan.empty()) return "宣言不能为空,请输入新的宣言!";
  if (GameTool::checkSpecialWord(slogan)) return "宣言中有非法内容,请重新输入!";
  return {};
}

std::string NoticeRefusal(const std::string& notice) {
  if (Text::Utf16Length(notice) > kNoticeMax) return "不能超过140个字符";
  if (notice.empty()) return "内容不能为空";
  if (GameTool::checkSpecialWord(notice)) return "文字中有不规范内容,请重新输入!";
  return {};
}

// Cuts one part per comma into the three fields in turn. With "5,2" exp becomes 5 and gold 2, then
// the loop stops and contribution keeps its default 0; with "1,2,3,4" the fourth part is not read.
Rates ParseRates(const std::string& extra) {
  Rates r;
  int32_t* out[] = {&r.exp, &r.gold, &r.contribution};
  size_t start = 0;
  for (int32_t* field : out) {
    const size_t comma = extra.find(',', start);
    const std::string part = extra.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    *field = Text::ParseInt(part).value_or(0);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return r;
}

// Spending the whole balance is allowed: 100 of 100 passes. The window opens at 10, so a player
// with 4 diamonds is refused here, as is an amount stepped down to 0.
std::string DonationRefusal(int32_t amount, int32_t diamonds) {
  if (amount < 1) return "钻石参数错误";
  if (amount > diamonds) return "钻石不足，无法提升家族等级";
  return {};
}

// Gets past the first line only when the current wait is over. Idle frames leave lastTickTime
// alone, so after a long pause a press steps on the next tick: pressed at 5.00 s, the amount moves
// at about 5.00, 5.35, 5.46 and 5.57 s.
bool Stepper::Tick(float now, int32_t diamonds) {
  if (now - lastTickTime < singleTickTime) return false;
  // With no button down, the wait and lastAdd return to their starting values, so the next hold
  // begins slowly again.
  if (frameAdd == 0) {
    singleTickTime = kFirstStep;
    lastAdd = 0;
    return false;
  }
  bool changed = false;
  // The comparison is strict: at 90 with 100 diamonds another 10 is not added. A step that is not
  // applied still restarts the wait below.
  if (diamod + frameAdd < diamonds) {
    diamod += frameAdd;
    changed = true;
  }
  // lastAdd is still 0 on the first step of a hold, which keeps the long wait; the second step
  // switches to the short one. This must be read before the next line overwrites it.
  if (lastAdd != 0) singleTickTime = kRepeatStep;
  lastAdd = float(frameAdd);
  lastTickTime = now;
  return changed;
}

}  // namespace LeagueTextRules

// ---- rename -----------------------------------------------------------------------------------------------------

void ChangeLeagueNameView::InitView() {
  diamondLabel->SetText(std::to_string(LeagueTextRules::kRenameDiamonds));
  startBtn->OnClick({this, &ChangeLeagueNameView::OnClickStart});
  backBtn->OnClick(BackHandler());
}

// The name is captured by value, so the request sends the text that passed the check, whatever the
// field holds when the player agrees.
void ChangeLeagueNameView::OnClickStart() {
  const std::string name = inputLeagueNameLabel->value();
  if (const std::string refusal = LeagueTextRules::NameRefusal(name); !refusal.empty()) {
    MsgToastController::Show(refusal);
    return;
  }
  MessageController::Get().Show("",
                                "更换昵称需要" + std::to_string(LeagueTextRules::kRenameDiamonds) + "钻石，是否更换？",
                                Callback<>(this,
                                           [this, name] {
                                             ReqLeague().ChangeLeagueName({this, &ChangeLeagueNameView::OnRenamed},
                                                                          LeagueInfoMgr::Instacne().LeagueId(), name);
                                           }),
                                Callback<>());
}

void ChangeLeagueNameView::OnRenamed(bool ok) {
  if (!ok) {
    MsgToastController::Show("昵称修改失败");
    return;
  }
  MsgToastController::Show("昵称修改成功");
  ChangeLeagueNameController* c = GetController();
  // Copied before ClickBack, so the refresh can still run once the window is closed.
  std::function<void()> refresh = c ? c->refreshCallBack : nullptr;
  ClickBack();
  if (refresh) refresh();
}

// ---- slogan -----------------------------------------------------------------------------------------------------

void ChangeLeagueSloganView::InitView() {
  league = LeagueInfoMgr::Instacne().GetLeague();
  sloganInput->SetValue(league ? league->slogan : "");
  canelBtn->OnClick(BackHandler());
  confirmBtn->OnClick({this, &ChangeLeagueSloganView::OnClickConfirm});
}

void ChangeLeagueSloganView::OnClickConfirm() {
  const std::string text = sloganInput->value();
  if (const std::string refusal = LeagueTextRules::SloganRefusal(text); !refusal.empty()) {
    MsgToastController::Show(refusal);
    return;
  }
  // Either reply closes the window and runs the refresh, whereas a failed rename returns early and
  // stays open.
  ReqLeague().ChangeLeagueSlogan({this,
                                  [this](bool ok, std::string) {
                                    MsgToastController::Show(ok ? "修改成功" : "修改失败");
                                    ChangeLeagueSloganController* c = GetController();
                                    std::function<void()> refresh = c ? c->refreshCallBack : nullptr;
                                    ClickBack();
                                    if (refresh) refresh();
                                  }},
                                 league ? league->id : LeagueInfoMgr::Instacne().LeagueId(), text);
}

// ---- notice -----------------------------------------------------------------------------------------------------

void LeagueNoticeView::InitView() {
  UserInstance& u = UserInstance::instance();
  // Only an uncached notice is requested. The text held in UserInstance is shown meanwhile, and
  // the reply replaces it and fills the cache for the next opening.
  if (!u.IsLeagueNoticeCached())
    ReqLeague().ShowLeagueNotice({this, [this](std::string notice, bool) {
                                    UserInstance::instance().DoCacheLeagueNotice(notice);
                                    ShowText(notice);
                                  }});
  league = LeagueInfoMgr::Instacne().GetLeague();
  ShowText(u.cachingNotice);
  canelBtn->OnClick({this, &LeagueNoticeView::OnClickCancel});
  confirmBtn->OnClick({this, &LeagueNoticeView::OnClickConfirm});
  Ptr<UserData> user = UserInstance::UserData();
  const bool editor =
      user && (user->title == LeaguePlayer::LEAGUE_MASTER || user->title == LeaguePlayer::LEAGUE_DEPUTY_OWNER);
  editBtn->node().SetActive(editor);
  if (editor) editBtn->OnClick({this, &LeagueNoticeView::OnClickEdit});
  SetEditing(false);
}

void LeagueNoticeView::ShowText(const std::string& text) {
  sloganInput->SetValue(text);
  noticeText->SetText(text);
}

// Swaps the input and the label so that one of them is active at a time. Focus comes last, once
// the input's node is active.
void LeagueNoticeView::SetEditing(bool on) {
  editMode = on;
  sloganInput->interactable = on;
  sloganInput->node().SetActive(on);
  noticeText->node().SetActive(!on);
  editButtonText->SetText(on ? "保存" : "编辑");
  if (on) sloganInput->Focus();
}

void LeagueNoticeView::OnClickEdit() {
  if (!editMode) {
    SetEditing(true);
    return;
  }
  const std::string text = sloganInput->value();
  if (const std::string refusal = LeagueTextRules::NoticeRefusal(text); !refusal.empty()) {
    MsgToastController::Show(refusal);
    return;
  }
  ReqLeague().EditLeagueNotice({this,
                                [this, text](bool ok) {
                                  if (!ok) return;
                                  MsgToastController::Show("公告保存成功");
                                  // The cache must follow the saved text, or the next opening
                                  // would show the old notice without a request.
                                  UserInstance::instance().DoCacheLeagueNotice(text);
                                  noticeText->SetText(text);
                                  SetEditing(false);
                                }},
                               text);
}

void LeagueNoticeView::AskDiscard() {
  MessageController::Get().Show("放弃编辑", "确认要放弃编辑公告内容并关闭本窗口？",
                                Callback<>(this, [this] { ClickBack(); }), Callback<>());
}

// Outside edit mode this marks the notice read and closes when the reply comes, whatever its
// result; cancel closes without marking it.
void LeagueNoticeView::OnClickConfirm() {
  if (editMode) {
    AskDiscard();
    return;
  }
  ReqLeague().ReadLeagueNotice({this, [this](bool) { ClickBack(); }});
}

void LeagueNoticeView::OnClickCancel() {
  if (editMode) {
    AskDiscard();
    return;
  }
  ClickBack();
}

// ---- level donation ---------------------------------------------------------------------------------------------

void UpgradeLeagueLevelView::InitView() {
  // Without the row the rates stay at 0 on a new view, so the labels show no gains.
  if (Ptr<FuncMall> row = XmlSysConfig::ShowFuncMall(kUpgradeKey)) {
    const LeagueTextRules::Rates r = LeagueTextRules::ParseRates(row->extra);
    baseExp = r.exp, baseGold = r.gold, baseContribution = r.contribution;
  } else {
    GLog::LogWarning(std::string("league donation: no function-mall row ") + kUpgradeKey);
  }
  stepper_ = {};
  stepper_.lastTickTime = Time::time();
  diamod = stepper_.diamod;
  ShowAmounts();
  Hold(*addTenBtn, 10);
  Hold(*addHundredBtn, 100);
  Hold(*add1KBtn, 1000);
  Hold(*minusTenBtn, -10);
  donateBtn->OnClick({this, &UpgradeLeagueLevelView::OnClickDonate});
  closeBtn->OnClick(BackHandler());
}

// The press event only sets or clears the step; Update applies it. A press released before a tick
// reads it changes nothing.
void UpgradeLeagueLevelView::Hold(Button& b, int32_t step) {
  b.onPress.Add({this, [this, step](bool down) { stepper_.frameAdd = down ? step : 0; }});
}

void UpgradeLeagueLevelView::ShowAmounts() {
  diamondLabel->SetText(std::to_string(diamod));
  // Widened before multiplying: 1,000,000 diamonds at a rate of 3,000 give 3,000,000,000, which is
  // past the int32 limit.
  expLabel->SetText(std::to_string(int64_t(diamod) * baseExp));
  goldLabel->SetText(std::to_string(int64_t(diamod) * baseGold));
  contributionLabel->SetText(std::to_string(int64_t(diamod) * baseContribution));
}

void UpgradeLeagueLevelView::Update() {
  Ptr<UserData> user = UserInstance::UserData();
  if (stepper_.Tick(Time::time(), user ? user->diamond : 0)) {
    diamod = stepper_.diamod;
    ShowAmounts();
  }
}

void UpgradeLeagueLevelView::OnClickDonate() {
  Ptr<UserData> user = UserInstance::UserData();
  // The amount is what the label shows: the window writes only whole numbers there.
  const int32_t amount = Text::ParseInt(diamondLabel->text()).value_or(0);
  if (const std::string refusal = LeagueTextRules::DonationRefusal(amount, user ? user->diamond : 0);
      !refusal.empty()) {
    MessageController::Get().Show(refusal);
    return;
  }
  // Worked out before the request, so the thanks message matches the amount sent and needs nothing
  // from the closed window.
  const int64_t exp = int64_t(amount) * baseExp, contribution = int64_t(amount) * baseContribution;
  ReqLeague().UpgradeLeagueLevel({this,
                                  [this, exp, contribution](Ptr<League> league) {
                                    if (!league) return;
                                    UpgradeLeagueController* c = GetController();
                                    std::function<void()> refresh = c ? c->refreshCallBack : nullptr;
                                    ClickBack();
                                    MessageItemTextController::Get().Show(
                                        "感谢您提升家族等级经验：[ffd200]" + std::to_string(exp) +
                                            "[-]\n获得家族贡献：[ffd200]" + std::to_string(contribution),
                                        Callback<>([refresh] {
                                          if (refresh) refresh();
                                        }));
                                  }},
                                 LeagueInfoMgr::Instacne().LeagueId(), amount);
}
