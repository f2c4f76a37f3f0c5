/*
 * Runs the arena screen: the opponents' plates, their models on a separate stage, the wait between
 * challenges, and the panels for purchases, teams and awards. InitView sets up the stage and the
 * plates, then requests the index, whose reply goes through GetArenaAll to the labels, the
 * opponents and the countdown. A challenge passes from a plate's wait check to its count check and
 * then to the server, and the reply starts the battle. When a wait is in the way, the view
 * remembers the plate so that paying to clear the wait can resume its fight. Routines and late
 * replies test their references, because the screen may close meanwhile.
 */
#include "pvp/arena/Arena.h"
#include "engine/scene/NodeChildren.h"
#include "engine/widgets/ChildWidgets.h"
#include "pvp/arena/ArenaLists.h"
#include "pvp/arena/PodiumModel.h"

#include <algorithm>

#include "activities/rules/ADPlayHelper.h"
#include "api/ReqBattleArena.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqGuide.h"
#include "api/ReqRank.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/rules/FightPower.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "net/RemoteContext.h"
#include "pvp/rules/ArenaRules.h"
#include "resources/AssetLoading.h"
#include "resources/RoleLoading.h"
#include "social/OtherPlayerInfo.h"
#include "social/share/WXShare.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/RemoteTexture.h"
#include "ui/StageViews.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kArenaStage = "UIPrefab/Arena/ArenaStage";
constexpr int32_t kArenaBattleType = 13;
// The index of the screen's own effect and the last one loaded, so fxGoList_ runs from fx0 to fx3;
// the indexes of the opponents' slots are used for the effects at their places.
constexpr int kScreenEffect = 3;
// The offset of the button group in the clear-wait panel when the advert button is shown; without
// that button the group sits at x 0.
constexpr float kAdGroupX = -73.5f, kGroupY = -88.5f;

// Null until the user data is there, so callers test the result.
Ptr<Player> ArenaPlayer() {
  Ptr<UserData> ud = UserInstance::UserData();
  return ud ? ud->player : nullptr;
}

Ptr<DailyArenaInfo> ArenaDay() {
  Ptr<DailyInfo> d = UserInstance::instance().GetDailyInfo();
  return d ? d->dailyArenaInfo : nullptr;
}

// Divided by 1000 to match the unit of waitTime and of the time in the index reply, which are
// compared with it.
int64_t ServerSeconds() { return UserInstance::instance().GetServerTime() / 1000; }

void ArenaText(Label* l, const std::string& text) {
  if (l) l->SetText(text);
}

}  // namespace

Ref<ArenaView> ArenaView::instance;
Ref<ArenaView> ArenaView::guiderArenaView;

// Returns a reference to the value kept in ArenaResults, so writing through either name changes
// the same one.
Ptr<ArenaTopChange>& ArenaController::arenaTopChane() { return ArenaResults::arenaTopChane; }

// ---- an opponent's plate ---------------------------------------------------------------------------------------

void ArenaRankItem::Awake() {
  // The button is looked up by name and may be missing, so one component can serve plates with
  // different sets of buttons.
  if (Node* b = node().FindDeep("lookButton"))
    if (Button* button = b->GetComponent<Button>()) button->OnClick({this, &ArenaRankItem::OnClickLookTeamInfo});
  if (Node* b = node().FindDeep("challengeButton"))
    if (Button* button = b->GetComponent<Button>()) button->OnClick({this, &ArenaRankItem::OnClickChallenge});
}

void ArenaRankItem::SetText(const char* child, const std::string& text) const { SetChildText(node(), child, text); }

// Fills an opponent's plate. A null entry is a valid state that shows the "no opponent" text; the
// view is kept in both cases, because clicks go through it.
void ArenaRankItem::Init(Ptr<ArenaTopInfo> entry, ArenaView* av) {
  ati = std::move(entry);
  view = Ref<ArenaView>(av);
  if (ati) {
    SetText("numLabel", "排名 " + std::to_string(ati->rank) + "\n战力 " + std::to_string(ati->totalFighting));
    SetText("nameLabel", ati->name);
  } else {
    SetText("numLabel", "暂无对手");
    SetText("nameLabel", "暂无对手");
  }
}

