/*
 * Fetches mails and robbery records with one request and draws them as the rows of two tabs. A
 * clicked row comes back through OnRowClicked, which leads to the reading panel, a league
 * invitation or the screen of a robbery record. Deleting, mass claiming and opening an ordinary
 * mail end in Refresh, which fetches both lists again and rebuilds the rows; callbacks therefore
 * hold rows by Ref and check them. The controller's clickType decides which tab is redrawn after a
 * reply, and drawing a tab also updates its shared red-point flag.
 */
#include "social/mail/EmailView.h"

#include <algorithm>

#include "api/ReqLeague.h"
#include "api/ReqMail.h"
#include "api/ReqMoudleSwitch.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/base/Text.h"
#include "engine/host/Device.h"
#include "engine/scene/NodeChildren.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "hall/rules/RedPointRules.h"
#include "items/widgets/PropItem.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"
#include "social/rules/SocialLinks.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/WidgetParts.h"

namespace {

constexpr int32_t kSupportSwitchId = 8;
constexpr float kRedPointSeconds = 2;
constexpr const char* kIdeographicSpace = "\u3000";
constexpr int kShortLines = 4, kTallLines = 8;
constexpr const char* kMailTitle = "邮件";
constexpr const char* kRobTitle = "抢夺";

// The resource awards the reading panel shows as a sprite with an amount, and their pictures.
const char* ResourcePicture(int32_t type) {
  switch (type) {
    case 2:
      return "icon_diamond";
    case 3:
      return "icon_gold";
    case 4:
      return "icon_energy";
    case 5:
    case 14:
      return "icon_score";
    case 7:
      return "icon_exp";
    case 13:
    case 15:
      return "icon_medal";
    case 16:
      return "icon_token";
    case 17:
      return "icon_power";
    default:
      // Null tells ShowMail to leave the award out, without using up one of the prepared slots.
      return nullptr;
  }
}

}  // namespace

namespace MailRules {

std::vector<Ptr<Mail>> Listed(const std::vector<Ptr<Mail>>& all) {
  std::vector<Ptr<Mail>> out;
  for (const Ptr<Mail>& m : all)
    if (m && (m->mailType == kSys || m->mailType == kInviteLeague || m->mailType == kSupport)) out.push_back(m);
  return out;
}

// A payment request never counts as carrying attachments, even when its award list is filled.
bool HasAttachments(const Mail& m) { return m.mailType != kRequestPay && !m.awardlist.empty(); }
// A mail that was read but still has attachments keeps the red point on, since its awards are
// still to be collected.
bool CountsForRedPoint(const Mail& m) { return m.isRead == 0 || HasAttachments(m); }

// The order of the tests matters: a support mail keeps its own picture even when read, and a read
// mail shows the plain icon even with attachments, which the row's separate award mark still
// indicates.
std::string IconOf(const Mail& m) {
  if (m.mailType == kSupport) return "ruiya";
  if (m.isRead == 1) return "icon_mail_word";
  if (HasAttachments(m)) return "icon_mail_reward";
  return "icon_mail";
}

std::string RobIcon(const PvpRecord& r) {
  if (r.type == kRobAttack) return "icon_seize";
  if (r.type == kRobDefend) return "icon_taken";
  return {};
}

// An empty result, for another type or an undecided fight, tells ShowRob to keep the title the row
// already has.
std::string RobTitle(const PvpRecord& r) {
  const bool won = r.result == PvpRecord::RESULT_WIN, lost = r.result == PvpRecord::RESULT_LOSE;
  if (r.type == kRobAttack && (won || lost)) return won ? "挑战胜利" : "挑战失败";
  if (r.type == kRobDefend && (won || lost)) return won ? "战斗胜利" : "战斗失败";
  return {};
}

bool RobUnread(const PvpRecord& r) {
  // Only a lost defence asks for attention; attacks and successful defences never count as unread.
  return r.type == kRobDefend && r.result == PvpRecord::RESULT_LOSE && !r.isDefenderRead;
}

// The division cuts the milliseconds off before formatting: 1700000001234 becomes 1700000001000.
std::string DateOf(int64_t ms) { return GameTool::GetNowTime(ms / 1000 * 1000).Format("yyyy/MM/dd"); }

}  // namespace MailRules

// ---- a row ------------------------------------------------------------------------------------------------------

void EmailMessage::Awake() { button->OnClick({this, &EmailMessage::EmailMessageOnClick}); }

