// The center's invitation and mentoring panel: the player's own code, the bound master, the apprentices, the
// invitation and graduation awards, the masters' rank list, the rules and the contact texts.
#include <utility>

#include "activities/center/ActivityCenter.h"
#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqInvitationCode.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/LoginStrategy.h"
#include "core/Strategies.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

namespace {

// Compared with a strict "greater than", so level 49 does not raise the graduation red point after
// binding, and level 50 does.
constexpr int32_t kGraduationLevel = 49;

void MentorText(Node* root, const char* name, const std::string& text) {
  if (Node* n = root ? root->FindDeep(name) : nullptr)
    if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again: "aa" with "a" to "ab" gives "abab". The pattern must not be empty, since an
// empty one matches at every position and the loop would never end.
std::string ReplaceEvery(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Adverts count as off until playerExtra is present.
bool AdvertsOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

// Replaces the click handler rather than adding to it, so binding again is harmless. A null node
// is accepted, which lets callers pass the result of Inv directly.
void Click(Node* n, Callback<> handler) {
  if (!n) return;
  Button& b = n->GetOrAddComponent<Button>();
  b.onClick.Clear();
  b.onClick.Add(std::move(handler));
}

}  // namespace

// Searches inside the invitation panel only, and gives null when either the panel or the node is
// absent, so callers test the result.
Node* ActivityCenterView::Inv(const char* name) const {
  Node* panel = Panel(ActivityControl::TYPE_邀请奖励);
  return panel ? panel->FindDeep(name) : nullptr;
}

void ActivityCenterView::SetBtnClose(Node& go) {
  Node* close = go.FindDeep("BtnClose");
  if (!close) return;
  Button& b = close->GetOrAddComponent<Button>();
  // Popups call this each time they open. A button that already has a handler is left as it is, so
  // the close action is added once.
  if (!b.onClick.Empty()) return;
  b.onClick.Add([panel = Ref<Node>(&go)] {
    if (panel) panel->SetActive(false);
  });
}

// The buttons are bound again on each call, but the data is queried only until a valid reply has
// set getMentorInfo. After a reply without mentor info, the next call tries again.
void ActivityCenterView::GetInvitationData() {
  Click(Inv("BtnConfirm"), {this, &ActivityCenterView::OnClickBtnConfirm});
  Click(Inv("BtnDisciples"), {this, &ActivityCenterView::OnClickShowInvitationedPanel});
  Click(Inv("BtnRank"), {this, &ActivityCenterView::OnClickShowRank});
  Click(Inv("BtnTeacherAward"), {this, &ActivityCenterView::OnClickShowTeacherAward});
  Click(Inv("BtnRules"), {this, &ActivityCenterView::OnClickShowRules});
  Click(Inv("BtnGetCode"), {this, &ActivityCenterView::OnClickGetCode});
  Click(Inv("BtnContact"), {this, &ActivityCenterView::OnClickShowContact});
  Click(Inv("BtnModifyContact"), {this, &ActivityCenterView::OnClickShowModifyContact});
  Click(Inv("BtnModify"), {this, &ActivityCenterView::OnClickModify});
  if (getMentorInfo) return;
  QueryMentor();
}

// Does not look at getMentorInfo, so binding a master or claiming an award can call it to refresh
// a panel that is already loaded.
void ActivityCenterView::QueryMentor() {
  ReqInvitationCode().QueryMentorInfo({this, &ActivityCenterView::InitInvitationPanel});
}

void ActivityCenterView::InitInvitationPanel(std::vector<Ptr<AwardPack>> awardPacks, Ptr<PlayerMentorInfo> info) {
  if (!info) return;
  getMentorInfo = true;
  // Stored before the update calls below, because UpdateInvitationPanel and UpdateInvitationAwards
  // read playerMentorInfo without a null check.
  playerMentorInfo = std::move(info);
  if (Node* code = Inv("InvitationDescLabel"))
    if (Label* l = code->GetComponent<Label>()) l->SetText(playerMentorInfo->code);
  if (Node* red = Inv("redPoint")) red->SetActive(UserInstance::instance().redPoint.haseGraduationRedPoint == 1);
  UpdateDisciplePanel();
  UpdateInvitationPanel();
  // UpdateInvitationAwards dereferences each pack unchecked, so nulls have to be removed here.
  std::erase(awardPacks, nullptr);
  UpdateInvitationAwards(awardPacks);
}

// Fills the apprentice list whenever mentor info arrives, whether or not the list is on show;
// OnClickShowInvitationedPanel only makes its panel visible.
void ActivityCenterView::UpdateDisciplePanel() {
  Node* grid = Inv("InvitationedGrid");
  Node* item = Inv("InvitationedItem");
  if (!grid || !item || !playerMentorInfo) return;
  CenterLists::Clear(*grid, item);
  for (const Ptr<SuperPlayerInfo>& p : playerMentorInfo->superPlayerInfos) {
    if (!p) continue;
    Ref<Node> row = CenterLists::Add(*grid, *item);
    MentorText(row.get(), "Name_Label", p->name);
    MentorText(row.get(), "Level_Label", std::to_string(p->level));
  }
  CenterLists::Reposition(*grid);
  CenterLists::ResetScroll(*grid);
}

void ActivityCenterView::UpdateInvitationPanel() {
  Node* mine = Inv("MyInvitationInfo");
  Node* input = Inv("InputInvitation");
  if (!mine || !input) return;
  // An empty teacherName means no master is bound. It decides which of the two blocks shows: the
  // master's details or the code input.
  const bool hasMaster = !playerMentorInfo->teacherName.empty();
  mine->SetActive(hasMaster);
  input->SetActive(!hasMaster);
  if (hasMaster) {
    MentorText(mine, "Name_Label", playerMentorInfo->teacherName);
    if (Node* got = Inv("getted")) got->SetActive(playerMentorInfo->isLeaveSchool);
    if (Node* notGot = Inv("notGetBtn")) notGot->SetActive(!playerMentorInfo->isLeaveSchool);
    return;
  }
  if (Node* l = input->Find("Label"))
    if (Label* label = l->GetComponent<Label>())
      label->SetText(ReplaceEvery(label->text(), "Level", std::to_string(playerMentorInfo->bindLevel)));
}

// The tab's dot stands for three flags and goes out only when none of them is 1. Callers therefore
// clear their own flag before calling this.
void ActivityCenterView::ClearInvitationTabWhenAllClear() {
  const RedPoint& r = UserInstance::instance().redPoint;
  if (r.hasInvitationAward != 1 && r.hasTeacherRedPoint != 1 && r.haseGraduationRedPoint != 1)
    SetTabRedPoint(ActivityControl::TYPE_邀请奖励, false);
}

void ActivityCenterView::UpdateInvitationAwards(const std::vector<Ptr<AwardPack>>& packs) {
  Node* grid = Inv("InvitationAwardsGrid");
  Node* item = Inv("InvitationAwardItem");
  if (!grid || !item) return;
  CenterLists::Clear(*grid, item);
  bool any = false;
  for (const Ptr<AwardPack>& pack : packs) {
    // One claimable pack is enough to keep the red point. The flag is cleared after the loop only
    // when no pack can be claimed, which includes an empty list.
    any = any || pack->status == Award::CAN_GET;
    Ref<Node> row = CenterLists::Add(*grid, *item);
    if (ActivityItem* a = row->GetComponent<ActivityItem>())
      a->InitItem(std::to_string(pack->id) + "个徒弟达到" + std::to_string(playerMentorInfo->conditonLevel) + "级",
                  "领取", "领取", pack, [self = Ref<ActivityCenterView>(this)](int id) {
                    if (self) self->OnclickInvitationItem(id);
                  });
  }
  CenterLists::Reposition(*grid);
  if (any) return;
  UserInstance::instance().redPoint.hasInvitationAward = 0;
  ClearInvitationTabWhenAllClear();
}

// With adverts on, the claim is not sent from here: the id is left in giftId, which must be set
// before the advert is started. With adverts off, the award is claimed directly.
void ActivityCenterView::OnclickInvitationItem(int id) {
  if (AdvertsOn()) {
    ADPlayHelper::instance.giftId = id;
    ADPlayHelper::CallPlayAD(AdConfig::TYPE_INVITATION_AWARD_AD);
    return;
  }
  GetInvitationAward(id);
}

// The type argument is the pack id passed on by OnclickInvitationItem. An empty reply shows
// nothing and refreshes nothing; otherwise the new query rebuilds the rows with their current
// status.
void ActivityCenterView::GetInvitationAward(int type) {
  ReqInvitationCode().ReceiveStudentFinishAwards({this,
                                                  [this](std::vector<Ptr<Award>> awards) {
                                                    if (awards.empty()) return;
                                                    MessageItemController::Get().Show(ToAwardItems(awards));
                                                    QueryMentor();
                                                  }},
                                                 type);
}

void ActivityCenterView::OnClickBtnConfirm() {
  Node* input = Inv("codeInput");
  TextInput* field = input ? input->GetComponent<TextInput>() : nullptr;
  // A missing input field gives an empty code, so it ends in the same toast as a blank entry.
  const std::string code = field ? field->value() : std::string();
  if (code.empty()) {
    MsgToastController::Show("邀请码不能为空！");
    return;
  }
  ReqInvitationCode().BindTeacher({this,
                                   [this](std::string) {
                                     RedPoint& r = UserInstance::instance().redPoint;
                                     // The tab's own dot is not touched here. The query below
                                     // leads to UpdateInvitationAwards, which checks the remaining
                                     // flags again.
                                     r.hasTeacherRedPoint = 0;
                                     const Ptr<UserData> user = UserInstance::UserData();
                                     if (user && user->level > kGraduationLevel) {
                                       r.haseGraduationRedPoint = 1;
                                       // Rows loaded while there was no master were forced to
                                       // CANNOT_GET. Dropping this flag makes the next opening of
                                       // the graduation awards fetch them again, now with a master
                                       // bound.
                                       isgetTeacherAwardData = false;
                                     }
                                     QueryMentor();
                                   }},
                                  Global::DeviceId, code);
}

void ActivityCenterView::OnClickShowInvitationedPanel() {
  Node* panel = Inv("InvitationedPanel");
  if (!panel) return;
  SetBtnClose(*panel);
  panel->SetActive(true);
}

void ActivityCenterView::OnClickShowRank() {
  Node* panel = Inv("InvitationRankListPanel");
  if (!panel) return;
  // The panel shows at once: its close button works before the list arrives, and when the list is refused.
  SetBtnClose(*panel);
  if (!isgetInvitationRankDta)
    ReqInvitationCode().QueryTeacherRank({this, [this](std::vector<Ptr<SuperPlayerInfo>> list) {
                                            Node* panel = Inv("InvitationRankListPanel");
                                            Node* grid = panel ? panel->FindDeep("grid") : nullptr;
                                            Node* item = panel ? panel->FindDeep("RankItem") : nullptr;
                                            // Set when a reply arrives rather than on the click,
                                            // so the list is fetched again on later openings until
                                            // one has come in.
                                            isgetInvitationRankDta = true;
                                            if (!panel || !grid || !item) return;
                                            CenterLists::Clear(*grid, item);
                                            int rank = 0;
                                            for (const Ptr<SuperPlayerInfo>& p : list) {
                                              if (!p) continue;
                                              Ref<Node> row = CenterLists::Add(*grid, *item);
                                              // The rank is counted after the null check, so
                                              // skipped entries leave no gap in the numbers.
                                              MentorText(row.get(), "Rank_Label", std::to_string(++rank));
                                              MentorText(row.get(), "Name_Label", p->name);
                                              MentorText(row.get(), "Count_Label", p->extral);
                                            }
                                            CenterLists::Reposition(*grid);
                                          }});
  panel->SetActive(true);
}

// On first use the panel stays hidden until SetTeacherAwardItem has filled it and shows it. Once
// the data is loaded, it opens at once with the rows it already has.
void ActivityCenterView::OnClickShowTeacherAward() {
  Node* panel = Inv("TeacherAwardPanel");
  if (!panel) return;
  if (isgetTeacherAwardData) {
    panel->SetActive(true);
    return;
  }
  SetBtnClose(*panel);
  ReqInvitationCode().QueryFinishGraduationAwards({this, &ActivityCenterView::SetTeacherAwardItem});
}

void ActivityCenterView::SetTeacherAwardItem(std::vector<Ptr<AwardPack>> packs) {
  Node* panel = Inv("TeacherAwardPanel");
  Node* grid = Inv("TeacherAwardGrid");
  Node* item = Inv("TeacherAwardItem");
  if (!panel || !grid || !item) return;
  // Counts the packs not yet taken, including those that cannot be claimed yet: one taken, one
  // claimable and one locked give 2. It restarts at zero because this method also runs after each
  // claim.
  canGetTeacherAward = 0;
  isgetTeacherAwardData = true;
  CenterLists::Clear(*grid, item);
  const bool hasMaster = playerMentorInfo && !playerMentorInfo->teacherName.empty();
  bool any = false;
  for (const Ptr<AwardPack>& pack : packs) {
    if (!pack) continue;
    // Without a master no graduation award may be claimed, whatever status the server sent. The
    // status is changed before the row is built and before the count and the red point test read
    // it.
    if (!hasMaster) pack->status = Award::CANNOT_GET;
    Ref<Node> row = CenterLists::Add(*grid, *item);
    if (ActivityItem* a = row->GetComponent<ActivityItem>())
      a->InitTeacherItem("在你的师父指导下达到" + pack->extra + "级即可领取以下奖励", pack,
                         [self = Ref<ActivityCenterView>(this)](int level) {
                           if (self) self->OnClickGetAward(level);
                         });
    if (pack->status != Award::ALEADY_GET) ++canGetTeacherAward;
    any = any || pack->status == Award::CAN_GET;
  }
  CenterLists::Reposition(*grid);
  panel->SetActive(true);
  CenterLists::ResetScroll(*grid);
  // With nothing claimable, the graduation red point goes out both on the panel and in the shared
  // flags, and the tab is checked after that.
  if (any) return;
  if (Node* red = Inv("redPoint")) red->SetActive(false);
  UserInstance::instance().redPoint.haseGraduationRedPoint = 0;
  ClearInvitationTabWhenAllClear();
}

// Follows the same two paths as OnclickInvitationItem, with the level as giftId and a different
// advert type.
void ActivityCenterView::OnClickGetAward(int level) {
  if (AdvertsOn()) {
    ADPlayHelper::instance.giftId = level;
    ADPlayHelper::CallPlayAD(AdConfig::TYPE_TEACHER_AWARD_AD);
    return;
  }
  GetTeacherAward(level);
}

void ActivityCenterView::GetTeacherAward(int level) {
  ReqInvitationCode().GetFinishGraduationAwards(
      {this,
       [this](std::vector<Ptr<Award>> awards) {
         MessageItemController::Get().Show(ToAwardItems(awards));
         // The count still dates from before this claim, so 1 means the last open award has just
         // been taken and the graduated mark replaces the button. With 2 left the button stays,
         // and the query below brings the count down to 1. The test must come before that query's
         // reply resets the count.
         if (canGetTeacherAward == 1) {
           if (Node* n = Inv("notGetBtn")) n->SetActive(false);
           if (Node* g = Inv("getted")) g->SetActive(true);
         }
         ReqInvitationCode().QueryFinishGraduationAwards({this, &ActivityCenterView::SetTeacherAwardItem});
       }},
      level);
}

void ActivityCenterView::OnClickShowRules() {
  Node* panel = Inv("RulesPanel");
  if (!panel || !playerMentorInfo) return;
  SetBtnClose(*panel);
  if (Node* l = panel->FindDeep("RulesLabel"))
    if (Label* label = l->GetComponent<Label>())
      label->SetText(ReplaceEvery(label->text(), "[code]", "[ff0000]" + playerMentorInfo->code + "[-]"));
  panel->SetActive(true);
}

void ActivityCenterView::OnClickGetCode() {
  if (!playerMentorInfo) return;
  Global::loginStrategy().copy(playerMentorInfo->code);
  MessageController::Get().Show("邀请码复制成功，快去邀请徒弟吧");
}

// The master's text is requested on each click and not kept, so a changed text shows the next
// time.
void ActivityCenterView::OnClickShowContact() {
  ReqInvitationCode().GetTeacherContactContent(
      {this, [](std::string text) { MessageController::Get().Show("联系师父", text, Callback<>{}); }});
}

void ActivityCenterView::OnClickShowModifyContact() {
  Node* panel = Inv("ContactPanel");
  if (!panel) return;
  SetBtnClose(*panel);
  ReqInvitationCode().GetContactContent({this, [this](std::string text) {
                                           Node* panel = Inv("ContactPanel");
                                           if (!panel) return;
                                           if (Node* in = panel->FindDeep("ContactInput"))
                                             if (TextInput* field = in->GetComponent<TextInput>()) {
                                               // The current text becomes the placeholder and the
                                               // value is emptied, so the player sees the old text
                                               // but types a new one from scratch. The panel opens
                                               // only after this reply.
                                               field->placeholder = text;
                                               field->SetValue("");
                                             }
                                           panel->SetActive(true);
                                         }});
}

void ActivityCenterView::OnClickModify() {
  Node* in = Inv("ContactInput");
  TextInput* field = in ? in->GetComponent<TextInput>() : nullptr;
  if (!field) return;
  const std::string text = field->value();
  // Trimming is used only for this test, so a text of nothing but spaces is refused, while an
  // accepted one is sent with its outer spaces intact.
  if (Text::Trim(text).empty()) {
    MsgToastController::Show("宣言不能为空,请输入新的宣言!");
    return;
  }
  if (GameTool::checkSpecialWord(text)) {
    MsgToastController::Show("宣言中有非法内容,请重新输入!");
    return;
  }
  ReqInvitationCode().SetContactContent({this,
                                         [this, text](bool ok) {
                                           MsgToastController::Show(ok ? "修改成功" : "修改失败");
                                           if (!ok) return;
                                           if (Node* in = Inv("ContactInput"))
                                             if (TextInput* field = in->GetComponent<TextInput>()) {
                                               field->placeholder = text;
                                               field->SetValue("");
                                             }
                                         }},
                                        text);
}