// The plate for the top three. The last parameter is not read and only selects this overload; a
// null entry leaves the labels unchanged.
void ArenaRankItem::Init(Ptr<ArenaTopInfo> entry, ArenaView* av, bool) {
  ati = std::move(entry);
  view = Ref<ArenaView>(av);
  if (!ati) return;
  SetText("nameLabel", ati->name);
  SetText("fightLabel", "战力 " + std::to_string(ati->totalFighting));
  SetText("levelLabel", "LV" + std::to_string(ati->level));
}

void ArenaRankItem::OnClickLookTeamInfo() {
  if (!ati) return;
  // The server's own players have no card: their team is what there is to see.
  if (ArenaRules::IsNpc(ati->playerId)) {
    if (view) view->ShowTeamInfo(ati);
    return;
  }
  OtherPlayerInfoController::Get().ShowOtherPlayerInfo(ati->playerId);
}

void ArenaRankItem::OnClickChallenge() {
  if (!view) return;
  Ptr<DailyArenaInfo> day = ArenaDay();
  // With waitTime 1000 the click is held back at server second 999 and goes through at 1000.
  // Without daily info the check is skipped and the server decides.
  if (day && ServerSeconds() < day->waitTime) {
    // Set before the panel opens, so that a paid clear can find this plate and go on to Fight.
    view->pendingChallenge_ = Ref<ArenaRankItem>(this);
    view->ClearTime();
    return;
  }
  Fight();
}

// Sends the challenge without looking at the wait, which the callers have dealt with. The
// remaining count is checked before the opponent, so with no challenges left even an empty plate
// leads to the purchase notice.
void ArenaRankItem::Fight() {
  if (!view) return;
  Ptr<DailyArenaInfo> day = ArenaDay();
  if (day && !ArenaRules::HasChallengeLeft(*day, view->VipExtra())) {
    view->ShowBuy();
    return;
  }
  if (!ati) {
    MessageController::Get().Show("此人不存在");
    return;
  }
  ReqBattleArena().StartFight({this, &ArenaRankItem::GetBattleField}, ati->playerId);
}

// The guide's battle uses its own request and skips the wait and count checks; its reply joins the
// normal path in GetBattleField.
void ArenaRankItem::GuiderPVPFight() {
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.ArenaFight({this, &ArenaRankItem::GetBattleField});
}

void ArenaRankItem::GetBattleField(Ptr<BattlePosInfo> bpi) {
  if (!bpi) return;
  // The battle's shared state is set before TurnBattle hands over: the new positions replace the
  // old ones, and the field and gate left by an earlier battle are reset.
  BattleInstance::SetPosInfo(std::move(bpi));
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(kArenaBattleType);
  loading->TurnBattle();
}

// Lets the view close its panel and stop the countdown first, then resumes the held challenge.
// When the clear failed, nothing more happens and the wait stays.
void ArenaRankItem::ClearTimeCallBack(bool f) {
  if (view) view->ClearTimeCallBack(f);
  if (f) Fight();
}

// ---- a hero of a team ------------------------------------------------------------------------------------------

void ArenaHeadItem::Init(const TinyPlayerRole& tpr) {
  // Sprite names count from 1 and rebirths from 0, so a hero with rebirth 0 gets "headframe_01"
  // and one with rebirth 2 gets "headframe_03".
  const std::string grade = std::to_string(tpr.rebirth + 1);
  auto sprite = [this](const char* child, const std::string& name) { SetChildSprite(node(), child, name); };
  sprite("frame", "headframe_0" + grade);
  sprite("bg", "headframe_bg_0" + grade);
  // The heroes' heads are pictures of their own, not atlas sprites.
  if (Node* head = node().FindDeep("head"))
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(tpr.roleId));
  Node* n = node().FindDeep("level");
  if (Label* l = n ? n->GetComponent<Label>() : nullptr) l->SetText(ArenaRules::HeadLevel(tpr.level, tpr.rebirth));
}

// ---- the screen ------------------------------------------------------------------------------------------------

