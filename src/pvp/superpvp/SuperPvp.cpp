/*
 * Runs the super arena screen: own standing, drawn opponents with their 3D models, the wait
 * between fights, and the award, shop, record and top panels. The IndexView reply fills the
 * standing, the opponent cache and the wait, and randomChange deals cached opponents to plates and
 * stage slots. A plate's challenge goes back to the view, which checks wait and count and sends
 * the request, and the plate takes the reply and starts the battle. Models load in coroutines that
 * hold a Ref to the view and test it after each wait, and the asset handles gather in
 * remoteHandles until OnDestroy releases them.
 */
#include "pvp/superpvp/SuperPvp.h"

#include "pvp/arena/PodiumModel.h"

#include <algorithm>

#include "activities/rules/ADPlayHelper.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqRank.h"
#include "api/ReqSuperArenaMall.h"
#include "api/ReqSuperBattle.h"
#include "api/ReqSuperPvp.h"
#include "api/ReqSuperPvpRecord.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/NodeChildren.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Layout.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "pvp/arena/Arena.h"
#include "pvp/arena/ArenaLists.h"
#include "pvp/rules/ArenaRules.h"
#include "pvp/rules/SuperPvpRules.h"
#include "pvp/superpvp/SuperPvpInfo.h"
#include "pvp/superpvp/SuperPvpLegion.h"
#include "resources/AssetLoading.h"
#include "resources/RoleLoading.h"
#include "social/share/WXShare.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StageViews.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kSuperStage = "UIPrefab/SuperPvp/SuperPvpStage";
// Used just for the confirmation text; the refresh request itself is sent without a price.
constexpr int32_t kSuperRefreshPrice = 50;
constexpr int32_t kSuperRankTab = 0;  // the rank list's super PVP tab
// Positions of the diamond button in the clearing panel: moved left when the ad button stands
// beside it.
constexpr float kDiamondWithAdX = -32, kDiamondAloneX = 28, kDiamondY = -70;

// Null until the daily info is there, so callers test it or fall back to a count of 0.
Ptr<DailyArenaInfo> SuperDay() {
  Ptr<DailyInfo> d = UserInstance::instance().GetDailyInfo();
  return d ? d->dailySuperArenaInfo : nullptr;
}

Ptr<Player> SuperPlayer() {
  Ptr<UserData> ud = UserInstance::UserData();
  return ud ? ud->player : nullptr;
}

// Server time is in milliseconds and the wait ends are in seconds, so both sides of a comparison
// must pass through here or be in seconds already.
int64_t SuperServerSeconds() { return UserInstance::instance().GetServerTime() / 1000; }

void SuperText(Label* l, const std::string& text) {
  if (l) l->SetText(text);
}

void SuperLayer(Node& n, int layer) {
  n.layer = layer;
  for (auto& child : n.children())
    if (child) SuperLayer(*child, layer);
}

Button* ButtonOf(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}

}  // namespace

// Points at the view opened last: set in InitView and cleared in OnDestroy.
Ref<SuperPvpView> SuperPvpView::instance;

void SuperPvpController::OnShow() {
  EasyBaseController::OnShow();
  // The first showing only counts; coming back (from the legion editor, a battle's window) puts the models back.
  if (time++ > 0)
    if (SuperPvpView* v = view.get()) v->RestoreModelLayers();
}

// ---- an opponent's plate ---------------------------------------------------------------------------------------

void SuperPvpRankitem::Awake() {
  if (Button* b = ButtonOf(node(), "lookBtn")) b->OnClick({this, &SuperPvpRankitem::onClickLookTeamInfo});
  if (Button* b = ButtonOf(node(), "challengeBtn")) b->OnClick({this, &SuperPvpRankitem::onClickChallenge});
}

void SuperPvpRankitem::SetText(const char* child, const std::string& text) const { SetChildText(node(), child, text); }

