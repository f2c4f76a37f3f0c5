/*
 * Runs the rob screen: a search fills the controller's list of opponents, the view redraws its
 * grid from that list, and a row's button starts a fight. A rob takes two requests, one asking
 * whether robbing is open and one for the line-ups, before the battle loading takes over. The
 * controller holds the list and the open flag, so the view can redraw from them without a new
 * search. Rows reach the view through its static Instance and test it for null.
 */
#include "pvp/rob/RobPlayer.h"

#include "api/ReqBattleRob.h"
#include "api/ReqGuide.h"
#include "api/ReqPvpSearch.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/compound/CompoundView.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "net/RemoteContext.h"
#include "pvp/rules/RobRules.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr int32_t kRobBattleType = 16;

// Missing user data or a missing player counts as VIP level 0, so the labels and the allowance can
// be worked out before the data is there.
int32_t RobVipLevel() {
  Ptr<UserData> ud = UserInstance::UserData();
  return ud && ud->player ? ud->player->vipLevel : 0;
}

int32_t RobVipAllowance() {
  Ptr<VipConst> row = XmlSysConfig::FindVipByLevel(RobVipLevel());
  return row ? row->pvpRevenge : 0;
}

void RobShow(Node& root, const char* child, bool on) {
  if (Node* n = root.FindDeep(child)) n->SetActive(on);
}

}  // namespace

Ref<RobPlayerView> RobPlayerView::Instance;

void RobPlayerController::DoinitBack(const BaseModel& returned) {
  BaseController::DoinitBack(returned);
  if (RobPlayerView* v = view.get()) {
    // Redraws at once from the stored list, then asks for a fresh one, so the screen is not blank
    // during the search.
    v->UpdateCurRobState();
    v->OnClickUpdate();
  }
}

// ---- a row, and a hero icon inside it --------------------------------------------------------------------------

void RoleDetailItem::Awake() {
  // Opponent rows and the hero icons inside them share this class; an icon without a "button_rob"
  // child simply gets no handler.
  if (Node* b = node().FindDeep("button_rob"))
    if (Button* button = b->GetComponent<Button>()) button->OnClick({this, &RoleDetailItem::OnClickRob});
}

void RoleDetailItem::Init(const TinyPlayerRole& role) {
  Node& n = node();
  // Without a config row the class and element pictures keep what they had; level, head and frame
  // do not depend on it.
  if (Ptr<RoleConfig> row = XmlSysConfig::GetRoleConfig(role.roleId)) {
    SetChildSprite(n, "class", "class_" + std::to_string(row->roleClass));
    SetChildSprite(n, "element", "element_" + std::to_string(row->element));
  }
  SetChildText(n, "level", "Lv." + std::to_string(role.level));
  if (Node* head = n.FindDeep("head"))
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(role.roleId));
  // The index completes two picture names: an index of 3 gives "sheadframe_03" and
  // "headframe_bg_03". The "0" is fixed text and not padding.
  const std::string index = std::to_string(HeadIconItem::GetIndexByPhase(role.roleId, role.rebirth));
  SetChildSprite(n, "frame", "sheadframe_0" + index);
  SetChildSprite(n, "bg", "headframe_bg_0" + index);
}

void RoleDetailItem::InitRow(Ptr<PvpFightInfo> info) {
  // Kept for the whole life of the row, as StartRob passes it on to the battle as the opponent's
  // info.
  pvpFightInfo = std::move(info);
  if (!pvpFightInfo) return;
  const PvpFightInfo& p = *pvpFightInfo;
  Node& n = node();
  SetChildText(n, "label_tLv", "Lv" + std::to_string(p.level));
  SetChildText(n, "label_tname", p.name);
  // The opponent's strength is the sum over all his heroes, including those with no icon: 1200, a
  // null entry and 800 show as 2000. It is summed in 64 bits.
  int64_t fighting = 0;
  for (const Ptr<TinyPlayerRole>& r : p.list)
    if (r) fighting += r->fighting;
  SetChildText(n, "label_tfight", std::to_string(fighting));
  // Exactly one of the rob button and the "hasRob" mark is switched on, and a status other than
  // PVP_STATUS_NOT counts as robbed.
  const bool open = p.pvpStatus == PvpFightInfo::PVP_STATUS_NOT;
  RobShow(n, "button_rob", open);
  RobShow(n, "hasRob", !open);
  roleID = p.playerId;
  // A row has as many hero icons as its template; heroes beyond the last are not shown.
  for (int slot = 0;; ++slot) {
    Node* icon = n.FindDeep("role" + std::to_string(slot));
    if (!icon) break;
    const Ptr<TinyPlayerRole>* hero = size_t(slot) < p.list.size() ? &p.list[size_t(slot)] : nullptr;
    const bool shown = hero && *hero;
    icon->SetActive(shown);
    if (!shown) continue;
    if (auto* item = icon->GetComponent<RoleDetailItem>()) item->Init(**hero);
  }
}

