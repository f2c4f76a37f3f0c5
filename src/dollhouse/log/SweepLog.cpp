/*
 * Words the rows of the help log and runs its pop-up and the rules pop-up. Show creates the log
 * view asynchronously; InitData then selects the tab for the current type and asks for that log,
 * and GetLogCallBack rebuilds the rows from the answer. The type kept in asked_ decides the
 * wording of the rows and the text for an empty list. Each row is a copy of one hidden template
 * node.
 */
#include "dollhouse/log/SweepLog.h"

#include "api/ReqDollHouseEvent.h"
#include "core/Formats.h"
#include "core/ScreenFit.h"
#include "dollhouse/events/SweepManager.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "ui/WidgetParts.h"

namespace {

// The count of the first award, as the row's number; empty when there is none.
std::string FirstAwardNum(const std::vector<Ptr<Award>>& awards) {
  return !awards.empty() && awards.front() ? std::to_string(awards.front()->num) : std::string();
}

// The part of a tree entry's text after its first colon: the tree's new level.
std::string LevelOf(const std::string& info) {
  // Text without a colon is returned whole; "12:5" gives "5".
  const auto colon = info.find(':');
  return colon == std::string::npos ? info : info.substr(colon + 1);
}

}  // namespace

// Type 4 is handled first because its sentence names neither a friend nor an award. The others
// share one frame, where an unknown type leaves the action blank. Each highlighted part is
// followed by normalC to switch the colour back.
std::string LogItem::OwnText(const LogDollHouseEventInfo& e) {
  if (e.eventType == 4)
    return std::string(normalC) + "你的摇钱树升级成功，目前等级为 " + lightC + LevelOf(e.info) + normalC + "级";
  const char* action = e.eventType == 1   ? "打扫房间成功,获得"
                       : e.eventType == 2 ? "维修家私成功,获得"
                       : e.eventType == 3 ? "的摇钱树浇水成功，获得"
                                          : "";
  return std::string(normalC) + "你为好友" + lightC + e.helpedPlayerName + normalC + action + lightC +
         FirstAwardNum(e.helpAward) + normalC + "友情勋章";
}

std::string LogItem::FriendText(const LogDollHouseEventInfo& e) {
  const std::string head = std::string(normalC) + "玩家" + lightC + e.helpPlayerName + normalC;
  // This is the award of the helped side, whereas OwnText reads helpAward. The wordings for types
  // 3 and 4 leave the count out.
  const std::string n = FirstAwardNum(e.helpedAward);
  switch (e.eventType) {
    case 1:
      return head + "帮你打扫房间成功,你获得" + lightC + n + normalC + "金币";
    case 2:
      return head + "帮你维修家私成功,你获得" + lightC + n + normalC + "友情勋章";
    case 3:
      return head + "帮你摇钱树浇水成功，摇钱树提高了经验值!!!";
    case 4:
      return head + "帮你摇钱树浇水且升级成功!!!";
    default:
      return head + lightC + n + normalC + "金币";
  }
}

void LogItem::SetTexts(const std::string& desc, int64_t logTime) {
  if (Label* l = WidgetParts::Find<Label>(node(), "desc")) l->SetText(desc);
  if (Label* l = WidgetParts::Find<Label>(node(), "time")) l->SetText(GameTool::GetTimeStr(logTime));
}

void LogItem::InitLog(const Ptr<LogDollHouseEventInfo>& e) {
  if (!e) return;
  entry = e;
  type = e->eventType;
  // Clears the award in the shared record itself, not in a copy; the level sentence doesn't use
  // it.
  if (type == 4) e->helpAward = {};
  SetTexts(OwnText(*e), e->logTime);
  WidgetParts::SetActive(node(), "icon", false);
}

void LogItem::InitVisit(const Ptr<LogDollHouseEventInfo>& e) {
  if (!e) return;
  entry = e;
  type = e->eventType;
  SetTexts(FriendText(*e), e->logTime);
  if (Picture* icon = WidgetParts::Find<Picture>(node(), "icon")) {
    // The picture may arrive after GetLogCallBack has cleared the rows, so the callback holds a
    // Ref and tests it before setting the texture.
    Ref<Picture> at(icon);
    MangeDollHouse::LoadDollHouseTexture2D(kIconFolder + std::to_string(type), [at](Ptr<Texture> t) {
      if (at && t) at->SetTexture(t);
    });
  }
}

SweepLogController& SweepLogController::Get() {
  static SweepLogController c;
  return c;
}

void SweepLogController::Show() {
  // An existing view is reused: it goes back to the player's own help and asks for the log again.
  if (goView) {
    goView->type = SweepLogView::kOwnHelp;
    goView->InitData();
    return;
  }
  CreateViewAysc(path, [this](Ref<SweepLogView> v) {
    if (!v) return;
    v->InitData();
    ShowWindow();
  });
}

void SweepLogView::Start() {
  EasySmallView::Start();
  item->SetActive(false);
  mask->OnClick({this, &SweepLogView::Close});
  close->OnClick({this, &SweepLogView::Close});
  // Ignores an index outside typeList and the tab already current. InitData may select a tab from
  // code once type is set, and this test keeps that from sending a second request.
  tabs->onSelect.Add({this, [this](int i) {
                        if (i >= 0 && i < int(typeList.size()) && typeList[size_t(i)] != type) OnClickTab(i);
                      }});
}

void SweepLogView::InitData() {
  asked_ = type;
  const int tab = type == kOwnHelp ? 0 : 1;
  if (tabs->selected() != tab) tabs->Select(tab);
  ReqDollHouseEvent().Log({this, &SweepLogView::GetLogCallBack}, type);
}

void SweepLogView::OnClickTab(int tab) {
  type = typeList.at(size_t(tab));
  InitData();
}

// A tap beside the pop-up closes it, and the mailbox's light goes out.
void SweepLogView::Close() {
  if (SweepManager* s = SweepManager::Ins()) s->ReadLog();
  CloseWindow();
}

void SweepLogView::GetLogCallBack(std::vector<Ptr<LogDollHouseEventInfo>> list) {
  GameTool::DeleteGridChild(grid.get());
  emptyPanel->SetActive(false);
  if (list.empty()) {
    emptyLabel->SetText(asked_ == kFriendsHelp ? kNoFriendsHelp : kNoOwnHelp);
    emptyPanel->SetActive(true);
  }
  for (const auto& e : list) {
    Ref<Node> row = Node::Instantiate(*item, grid.get());
    row->SetActive(true);
    if (LogItem* r = row->GetComponent<LogItem>()) {
      if (asked_ == kFriendsHelp)
        r->InitVisit(e);
      else
        r->InitLog(e);
    }
  }
  // Layout follows once all rows are in place, and the scroll reset comes last so that it works on
  // the new content.
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
  if (ScrollView* s = grid->GetComponentInParent<ScrollView>()) s->ResetPosition();
}

DollhouseRuleController& DollhouseRuleController::Get() {
  static DollhouseRuleController c;
  return c;
}

void DollhouseRuleController::Show() {
  // Unlike the log, an existing rules view is left alone, as it has no data to ask for again.
  if (goView) return;
  CreateViewAysc(path, [this](Ref<DollhouseRuleView> v) {
    if (!v) return;
    v->InitData();
    ShowWindow();
  });
}

void DollhouseRuleView::Start() {
  EasySmallView::Start();
  mask->OnClick({this, &DollhouseRuleView::Close});
  close->OnClick({this, &DollhouseRuleView::Close});
}
