/*
 * Lets a player without a league apply to one, found one or answer an invitation. The list window
 * keeps the server's full list and builds its rows from that or from a search result; each row
 * sends its own application. The founding window collects name and declaration on one panel,
 * checks them, then shows the beasts, and choosing one sends the request. The invitation card
 * takes its league and mail id from its controller and sends either a join or a refusal. List rows
 * and card share the same level table lookup to test for a full league before asking the server.
 */
#include "league/entry/LeagueList.h"

#include "api/ReqLeague.h"
#include "api/ReqLeagueInviteMgr.h"
#include "config/XmlSysConfig.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "league/beast/ChooseMonsterItem.h"
#include "league/entry/LeagueMain.h"
#include "model/LeagueRecords.h"
#include "social/mail/EmailView.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace LeagueJoinRules {

// A linear search that gives null for an unknown level, so callers must test the result.
Ptr<LeagueLevel> LevelRow(int32_t level) {
  for (const Ptr<LeagueLevel>& r : XmlSysConfig::LeagueLevelConfig())
    if (r && r->level == level) return r;
  return {};
}

bool IsFull(const League& l) {
  Ptr<LeagueLevel> row = LevelRow(l.level);
  // With a maximum of 30, 30 members are full and 29 are not. A missing row gives false, which
  // leaves the decision to the server.
  return row && l.playerCount >= row->maxPlayer;
}

std::string CountText(const League& l) {
  Ptr<LeagueLevel> row = LevelRow(l.level);
  return row ? std::to_string(l.playerCount) + "/" + std::to_string(row->maxPlayer) : std::string();
}

// For two blanks, "ab" and one blank, b is 2 and e is 3, so two characters are kept. Only ASCII
// blanks are cut; a full-width space counts as text.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // Text made only of blanks has no first character to cut from, so it ends here as empty.
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The name is tested before the declaration, and for each the empty test comes before the word
// filter; the first failure is the one shown. The trimmed copies serve the tests only, and the
// caller's strings stay as typed.
std::string FirstStepRefusal(const std::string& name, const std::string& declar) {
  const std::string n = Trimmed(name), d = Trimmed(declar);
  if (n.empty()) return "家族名不能为空!";
  if (GameTool::checkSpecialWord(n)) return "家族名有不规范内容!";
  if (d.empty()) return "宣言不能为空!";
  if (GameTool::checkSpecialWord(d)) return "宣言有有不规范内容!";
  return {};
}

}  // namespace LeagueJoinRules

// ---- a row of the list ------------------------------------------------------------------------------------------

void LeagueListItem::Awake() {
  applyBtnObj->OnClick({this, &LeagueListItem::onClickApply});
  sloganBtn->OnClick({this, &LeagueListItem::onClickSlogan});
}

// Needs a non-null application with a non-null league, as both are read without a test; BuildRows
// skips entries that lack either.
void LeagueListItem::Init(Ptr<LeagueApply> apply) {
  leagueApply = std::move(apply);
  const League& l = *leagueApply->league;
  leagueLvCofig = LeagueJoinRules::LevelRow(l.level);
  if (leagueLvCofig) playerCountLabel->SetText(LeagueJoinRules::CountText(l));
  nameLabel->SetText(l.name);
  levelLabel->SetText(std::to_string(l.level));
  fightingLabel->SetText(std::to_string(l.fighting));
  leagueMasterLabel->SetText(l.gmName);
  // The button and the "applied" mark depend on separate statuses, so a status that is neither
  // idle nor pending hides both.
  applyBtnObj->node().SetActive(leagueApply->status == LeagueApply::STATUS_IDLE);
  applied->SetActive(leagueApply->status == LeagueApply::STATUS_ING);
}

void LeagueListItem::onClickApply() {
  if (!leagueApply || !leagueApply->league) return;
  const League& l = *leagueApply->league;
  if (LeagueJoinRules::IsFull(l)) {
    MsgToastController::Show("家族人数已满，无法加入家族!");
    return;
  }
  Ptr<UserData> user = UserInstance::UserData();
  if (!user) return;
  // The last argument is where the invitation card passes its mail id; a row has no mail and sends
  // -1.
  ReqLeagueInviteMgr().JoinLeague({this, &LeagueListItem::OnApplied}, l.id, user->playerId, -1);
}