void SuperPvpRankitem::init(Ptr<ArenaTopInfo> entry, SuperPvpView* v) {
  superPvpArenaTopInfo = std::move(entry);
  view = Ref<SuperPvpView>(v);
  // The same component serves both kinds of plate and tells them apart by the "topLevel" child.
  // Top plates show level and attack power, the others rank and defence power.
  isTop = node().FindDeep("topLevel") != nullptr;
  const Ptr<ArenaTopInfo>& a = superPvpArenaTopInfo;
  // A null entry is a normal case: InitView passes it until the first reply comes, and
  // randomChange passes it for slots the draw could not fill.
  if (!a) {
    SetText("label_name", "暂无对手");
    SetText(isTop ? "topLevel" : "label_Rank", "暂无对手");
    SetText("label_DefenseFight", "暂无对手");
    return;
  }
  SetText("label_name", a->name);
  if (isTop) {
    SetText("topLevel", "Lv." + std::to_string(a->level));
    SetText("label_DefenseFight", std::to_string(a->totalAttackFighting));
  } else {
    SetText("label_Rank", std::to_string(a->rank));
    SetText("label_DefenseFight", std::to_string(a->totalDefendFighting));
  }
}

void SuperPvpRankitem::onClickLookTeamInfo() {
  // An empty plate has nobody to look at.
  if (!superPvpArenaTopInfo) return;
  SuperPvpInfoController::Get().showOtherPlayer(superPvpArenaTopInfo->playerId);
}

void SuperPvpRankitem::onClickChallenge() {
  // The plate passes itself along so that the view can bind the battle reply to it.
  if (SuperPvpView* v = view.get()) v->Challenge(superPvpArenaTopInfo, this);
}

void SuperPvpRankitem::GetBattleField(Ptr<BattlePosInfo> bpi) {
  // Without line-ups nothing is changed and the player stays on this screen.
  if (!bpi) return;
  // All shared battle state is written before TurnBattle.
  BattleInstance::SetPosInfo(std::move(bpi));
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(SuperPvpView::kBattleTypeA);
  loading->TurnBattle();
}

// ---- the screen ------------------------------------------------------------------------------------------------

void SuperPvpView::InitView() {
  UIManager::PlayMainBGM();
  instance = Ref<SuperPvpView>(this);
  SetupStage();
  BindButtons();
  // SetupStage has just filled rankItems_, so this loop cannot move above it. The plates show the
  // placeholder text until IndexCallback brings opponents.
  for (const Ref<SuperPvpRankitem>& item : rankItems_)
    if (item) item->init(nullptr, this);
  // Paired with the Remove in OnDestroy; without that the event would keep calling a destroyed
  // view.
  GlobalManager::eventController().PushDailyInfoEvent.Add(this, &SuperPvpView::OnDailyInfo);
  ShowRecordRedPoint();
  ReqSuperPvp().IndexView({this, &SuperPvpView::IndexCallback});
}

void SuperPvpView::SetupStage() {
  std::string error;
  Ref<Node> stage = Templates::Instantiate(kSuperStage, nullptr, &error);
  if (!stage) {
    Log::w("super pvp stage missing: " + error);
    return;
  }
  stage_ = stage;
  // A name not found gives an empty Ref, which is stored all the same so that later slots keep
  // their index.
  auto at = [&stage](const std::string& name) { return Ref<Node>(stage->FindDeep(name)); };
  myPos_ = at("myPos");
  currRolesGo_ = at("challengeStage");
  topRolesGo_ = at("topStage");
  // The lists grow together, one entry a pass, so index i means the same slot in positions,
  // effects and plates. Code that adds to one of them must keep this in step.
  for (int i = 0; i < ArenaRules::kOpponentSlots; ++i) {
    rolePoss_.push_back(at("pos" + std::to_string(i)));
    topPoss_.push_back(at("top" + std::to_string(i)));
    fxGoList_.push_back(at("fx" + std::to_string(i)));
    Node* tip = node().FindDeep("rankItem" + std::to_string(i));
    rankItems_.push_back(Ref<SuperPvpRankitem>(tip ? tip->GetComponentInChildren<SuperPvpRankitem>(true) : nullptr));
    Node* top = node().FindDeep("topRankTip" + std::to_string(i));
    topRankTips_.push_back(Ref<SuperPvpRankitem>(top ? top->GetComponentInChildren<SuperPvpRankitem>(true) : nullptr));
  }
  // The effects stay dark until LoadArenaModel has put the models in place.
  for (const Ref<Node>& fx : fxGoList_)
    if (fx) fx->SetActive(false);
  // One stage holds both scenes; each camera draws its part into its own view, so the challenge
  // and top panels can be switched without rebuilding the stage.
  StageViews::DrawInto(roleCamra.get(), stage.get(), "challengeCamera");
  StageViews::DrawInto(topCamra.get(), stage.get(), "topCamera");
}

