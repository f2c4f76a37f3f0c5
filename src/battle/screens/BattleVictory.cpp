/*
 * Fills and reveals the screen after a won fight and leads back to the hall. Unless the type is 28
 * or 31, InitView starts LoadPageData, which over several frames reads the result, builds reward,
 * counter and hero cells from hidden templates and calls StartCallAnimation. That schedules the
 * reveal by delays: rewards, heroes, then pet, buttons and level-up. InitData's showButton picks
 * the button bar shown at the end. Waits can outlast the view, so the routines hold a Ref to it
 * and test it on waking. AutoClickController counts down alongside and calls the view's NextClick.
 */
#include "battle/screens/BattleVictory.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleLeave.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/EndScreenRules.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/ScreenFit.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "items/rules/PetRoleData.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/RemoteTexture.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/VisualHelpers.h"

namespace {

constexpr uint32_t kGoldColour = 0xD9D864, kExpColour = 0xD8D8D8, kAppleColour = 0xFFFFFF;
constexpr int32_t kGoldIcon = 3, kExpIcon = 7, kAppleIcon = 5;
constexpr int32_t kWideIconAbove = 4;
constexpr float kNarrowIcon = 25, kWideIcon = 45;
constexpr int32_t kGoldItemId = -3;
// The board of a victory with nothing between its note and its buttons.
constexpr float kShortBoardHeight = 300;
// Without the heroes' band the rewards' well ends a margin over the buttons; without a row of items the well loses
// its height, and its counters rise to stand in the middle of what is left under its title.
constexpr float kHeroBandCut = 94, kItemRowCut = 56, kCountersRise = 16;
const Vec3 kSeriesAwardsPos(0, -162, 0), kSeriesInfoPos(16, -40, 0);

int32_t Type() { return BattleInstance::instance().TypeValue(); }

void Show(const Outlet<Node>& n, bool on) {
  if (n) n->SetActive(on);
}

void SetText(const Outlet<Label>& l, const std::string& text) {
  if (l) l->SetText(text);
}

// Empty when the field, its record, the list or its last entry is missing, so WinTips can be asked
// even without a fight record.
std::optional<int32_t> LastRound() {
  auto field = BattleInstance::Field();
  if (!field || !field->record || field->record->list.empty() || !field->record->list.back()) return std::nullopt;
  return field->record->list.back()->round;
}

Ptr<ItemBase> ItemOf(int32_t id) {
  for (const auto& i : XmlSysConfig::ItemList())
    if (i && i->id == id) return i;
  return nullptr;
}

// Items in these id ranges, bounds included, get the "fx" child of their reward cell switched on.
bool IsCardOrHouseItem(int32_t id) { return (id >= 3000 && id <= 3999) || (id >= 9000 && id <= 11999); }

Ptr<SuperPvpBattleInfo> Series() { return SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo(); }

// Labels whose number cell binds by child names: "num" the count, "icon" its picture, "bar" the bar.
UpdateLabelNumer& CellOf(Node& cell) {
  // Clones are bound at run time, and a child that a template lacks leaves its field untouched.
  // The same function therefore serves counters, hero heads and experience bars, and callers test
  // a field before using it.
  auto& c = cell.GetOrAddComponent<UpdateLabelNumer>();
  if (Node* n = cell.FindDeep("num")) c.label_num = n->GetComponent<Label>();
  if (Node* n = cell.FindDeep("icon")) c.sprite_icon = n->GetComponent<Sprite>();
  if (Node* n = cell.FindDeep("bar")) c.process_bar = n->GetComponent<ProgressBar>();
  if (Node* n = cell.FindDeep("head")) c.headIco = n;
  if (Node* n = cell.FindDeep("element")) c.star = n->GetComponent<Sprite>();
  if (Node* n = cell.FindDeep("class")) c.teyp = n->GetComponent<Sprite>();
  if (Node* n = cell.FindDeep("frame")) c.frame = n->GetComponent<Sprite>();
  if (Node* n = cell.FindDeep("bg")) c.bg = n->GetComponent<Sprite>();
  return c;
}

}  // namespace