void ArenaView::InitView() {
  instance = Ref<ArenaView>(this);
  ADCard();
  UIManager::PlayMainBGM();
  guiderArenaView = Ref<ArenaView>(this);
  // Must come before the loop over rankTips_, since that list is filled here.
  SetupStages();
  BindButtons();
  // Shows the plates as empty until the server's list arrives.
  for (size_t i = 0; i < rankTips_.size(); ++i)
    if (rankTips_[i]) rankTips_[i]->Init(nullptr, this);
  EventController& events = GlobalManager::eventController();
  // Each subscription made here is taken back in OnDestroy; keep the two in step, or an event
  // could reach a view that is gone.
  events.PushPlayerInfoEvent.Add(this, &ArenaView::OnPlayerInfo);
  events.PushDailyInfoEvent.Add(this, &ArenaView::OnDailyInfo);
  SetLabels();
  ShowRecordRedPoint();
  const bool guide = NewbieGuideView::OpenOver(&GuideScreens::arenaView, *this);
  // One callback serves both requests below, so the guide's list and the ordinary one are shown in
  // the same way.
  auto reply = Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t>(this, &ArenaView::GetArenaAll);
  PlayerGuiderInstance& g = PlayerGuiderInstance::Session();
  // The guide's own opponents are requested only when the guide is open and stands at exactly this
  // step; otherwise the screen loads as usual.
  if (guide && g.BigStep() == kGuideStep && g.SmallStep() == kGuideSmallStep) {
    ReqGuide req;
    req.SetContext(StrictContext::GetDefault());
    req.ArenaView(std::move(reply));
  } else {
    ReqBattleArena().IndexView(std::move(reply));
  }
  if (ArenaController* c = GetController(); c && c->goToShop) ShowExchangePanel();
}

void ArenaView::SetupStages() {
  std::string error;
  // Created without a parent, so the stage does not go away with the view's node and OnDestroy has
  // to remove it.
  Ref<Node> stage = Templates::Instantiate(kArenaStage, nullptr, &error);
  if (!stage) {
    Log::w("arena stage missing: " + error);
    return;
  }
  stage_ = stage;
  auto at = [&stage](const std::string& name) { return Ref<Node>(stage->FindDeep(name)); };
  myPos_ = at("myPos");
  for (int i = 0; i < ArenaRules::kOpponentSlots; ++i) {
    // Missing nodes are stored as empty references rather than skipped, so index i means the same
    // slot in all these lists.
    poss_.push_back(at("pos" + std::to_string(i)));
    topPoss_.push_back(at("top" + std::to_string(i)));
    Node* tip = node().FindDeep("rankTip" + std::to_string(i));
    rankTips_.push_back(Ref<ArenaRankItem>(tip ? tip->GetComponentInChildren<ArenaRankItem>(true) : nullptr));
    Node* top = node().FindDeep("topRankTip" + std::to_string(i));
    topRankTips_.push_back(Ref<ArenaRankItem>(top ? top->GetComponentInChildren<ArenaRankItem>(true) : nullptr));
  }
  for (int i = 0; i <= kScreenEffect; ++i) fxGoList_.push_back(at("fx" + std::to_string(i)));
  // The screen's sparkles start afresh each time the screen opens.
  if (fxGoList_.at(kScreenEffect)) {
    fxGoList_.at(kScreenEffect)->SetActive(false);
    fxGoList_.at(kScreenEffect)->SetActive(true);
  }
  // Two cameras of the same stage feed two views, one for the current opponents and one for the
  // top three.
  StageViews::DrawInto(challengeView.get(), stage.get(), "challengeCamera");
  StageViews::DrawInto(topView.get(), stage.get(), "topCamera");
}