void SuperPvpView::BindButtons() {
  btnBatch->OnClick({this, &SuperPvpView::onClickBatch});
  diamondBtn->OnClick({this, &SuperPvpView::OnClickCostDiamond});
  adBtn->OnClick({this, &SuperPvpView::OnClickPlayAD});
  share_Btn->OnClick({this, &SuperPvpView::OnClickShare});
  // Each panel's close button and the mask behind it share one handler, so a tap on the mask
  // closes the panel too.
  closeClearBtn->OnClick({this, &SuperPvpView::CloseClearTimePanel});
  clearMask->OnClick({this, &SuperPvpView::CloseClearTimePanel});
  topBtn->OnClick({this, &SuperPvpView::OnClickShowTopPanel});
  currBtn->OnClick({this, &SuperPvpView::OnClickShowCurrPanel});
  legionBtn->OnClick({this, &SuperPvpView::onClickSuperPvpLegion});
  rewardBtn->OnClick({this, &SuperPvpView::onClickReward});
  closeAwardBtn->OnClick({this, &SuperPvpView::CloseAward});
  awardMask->OnClick({this, &SuperPvpView::CloseAward});
  exchangeBtn->OnClick({this, &SuperPvpView::onClickExchange});
  refreshGoodsBtn->OnClick({this, &SuperPvpView::RefreshAreanGoods});
  closeExchangeBtn->OnClick({this, &SuperPvpView::CloseExchangePanel});
  exchangeMask->OnClick({this, &SuperPvpView::CloseExchangePanel});
  recodeBtn->OnClick({this, &SuperPvpView::onClickReport});
  closeRecodeBtn->OnClick({this, &SuperPvpView::CloseBattleRecode});
  recodeMask->OnClick({this, &SuperPvpView::CloseBattleRecode});
  rankBtn->OnClick({this, &SuperPvpView::onClickRank});
}

void SuperPvpView::OnDestroy() {
  GlobalManager::eventController().PushDailyInfoEvent.Remove(this, &SuperPvpView::OnDailyInfo);
  // These are the handles SetModel's loads handed over; a load that finishes after this point
  // releases its own.
  for (AssetHandle& h : remoteHandles)
    if (h.IsValid()) h.Release();
  remoteHandles.clear();
  // The stage was instantiated without a parent, so it does not go with this view's nodes and has
  // to be destroyed by hand.
  if (stage_) Destroy(stage_);
  // Tested because a newer view may have registered itself already, and its pointer must not be
  // wiped.
  if (instance.get() == this) instance = {};
}

void SuperPvpView::IndexCallback(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> own, int32_t waitTime) {
  // Stored first: SetOwnStanding, the filter in getArenaTopInfo and InitAward all read myTopInfo.
  myTopInfo = std::move(own);
  SetOwnStanding();
  if (myTopInfo && myPos_) LoadModel(myTopInfo, myPos_.get());
  getArenaTopInfo(std::move(list));
  setBtnTime(waitTime);
  // The wait's end is copied into the shared daily info because Challenge checks it there and not
  // in the timer.
  if (Ptr<DailyArenaInfo> day = SuperDay()) day->waitTime = waitTime;
  InitAward();
}

int32_t SuperPvpView::ChallengeTotal() const {
  Ptr<DailyArenaInfo> day = SuperDay();
  Ptr<Player> p = SuperPlayer();
  Ptr<VipConst> row = XmlSysConfig::FindVipByLevel(p ? p->vipLevel : 0);
  // Stands in when there is no daily info, so the total still comes from the VIP row, or from 0
  // without one.
  const DailyArenaInfo none;
  return ArenaRules::ChallengeTotal(day ? *day : none, row ? row->arenaBattleCount : 0);
}