// The result travels on the controller, where InitRewadData looks when the battle field holds
// none.
void BattleVictoryScreens::Open(Ptr<BattleResult> result) {
  auto c = MakePtr<BattleVictoryController>();
  c->battleResult = std::move(result);
  UIManager::NextMoudle(Ptr<BaseController>(c));
}

void BattleVictoryView::InitView() {
  // With sharing disabled the button's visibility is not touched here and stays as the layout has
  // it.
  if (Global::ShareEnable() && share_Btn) share_Btn->node().SetActive(Live::showShareBtn);
  if (share_Btn) share_Btn->OnClick({this, &BattleVictoryView::OnClickShare});
  if (button_next) button_next->OnClick({this, &BattleVictoryView::NextClick});
  if (adButton) adButton->OnClick({this, &BattleVictoryView::OnClickADPlay});
  if (closeRankUp) closeRankUp->OnClick({this, &BattleVictoryView::OnClickCloseRnakUp});
  if (petMask) petMask->OnClick({this, &BattleVictoryView::ClosePetPanel});
  for (const char* name : {"closeBtn0", "closeBtn2", "closeBtn4"})
    if (Node* n = node().FindDeep(name))
      if (auto* b = n->GetComponent<Button>()) b->OnClick({this, &BattleVictoryView::CloseCurPanel});
  if (Node* n = node().FindDeep("dataBtn"))
    if (auto* b = n->GetComponent<Button>()) b->OnClick({this, &BattleVictoryView::OnClickDataButton});
  if (Node* n = node().FindDeep("replayBtn"))
    if (auto* b = n->GetComponent<Button>()) b->OnClick({this, &BattleVictoryView::PlayFightVideo});
  // The count-down needs this link back to the view, or it would end without moving on.
  if (Node* n = node().FindDeep("autoClick"))
    if (auto* a = n->GetComponent<AutoClickController>()) a->battleVictoryView = this;
  // These are templates to be cloned; each clone is activated on its own after it is made.
  for (auto* t : {&propItem, &propGoldItem, &roleHeadItem, &roleProcessItem, &starFx})
    if (*t) (*t)->SetActive(false);
  if (stars)
    for (auto& s : stars->children())
      if (s) s->SetActive(false);
  const int32_t t = Type();
  // These two types skip LoadPageData and so get no item cells or counters. InitRewadData has to
  // run first, because the animation reads totalStar and isPVE, and the rank routine reads the
  // star count from br.
  if (t == 28 || t == 31) {
    InitRewadData();
    StartCallAnimation();
    initSuperPvpRank();
    return;
  }
  InitUpRankHightest();
  StartRoutine(LoadPageData(this));
  InitLeagueTrialResultInfo();
}

void BattleVictoryView::InitData() {
  const int32_t t = Type();
  // The elite condition is asked for type 2 alone; for other types the second argument is false.
  showButton = EndScreenRules::VictoryButtonBar(t, t == 2 && GetEliteOpenCondition());
  if (EndScreenRules::VictoryHidesRewards(t)) {
    Show(awards, false);
    Show(headExpBar, false);
  }
}

bool BattleVictoryView::GetEliteOpenCondition() {
  auto& bi = BattleInstance::instance();
  // Model 0 has no further condition. Otherwise the next gate must exist and be reached by the
  // player's career.
  if (bi.CURR_BATTLE_MODEL == 0) return true;
  auto gate = ChapterHelper::GetSingleGateDefine(bi.CURR_BATTLE_GATEID + 1);
  if (!gate) return false;
  auto career = UserInstance::HasInstance() ? UserInstance::instance().GetPlayerCareer() : nullptr;
  // The highest gate is rounded down to a multiple of ten: 1234 becomes 1230, so a next gate 1230
  // counts as open and 1231 does not. Without a career it is 0.
  const int32_t maxGate = career ? career->maxGateId / 10 * 10 : 0;
  return maxGate >= gate->gateId;
}

