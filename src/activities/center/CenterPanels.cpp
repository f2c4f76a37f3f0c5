// The center's entry points and the fills that reach the panels of their own (fund, spending, exchange), and the
// new-role and double-drop information panels.
#include <utility>

#include "activities/center/ActivityCenter.h"
#include "activities/center/ActivityPanels.h"
#include "api/ReqActivity.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Sprite.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/GotoHelper.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr const char* kArenaKey = "ARENA";

}  // namespace

// ---- funds ------------------------------------------------------------------------------------------------------

void ActivityCenterView::GetOpenFundsData() {
  // The panel node and its component can each be missing; in either case openFundActivity keeps
  // its old value and nothing is filled. It is stored before DoInit, and the server fund reply
  // uses it later.
  Node* panel = Panel(ActivityControl::TYPE_开服基金);
  OpenFundActivity* fund = panel ? panel->GetComponent<OpenFundActivity>() : nullptr;
  if (!fund) return;
  openFundActivity = Ref<OpenFundActivity>(fund);
  fund->DoInit(_activityControl, *this);
}

void ActivityCenterView::GetSelfFundAward(int id) {
  ReqActivity().ReceiveSelfFund({this, &ActivityCenterView::CallBackGetSelfFund}, id);
}

void ActivityCenterView::CallBackGetSelfFund(Ptr<PlayerFund> fund, std::vector<Ptr<Award>> awards) {
  // The fund record from the reply goes into _activityInfo before the refill, so the panel is
  // rebuilt with the claim already recorded. Doing it after GetOpenFundsData would fill the panel
  // while the old record was still in place.
  if (_activityInfo) _activityInfo->pf = std::move(fund);
  GetOpenFundsData();
  MessageItemController::Get().Show(ToAwardItems(awards));
}

void ActivityCenterView::GetServerFundAward(int id) {
  ReqActivity().ReceiveServerFund({this,
                                   [this](Ptr<PlayerFund> fund, std::vector<Ptr<Award>> awards) {
                                     // Unlike the self fund, this reply is handed to the fund
                                     // panel, which takes both the record and the awards. If no
                                     // panel is held yet, GetOpenFundsData looks it up. That can
                                     // fail too, so the reference is tested again before use.
                                     if (!openFundActivity) GetOpenFundsData();
                                     if (OpenFundActivity* f = openFundActivity.get())
                                       f->CallBackGetServerFund(std::move(fund), std::move(awards));
                                   }},
                                  id);
}

// ---- spending and exchange ----------------------------------------------------------------------------------------

void ActivityCenterView::ShowSpendAwardPanel() {
  Node* panel = Panel(ActivityControl::TYPE_消费返利);
  // The component is looked up on each fill and no reference is kept. A missing panel or component
  // makes this a no-op.
  if (SpendAwardActivity* spend = panel ? panel->GetComponent<SpendAwardActivity>() : nullptr)
    spend->DoInit(_activityControl, *this);
}

void ActivityCenterView::GetSpendAward(int index) {
  ReqActivity().ReceiveTotalCostBounus({this, &ActivityCenterView::GetSpendDataCallBack}, index);
}

void ActivityCenterView::GetSpendDataCallBack(Ptr<PlayerActivity> activity, std::vector<Ptr<Award>> awards) {
  MessageItemController::Get().Show(ToAwardItems(awards));
  // Just the claimed cost levels are copied over from the reply. Without an activity in the reply
  // they stay as they were, yet the awards are still shown and the panel is still refilled.
  if (activity && _activityInfo) _activityInfo->receiveCostLevels = activity->receiveCostLevels;
  ShowSpendAwardPanel();
}

void ActivityCenterView::ShowExchangePanel(Ptr<FullActivityInfo> info) {
  Node* panel = Panel(ActivityControl::TYPE_节日活动);
  if (ExchangeActivity* exchange = panel ? panel->GetComponent<ExchangeActivity>() : nullptr)
    exchange->DoInit(_activityControl, std::move(info), *this);
}

// ---- new role -----------------------------------------------------------------------------------------------------