void SuperPvpView::SetOwnStanding() {
  Ptr<DailyArenaInfo> day = SuperDay();
  const int32_t total = ChallengeTotal();
  // Shows what is left over the total: 2 used of 5 gives "3/5". The max keeps a count above the
  // total at "0/5" instead of a negative number.
  SuperText(label_MyChallengeTimes.get(),
            std::to_string(std::max(0, total - (day ? day->count : 0))) + "/" + std::to_string(total));
  if (Ptr<Player> p = SuperPlayer()) SuperText(label_MyName.get(), p->name);
  if (!myTopInfo) return;
  SuperText(label_MyRankNum.get(), std::to_string(myTopInfo->rank));
  SuperText(label_MyAttackFight.get(), "攻击：" + std::to_string(myTopInfo->totalAttackFighting));
  SuperText(label_MyDefenseFight.get(), "防御：" + std::to_string(myTopInfo->totalDefendFighting));
}

// ---- opponents -------------------------------------------------------------------------------------------------

void SuperPvpView::getArenaTopInfo(std::vector<Ptr<ArenaTopInfo>> list) {
  // An id of 0 means the own entry is not known; the filter below then removes null entries only,
  // and otherwise the player too, so nobody is offered a fight against himself.
  const int64_t own = myTopInfo ? myTopInfo->playerId : 0;
  std::erase_if(list, [own](const Ptr<ArenaTopInfo>& a) { return !a || (own != 0 && a->playerId == own); });
  cacheArenaList = std::move(list);
  // Stamps the cache's age, which onClickBatch compares with kSearchSeconds. Both the index reply
  // and a new search come through here, so both restart it.
  exchangeTime = Time::time();
  randomChange();
}

void SuperPvpView::randomChange() {
  rlist = ArenaRules::Draw(cacheArenaList, [](int n) { return Random::Range(0, n); });
  // Runs over all slots and not just the drawn entries, so that a short draw also resets the
  // plates and effects left from the last one.
  for (int slot = 0; slot < ArenaRules::kOpponentSlots; ++slot) {
    Ptr<ArenaTopInfo> entry = size_t(slot) < rlist.size() ? rlist[size_t(slot)] : nullptr;
    if (Ref<Node> fx = fxGoList_.at(size_t(slot))) fx->SetActive(false);
    // A slot left without an opponent shows nobody: the model of an earlier draw leaves with him.
    if (!entry && size_t(slot) < rolePoss_.size()) DestroyChildrenNow(rolePoss_[size_t(slot)].get());
    if (size_t(slot) < rankItems_.size() && rankItems_[size_t(slot)]) rankItems_[size_t(slot)]->init(entry, this);
  }
  // The routine takes the list by value, so a later draw that replaces rlist does not change the
  // one it is walking through.
  StartRoutine(LoadArenaModel(Ref<SuperPvpView>(this), rlist));
}

Routine SuperPvpView::LoadArenaModel(Ref<SuperPvpView> self, std::vector<Ptr<ArenaTopInfo>> list) {
  co_await EndOfFrame();
  if (!self) co_return;
  for (size_t i = 0; i < list.size() && i < self->rolePoss_.size(); ++i) {
    // Models load one after another, and each wait may outlast the view; that is why self is
    // tested again before the next access.
    co_await SetModel(self, list[i], self->rolePoss_[i]);
    if (!self) co_return;
  }
  // The effects are lit together, one frame after the last model, not as each one arrives.
  co_await EndOfFrame();
  if (!self) co_return;
  for (size_t i = 0; i < list.size() && i < self->fxGoList_.size(); ++i)
    if (Ref<Node> fx = self->fxGoList_[i]) fx->SetActive(true);
}

// Starts a load without waiting for it, for the player's own model and the top three; the drawn
// opponents go through LoadArenaModel to keep their order.
void SuperPvpView::LoadModel(const Ptr<ArenaTopInfo>& ati, Node* pos) {
  if (!ati || !pos) return;
  StartRoutine(SetModel(Ref<SuperPvpView>(this), ati, Ref<Node>(pos)));
}

Routine SuperPvpView::SetModel(Ref<SuperPvpView> self, Ptr<ArenaTopInfo> ati, Ref<Node> pos) {
  // The loader gets three hooks: whether the view is still alive, who keeps the asset handle, and
  // what to count once a model is shown. A handle that arrives after the view has gone is released
  // on the spot, since OnDestroy can no longer do it.
  return PodiumModel::Load({[self] { return bool(self); },
                            [self](const AssetHandle& h) {
                              if (self)
                                self->remoteHandles.push_back(h);
                              else
                                h.Release();
                            },
                            [self] {
                              if (self) ++self->modelsShown;
                            },
                            "super pvp"},
                           std::move(ati), std::move(pos));
}