void BattleVictoryView::InitUpRankHightest() {
  Log::i("BattleType:" + std::to_string(Type()));
  const int32_t t = Type();
  if (t != 13 && t != 26 && t != 27 && t != 28) return;
  Show(headExpBar, false);
  auto atc = ArenaResults::arenaTopChane;
  // The rank change is left by the arena in shared state; when there is none the block stays as it
  // was.
  if (!atc) return;
  SetText(arenaReward, std::to_string(atc->awardNum));
  SetText(highestRanking, std::to_string(atc->oldRank));
  SetText(currRanking, std::to_string(atc->nowRank));
  SetText(upRankNum, EndScreenRules::RankUpText(atc->oldRank, atc->nowRank, true));
  Show(arenaTopChangeGo, true);
  // An award below 1 means only the gain is shown, so the caption shrinks to one line and the
  // award text is hidden.
  if (atc->awardNum < 1) {
    SetText(labels, "当前提升排名：");
    Show(hightextAward, false);
  } else {
    SetText(labels, "历史最高排名：\n当前提升排名：\n获得奖励：");
    Show(hightextAward, true);
  }
  // Each number stands on the line of its caption: with the gain alone, the highest rank has none.
  if (highestRanking) highestRanking->node().SetActive(atc->awardNum >= 1);
}

void BattleVictoryView::InitLeagueTrialResultInfo() {
  const int32_t t = Type();
  if (t != 34 && t != 37) return;
  // The stars are set by hand because LoadPageData has not read the result yet: it waits a frame
  // first. It calls StartCallAnimation again later, and starting_ keeps the delayed steps from
  // being scheduled twice.
  totalStar = 3;
  StartCallAnimation();
  if (auto s = Series()) {
    SetText(scoreLabel, EndScreenRules::SeriesScore(s->winTimes, s->failTimes, nullptr));
    if (scoreLabel) scoreLabel->node().SetActive(true);
    SetText(leagueScroe, s->mult_extral);
  }
  Show(leagueTrialObj, true);
  if (battleInfo) battleInfo->node().SetActive(false);
}

Routine BattleVictoryView::LoadPageData(Ref<BattleVictoryView> self) {
  // Cells of an earlier fill are removed from the four grids, sparing the templates the clones
  // come from. The loop runs over a copy because DestroyImmediate changes the child list.
  for (Node* grid :
       {self->roleProcessGrid ? &self->roleProcessGrid->node() : nullptr,
        self->propGoldGrid ? &self->propGoldGrid->node() : nullptr, self->propGrid ? &self->propGrid->node() : nullptr,
        self->roleHeadGrid ? &self->roleHeadGrid->node() : nullptr})
    if (grid)
      for (auto& child : std::vector<std::shared_ptr<Node>>(grid->children()))
        if (child && child.get() != self->propItem.get() && child.get() != self->propGoldItem.get() &&
            child.get() != self->roleHeadItem.get() && child.get() != self->roleProcessItem.get())
          DestroyImmediate(child.get());
  co_await EndOfFrame();
  if (!self) co_return;
  // The order matters: InitRewadData sets br and totalGold, FormatAward needs br and sums
  // totalAppleGold, and the counters further down need all three.
  self->InitRewadData();
  co_await EndOfFrame();
  if (!self) co_return;
  self->FormatAward();
  co_await EndOfFrame();
  if (!self) co_return;
  if (EndScreenRules::VictoryShowsHeroExp(Type())) {
    self->ShowPVERoleExp();
    co_await EndOfFrame();
  } else {
    Show(self->headExpBar, false);
  }
  co_await EndOfFrame();
  if (!self) co_return;
  self->InitRewardGoldAndExp(self->totalGold, std::to_string(kGoldIcon), kGoldColour);
  self->InitRewardGoldAndExp(self->br ? self->br->exp : 0, std::to_string(kExpIcon), kExpColour);
  self->InitRewardGoldAndExp(self->totalAppleGold, std::to_string(kAppleIcon), kAppleColour);
  // Started after the hero cells exist, so that roleProcessList is full when the delayed step sets
  // the bars moving.
  self->StartCallAnimation();
  co_await EndOfFrame();
  co_await EndOfFrame();
}

void BattleVictoryView::InitRewadData() {
  isPVE = BattleInstance::IsPVE();
  auto field = BattleInstance::Field();
  br = field ? field->result : nullptr;
  if (!br) {
    // Every opener provides a result; the one the driver handed over is the fallback.
    if (auto* c = GetController()) br = c->battleResult;
  }
  // Without any result the stars and gold keep their earlier values, and the later steps test br
  // themselves.
  if (!br) return;
  // Type 14 counts as three stars. It is written into the result itself, so other readers of that
  // object see 3 as well.
  if (Type() == 14) br->star = 3;
  totalStar = br->star;
  SetWinTips(*br);
  totalGold = br->gold;
}