void EmailMessage::SetIcon(const std::string& sprite, bool mirrored) {
  icon->SetSprite(sprite);
  Vec3 s = icon->node().localScale();
  // The sign is set from the absolute value, so repeated calls neither flip the icon back nor
  // leave it mirrored from an earlier use.
  icon->node().SetLocalScale({mirrored ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
}

void EmailMessage::SetRedPoint(bool on) { redPoint->SetActive(on); }

void EmailMessage::ShowMail(const Mail& m) {
  emailId = m.id;
  emailType = m.mailType;
  title->SetText(m.title);
  date->SetText(MailRules::DateOf(m.sendTime));
  SetIcon(MailRules::IconOf(m), m.mailType == MailRules::kSupport);
  awardMark->SetActive(MailRules::HasAttachments(m));
  SetRedPoint(m.isRead != 1);
  canRevenge->SetActive(false);
  aleadyRevenge->SetActive(false);
  // For an invitation extraInfo holds the league's id as text, which OnRead later uses for its
  // query. Text that is not a number gives 0.
  if (m.mailType == MailRules::kInviteLeague) leagueId = Text::ParseInt64(m.extraInfo).value_or(0);
}

void EmailMessage::ShowRob(const PvpRecord& r) {
  emailId = r.id;
  date->SetText(MailRules::DateOf(r.createTime));
  if (const std::string s = MailRules::RobIcon(r); !s.empty()) SetIcon(s);
  if (const std::string t = MailRules::RobTitle(r); !t.empty()) title->SetText(t);
  awardMark->SetActive(false);
  // The two revenge marks exclude each other and need a lost fight; a lost fight with any other
  // revenge state shows neither.
  canRevenge->SetActive(r.result == PvpRecord::RESULT_LOSE && r.revenge == PvpRecord::CAN_REVENGE);
  aleadyRevenge->SetActive(r.result == PvpRecord::RESULT_LOSE && r.revenge == PvpRecord::ALEADY_REVENGE);
  SetRedPoint(MailRules::RobUnread(r));
}

void EmailMessage::EmailMessageOnClick() {
  // The row decides nothing itself: the view owns the lists, the cached switch and the reading
  // panel.
  if (EmailView* v = ev.get()) v->OnRowClicked(*this);
}

// ---- the screen -------------------------------------------------------------------------------------------------

void EmailView::InitView() {
  instance = Ref<EmailView>(this);
  closeButton->OnClick(BackHandler());
  // Switching tabs redraws from the lists already loaded and sends no request.
  tabs->onSelect.Add({this, [this](int i) {
                        if (i == 0) OnClickEmailButton();
                        if (i == 1) OnClickRobBUtton();
                      }});
  GetAllBtn->OnClick({this, &EmailView::OnClickGetAll});
  DeleteAllBtn->OnClick({this, &EmailView::OnClickDeleteAll});
  btnGet->OnClick({this, &EmailView::OnReceiveClick});
  readClose->OnClick({this, &EmailView::CloseOnClick});
  contactRuiyaBtn->OnClick({this, &EmailView::onClickContactRuiya});
  // The row and item templates are hidden because they serve only to be cloned; each clone is
  // switched on after it is made.
  rowTemplate->SetActive(false);
  goods->SetActive(false);
  edm->SetActive(false);
  // The controller may have been given a starting tab, which is taken over before the first reply
  // draws anything.
  if (EmailController* c = GetController()) curClickType = c->clickType;
  Refresh();
  // The world drops the repeat with the screen, whose callback it owns.
  World::Get().Repeat({this, &EmailView::CheckRedPoint}, 0, kRedPointSeconds);
}

void EmailView::Refresh() { ReqMail().QueryList({this, &EmailView::OnList}); }

void EmailView::OnList(std::vector<Ptr<Mail>> mails, std::vector<Ptr<PvpRecord>> robs) {
  mailList = MailRules::Listed(mails);
  robList.clear();
  // Null records are left out here, so sorting and drawing can dereference each element.
  for (auto& r : robs)
    if (r) robList.push_back(std::move(r));
  EmailController* c = GetController();
  // The tab comes from the controller, so a refresh leaves the player on the tab that was open.
  DrawTab(c ? c->clickType : EmailController::ClickType::EMAIL);
}

// Rebuilds the rows of one tab from the stored lists. It records the tab in the controller first,
// because OnList reads it from there after the next refresh.
void EmailView::DrawTab(EmailController::ClickType t) {
  if (EmailController* c = GetController()) c->clickType = t;
  const bool rob = t == EmailController::ClickType::ROB;
  if (tabs->selected() != (rob ? 1 : 0)) tabs->Select(rob ? 1 : 0);
  // Clearing comes after the toggle has moved: selecting a tab may call back into DrawTab and draw
  // rows, which would otherwise appear twice.
  ClearRows();
  GetAllBtn->node().SetActive(!rob);
  DeleteAllBtn->node().SetActive(!rob);
  if (rob)
    DrawRobs();
  else
    DrawMails();
  grid->Reposition();
  if (ScrollView* sv = grid->node().GetComponentInParent<ScrollView>()) {
    sv->PlaceContent();
    StartRoutine(ListToTop(Ref<ScrollView>(sv)));
  }
}

Routine EmailView::ListToTop(Ref<ScrollView> sv) {
  // Waits one frame so that the new rows can be laid out before the scroll position is reset. The
  // view may be gone by then, hence the Ref and the check.
  co_await NextFrame();
  if (sv) sv->ResetPosition();
}

void EmailView::ClearRows() { DestroyChildrenNow(&grid->node()); }

void EmailView::DrawMails() {
  noEmail->SetActive(mailList.empty());
  GetAllBtn->SetInteractable(!mailList.empty());
  DeleteAllBtn->SetInteractable(!mailList.empty());
  StableSort(mailList, [](const Ptr<Mail>& a, const Ptr<Mail>& b) { return a->sendTime < b->sendTime; });
  for (size_t i = 0; i < mailList.size() && i < MailRules::kMaxItemCount; ++i) {
    Ref<Node> row = Node::Instantiate(*rowTemplate, &grid->node());
    if (!row) continue;
    row->SetActive(true);
    if (EmailMessage* m = row->GetComponent<EmailMessage>()) {
      m->ev = Ref<EmailView>(this);
      // The row keeps the tab it was drawn for, and OnRowClicked branches on that rather than on
      // the view's current tab.
      m->v_ClickType = curClickType;
      m->ShowMail(*mailList[i]);
    }
  }
  // Looks at the whole list, not only the rows drawn, so a mail beyond the row limit still lights
  // the red point.
  const bool any = std::any_of(mailList.begin(), mailList.end(),
                               [](const Ptr<Mail>& m) { return MailRules::CountsForRedPoint(*m); });
  RedPointRules::Flags().hasNewMail = any ? 1 : 0;
}

void EmailView::DrawRobs() {
  // Counted anew on each draw; UpdateData then lowers it as records are opened.
  unreadCount = 0;
  noEmail->SetActive(robList.empty());
  StableSort(robList, [](const Ptr<PvpRecord>& a, const Ptr<PvpRecord>& b) { return a->createTime < b->createTime; });
  for (size_t i = 0; i < robList.size() && i < MailRules::kMaxItemCount; ++i) {
    Ref<Node> row = Node::Instantiate(*rowTemplate, &grid->node());
    if (!row) continue;
    row->SetActive(true);
    if (EmailMessage* m = row->GetComponent<EmailMessage>()) {
      m->ev = Ref<EmailView>(this);
      m->v_ClickType = EmailController::ClickType::ROB;
      m->pvpRecord = robList[i];
      m->ShowRob(*robList[i]);
    }
    // Only records that got a row are counted, since those are the ones the player can open.
    if (MailRules::RobUnread(*robList[i])) ++unreadCount;
  }
  // CheckRedPoint copies this flag to the tab's mark, so the mark can follow up to 2 seconds
  // later.
  RedPointRules::Flags().hasNewRobRcord = unreadCount > 0 ? 1 : 0;
}

void EmailView::CheckRedPoint() {
  if (!isActiveAndEnabled()) return;
  robTabPoint->SetActive(RedPointRules::Flags().hasNewRobRcord == 1);
}

void EmailView::UpdateData() {
  // Called once for each unread record opened. With 2 unread the first call leaves 1 and the flag
  // stays; the second reaches 0 and clears it.
  --unreadCount;
  if (unreadCount < 1) RedPointRules::Flags().hasNewRobRcord = 0;
}

void EmailView::OnClickEmailButton() {
  curClickType = EmailController::ClickType::EMAIL;
  SetTitle(kMailTitle);
  DrawTab(curClickType);
}

void EmailView::OnClickRobBUtton() {
  curClickType = EmailController::ClickType::ROB;
  SetTitle(kRobTitle);
  DrawTab(curClickType);
}

void EmailView::SetTitle(const std::string& text) {
  // The title label belongs to the window around both tabs, so it is looked up by name and left
  // unchanged if either part is missing.
  if (Node* ribbon = mailWindow->FindDeep("title"))
    if (Label* l = WidgetParts::Find<Label>(*ribbon, "label")) l->SetText(text);
}

void EmailView::Delete(int64_t id) {
  // The list is fetched again whether or not the deletion succeeded, so the rows show what the
  // server really holds.
  ReqMail().Delete({this, [this](bool) { Refresh(); }}, id);
}

void EmailView::OnRowClicked(EmailMessage& row) {
  if (row.v_ClickType == EmailController::ClickType::ROB) {
    // Each unread record counts once: a record already read lowers nothing.
    if (row.pvpRecord && MailRules::RobUnread(*row.pvpRecord)) {
      // Marked on the shared record, which robList also holds, so going back to this tab without a
      // new fetch still shows it as read.
      row.pvpRecord->isDefenderRead = true;
      UpdateData();
    }
    row.SetRedPoint(false);
    // The callback keeps the record itself, because the row may have been destroyed by the time
    // the reply comes. The reply's own record is not used.
    Ptr<PvpRecord> record = row.pvpRecord;
    ReqMail().ReadPvpRecord(
        {this, [this, record](
                   Ptr<PvpRecord>) { GotoHelper(this).Go(SocialLinks::kRobRecord, SocialLinks::RobRecord{record}); }},
        int32_t(row.emailId));
    return;
  }
  // Only mail rows go on to be read as mail.
  if (row.v_ClickType != EmailController::ClickType::EMAIL) return;
  if (row.emailType == MailRules::kSupport) {
    // The contact switch is fetched at the first support mail and then kept for the view's
    // lifetime. A null reply is not remembered as an answer, so the next click asks again.
    if (ruiYaMoudleSwitch) {
      row.moudleSwitch = ruiYaMoudleSwitch;
    } else {
      Ref<EmailMessage> r(&row);
      ReqMoudleSwitch().QueryMoudleSwitch({this,
                                           [this, r](Ptr<MoudleSwitch> s) {
                                             ruiYaMoudleSwitch = s;
                                             // A redraw may have removed the row while the switch
                                             // was being fetched; then the mail is not opened.
                                             if (r) {
                                               r->moudleSwitch = s;
                                               ReadMail(*r);
                                             }
                                           }},
                                          kSupportSwitchId);
      // Reading waits for the switch, because ShowMail decides from it whether the contact button
      // appears.
      return;
    }
  }
  ReadMail(row);
}

void EmailView::ReadMail(EmailMessage& row) {
  ReqMail().Read({this, [this, r = Ref<EmailMessage>(&row)](Ptr<Mail> mail) { OnRead(r, std::move(mail)); }},
                 row.emailId);
}

void EmailView::OnRead(Ref<EmailMessage> row, Ptr<Mail> mail) {
  // If the row went away before the reply, nothing opens: the league id and the contact switch are
  // taken from it.
  if (!mail || !row) return;
  if (mail->mailType == MailRules::kInviteLeague) {
    // The mail's id goes along with the league, so the league screen knows which invitation it is
    // handling. This path opens no reading panel.
    const int64_t id = mail->id;
    ReqLeague().QueryLeague({this,
                             [this, id](Ptr<League> league) {
                               if (league)
                                 GotoHelper(this).Go(SocialLinks::kJoinLeagueInfo,
                                                     SocialLinks::JoinLeagueInfo{league, id});
                             }},
                            row->leagueId);
    return;
  }
  row->SetIcon("icon_mail_word", row->emailType == MailRules::kSupport);
  row->SetRedPoint(false);
  // Only a support persona mail carries the contact switch; any other mail shows none.
  ShowMail(mail, row->emailType == MailRules::kSupport ? row->moudleSwitch : nullptr);
  // Comes last because the redraw destroys the rows, this one included. The panel stays filled,
  // since shown_ holds the mail itself.
  Refresh();
}

void EmailView::ShowMail(const Ptr<Mail>& mail, const Ptr<MoudleSwitch>& sw) {
  // The receive and contact buttons work from these two members, so they have to change together
  // with what the panel shows.
  shown_ = mail;
  shownSwitch_ = sw;
  DestroyChildrenNow(&awardGrid->node());
  // The resource slots are fixed children that are reused, unlike the item cells, which are
  // cloned. Hiding them first removes amounts left from the previous mail.
  for (int i = 0; i < resources->childCount(); ++i) resources->children()[size_t(i)]->SetActive(false);
  readTitle->SetText(mail->title);
  readContent->SetText(std::string(kIdeographicSpace) + mail->content);
  contactRuiyaBtn->node().SetActive(sw && sw->display == 1);
  awardPanel->SetActive(!mail->awardlist.empty());
  // Without attachments the text takes the attachments' room too.
  readContent->SetMaxLines(mail->awardlist.empty() ? kTallLines : kShortLines);
  btnGet->node().SetActive(!mail->awardlist.empty());
  // Next free resource slot. It moves on only when a picture is known, so the amounts stay packed
  // from the first slot; resources beyond the number of slots are not shown.
  int used = 0;
  for (const Ptr<Award>& a : mail->awardlist) {
    if (!a) continue;
    if (a->type == Award::TYPE_ITEM) {
      Ref<Node> cell = Node::Instantiate(*goods, &awardGrid->node());
      if (!cell) continue;
      cell->SetActive(true);
      if (PropItem* p = cell->GetComponent<PropItem>()) p->InitTexture(*a);
      // The tip wants the item id and a count in one string: item 305 gives "305,1", whatever
      // amount is attached.
      const std::string tip = std::to_string(a->itemId) + ",1";
      if (Button* b = cell->GetComponent<Button>())
        b->OnClick({this, [tip] {
                      if (GlobalManager::openers.showTips) GlobalManager::openers.showTips(tip);
                    }});
    } else if (const char* picture = ResourcePicture(a->type); picture && used < resources->childCount()) {
      Node& slot = *resources->children()[size_t(used++)];
      slot.SetActive(true);
      WidgetParts::SetSprite(slot, "resIcon", picture);
      if (Label* l = WidgetParts::Find<Label>(slot, "resAmount")) l->SetText(GameTool::DisplayValueResource(a->num));
    }
  }
  awardGrid->Reposition();
  if (LayoutGroup* g = resources->GetComponent<LayoutGroup>()) g->Reposition();
  // The list is only hidden, not cleared, so CloseOnClick can bring it back by swapping the two
  // panels.
  mailView->SetActive(false);
  edm->SetActive(true);
}

void EmailView::OnReceiveClick() {
  if (!shown_) return;
  // Pins the mail for the reply: shown_ may point to another mail by then, and the awards shown
  // and the mail deleted have to be the ones requested.
  const Ptr<Mail> mail = shown_;
  ReqMail().Receive({this,
                     [this, mail](bool ok) {
                       if (!ok) {
                         MessageController::Get().Show("领取失败！");
                         // After a failure the panel stays open, and the list is fetched again in
                         // case the mail has changed on the server.
                         Refresh();
                         return;
                       }
                       MessageItemController::Get().Show(ToAwardItems(mail->awardlist));
                       DestroyChildrenNow(&awardGrid->node());
                       CloseOnClick();
                       // A collected mail is removed at once, and the refresh inside Delete takes
                       // its row away.
                       Delete(mail->id);
                     }},
                    mail->id);
}

void EmailView::CloseOnClick() {
  mailView->SetActive(true);
  edm->SetActive(false);
}

void EmailView::onClickContactRuiya() {
  // Without a switch the click does nothing. A link the device refuses is only logged.
  if (shownSwitch_ && !Device::OpenLink(shownSwitch_->url)) GLog::LogWarning("the contact address is not a web page");
}

void EmailView::OnClickGetAll() {
  ReqMail().OneKeyReceiveAllAward({this, [this](std::vector<Ptr<Award>> list) {
                                     // With nothing to collect no award pop-up opens, but the list
                                     // is still refreshed.
                                     if (!list.empty()) MessageItemController::Get().Show(ToAwardItems(list));
                                     Refresh();
                                   }});
}

void EmailView::OnClickDeleteAll() {
  // The mails in the reply are ignored; the refresh fetches what is left.
  ReqMail().OneKeyDeleteAllEmail({this, [this](std::vector<Ptr<Mail>>) { Refresh(); }});
}

// Counts the rows actually built, which can be fewer than the stored mails or records because of
// the row limit.
int EmailView::Rows() const { return grid->node().childCount(); }