void ActivityCenterView::InitRoleShowData(Ptr<FullActivityInfo> info) {
  if (!info) return;
  Ptr<AwardConfig> period;
  // The first entry of this type decides the featured role and later ones are ignored. Its subType
  // holds the role id. With no such entry the panel is left as it is.
  for (const Ptr<AwardConfig>& c : info->list)
    if (c && c->type == AwardConfig::TYPE_本期橙色) {
      period = c;
      break;
    }
  if (!period) return;
  Node* panel = Panel(ActivityControl::TYPE_橙色角色);
  // Both paths below share this fill. It reads roleConfig when it runs and does not capture it, so
  // roleConfig has to be set before show is called; when it is null, nothing is drawn.
  auto show = [this, panel] {
    if (!panel || !roleConfig) return;
    const RoleConfig& r = *roleConfig;
    // The phase text is looked up one below the quality, so a role of quality 5 asks for phase 4.
    SetChildText(*panel, "RPhaseLabel", GameTool::GetPhaseStrByPhase(r.quality - 1));
    SetChildText(*panel, "RClassLabel", GameTool::GetClassStrByClass(r.roleClass));
    SetChildSprite(*panel, "RClass", "class_" + std::to_string(r.roleClass));
    SetChildSprite(*panel, "RClassIcon", "class_" + std::to_string(r.roleClass));
    // The card shows the hero's own portrait, its class badge in the corner.
    if (Node* head = panel->FindDeep("RHeadPicture"))
      head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(r.id));
    SetChildText(*panel, "RStarLabel", r.star);
    SetChildSprite(*panel, "RStar", "star_" + std::to_string(r.starId));
    SetChildSprite(*panel, "RElementIcon", "element_" + std::to_string(r.element));
    SetChildText(*panel, "RElementLabel", GameTool::GetElementNameById(r.element));
    SetChildText(*panel, "RIntroduceLabel", r.description);
    SetChildText(*panel, "RSpecialLabel", r.attribute);
    SetChildText(*panel, "RNameLabel", r.name);
    SetChildText(*panel, "GotoMouldTextRight", "契约");
    if (Node* right = panel->FindDeep("GotoMouldBtnRight"))
      if (Button* b = right->GetComponent<Button>()) {
        // The button belongs to the panel and outlives a fill, so old handlers are removed first.
        // Otherwise each further fill would add one more, and a single tap would run them all.
        b->onClick.Clear();
        b->OnClick({this, [this] { GotoHelper(this).Go(GotoHelper::kTenLucky); }});
      }
    if (Node* left = panel->FindDeep("GotoMouldBtnLeft"))
      if (Button* b = left->GetComponent<Button>()) {
        b->onClick.Clear();
        b->OnClick({this, [this] {
                      // The first "Pk" row of the challenge list sets the level gate. With
                      // enterLimit 20, a player at level 19 gets the toast and stays here, while
                      // level 20 leaves the loop and goes on. A missing user counts as level 0. If
                      // the list has no such row, no gate applies and the jump goes ahead.
                      for (const Ptr<ChallengeDefine>& c : XmlSysConfig::ChallengeDefineList()) {
                        if (!c || c->module != "Pk") continue;
                        const Ptr<UserData> u = UserInstance::UserData();
                        if ((u ? u->level : 0) < c->enterLimit) {
                          MsgToastController::Show("该功能" + std::to_string(c->enterLimit) + "级开放");
                          return;
                        }
                        break;
                      }
                      GotoHelper(this).Go(kArenaKey);
                    }});
      }
  };
  // When the player's recorded role is already the one of this period, the panel is filled at once
  // without a request. Otherwise the server is told first and the fill waits for its reply.
  if (info->roleId == period->subType) {
    roleConfig = XmlSysConfig::GetRoleConfig(period->subType);
    show();
    return;
  }
  ReqActivity().UpdateSubType({this, [this, info, show](Ptr<PlayerActivity> activity) {
                                 if (!activity) return;
                                 // Storing the role id in the shared info lets a later call with
                                 // the same info take the short path above, once the id equals the
                                 // period's subType. A reply without an activity returns before
                                 // this, leaving the red point and the panel untouched.
                                 info->roleId = activity->roleId;
                                 roleConfig = XmlSysConfig::GetRoleConfig(activity->roleId);
                                 // The flag in the shared red point record and the mark on the tab
                                 // are cleared together, so the two agree.
                                 UserInstance::instance().redPoint.hasNewRoleAward = 0;
                                 SetTabRedPoint(ActivityControl::TYPE_橙色角色, false);
                                 show();
                               }});
}

// ---- double drops -------------------------------------------------------------------------------------------------

void ActivityCenterView::InitDropItemDoublePanel() {
  Node* panel = Panel(ActivityControl::TYPE_掉落翻倍);
  if (!panel) return;
  SetChildText(*panel, "dropActivityTime", SetTimeByName("掉落翻倍").value_or(""));
  if (Node* btn = panel->FindDeep("dropBtnToFB"))
    if (Button* b = btn->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, [this] {
                    const Ptr<PlayerCareer> career = UserInstance::instance().GetPlayerCareer();
                    // The target is the gate after the highest one reached: maxGateId 12 leads to
                    // gate 13, and a player without a career record goes to gate 1. The career is
                    // read at the tap, so progress made since the panel was filled counts. If no
                    // definition exists for that gate, the tap does nothing.
                    const int32_t gate = (career ? career->maxGateId : 0) + 1;
                    const Ptr<GateDefine> row = ChapterHelper::GetSingleGateDefine(gate);
                    if (!row) return;
                    // The names cross over here: the row's sectionId goes into ChapterId and its
                    // chapterId into curSeason. Keep this pairing when changing the jump.
                    GotoHelper(this).Go(ChapterHelper::kGateSelectKey,
                                        ChapterHelper::PetGateJump{.ChapterId = row->sectionId,
                                                                   .curSeason = row->chapterId,
                                                                   .gatteId = gate,
                                                                   .petGateId = gate});
                  }});
    }
  RedPoint& flags = UserInstance::instance().redPoint;
  // The rest runs while the flag is 1. It is set to 0 at the end, so filling the panel again does
  // not write the setting again until the flag is raised once more.
  if (flags.newDropActivity != 1) return;
  const ActivityControl* drop = Listed(ActivityControl::TYPE_掉落翻倍);
  const Ptr<UserData> user = UserInstance::UserData();
  // The key joins player and start time, so player 1001 with a start time of 5000 gives
  // "1001_17_5000". Another player on the same device, or a run with another start time, gets a
  // key of its own. The flag below is cleared even when nothing could be written here.
  if (drop && user)
    Settings::SetString(std::to_string(user->playerId) + "_17_" + std::to_string(drop->startTime), "hadLook");
  flags.newDropActivity = 0;
}