// The button fields are used without a null test, so all of them must be set before the screen
// starts. A panel's mask calls the same method as its close button, so a click outside the panel
// closes it too.
void ArenaView::BindButtons() {
  batchButton->OnClick({this, &ArenaView::OnClickBatch});
  buyButton->OnClick({this, &ArenaView::OpenBuyPanel});
  rankButton->OnClick({this, &ArenaView::OnClickRank});
  topButton->OnClick({this, &ArenaView::OnClickShowTopPanel});
  awardButton->OnClick({this, &ArenaView::OpenAward});
  lineUpButton->OnClick({this, &ArenaView::OnClickLineUp});
  currButton->OnClick({this, &ArenaView::OnClickShowCurrPanel});
  diamondButton->OnClick({this, &ArenaView::OnClickCostDiamond});
  adButton->OnClick({this, &ArenaView::OnClickPlayAD});
  shareButton->OnClick({this, &ArenaView::ShareToRefrsh});
  closeClearButton->OnClick({this, &ArenaView::CloseClearTimePanel});
  clearMask->OnClick({this, &ArenaView::CloseClearTimePanel});
  okBuyButton->OnClick({this, &ArenaView::OnClikcBuy});
  closeBuyButton->OnClick({this, &ArenaView::CloseBuy});
  buyMask->OnClick({this, &ArenaView::CloseBuy});
  notLookVipButton->OnClick({this, &ArenaView::NotLookVip});
  vipMask->OnClick({this, &ArenaView::NotLookVip});
  lookVipButton->OnClick({this, &ArenaView::LookVip});
  closeTeamButton->OnClick({this, &ArenaView::CloseTeamInfo});
  teamMask->OnClick({this, &ArenaView::CloseTeamInfo});
  closeAwardButton->OnClick({this, &ArenaView::CloseAward});
  awardMask->OnClick({this, &ArenaView::CloseAward});
  exchangeButton->OnClick({this, &ArenaView::OnClickExchange});
  recordButton->OnClick({this, &ArenaView::OnClickWarRecord});
  refreshButton->OnClick({this, &ArenaView::RefreshAreanGoods});
  closeExchangeButton->OnClick({this, &ArenaView::CloseExchangePanel});
  exchangeMask->OnClick({this, &ArenaView::CloseExchangePanel});
  closeRecordButton->OnClick({this, &ArenaView::CloseBattleRecode});
  recordMask->OnClick({this, &ArenaView::CloseBattleRecode});
}

void ArenaView::OnDestroy() {
  EventController& events = GlobalManager::eventController();
  events.PushPlayerInfoEvent.Remove(this, &ArenaView::OnPlayerInfo);
  events.PushDailyInfoEvent.Remove(this, &ArenaView::OnDailyInfo);
  guiderArenaView = {};
  // These handles were collected by LoadOne while models loaded and are held until now, because
  // the models on the stage use them.
  for (AssetHandle& h : remoteHandles)
    if (h.IsValid()) h.Release();
  remoteHandles.clear();
  if (stage_) Destroy(stage_);
}

void ArenaView::ADCard() {
  // No ticket pack in the bag means a count of zero.
  Ptr<Pack> ticket = UserInstance::instance().GetPack(kAdTicket);
  ArenaText(adLabel.get(), ticket ? std::to_string(ticket->goodsCount) : "0");
}

void ArenaView::GetArenaAll(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> ati, int32_t time) {
  GameTool::CleanMemory();
  // Stored before the calls below: SetLabels needs the player's own entry for the rank, and
  // GetArenaTop needs its id to leave the player out of the opponents.
  ourAti = std::move(ati);
  SetLabels();
  if (ourAti && myPos_) LoadModel(ourAti, myPos_.get());
  GetArenaTop(std::move(list));
  SetBtnTime(time);
}

int32_t ArenaView::VipExtra() const {
  // A missing player counts as VIP level 0 and a missing table row as no extra challenges, so the
  // count checks still get a number.
  Ptr<Player> p = ArenaPlayer();
  Ptr<VipConst> row = XmlSysConfig::FindVipByLevel(p ? p->vipLevel : 0);
  return row ? row->arenaBattleCount : 0;
}