void LeagueListItem::OnApplied(bool ok) {
  // A failed application leaves the button in place, so the player can try again.
  if (!ok) return;
  MsgToastController::Show("加入家族申请发送，等待审核");
  // The record is shared with the window's list, so the row still shows as applied when that list
  // is drawn again after a search.
  if (leagueApply) leagueApply->status = LeagueApply::STATUS_ING;
  applyBtnObj->node().SetActive(false);
  applied->SetActive(true);
}

void LeagueListItem::onClickSlogan() {
  if (leagueApply && leagueApply->league) MessageController::Get().Show("宣言", leagueApply->league->slogan, {});
}

// ---- the list ---------------------------------------------------------------------------------------------------

void LeagueListView::InitView() {
  closeButton->OnClick(BackHandler());
  searchBtn->OnClick({this, &LeagueListView::onClickSearch});
  uiInput->onSubmit.Add({this, [this](const std::string&) { onClickSearch(); }});
  leagueListItem->SetActive(false);
  emptyHint->SetActive(false);
  ReqLeague().QueryLeagueList({this, &LeagueListView::OnList});
}

void LeagueListView::OnList(std::vector<Ptr<LeagueApply>> list) {
  // Kept apart from search results, so a blank search can bring the full list back without a
  // request.
  leagueApplys = std::move(list);
  BuildRows(leagueApplys);
}

void LeagueListView::BuildRows(const std::vector<Ptr<LeagueApply>>& list) {
  // Walks a copy, since destroying a child changes the grid's own list.
  for (auto& child : std::vector(grid->node().children())) DestroyImmediate(child.get());
  emptyHint->SetActive(list.empty());
  for (const Ptr<LeagueApply>& a : list) {
    if (!a || !a->league) continue;
    Ref<Node> row = Node::Instantiate(*leagueListItem, &grid->node());
    if (!row) continue;
    row->SetActive(true);
    if (LeagueListItem* item = row->GetComponent<LeagueListItem>()) item->Init(a);
  }
  grid->Reposition();
}

void LeagueListView::onClickSearch() {
  const std::string typed = uiInput->value();
  // Blanks alone count as no search; the server gets the text as typed.
  if (LeagueJoinRules::Trimmed(typed).empty()) {
    BuildRows(leagueApplys);
    return;
  }
  ReqLeague().SearchLeague({this, &LeagueListView::OnSearch}, typed);
}

void LeagueListView::OnSearch(std::vector<Ptr<LeagueApply>> list) {
  // No match keeps the rows already on screen and clears only the input.
  if (list.empty()) {
    MsgToastController::Show("没有对应的联盟");
    uiInput->SetValue("");
    return;
  }
  BuildRows(list);
}

// ---- founding ---------------------------------------------------------------------------------------------------

void CreateLeagueView::InitView() {
  instance = Ref<CreateLeagueView>(this);
  closeButton->OnClick(BackHandler());
  nextBtn->OnClick({this, &CreateLeagueView::onClickNext});
  // Both handlers keep the members in step with the inputs; the check in onClickNext and the
  // founding request read these members, not the inputs.
  inputLeagueName->onChange.Add({this, [this](const std::string& s) { name = s; }});
  inputLeagueDeclare->onChange.Add({this, [this](const std::string& s) { declar = s; }});
  if (const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo) {
    NumDiamond->SetText(std::to_string(info->consumeDiamon));
    NumGold->SetText(std::to_string(info->consumeGold));
  }
  leagueNameLabel->SetText("最多输入6字");
  leagueDeclareLabel->SetText("最多输入50字");
  panel_LeagueCreat->SetActive(true);
  panel_ChooseMonster->SetActive(false);
  // Null rows are dropped here, so that the index pairing below leaves no gap among the slots.
  leagueMonsterConfigList.clear();
  for (const Ptr<LeagueMonsterConfig>& r : XmlSysConfig::LeagueMonsterConfig())
    if (r) leagueMonsterConfigList.push_back(r);
  chooseMonsterItems.clear();
  for (const auto& child : monsterSlots->children())
    if (ChooseMonsterItem* item = child->GetComponent<ChooseMonsterItem>())
      chooseMonsterItems.push_back(Ref<ChooseMonsterItem>(item));
  // Stops at the shorter list: three kinds and four slots fill slots 0 to 2 and leave the last as
  // the prefab has it.
  for (size_t i = 0; i < leagueMonsterConfigList.size() && i < chooseMonsterItems.size(); ++i) {
    ChooseMonsterItem* item = chooseMonsterItems[i].get();
    if (!item) continue;
    item->initItem(*leagueMonsterConfigList[i]);
    // The callback holds a reference that it tests when called, so a choice made after the window
    // is gone does nothing.
    item->onChoose = [self = Ref<CreateLeagueView>(this)](int32_t id) {
      if (CreateLeagueView* v = self.get()) v->onClickChooseMonster(id);
    };
  }
  if (leagueMonsterConfigList.empty()) GLog::LogWarning("league: no beast kinds in the configuration");
}