void BattleVictoryView::SetWinTips(const BattleResult& result) {
  SetText(battleInfo,
          EndScreenRules::WinTips(Type(), BattleInstance::instance().CURR_BATTLE_GATEID, result.roleDead, LastRound()));
}

// Item awards become one cell each, while apples are added up for a single counter that
// LoadPageData makes later. Other award types are passed over here.
void BattleVictoryView::FormatAward() {
  bool madeIcon = false;
  totalAppleGold = 0;
  if (br)
    for (const auto& a : br->list) {
      if (!a) continue;
      if (a->type == Award::TYPE_ITEM) {
        // An item missing from the config makes no cell. Comparing the list's size shows whether a
        // cell really came, so the "no award" note can still appear when every item was unknown.
        const size_t before = propRewadList.size();
        InitRewadPropData(*a);
        madeIcon = madeIcon || propRewadList.size() > before;
      } else if (a->type == Award::TYPE_APPLE) {
        totalAppleGold += static_cast<int32_t>(a->num);
      }
    }
  if (propGrid) propGrid->Reposition();
  if (!madeIcon && EndScreenRules::VictoryShowsNoAward(Type())) Show(noAward, true);
}

void BattleVictoryView::InitRewadPropData(const Award& award) {
  if (!propItem || !propGrid || !ItemOf(award.itemId)) return;
  Ref<Node> cell = Node::Instantiate(*propItem, &propGrid->node());
  cell->name = propItem->name + "_" + std::to_string(award.itemId);
  if (auto* p = cell->GetComponentInChildren<PropItem>(true)) p->InitTexture(award);
  cell->SetActive(true);
  if (IsCardOrHouseItem(award.itemId))
    if (Node* fx = cell->FindDeep("fx")) fx->SetActive(true);
  propRewadList.push_back(cell);
}

void BattleVictoryView::InitRewardGoldAndExp(int32_t totalCnt, const std::string& iconName, uint32_t rgb) {
  // A total of 0 or less makes no counter, so callers pass their totals unchecked.
  if (totalCnt <= 0 || !propGoldItem || !propGoldGrid) return;
  Ref<Node> cell = Node::Instantiate(*propGoldItem, &propGoldGrid->node());
  cell->SetActive(true);
  UpdateLabelNumer& c = CellOf(*cell);
  if (c.sprite_icon) {
    c.sprite_icon->SetSprite("-" + iconName);
    // Icon 3 falls under the limit of 4 and is 25 wide; icons 5 and 7 are 45 wide.
    c.sprite_icon->SetWidth(std::stoi(iconName) <= kWideIconAbove ? kNarrowIcon : kWideIcon);
  }
  if (c.label_num) {
    c.label_num->SetText(std::to_string(totalCnt));
    c.label_num->SetColor(Color::Rgb(rgb));
  }
  c.nTotalCnt_Exp = static_cast<float>(totalCnt);
  // For a total of 400, nTotalCnt_Exp is 400 and nCurCnt_Exp is 20; the label already shows the
  // full count.
  c.nCurCnt_Exp = std::sqrt(static_cast<float>(totalCnt));
  propGoldList.push_back(&c);
  propGoldGrid->Reposition();
}