void SuperPvpView::RestoreModelLayers() {
  // Sets the whole challenge stage, children included, back to layer 0; SuperPvpController::OnShow
  // calls this on each return to the screen.
  if (currRolesGo_) SuperLayer(*currRolesGo_, 0);
}

void SuperPvpView::onClickBatch() {
  // One button has two jobs. While the wait runs it opens the clearing panel; otherwise it brings
  // other opponents, from the server once the cache is older than kSearchSeconds and from the
  // cache before that.
  if (WaitRunning()) {
    ClearTime();
    return;
  }
  if (Time::time() - exchangeTime > ArenaRules::kSearchSeconds) {
    ReqSuperPvp().Search({this, &SuperPvpView::getArenaTopInfo});
    return;
  }
  randomChange();
}

// ---- the wait --------------------------------------------------------------------------------------------------

bool SuperPvpView::WaitRunning() const { return label_Time && label_Time->node().activeSelf(); }

void SuperPvpView::setBtnTime(int32_t endSeconds) {
  // The argument is the moment the wait ends, not its length: an end of 1000 at server second 940
  // leaves 60. The cast widens it to 64 bits before the subtraction.
  const int64_t remaining = int64_t(endSeconds) - SuperServerSeconds();
  Node& label = label_Time->node();
  // A timer left from an earlier call would go on writing to the same label next to the new one,
  // so it is removed before either branch.
  if (auto* old = label.GetComponent<TimerCountDown>()) DestroyImmediate(old);
  // Only an end already past hides the label; with exactly 0 seconds left the timer is still
  // added.
  if (remaining < 0) {
    label.SetActive(false);
    SuperText(batchText.get(), "换一批");
    return;
  }
  label.SetActive(true);
  SuperText(batchText.get(), "立即重置");
  // Fills the label until the timer's first tick.
  label_Time->SetText("00:00");
  auto& timer = label.AddComponent<TimerCountDown>();
  timer.totalSeconds = static_cast<int>(remaining);
  timer.OnChange = {this, [this](TimeSpan, int left) { OnWaitTick(left); }};
  timer.OnOver = {this, &SuperPvpView::OnWaitOver};
}

void SuperPvpView::OnWaitTick(int seconds) { label_Time->SetText(ArenaRules::WaitText(seconds)); }

void SuperPvpView::OnWaitOver() {
  // The label's visibility is the flag WaitRunning reads, so hiding it also turns the batch button
  // back to drawing opponents.
  label_Time->node().SetActive(false);
  SuperText(batchText.get(), "换一批");
}

// Clears nothing by itself: it opens the panel with the ways to clear the wait. The ad button
// shows only if ads are open for the player, and the share button only if sharing is enabled and
// its counter is above 0.
void SuperPvpView::ClearTime() {
  Ptr<PlayerExtra> extra = UserInstance::instance().playerExtra;
  const bool ad = extra && extra->isOpenAd;
  adBtn->node().SetActive(ad);
  refreshBtnTrans->SetLocalPosition({ad ? kDiamondWithAdX : kDiamondAloneX, kDiamondY, 0});
  share_Btn->node().SetActive(WXShare::Enabled() && WXShare::Count(kShareCounter) > 0);
  clearTimePanel->SetActive(true);
}

void SuperPvpView::OnClickCostDiamond() {
  MessageController::Get().Show(
      "", "是否花50钻石清除冷却时间",
      {this, [this] { ReqSuperPvp().ClearWaitTime({this, &SuperPvpView::ClearTimeCallBack}); }}, {});
}

void SuperPvpView::OnClickPlayAD() { ADPlayHelper::CallPlayAD(kAdClearSuper); }

void SuperPvpView::OnClickShare() {
  // A Ref and not a bare this, because the share may return after the screen has closed.
  Ref<SuperPvpView> self(this);
  WXShare::DoShare([self] {
    if (!self) return;
    // Hidden at once so that a second share cannot start while the first still waits for its
    // request.
    self->share_Btn->node().SetActive(false);
    self->StartRoutine(WaitForShare(self));
  });
}

