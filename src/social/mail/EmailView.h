// The mail screen: the player's mails and plunder records in two tabs, one mail read in a panel that takes the
// list's place, its attachments claimed (one mail, or all at once), mails deleted, plunder records handed to the
// rob record pop-up, and league invitations opening the league's join window. Every change reads the list anew.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"
#include "ui/ListWidgets.h"

class Award;
class EmailView;
class Mail;
class MoudleSwitch;
class PvpRecord;
class ScrollView;

namespace MailRules {
inline constexpr int32_t kSys = 0, kRequestPay = 30, kInviteLeague = 70, kSupport = 80;
inline constexpr int32_t kRobAttack = 10, kRobDefend = 20;
inline constexpr size_t kMaxItemCount = 50;
// The mails this screen lists, in the server's order: system, league invitation and support persona mails.
std::vector<Ptr<Mail>> Listed(const std::vector<Ptr<Mail>>& all);
// Whether a mail counts for the hall's mail red point: unread, or holding attachments.
bool CountsForRedPoint(const Mail& m);
bool HasAttachments(const Mail& m);
// The row's icon sprite; the support persona's picture is drawn mirrored.
std::string IconOf(const Mail& m);
// A plunder row's icon and title by its type and result; empty where the template's own stay.
std::string RobIcon(const PvpRecord& r);
std::string RobTitle(const PvpRecord& r);
// Whether a plunder record is an unread defence that was lost: it carries a red point.
bool RobUnread(const PvpRecord& r);
// "yyyy/MM/dd" of a server time in milliseconds, on the game's UTC+8 calendar.
std::string DateOf(int64_t ms);
}  // namespace MailRules

class EmailController : public EasyBaseController<EmailView> {
 public:
  enum class ClickType { EMAIL = 0, ROB = 1, PAY = 2 };
  EmailController() : EasyBaseController("EmailController", {.path = "Email/Prefab_Email"}) {}
  ClickType clickType = ClickType::EMAIL;
};

// One row of either tab.
class EmailMessage : public TemplateComponent {
 public:
  int64_t emailId = 0;
  int32_t emailType = 0;
  int64_t leagueId = 0;
  EmailController::ClickType v_ClickType = EmailController::ClickType::EMAIL;
  Ptr<PvpRecord> pvpRecord;
  Ptr<MoudleSwitch> moudleSwitch;
  Ref<EmailView> ev;

  void ShowMail(const Mail& m);
  void ShowRob(const PvpRecord& r);
  void SetRedPoint(bool on);
  void SetIcon(const std::string& sprite, bool mirrored = false);
  void EmailMessageOnClick();

 private:
  void Awake() override;
  Outlet<Label> title{*this, "title"}, date{*this, "date"};
  Outlet<Sprite> icon{*this, "icon"};
  Outlet<Node> awardMark{*this, "awardMark"}, canRevenge{*this, "canRevenge"}, aleadyRevenge{*this, "aleadyRevenge"},
      redPoint{*this, "RedPoint"};
  Outlet<Button> button{*this, "rowButton"};
};

class EmailView : public EasyBaseView<EmailController> {
 public:
  static inline Ref<EmailView> instance;
  static constexpr int kResourceSprites = 3;

  std::vector<Ptr<Mail>> mailList;
  std::vector<Ptr<PvpRecord>> robList;
  EmailController::ClickType curClickType = EmailController::ClickType::EMAIL;
  int32_t unreadCount = 0;
  Ptr<MoudleSwitch> ruiYaMoudleSwitch;

  void InitView() override;
  void Refresh();
  void Delete(int64_t id);
  void UpdateData();
  void OnClickEmailButton();
  void OnClickRobBUtton();
  void SetTitle(const std::string& text);
  void OnClickGetAll();
  void OnClickDeleteAll();
  void OnRowClicked(EmailMessage& row);
  // The reading panel.
  void ShowMail(const Ptr<Mail>& mail, const Ptr<MoudleSwitch>& sw);
  void OnReceiveClick();
  void CloseOnClick();
  void onClickContactRuiya();
  int Rows() const;

 private:
  void OnList(std::vector<Ptr<Mail>> mails, std::vector<Ptr<PvpRecord>> robs);
  void DrawTab(EmailController::ClickType t);
  void DrawMails();
  void DrawRobs();
  void ClearRows();
  static Routine ListToTop(Ref<ScrollView> sv);
  void CheckRedPoint();
  void ReadMail(EmailMessage& row);
  void OnRead(Ref<EmailMessage> row, Ptr<Mail> mail);

  Outlet<Node> mailWindow{*this, "mailWindow"};
  Outlet<Button> closeButton{*this, "close"};
  Outlet<Tabs> tabs{*this, "tabs"};
  Outlet<Node> mailView{*this, "mailView"}, noEmail{*this, "noEmail"}, rowTemplate{*this, "rowTemplate"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Button> GetAllBtn{*this, "GetAllBtn"}, DeleteAllBtn{*this, "DeleteAllBtn"};
  Outlet<Node> robTabPoint{*this, "robTabPoint"};
  // The reading panel.
  Outlet<Node> edm{*this, "edm"}, awardPanel{*this, "awardPanel"};
  Outlet<Label> readTitle{*this, "readTitle"}, readContent{*this, "readContent"};
  Outlet<LayoutGroup> awardGrid{*this, "awardGrid"};
  Outlet<Node> resources{*this, "resources"}, goods{*this, "goods"};
  Outlet<Button> btnGet{*this, "btnGet"}, contactRuiyaBtn{*this, "contactRuiyaBtn"}, readClose{*this, "readClose"};
  Ptr<Mail> shown_;
  Ptr<MoudleSwitch> shownSwitch_;
};