void BattleVictoryView::ShowPVERoleExp() {
  if (!br) return;
  // Each hero gets a head cell and a bar cell, added in the same order to two separate grids, so
  // the two rows match as long as both templates and grids are present.
  for (const auto& e : br->roles) {
    if (!e) continue;
    if (roleHeadItem && roleHeadGrid) {
      Ref<Node> cell = Node::Instantiate(*roleHeadItem, &roleHeadGrid->node());
      cell->SetActive(true);
      UpdateLabelNumer& c = CellOf(*cell);
      c.SetHead(e->roleId, e->rebirth);
      if (Node* l = cell->FindDeep("level"))
        if (auto* label = l->GetComponent<Label>()) label->SetText("Lv." + std::to_string(e->newLevel));
      if (Node* up = cell->FindDeep("upgrade")) up->SetActive(e->newLevel > e->oldLevel);
      roleHeadList.push_back(&c);
    }
    if (roleProcessItem && roleProcessGrid) {
      Ref<Node> cell = Node::Instantiate(*roleProcessItem, &roleProcessGrid->node());
      cell->SetActive(true);
      UpdateLabelNumer& c = CellOf(*cell);
      if (c.process_bar) c.process_bar->SetValue(0);
      // Both ends are fractions of a level: 30 of 120 gives 0.25. A full value of 0 gives 0
      // instead of a division by zero. level_Proc carries the levels gained, so from level 4 to 6
      // it is 2.
      c.nCurValue_Proc = e->oldFullExp != 0 ? static_cast<float>(e->oldExp) / e->oldFullExp : 0;
      c.nLastValue_Proc = e->newFullExp != 0 ? static_cast<float>(e->newExp) / e->newFullExp : 0;
      c.level_Proc = e->newLevel - e->oldLevel;
      roleProcessList.push_back(&c);
    }
  }
  if (roleHeadGrid) roleHeadGrid->Reposition();
  if (roleProcessGrid) roleProcessGrid->Reposition();
}

void BattleVictoryView::DelayExecute(std::function<void()> action, float delay) {
  StartRoutine(Delayed(this, std::move(action), delay));
}

Routine BattleVictoryView::Delayed(Ref<BattleVictoryView> self, std::function<void()> action, float delay) {
  co_await Seconds(delay);
  // The action is dropped when the view has gone, which is what lets callers capture `this` in
  // their lambdas.
  if (self && action) action();
}

Routine BattleVictoryView::daleyPlaySoundEff(Ref<BattleVictoryView> self, float s) {
  co_await Seconds(s);
  if (self) GameTool::PlaySoundEffect(kWinSound);
}

void BattleVictoryView::StartCallAnimation() {
  Show(obj_victory, true);
  if (stars) {
    const auto& list = stars->children();
    // The count is limited by the star nodes present as well as by totalStar. The stars light up
    // together, but their sounds are spaced: star i sounds after i * kStarSoundStep +
    // kStarSoundStart seconds.
    for (int32_t i = 0; i < totalStar && i < static_cast<int32_t>(list.size()); ++i) {
      if (list[i]) list[i]->SetActive(true);
      StartRoutine(daleyPlaySoundEff(this, i * kStarSoundStep + kStarSoundStart));
    }
  }
  if (starting_) return;  // the later steps run once, whichever start came first
  starting_ = true;
  DelayExecute([this] { Show(propRward, true); }, prop_time);
  // The hero panels belong to PVE fights. The bars start kBarsAfterHeads seconds after the heads
  // appear, through a second delay nested in the first.
  if (isPVE)
    DelayExecute(
        [this] {
          Show(roleExpAndProc, true);
          Show(roleHead, true);
          DelayExecute(
              [this] {
                for (auto& c : roleProcessList)
                  if (c) c->isStart_Proc = true;
              },
              kBarsAfterHeads);
        },
        role_time);
  // The closing step is timed from the last panel shown, so a fight without heroes reaches its
  // buttons from prop_time and not from role_time.
  DelayExecute(
      [this] {
        DisPlayPet();
        DelayShowButtons();
        DelayShowTeamLevelUp();
      },
      (isPVE ? role_time : prop_time) + kButtonsAfter);
}

void BattleVictoryView::DisPlayPet() {
  auto field = BattleInstance::Field();
  auto pet = field && field->result ? field->result->petAward : nullptr;
  if (!pet) return;
  // An `old` pet means the player already had this one, so the exchange panel opens and nothing
  // more happens here. A new pet goes to the reveal hook, if one is set.
  if (pet->old) {
    ShowPetPanel(*pet);
    return;
  }
  if (BattleEndLinks::showPetReveal) BattleEndLinks::showPetReveal(pet);
  // The guide gets the first chance: Open is tried unless the guide stands at step 16, 10, and the
  // level-up follows only when Open reports that it opened nothing.
  if (!BattleGuide::IsStep(16, 10) && !BattleGuide::Open()) DelayShowTeamLevelUp();
}