// A counted share clears the wait as soon as the session is live: at once when the connection held, after the new
// login when it dropped meanwhile.
Routine SuperPvpView::WaitForShare(Ref<SuperPvpView> self) {
  // Also ends when the view is gone, so the routine does not wait on for a connection nobody
  // needs.
  co_await Until([self] { return !self || WXShare::Connected(); });
  if (!self) co_return;
  ReqDailyInviteInfo().ClearWaitTime({self.get(), &SuperPvpView::ClearTimeCallBack}, kShareClearSuper);
  // The counter drops once the request is sent, without waiting for its reply.
  WXShare::Lower(kShareCounter);
  WXShare::Finish();
}

void SuperPvpView::CloseClearTimePanel() { clearTimePanel->SetActive(false); }

void SuperPvpView::ClearTimeCallBack(bool f) {
  // On failure the panel stays open and the timer runs on, so the player can try another way.
  if (!f) return;
  // Does what OnWaitOver does, but early, so the running timer has to go as well or it would keep
  // ticking on the hidden label.
  if (auto* old = label_Time->node().GetComponent<TimerCountDown>()) DestroyImmediate(old);
  label_Time->node().SetActive(false);
  SuperText(batchText.get(), "换一批");
  clearTimePanel->SetActive(false);
}

// ---- the challenge ---------------------------------------------------------------------------------------------

void SuperPvpView::Challenge(const Ptr<ArenaTopInfo>& opponent, SuperPvpRankitem* item) {
  Ptr<DailyArenaInfo> day = SuperDay();
  // The wait is checked before the count, so a tap during it opens the clearing panel even when no
  // challenges are left. Without daily info there is no wait and the used count is 0.
  if (day && SuperServerSeconds() < day->waitTime) {
    ClearTime();
    return;
  }
  if ((day ? day->count : 0) < ChallengeTotal()) {
    // An empty plate passes null.
    if (!opponent) {
      MessageController::Get().Show("此人不存在");
      return;
    }
    // The reply is bound to the plate, whose GetBattleField starts the battle.
    ReqSuperBattle().StartFightA({item, &SuperPvpRankitem::GetBattleField}, opponent->playerId);
    return;
  }
  MessageController::Get().Show("", "你的挑战次数不足，提升VIP可获得更多挑战次数",
                                Callback<>(this,
                                           [] {
                                             if (Ptr<BaseController> c = Screens::Create("ChargeAndVIPController"))
                                               UIManager::NextMoudle(c);
                                           }),
                                {});
}

// ---- the top three and the legions -----------------------------------------------------------------------------

void SuperPvpView::OnClickShowTopPanel() {
  // The top three are asked for once per view; later taps just switch panels. An empty reply
  // leaves the list empty, so the next tap asks again.
  if (!topRankList.empty()) {
    currPanel->SetActive(false);
    topPanel->SetActive(true);
    return;
  }
  ReqRank().SuperArenaRankTop3({this, &SuperPvpView::TopCallback});
}

void SuperPvpView::TopCallback(std::vector<Ptr<ArenaTopInfo>> list) {
  topRankList = std::move(list);
  // Bounded by both the reply and the stage's slots, so extra entries are ignored.
  for (size_t i = 0; i < topRankList.size() && i < topPoss_.size(); ++i) {
    if (!topRankList[i]) continue;
    LoadModel(topRankList[i], topPoss_[i].get());
    if (i < topRankTips_.size() && topRankTips_[i]) topRankTips_[i]->init(topRankList[i], this);
  }
  currPanel->SetActive(false);
  topPanel->SetActive(true);
}

void SuperPvpView::OnClickShowCurrPanel() {
  currPanel->SetActive(true);
  topPanel->SetActive(false);
}

void SuperPvpView::onClickSuperPvpLegion() { UIManager::NextMoudle(MakePtr<SuperPvpLegionController>()); }

// ---- rank awards -----------------------------------------------------------------------------------------------

void SuperPvpView::InitAward() {
  // Builds the award panel once per view, however often it is called.
  if (awardBuilt_) return;
  awardBuilt_ = true;
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [key, row] : XmlSysConfig::FuncMall())
    if (row && key.find(SuperPvpRules::kRankAwardKey) != std::string::npos) rows.emplace_back(key, row->extra);
  ArenaLists::DrawAwardBands(*awardGrid, *awardItem, ArenaRules::AwardBands(rows, SuperPvpRules::kRankAwardKey),
                             "clover");
  if (!myTopInfo) return;
  // A rank outside the bands has no award, and the two labels then keep their text.
  if (auto award = SuperPvpRules::CurrentAward(rows, myTopInfo->rank)) {
    SuperText(currAwardGem.get(), "X" + std::to_string(award->gem));
    SuperText(currAwardClover.get(), "X" + std::to_string(award->clover));
  }
  SuperText(bestRank.get(), "第 " + std::to_string(myTopInfo->rankMax) + " 名");
  SuperText(currRank.get(), std::to_string(myTopInfo->rank));
}