// Redraws the labels from the current data and may be called at any time. It runs once before the
// index reply, when ourAti is still null, so the lines about rank are filled by a later call.
void ArenaView::SetLabels() {
  Ptr<Player> p = ArenaPlayer();
  if (!p) return;
  ArenaText(scoreLabel.get(), " " + std::to_string(p->score));
  ArenaText(mallScore.get(), " " + std::to_string(p->score));
  // The reward hours are the server's, whatever the device's clock says.
  ArenaText(nextTime.get(), ArenaRules::NextRewardTime(UserInstance::instance().GetServerDateTime().Hour()));
  Ptr<DailyArenaInfo> day = ArenaDay();
  // Stands in for missing daily info, so the labels show a day's untouched defaults instead of
  // stale text.
  const DailyArenaInfo none;
  const DailyArenaInfo& d = day ? *day : none;
  ArenaText(buyTip.get(), ArenaRules::BuyTip(p->vipLevel, d.vipCount));
  if (ourAti) ArenaText(rankLabel.get(), std::to_string(ourAti->rank));
  ArenaText(countLabel.get(), ArenaRules::CountLabel(d, VipExtra()));
  ArenaText(nameLabel.get(), p->name);
  if (Ptr<PlayerExtra> extra = UserInstance::instance().playerExtra; extra && extra->playerDefaultRole)
    ArenaText(fightingLabel.get(),
              "战力：" + std::to_string(PlayerRoleInfo::FindAllFighting(extra->playerDefaultRole)));
  // The rest depends on the player's rank: the best rank and the reward of the band that the rank
  // falls in.
  if (!ourAti) return;
  ArenaText(bestRank.get(), "第 " + std::to_string(ourAti->rankMax) + " 名");
  ArenaText(currRank.get(), std::to_string(ourAti->rank));
  const auto threshold = ArenaRules::AwardThreshold(ourAti->rank);
  if (!threshold) return;
  Ptr<FuncMall> row = XmlSysConfig::ShowFuncMall(ArenaRules::kRankAwardKey + std::to_string(*threshold));
  if (!row) return;
  const auto awards = GoodsAttribute::stringToAwardList(row->extra);
  // The row must give two awards. Their order in the table is fixed: the first goes to the gem
  // label and the second to the apple label.
  if (!awards || awards->size() < 2 || !awards->at(0) || !awards->at(1)) return;
  ArenaText(currAwardApple.get(), "X" + std::to_string(awards->at(1)->num));
  ArenaText(currAwardGem.get(), "X" + std::to_string(awards->at(0)->num));
}

// ---- opponents -------------------------------------------------------------------------------------------------

void ArenaView::GetArenaTop(std::vector<Ptr<ArenaTopInfo>> list) {
  // An own id of 0 means that it is not known, and then only null entries are removed.
  const int64_t own = ourAti ? ourAti->playerId : 0;
  std::erase_if(list, [own](const Ptr<ArenaTopInfo>& a) { return !a || (own != 0 && a->playerId == own); });
  cacheArenaList = std::move(list);
  // Restarts the period in which OnClickBatch redraws from this list instead of asking the server
  // again.
  exchangeTime = Time::time();
  RandomChange();
}

void ArenaView::RandomChange() {
  // The random source is passed in as a function that gives a number from 0 up to but not
  // including n, so the rule itself stays free of engine calls.
  std::vector<Ptr<ArenaTopInfo>> drawn = ArenaRules::Draw(cacheArenaList, [](int n) { return Random::Range(0, n); });
  std::vector<std::pair<Ptr<ArenaTopInfo>, int>> load;
  for (int slot = 0; slot < ArenaRules::kOpponentSlots; ++slot) {
    // A short draw leaves the last slots without an entry; with two drawn, slots 0 and 1 are
    // filled and the others are emptied.
    Ptr<ArenaTopInfo> entry = size_t(slot) < drawn.size() ? drawn[size_t(slot)] : nullptr;
    Ref<ArenaRankItem> row = size_t(slot) < rankTips_.size() ? rankTips_[size_t(slot)] : Ref<ArenaRankItem>();
    if (entry) {
      load.emplace_back(entry, slot);
      // Hidden while the opponent changes; LoadModels turns it on again.
      if (fxGoList_.at(size_t(slot))) fxGoList_.at(size_t(slot))->SetActive(false);
    } else if (size_t(slot) < poss_.size()) {
      // An empty slot shows nobody: the opponent drawn before leaves with his entry.
      DestroyChildrenNow(poss_[size_t(slot)].get());
    }
    if (row) row->Init(entry, this);
  }
  // The list is moved into the routine, which goes on over later frames when the locals here no
  // longer exist.
  StartRoutine(LoadModels(Ref<ArenaView>(this), std::move(load)));
}