void RoleDetailItem::OnClickRob() {
  RobPlayerView* view = RobPlayerView::Instance.get();
  // With no robs left the tap leads to the VIP offer, and no request is sent.
  if (view && !view->GetEnoughTimes()) {
    MessageController::Get().Show("次数不足", "次数不足了! 增加VIP等级来获得抢夺次数!", "VIP", "取消",
                                  {this, &RoleDetailItem::GoToVip}, {});
    return;
  }
  ReqPvpSearch().Query({this, &RoleDetailItem::RequestRob});
}

// The guide's way in, which skips the count of robs left that OnClickRob checks.
void RoleDetailItem::GuiderRob() { ReqPvpSearch().Query({this, &RoleDetailItem::RequestRob}); }

void RoleDetailItem::RequestRob(bool isOpen, Ptr<PvpSearch>) {
  if (!isOpen) {
    if (RobPlayerView* view = RobPlayerView::Instance.get()) {
      // The stored flag is changed before the redraw, because UpdateCurRobState reads it to swap
      // the list for the empty notice. That redraw clears the grid this row stands in, so the
      // method returns without using the row again.
      if (RobPlayerController* c = view->GetController()) c->isOpen = false;
      view->UpdateCurRobState();
    }
    return;
  }
  if (isGuider) {
    // Cleared before the request, so the guide's fight is asked for once and the row's next rob is
    // an ordinary one with `roleID`. Both requests answer to StartRob.
    isGuider = false;
    ReqGuide req;
    req.SetContext(StrictContext::GetDefault());
    req.RobFight({this, &RoleDetailItem::StartRob});
    return;
  }
  ReqBattleRob().StartFight({this, &RoleDetailItem::StartRob}, roleID);
}

void RoleDetailItem::StartRob(bool enoughProp, Ptr<BattlePosInfo> bpi) {
  // Two replies end without a battle: an opponent with too few items gives a toast, and missing
  // line-ups give only a log line. Neither touches the shared battle state.
  if (!enoughProp) {
    MsgToastController::Show("该玩家没有足够的道具可以抢夺....");
    return;
  }
  if (!bpi) {
    Log::w("rob: the fight's reply holds no line-ups");
    return;
  }
  BattleInstance::SetPosInfo(std::move(bpi));
  // This fight has line-ups but no field yet. Setting null drops a field left by an earlier
  // battle, such as an arena replay, which stores one in the same place.
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().PVP_FIGHT_INFO = pvpFightInfo;
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(kRobBattleType);
  loading->TurnBattle();
}

void RoleDetailItem::GoToVip() { GlobalManager::GoToCharget(); }

// ---- the screen ------------------------------------------------------------------------------------------------

void RobPlayerView::InitView() {
  Instance = Ref<RobPlayerView>(this);
  // Must be in place before the first search below. If a failed search did not reset `isRequest`,
  // OnClickUpdate would go on returning early and the list could not be refreshed.
  reqSear.SetContext(MakePtr<FailureNoticeContext>(Callback<>(this, [this] { isRequest = false; })));
  refreshButton->OnClick({this, &RobPlayerView::OnClickUpdate});
  closeButton->OnClick({this, &RobPlayerView::OnClickCloseButton});
  maskButton->OnClick({this, &RobPlayerView::OnClickCloseButton});
  // The first draw uses whatever the controller already holds; the search that follows replaces it
  // when its reply arrives.
  UpdateCurRobState();
  OnClickUpdate();
}