void SuperPvpView::onClickReward() { awardPanel->SetActive(true); }
void SuperPvpView::CloseAward() { awardPanel->SetActive(false); }

// ---- the super score shop --------------------------------------------------------------------------------------

void SuperPvpView::SetNumLabel() {
  Ptr<Player> p = SuperPlayer();
  SuperText(numLabel.get(), std::to_string(p ? p->superScore : 0));
}

void SuperPvpView::onClickExchange() {
  // Opens at once with the score already known; the goods follow with the reply.
  exchangePanel->SetActive(true);
  SetNumLabel();
  ReqSuperArenaMall().QuerySuperArenaList({this, &SuperPvpView::SuperMallCallback});
}

void SuperPvpView::SuperMallCallback(std::vector<Ptr<Mall>> list, std::vector<int32_t> bought) {
  // Kept in a member because a refresh answers only with the bought list, and BuildGoods then
  // redraws from these goods.
  mallList = std::move(list);
  BuildGoods(bought);
  exchangePanel->SetActive(true);
}

void SuperPvpView::BuildGoods(const std::vector<int32_t>& bought) {
  Node& grid = *goodsGrid;
  // The old cells go first, since the grid is rebuilt on both the first list and each refresh.
  DestroyChildrenNow(&grid);
  // Each cell's callback holds this Ref, so it does nothing once the view has closed.
  Ref<SuperPvpView> self(this);
  for (const Ptr<Mall>& m : mallList) {
    if (!m) continue;
    Ref<Node> cell = Node::Instantiate(*goodsItem, &grid);
    if (!cell) continue;
    cell->name = "goods" + std::to_string(m->mallId);
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<ArenaGoodsItem>())
      item->InitSuper(
          m,
          [self] {
            if (self) self->SetNumLabel();
          },
          bought);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

void SuperPvpView::RefreshAreanGoods() {
  MessageController::Get().Show("刷新", "花费" + std::to_string(kSuperRefreshPrice) + "三叶草刷新",
                                {this,
                                 [this] {
                                   ReqSuperArenaMall().RefreshSuperArena({this, [this](std::vector<int32_t> bought) {
                                                                            // The refresh is paid from the score, so the label
                                                                            // is set again before the goods are redrawn.
                                                                            SetNumLabel();
                                                                            BuildGoods(bought);
                                                                          }});
                                 }},
                                {});
}

void SuperPvpView::CloseExchangePanel() { exchangePanel->SetActive(false); }

// ---- records ---------------------------------------------------------------------------------------------------

void SuperPvpView::ShowRecordRedPoint() {
  recodeRedPoint->SetActive(UserInstance::instance().redPoint.hasNewArenaRecord == 1);
}

void SuperPvpView::onClickReport() { ReqSuperPvpRecord().QueryArenaRecord({this, &SuperPvpView::RecordCallback}); }

void SuperPvpView::RecordCallback(std::vector<Ptr<PvpArenaRecord>> list) {
  // Without an own entry the records are drawn against rank 0.
  ArenaLists::DrawRecords(*recodeGrid, *recodeItem, std::move(list), myTopInfo ? myTopInfo->rank : 0,
                          ArenaBattleRecodeItem::RecodeType::SUPERPVP, NoRecode.get());
  recodePanel->SetActive(true);
}

void SuperPvpView::CloseBattleRecode() {
  // The flag is cleared before ShowRecordRedPoint reads it, so the mark goes out when the records
  // are closed, not when they are opened.
  UserInstance::instance().redPoint.hasNewArenaRecord = 0;
  ShowRecordRedPoint();
  recodePanel->SetActive(false);
  // The rows are dropped on closing; the next opening asks for the records again and redraws them.
  ArenaLists::Empty(*recodeGrid);
}

void SuperPvpView::onClickRank() { Goto().Go(GotoHelper::kRank, kSuperRankTab); }