Routine ArenaView::LoadModels(Ref<ArenaView> self, std::vector<std::pair<Ptr<ArenaTopInfo>, int>> list) {
  // Waits a frame between models to spread the work. The view may be destroyed during each wait,
  // so self is tested again before it is used.
  co_await EndOfFrame();
  if (!self) co_return;
  for (auto& [ati, slot] : list) {
    if (size_t(slot) < self->poss_.size()) self->LoadModel(ati, self->poss_[size_t(slot)].get());
    co_await EndOfFrame();
    if (!self) co_return;
  }
  // The effects return together, after the loads have been started; LoadModel does not wait for a
  // model to finish.
  for (auto& [ati, slot] : list)
    if (Ref<Node> fx = self->fxGoList_.at(size_t(slot))) fx->SetActive(true);
}

void ArenaView::LoadModel(const Ptr<ArenaTopInfo>& ati, Node* pos) {
  if (!ati || !pos) return;
  // The node is passed as a Ref, since it may be destroyed before the model arrives.
  StartRoutine(LoadOne(Ref<ArenaView>(this), ati, Ref<Node>(pos)));
}

Routine ArenaView::LoadOne(Ref<ArenaView> self, Ptr<ArenaTopInfo> ati, Ref<Node> pos) {
  return PodiumModel::Load({[self] { return bool(self); },
                            [self](const AssetHandle& h) {
                              // Keeps the handle for OnDestroy to release. If the view has gone by
                              // then, nobody would release it later, so it is given back at once.
                              if (self)
                                self->remoteHandles.push_back(h);
                              else
                                h.Release();
                            },
                            [self] {
                              if (self) ++self->modelsShown;
                            },
                            "arena"},
                           std::move(ati), std::move(pos));
}

void ArenaView::OnClickBatch() {
  // One button has three uses: during a wait it offers to clear it, after kSearchSeconds it asks
  // for new opponents, and before that it draws again from the cached list.
  if (WaitRunning()) {
    // This click is not about one opponent, so an earlier held challenge is dropped and clearing
    // the wait will not start a fight.
    pendingChallenge_ = {};
    ClearTime();
    return;
  }
  if (Time::time() - exchangeTime > ArenaRules::kSearchSeconds) {
    ReqBattleArena().Search({this, &ArenaView::GetArenaTop});
    return;
  }
  RandomChange();
}

// ---- the wait --------------------------------------------------------------------------------------------------

bool ArenaView::WaitRunning() const { return countDown && countDown->node().activeSelf(); }

void ArenaView::SetBtnTime(int32_t time) {
  // The time is a moment in server seconds, not a duration: 1060 at server second 1000 leaves 60.
  // It is widened to 64 bits before subtracting.
  const int64_t remaining = int64_t(time) - ServerSeconds();
  Node& label = countDown->node();
  // An earlier timer is removed at once; otherwise two would write to the same label, and the old
  // one could end the new wait early.
  if (auto* old = label.GetComponent<TimerCountDown>()) DestroyImmediate(old);
  // A moment already past means there is no wait. The label's active state is what WaitRunning
  // reads, so hiding it also gives the button back its usual use.
  if (remaining < 0) {
    ArenaText(batchText.get(), "换一批");
    label.SetActive(false);
    return;
  }
  label.SetActive(true);
  ArenaText(batchText.get(), "立即重置");
  // Shown until the first tick writes the real time.
  countDown->SetText("00:00");
  auto& timer = label.AddComponent<TimerCountDown>();
  timer.totalSeconds = static_cast<int>(remaining);
  timer.OnChange = {this, [this](TimeSpan, int left) { OnWaitTick(left); }};
  timer.OnOver = {this, &ArenaView::OnWaitOver};
}

void ArenaView::OnWaitTick(int seconds) { countDown->SetText(ArenaRules::WaitText(seconds)); }

void ArenaView::OnWaitOver() {
  ArenaText(batchText.get(), "换一批");
  countDown->node().SetActive(false);
}