void BattleVictoryView::ShowPetPanel(const PetAward& petAward) {
  Show(infoPanel, true);
  if (headIcon1 && petAward.old)
    if (auto* h = headIcon1->GetComponentInChildren<PetHeadIcon>(true)) h->SetHeadItem(PetRoleData(*petAward.old));
  // If the new pet is better, both pets are shown and the price stands in price1. Otherwise only
  // the owned pet is shown, with price2 and the gold picture.
  if (petAward.isBetter) {
    if (headIcon2 && petAward.newgot) {
      if (auto* h = headIcon2->GetComponentInChildren<PetHeadIcon>(true)) h->SetHeadItem(PetRoleData(*petAward.newgot));
      if (Node* mark = headIcon2->FindDeep("newMark")) mark->SetActive(true);
      headIcon2->SetActive(true);
    }
    SetText(price1, std::to_string(petAward.money));
    if (price1) price1->node().SetActive(true);
    SetText(info, "恭喜你获得成长度更高的相同灵宠，成长度低灵宠将被换取成金币！");
  } else {
    SetText(price2, std::to_string(petAward.money));
    if (price2) price2->node().SetActive(true);
    if (glod) {
      glod->SetActive(true);
      glod->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetTextureByItemId(kGoldItemId));
    }
    SetText(info, "灵宠阵容中已有成长度更高的相同灵宠，新灵宠将被换取成金币！");
  }
  // A tap on the mask closes the panel, so it stays dead for kPetMaskDelay seconds and an early
  // tap cannot dismiss the message unseen.
  if (petMask) petMask->SetInteractable(false);
  StartRoutine(PetMaskLater(this));
}

Routine BattleVictoryView::PetMaskLater(Ref<BattleVictoryView> self) {
  co_await Seconds(kPetMaskDelay);
  if (self && self->petMask) self->petMask->SetInteractable(true);
}

void BattleVictoryView::ClosePetPanel() { Show(infoPanel, false); }

void BattleVictoryView::DelayShowTeamLevelUp() {
  if (!UserInstance::HasInstance()) return;
  auto old = UserInstance::instance().OldPlayerData;
  auto user = UserInstance::UserData();
  // The level-up shows only when the level stored in OldPlayerData lies below the current one;
  // equal levels or missing data end here.
  if (!old || !user || old->level >= user->level) return;
  // An unset hook counts as the guide being over.
  if (BattleEndLinks::guideOver && !BattleEndLinks::guideOver()) return;
  Ptr<Player> now = user->player;
  if (!now) {
    now = MakePtr<Player>();
    now->level = user->level;
    now->energy = user->energy;
  }
  if (BattleEndLinks::showTeamLevelUp) BattleEndLinks::showTeamLevelUp(old, now, nullptr);
}

Node* BattleVictoryView::Bar(int32_t index) const {
  return buttons ? buttons->Find("bar" + std::to_string(index)) : nullptr;
}

void BattleVictoryView::FitBoardToContent() {
  // The board is fitted at most once. fitted_ is set only after the checks below pass, so a call
  // turned away by the open rank panel can be repeated after it closes.
  if (fitted_ || !panelBg || !buttons) return;
  // The rank change stands over the rewards until it is closed; the series' and the trial's blocks stand where the
  // heroes would.
  for (Node* part : {arenaTopChangeGo.get(), superPvpInfo.get(), leagueTrialObj.get()})
    if (part && part->activeSelf()) return;
  if (headExpBar && headExpBar->activeSelf()) return;
  Widget* board = panelBg->GetComponent<Widget>();
  if (!board) return;
  fitted_ = true;
  float height = kShortBoardHeight;
  if (awards && awards->activeSelf()) {
    // The rewards without the heroes under them: the board ends a margin under the rewards' well, and a well with
    // no row of items (none came and none is said) holds its title and counters alone.
    height = board->size().y - kHeroBandCut;
    // The "no award" note takes the place of a row of items, so it keeps the row's height too.
    const bool itemRow = !propRewadList.empty() || (noAward && noAward->activeSelf());
    if (!itemRow) {
      height -= kItemRowCut;
      if (Node* well = node().FindDeep("awardWell"))
        if (auto* w = well->GetComponent<Widget>()) {
          w->SetSize({w->size().x, w->size().y - kItemRowCut});
          // Losing 56 in height while its middle rises by 28 leaves the well's top edge in place.
          well->SetLocalPosition(well->localPosition() + Vec3{0, kItemRowCut / 2, 0});
        }
      if (propGoldGrid)
        propGoldGrid->node().SetLocalPosition(propGoldGrid->node().localPosition() +
                                              Vec3{0, kItemRowCut + kCountersRise, 0});
    }
  }
  // The board keeps its middle: the ribbon, the stars, the note and the rewards come down with its top, the buttons
  // (and the advert's beside them) up with its bottom.
  const float cut = board->size().y - height;
  // A board already as short as the target is left alone, never stretched.
  if (cut <= 0) return;
  board->SetSize({board->size().x, height});
  for (const char* top : {"obj_victory", "stars", "starFx", "scoreLabel", "body", "share_Btn"})
    if (Node* n = node().Find(top)) n->SetLocalPosition(n->localPosition() - Vec3{0, cut / 2, 0});
  for (Node* n : {buttons.get(), ADPlay.get()})
    if (n) n->SetLocalPosition(n->localPosition() + Vec3{0, cut / 2, 0});
}