void CreateLeagueView::onClickNext() {
  // A refusal keeps the first panel open with the typed text; only an empty result moves on to the
  // beasts.
  if (const std::string refusal = LeagueJoinRules::FirstStepRefusal(name, declar); !refusal.empty()) {
    MsgToastController::Show(refusal);
    return;
  }
  panel_LeagueCreat->SetActive(false);
  panel_ChooseMonster->SetActive(true);
}

void CreateLeagueView::onClickChooseMonster(int32_t monsterId) {
  ReqLeague().CreateLeague({this, &CreateLeagueView::OnCreated}, name, declar, monsterId);
}

void CreateLeagueView::OnCreated(Ptr<League> league) {
  // Without a league in the reply the window stays on the beast panel, where another choice sends
  // the request again.
  if (!league) return;
  createLeagueSuccess();
}

// Going back to the hall comes first, so that the league entry opens on top of it. The steps after
// it use none of this view's members, which matters as the window may be closing by then.
void CreateLeagueView::createLeagueSuccess() {
  UIManager::BackUIMainGameView();
  MsgToastController::Show("创建成功");
  LeagueEntry::OnClickLeague();
}

// ---- the invitation card ----------------------------------------------------------------------------------------

void JoinLeagueInfoView::InitView() {
  closeButton->OnClick(BackHandler());
  joinBtn->OnClick({this, &JoinLeagueInfoView::onClickJoin});
  refuseBtn->OnClick({this, &JoinLeagueInfoView::onClickRefuse});
  // The buttons are wired before this, so a card without a league can still be closed.
  if (JoinLeagueInfoController* c = GetController()) league = c->league;
  if (!league) {
    GLog::LogWarning("league: the invitation card opened without a league");
    return;
  }
  nameLabel->SetText(league->name);
  masterLabel->SetText(league->gmName);
  levelLabel->SetText("Lv" + std::to_string(league->level));
  fightingLabel->SetText(std::to_string(league->fighting));
  sloganLabel->SetText(league->slogan);
}

void JoinLeagueInfoView::onClickJoin() {
  Ptr<UserData> user = UserInstance::UserData();
  const Ptr<LeagueDyamicInfo>& info = UserInstance::instance().leagueDyamicInfo;
  JoinLeagueInfoController* c = GetController();
  if (!user || !league || !c) return;
  // With a required level of 10, level 9 is refused and level 10 passes. If the league information
  // is not loaded, this test is skipped.
  if (info && user->level < info->joinLeagueLv) {
    MessageController::Get().Show("您的等级不足" + std::to_string(info->joinLeagueLv) + "级，无法加入家族");
    return;
  }
  if (LeagueJoinRules::IsFull(*league)) {
    MsgToastController::Show("家族人数已满，无法加入家族!");
    return;
  }
  // The card closes only on success; after a failure it stays open and can be answered again.
  ReqLeagueInviteMgr().JoinLeague({this,
                                   [this](bool ok) {
                                     if (ok) Answered("等待管理员审核中..");
                                   }},
                                  league->id, user->playerId, c->emailId);
}

// Needs only the user and the mail id, not the league, and runs neither the level nor the capacity
// test.
void JoinLeagueInfoView::onClickRefuse() {
  Ptr<UserData> user = UserInstance::UserData();
  JoinLeagueInfoController* c = GetController();
  if (!user || !c) return;
  ReqLeagueInviteMgr().RejectJoinLeague({this,
                                         [this](bool ok) {
                                           if (ok) Answered("已拒绝..");
                                         }},
                                        user->playerId, c->emailId);
}

// Shared end of both answers. An open mail window is refreshed, as the invitation may have come
// from it, and closing the card comes last.
void JoinLeagueInfoView::Answered(const char* text) {
  MessageController::Get().Show(text);
  if (EmailView* mail = EmailView::instance.get(); mail && mail->isActiveAndEnabled()) mail->Refresh();
  ClickBack();
}