int32_t RobPlayerView::RobsLeft() const {
  Ptr<DailyInfo> d = UserInstance::instance().GetDailyInfo();
  // Without daily info the bought and the used robs both count as 0, so only the VIP allowance
  // goes into the result.
  return RobRules::RobsLeft(d ? d->robBuyCount : 0, RobVipAllowance(), d ? d->robCount : 0);
}

void RobPlayerView::UpdateRobTime() {
  robTimeLabel->SetText(RobRules::CountLabel(RobsLeft(), RobVipLevel()));
  vipLabel->SetText("VIP" + std::to_string(RobVipLevel()));
}

void RobPlayerView::UpdateCurRobState() {
  UpdateRobTime();
  // Cleared before the choice below, so that rows of an earlier list do not stay under the notice
  // when robbing is closed or nobody was found.
  GameTool::DeleteGridChild(&*roleGrid);
  RobPlayerController* c = GetController();
  const bool list = c && c->isOpen && !c->playerList.empty();
  if (list) InitScrllViewData();
  UpdateHasTeamState(!list, true);
}

void RobPlayerView::UpdateHasTeamState(bool show, bool) { noTeam->SetActive(show); }

void RobPlayerView::InitScrllViewData() {
  Node& grid = *roleGrid;
  // UpdateCurRobState has just cleared the grid, but clearing it here too lets this be called
  // alone without doubling the rows.
  GameTool::DeleteGridChild(&grid);
  RobPlayerController* c = GetController();
  if (!c) return;
  for (const Ptr<PvpFightInfo>& info : c->playerList) {
    if (!info) continue;
    Ref<Node> row = Node::Instantiate(*rowTemplate, &grid);
    if (!row) continue;
    row->name = "robRow" + std::to_string(info->playerId);
    row->SetActive(true);
    if (auto* item = row->GetComponent<RoleDetailItem>()) item->InitRow(info);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

void RobPlayerView::OnClickUpdate() {
  // One search at a time: taps during a pending one are dropped. The flag is raised only after the
  // controller check, since an early return with it set would block later searches.
  if (isRequest) return;
  RobPlayerController* c = GetController();
  if (!c) return;
  isRequest = true;
  reqSear.Search({this, &RobPlayerView::SearcCallback}, c->goodsId);
}

void RobPlayerView::SearcCallback(bool isOpen, Ptr<PvpSearch> pvpSearch) {
  // Reset before the controller check, so a reply that finds no controller still frees the refresh
  // button. A null search result becomes an empty list, and the redraw then shows the notice.
  isRequest = false;
  RobPlayerController* c = GetController();
  if (!c) return;
  c->playerList = pvpSearch ? pvpSearch->fightInfo : std::vector<Ptr<PvpFightInfo>>{};
  c->isOpen = isOpen;
  UpdateCurRobState();
}

bool RobPlayerView::GetEnoughTimes() const { return RobRules::CanRob(RobsLeft()); }

void RobPlayerView::ClickBack() {
  RobPlayerController* c = GetController();
  // Read before the base class handles the step back, so the values do not depend on what it
  // leaves of the controller. They tell the compound screen, if there is one, which type and entry
  // to show again.
  const int32_t type = c ? c->type : 0, index = c ? c->index : 0;
  BaseView::ClickBack();
  if (CompoundView* compound = CompoundView::Instance.get()) compound->InitCompoundDataByType(type, index);
}

void RobPlayerView::GuiderStartRob() {
  Node& grid = *roleGrid;
  // Takes only the first active row and then stops, so one opponent at most is robbed for the
  // guide. The row's flag is raised before GuiderRob because RequestRob reads it when the reply
  // comes.
  for (const auto& child : grid.children()) {
    if (!child || !child->activeSelf()) continue;
    if (auto* item = child->GetComponent<RoleDetailItem>()) {
      item->isGuider = true;
      item->GuiderRob();
    }
    return;
  }
}