void BattleVictoryView::DelayShowButtons() {
  Show(ADPlay, false);
  FitBoardToContent();
  // An active bar is also the sign, read in OnClickCloseRnakUp, that this step has run.
  if (Node* bar = Bar(showButton)) bar->SetActive(true);
  Guider();
  BackToNewChapter(showButton);
  SetADConfig();
}

void BattleVictoryView::initSuperPvpRank() {
  Show(headExpBar, false);
  if (auto s = Series()) {
    if (awards) awards->SetLocalPosition(kSeriesAwardsPos);
    if (battleInfo) battleInfo->node().SetLocalPosition(kSeriesInfoPos);
    SetText(scoreLabel, EndScreenRules::SeriesScore(s->winTimes, s->failTimes, nullptr));
    if (scoreLabel) scoreLabel->node().SetActive(true);
  }
  StartRoutine(SuperPvpRank(this));
}

Routine BattleVictoryView::SuperPvpRank(Ref<BattleVictoryView> self) {
  const int32_t star = self->br ? self->br->star : 0;
  // The last star sounds at (star - 1) * kStarSoundStep + kStarSoundStart, so the rank block
  // appears one step after it. The star count is read before the wait, while the view surely
  // exists.
  co_await Seconds(star * kStarSoundStep + kStarSoundStart);
  if (!self) co_return;
  Show(self->superPvpInfo, true);
  auto atc = ArenaResults::arenaTopChane;
  // The old rank, the gain and the reward need a positive award. Otherwise only the present rank
  // is shown, or an empty text when no rank change was stored.
  if (atc && atc->awardNum > 0) {
    SetText(self->rankLabel, "历史最高排名：\n当前提升排名：");
    SetText(self->rankNumLabel, std::to_string(atc->oldRank) + "\n" + std::to_string(atc->nowRank));
    SetText(self->rankUpNum, EndScreenRules::RankUpText(atc->oldRank, atc->nowRank, false));
    Show(self->rankUpNumObject, true);
    SetText(self->superPvpRewardCnt, std::to_string(atc->awardNum));
    Show(self->superPvpReward, true);
  } else {
    SetText(self->rankLabel, "当前排名：");
    SetText(self->rankNumLabel, atc ? std::to_string(atc->nowRank) : "");
    Show(self->superPvpReward, false);
  }
}

void BattleVictoryView::AnmationScaleEnd(int32_t index) {
  Log::i("sasfedfas animation_startList" + std::to_string(animation_startList.size()));
  Log::i("SetScaleAnimation" + std::to_string(index));
  // The chain ends here: each finished tween calls this method with the next index until the start
  // list or the star nodes run out.
  if (index >= static_cast<int32_t>(animation_startList.size()) || !stars) return;
  const auto& list = stars->children();
  if (index >= static_cast<int32_t>(list.size()) || !list[index]) return;
  // Set before the tween starts, because its completion callback reads the next index from this
  // field.
  animatio_index = index + 1;
  Node& star = *list[index];
  star.SetActive(true);
  star.SetLocalScale(Vec3(0, 0, 0));
  Ref<BattleVictoryView> self(this);
  Tweens::ScaleTo(star, 1.0f, 0.3f).OnComplete(Callback<>(this, [self] {
    if (self) self->AnmationScaleEnd(self->animatio_index);
  }));
  Ref<Node> at(&star);
  // The burst follows a tenth of a second into the scaling, as a child of the star; `at` turns
  // null if the star is destroyed before then.
  DelayExecute(
      [this, at] {
        if (!at || !starFx) return;
        Ref<Node> fx = Node::Instantiate(*starFx, at.get());
        fx->SetActive(true);
      },
      0.1f);
}