// Opens the panel that offers ways to end the wait; it clears nothing itself. The advert and share
// buttons appear only when they can be used.
void ArenaView::ClearTime() {
  Ptr<PlayerExtra> extra = UserInstance::instance().playerExtra;
  const bool ad = extra && extra->isOpenAd;
  adButton->node().SetActive(ad);
  btnTrans->SetLocalPosition({ad ? kAdGroupX : 0.0f, kGroupY, 0});
  ADCard();
  clearTimePanel->SetActive(true);
  shareButton->node().SetActive(WXShare::Enabled() && WXShare::Count(kShareCounter) > 0);
}

void ArenaView::OnClickCostDiamond() {
  MessageController::Get().Show("", "是否花50钻石清除冷却时间",
                                {this,
                                 [this] {
                                   // Sent only after the player confirms. The held plate is looked
                                   // up when the reply arrives: if there is one, it closes the
                                   // panel through the view and then fights, otherwise only the
                                   // wait is cleared.
                                   ReqBattleArena().ClearWaitTime({this, [this](bool f) {
                                                                     if (ArenaRankItem* item = pendingChallenge_.get())
                                                                       item->ClearTimeCallBack(f);
                                                                     else
                                                                       ClearTimeCallBack(f);
                                                                     // Forgotten whatever the result, so that a later
                                                                     // clear does not start this challenge again.
                                                                     pendingChallenge_ = {};
                                                                   }});
                                 }},
                                {});
}

// Only starts the advert. Its result comes back through the arenaClearTime hook set in
// RegisterPvp.
void ArenaView::OnClickPlayAD() { ADPlayHelper::CallPlayAD(kAdClearArena); }

void ArenaView::ShareToRefrsh() {
  // The lambda holds a Ref instead of this, because the screen may close while the player is
  // sharing.
  WXShare::DoShare([self = Ref<ArenaView>(this)] {
    if (!self) return;
    // Hidden at once so that the same panel does not offer a second share while the first is being
    // handled.
    self->shareButton->node().SetActive(false);
    self->StartRoutine(ShareThenClear(self));
  });
}

// A counted share clears the wait as soon as the session is live: at once when the connection held, after the new
// login when it dropped meanwhile.
Routine ArenaView::ShareThenClear(Ref<ArenaView> self) {
  // The condition also holds once the view is gone; without that, the routine would go on waiting
  // for a connection on behalf of a closed screen.
  co_await Until([self] { return !self || WXShare::Connected(); });
  if (!self) co_return;
  ReqDailyInviteInfo().ClearWaitTime({self.get(), &ArenaView::ClearTimeCallBack}, kShareClearArena);
  // The share is counted as soon as the request is sent, without waiting for its reply.
  WXShare::Lower(kShareCounter);
  WXShare::Finish();
}

void ArenaView::CloseClearTimePanel() {
  // Closing the panel gives up the held challenge; otherwise clearing the wait later from the
  // batch button could start a fight nobody asked for.
  pendingChallenge_ = {};
  clearTimePanel->SetActive(false);
}

void ArenaView::ClearTimeCallBack(bool f) {
  if (!f) return;
  // The timer goes before the label is hidden, so it cannot tick or report its end after the wait
  // was cleared.
  if (auto* old = countDown->node().GetComponent<TimerCountDown>()) DestroyImmediate(old);
  countDown->node().SetActive(false);
  ArenaText(batchText.get(), "换一批");
  clearTimePanel->SetActive(false);
}

// ---- challenges ------------------------------------------------------------------------------------------------

void ArenaView::ShowBuy() {
  MessageController::Get().Show("", "你的挑战次数不足，提升VIP可获得更多挑战次数",
                                Callback<>(this, [] { GlobalManager::GoToCharget(); }), {});
}

void ArenaView::OpenBuyPanel() {
  // Refreshed first, so the panel opens with the current count of purchases.
  SetLabels();
  buyPanel->SetActive(true);
}

void ArenaView::OnClikcBuy() {
  Ptr<Player> p = ArenaPlayer();
  Ptr<DailyArenaInfo> day = ArenaDay();
  // Every purchase of the day made: the VIP notice tells where more come from, and nothing is sent.
  if (p && day && day->vipCount >= p->vipLevel + 1) {
    OpenLookVip();
    return;
  }
  ReqBattleArena().BuyBattleCount({this, &ArenaView::Buy}, 1);
}