void BattleVictoryView::OnClickCloseRnakUp() {
  // Closed before the buttons came, the board is left alone here, and DelayShowButtons fits it
  // later.
  Show(arenaTopChangeGo, false);
  // Closed after the buttons came, the board fits what is left under it.
  if (Node* bar = Bar(showButton); bar && bar->activeSelf()) FitBoardToContent();
}

void BattleVictoryView::OnClickDataButton() {
  // With the flag cleared, a count-down still running ends without calling NextClick while the
  // screen is being left.
  AutoContinue::Clear();
  CloseCurPanel();
}

void BattleVictoryView::CloseCurPanel() {
  // Type 1 goes straight to the S_Test level, without the wait, the turn back or the speed reset.
  if (Type() == 1) {
    UIManager::LoadLevel(UIManager::S_Test);
    return;
  }
  ClickCloseLoad();
}

// The routine runs on the surviving host, so the scene load still happens after this screen has gone. The hall
// runs at normal speed whatever speed the fight was left at.
void BattleVictoryView::ClickCloseLoad() {
  PersistInstance::Instance().DelayExecute(kCloseWait, [] {
    // The type is read when the wait ends, not at the click, so the battle instance must still
    // describe this fight then.
    const int32_t t = Type();
    // The screen stack is settled before the level loads, so the hall's scene comes up on the
    // chosen screen.
    BattleLeave::TurnBack(EndScreenRules::VictoryReturnScreen(t));
    Log::i("BattleInstance.instance.BATTLE_TYPE:" + std::to_string(t));
    BattleLeave::NormalSpeed();
    UILoading::Show(UILoading::REQUESTING);
    UIManager::ReleaseBattleRes();
    UIManager::LoadLevel(UIManager::S_Main);
  });
}

void AutoClickController::Awake() {
  // Subscribed before Start runs, so the handler is there when the count-down sets the switch.
  if (toggle) toggle->onChange.Add(Callback<bool>(this, [this](bool v) { IsChange(v); }));
}

// The count-down's own setting of the switch is its initial event and leaves the flag alone; any later change is the
// player's and takes effect at once: switched off, the count-down stops showing and no next gate follows.
void AutoClickController::IsChange(bool value) {
  AutoContinue::OnSwitch(value, settingUp_);
  if (!settingUp_ && !value && countdown) countdown->SetText("");
}

void AutoClickController::Start() { StartRoutine(CountDown(this)); }

Routine AutoClickController::CountDown(Ref<AutoClickController> self) {
  // Without the flag from an earlier fight there is no count-down, and the switch stays as the
  // layout has it.
  if (!AutoContinue::IsOn()) co_return;
  if (self->toggle) {
    // settingUp_ is raised around Set alone, so that the change it causes is taken as the initial
    // event and a later one as the player's.
    self->settingUp_ = true;
    self->toggle->Set(true);
    self->settingUp_ = false;
  }
  co_await EndOfFrame();
  if (!self || !self->countdown) co_return;
  int32_t t = kCountdownSeconds;
  while (t > 0) {
    if (!self) co_return;
    // The switch is read again every second, and a missing switch counts as on. Each number from
    // kCountdownSeconds down to 1 stands for one second.
    if (!self->toggle || self->toggle->value()) {
      self->countdown->SetText(std::to_string(t));
      co_await Seconds(1);
      --t;
    } else {
      AutoContinue::Clear();
      self->countdown->SetText("");
      // Any value of 0 or less ends the loop; the flag cleared above then holds back NextClick.
      t = -999;
      co_await Seconds(1);
    }
  }
  // The flag is tested again because the player may switch off during the last second, when the
  // loop ends without another look at the switch.
  if (self && self->battleVictoryView && AutoContinue::IsOn()) self->battleVictoryView->NextClick();
}