void ArenaView::Buy(bool flag, Ptr<DailyInfo> di) {
  if (!flag || !di) return;
  // The new daily info must be stored before SetLabels, which reads the counts from there and not
  // from the reply.
  UserInstance::instance().SetDailyInfo(std::move(di));
  SetLabels();
}

void ArenaView::CloseBuy() { buyPanel->SetActive(false); }
void ArenaView::OpenLookVip() { vipPanel->SetActive(true); }
void ArenaView::NotLookVip() { vipPanel->SetActive(false); }

void ArenaView::LookVip() {
  vipPanel->SetActive(false);
  GlobalManager::GoToCharget();
}

// ---- the top three, the team, the awards -----------------------------------------------------------------------

void ArenaView::OnClickShowTopPanel() {
  // The top three are fetched once and kept while the screen is open. An empty reply leaves the
  // list empty, so the next click asks again.
  if (!topRankList.empty()) {
    currPanel->SetActive(false);
    topPanel->SetActive(true);
    return;
  }
  ReqRank().ArenaRankTop3({this, &ArenaView::GetTopList});
}

void ArenaView::GetTopList(std::vector<Ptr<ArenaTopInfo>> list) {
  topRankList = std::move(list);
  for (size_t i = 0; i < topRankList.size() && i < topPoss_.size(); ++i) {
    // A null entry is skipped without closing the gap, so the others keep the places of their
    // ranks.
    if (!topRankList[i]) continue;
    LoadModel(topRankList[i], topPoss_[i].get());
    // The false only selects the overload for the top three's plates, which have separate labels
    // for power and level.
    if (i < topRankTips_.size() && topRankTips_[i]) topRankTips_[i]->Init(topRankList[i], this, false);
  }
  currPanel->SetActive(false);
  topPanel->SetActive(true);
}

void ArenaView::OnClickShowCurrPanel() {
  currPanel->SetActive(true);
  topPanel->SetActive(false);
}

void ArenaView::ShowTeamInfo(const Ptr<ArenaTopInfo>& ati) {
  if (!ati) return;
  teamName->SetText(ati->name);
  teamNum->SetText(ArenaRules::TeamNumbers(*ati));
  Node& grid = *headGrid;
  // The old cells must be gone before the layout runs, or Reposition would leave room for them.
  DestroyChildrenNow(&grid);
  for (const Ptr<TinyPlayerRole>& r : ati->roles) {
    if (!r) continue;
    Ref<Node> cell = Node::Instantiate(*headTemplate, &grid);
    if (!cell) continue;
    // Makes the copy visible even when the template itself is kept inactive.
    cell->SetActive(true);
    if (auto* head = cell->GetComponent<ArenaHeadItem>()) head->Init(*r);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
  teamPanel->SetActive(true);
}

void ArenaView::CloseTeamInfo() { teamPanel->SetActive(false); }

void ArenaView::OpenAward() {
  // The rows are built anew from the configuration each time the panel opens.
  InitAward();
  awardPanel->SetActive(true);
}

void ArenaView::InitAward() {
  std::vector<std::pair<std::string, std::string>> rows;
  // Searching backwards from position 0 can only match at the start, so this keeps the keys that
  // begin with the award prefix. The same prefix goes to AwardBands with the full keys.
  for (const auto& [key, row] : XmlSysConfig::FuncMall())
    if (row && key.rfind(ArenaRules::kRankAwardKey, 0) == 0) rows.emplace_back(key, row->extra);
  ArenaLists::DrawAwardBands(*awardGrid, *awardRowTemplate, ArenaRules::AwardBands(rows, ArenaRules::kRankAwardKey),
                             "apple");
}

void ArenaView::CloseAward() { awardPanel->SetActive(false); }

// These two buttons leave for other screens through the shared navigation keys, so the arena does
// not depend on their controllers.
void ArenaView::OnClickRank() { Goto().Go(GotoHelper::kRank, 5); }
void ArenaView::OnClickLineUp() { Goto().Go(GotoHelper::kLineUp); }
