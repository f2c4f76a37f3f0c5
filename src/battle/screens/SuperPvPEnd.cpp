/*
 * Carries a three-team series from one fight to the next, and fills a simple PVP result with its
 * award icons. The series view shows the outcome, waits, and lets the battle type choose between a
 * live arena request, a live league trial request and a replay request. Each reply puts its
 * line-ups and record into BattleInstance and then starts the loading screen with `nextType_`,
 * which is therefore set before the request is sent. The failures handled on the way end in
 * OfferWayOut, which reveals the otherwise hidden leave button.
 */
#include "battle/screens/SuperPvPEnd.h"

#include "api/ReqLeagueTrial.h"
#include "api/ReqSuperBattle.h"
#include "api/ReqSuperPvpRecord.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/BattleHeadItems.h"
#include "battle/screens/BattleLeave.h"
#include "battle/screens/BattleVictory.h"
#include "battle/screens/EndScreenRules.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"
#include "net/ExceptionHandler.h"
#include "net/RemoteContext.h"
#include "ui/UIManager.h"

namespace {

// A picture named by an id (a hero, a player, an award), where the atlas has one; otherwise the template's
// picture stays, with a log line.
void PvpEndPicture(Sprite* head, const std::string& name) {
  if (!head || name.empty()) return;
  if (UiAtlases::Has(name))
    head->SetSprite(name);
  else
    Log::w("no sprite " + name + " for " + head->node().name + " of the PVP result");
}

int32_t SeriesType() { return BattleInstance::instance().TypeValue(); }

// None when there is no record, when it has no lines or when its last line is null; SeriesTips
// then gives the plain failure text.
std::optional<int32_t> SeriesLastRound() {
  auto field = BattleInstance::Field();
  if (!field || !field->record || field->record->list.empty() || !field->record->list.back()) return std::nullopt;
  return field->record->list.back()->round;
}

// The line-ups and the record must already be in BattleInstance, since only the type is handed
// over here.
void StartSeriesFight(int32_t type) {
  auto next = MakePtr<BattleBeforeLoadingController>();
  next->battleType = static_cast<RoleExecuteType>(type);
  next->TurnBattle();
}

}  // namespace

void SuperPvPEndScreens::Open(bool isWin) {
  auto c = MakePtr<SuperPvPEndController>();
  // Set before the screen is opened, because the view reads it while it initialises.
  c->isWin = isWin;
  UIManager::NextMoudle(Ptr<BaseController>(c));
}

void SuperPvPEndView::InitView() {
  if (leaveBtn) {
    leaveBtn->OnClick({this, &SuperPvPEndView::Leave});
    // Hidden while the series can go on by itself; OfferWayOut shows it again.
    leaveBtn->node().SetActive(false);
  }
  initEndView();
}

void SuperPvPEndView::initEndView() {
  auto* c = GetController();
  const bool won = c && c->isWin;
  if (obj_fail) obj_fail->SetActive(!won);
  if (obj_victory) obj_victory->SetActive(won);
  if (stars)
    for (size_t i = 0; i < stars->children().size(); ++i) {
      auto& s = stars->children()[i];
      if (s) s->SetActive(won);
      if (!won) continue;
      // One sound per star, spaced in time: three stars sound at 1.4, 1.7 and 2.0 seconds. A loss
      // has neither stars nor sounds.
      StartRoutine(StarSound(this, i * kStarSoundStep + kStarSoundStart));
    }
  // Started after a loss too: the next team fights whatever the outcome of this one.
  StartRoutine(Battle(this));
  setWinTips();
}

void SuperPvPEndView::setWinTips() {
  auto* c = GetController();
  const bool won = c && c->isWin;
  if (timesLabel) timesLabel->SetText(EndScreenRules::SeriesTimes(SeriesType()));
  auto field = BattleInstance::Field();
  // Without a result the dead count as 0, so a win then reads as one without losses.
  const int32_t dead = field && field->result ? field->result->roleDead : 0;
  if (battleInfo) battleInfo->SetText(EndScreenRules::SeriesTips(won, dead, SeriesLastRound()));
}

// Static with a counted reference instead of a plain member, because the view may close during the
// wait; the test after it keeps a dead view from being used.
Routine SuperPvPEndView::StarSound(Ref<SuperPvPEndView> self, float at) {
  co_await Seconds(at);
  if (self) GameTool::PlaySoundEffect("uiCommon/Winner");
}

Routine SuperPvPEndView::Battle(Ref<SuperPvPEndView> self) {
  co_await Seconds(kChainSeconds);
  if (!self) co_return;
  // The type is that of the fight just ended. The first two types of each series lead on; for
  // others nothing is requested.
  const int32_t t = SeriesType();
  if (t == 26 || t == 27)
    self->DoLoopBattle(t);
  else if (t == 32 || t == 33)
    self->DoLoopLeagueTrialBattle(t);
  else if (t == 29 || t == 30 || t == 35 || t == 36)
    self->DoLoopReplayBattle(t);
  co_await EndOfFrame();
}

// The live series' next team: the series record names the enemy; false when there is none.
bool SuperPvPEndView::NextSeriesEnemy(int32_t type, int64_t& enemy) {
  auto series = SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo();
  if (!series) {
    Log::e("series: no series record for the next team");
    OfferWayOut();
    return false;
  }
  // Kept in the view because the reply carries line-ups but no type; 26 becomes 27.
  nextType_ = type + 1;
  enemy = series->enemyPlayerId;
  return true;
}

void SuperPvPEndView::DoLoopBattle(int32_t type) {
  int64_t enemy = 0;
  if (!NextSeriesEnemy(type, enemy)) return;
  Callback<Ptr<BattlePosInfo>> reply{this, &SuperPvPEndView::OnNextLineUps};
  ReqSuperBattle req;
  // Has to be set before the request is sent, so that a refused call shows the leave button
  // instead of a screen without an exit.
  req.SetContext(std::make_shared<FailureNoticeContext>(Callback<>(this, [this] { OfferWayOut(); })));
  // After fight 26 comes team B, after 27 team C.
  type == 26 ? req.StartFightB(reply, enemy) : req.StartFightC(reply, enemy);
}

void SuperPvPEndView::DoLoopLeagueTrialBattle(int32_t type) {
  int64_t enemy = 0;
  if (!NextSeriesEnemy(type, enemy)) return;
  Callback<Ptr<BattlePosInfo>> reply{this, &SuperPvPEndView::OnNextLineUps};
  ReqLeagueTrial req;
  req.SetContext(std::make_shared<FailureNoticeContext>(Callback<>(this, [this] { OfferWayOut(); })));
  // The same step for the league trial: 32 leads to team B, 33 to team C.
  type == 32 ? req.StartFightB(reply, enemy) : req.StartFightC(reply, enemy);
}

void SuperPvPEndView::OnNextLineUps(Ptr<BattlePosInfo> info) {
  if (!info) {
    Log::e("series: the start reply carries no line-ups");
    OfferWayOut();
    return;
  }
  BattleInstance::SetPosInfo(info);
  // A live fight has no record yet; without this the record of the fight before would remain in
  // place.
  BattleInstance::SetField(nullptr);
  // A series belongs to no gate, so a number left by an earlier gate fight is cleared.
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  StartSeriesFight(nextType_);
}

void SuperPvPEndView::DoLoopReplayBattle(int32_t type) {
  auto& mgr = SuperPvpBattleMgr::superPvpBattleMgr();
  nextType_ = type + 1;
  auto ctx = std::make_shared<FailureNoticeContext>(Callback<>(this, [this] { OfferWayOut(); }));
  ReqSuperPvpRecord req;
  req.SetContext(ctx);
  // Types 29 and 35 end a first fight and need the second record; 30 and 36 need the third.
  if (type == 29 || type == 35) {
    const auto& slot = mgr.GetSecondSuperPvpReplay();
    // A battle id of 0 marks an empty slot, so no request is sent for it.
    if (slot.battleId == 0) {
      Log::e("series replay: no record for the second fight");
      OfferWayOut();
      return;
    }
    req.PlayBackSecond({this, &SuperPvPEndView::OnSecondRecord}, slot.defendId, slot.battleId);
  } else {
    const auto& slot = mgr.GetThirdSuperPvpReplay();
    if (slot.battleId == 0) {
      Log::e("series replay: no record for the third fight");
      OfferWayOut();
      return;
    }
    req.PlayBack({this, &SuperPvPEndView::OnThirdRecord}, slot.battleId);
  }
}

void SuperPvPEndView::OnSecondRecord(Ptr<BattleField> field, int64_t thirdId) {
  // The third fight's id arrives only with the second record. It is stored now because the screen
  // after that fight looks for it in the third slot; its request needs the battle id alone, so the
  // defender is left 0.
  SuperPvpBattleMgr::superPvpBattleMgr().initThirdReplay(0, thirdId);
  replayCommonCallback(std::move(field), nextType_);
}

void SuperPvPEndView::OnThirdRecord(Ptr<BattleField> field) { replayCommonCallback(std::move(field), nextType_); }

void SuperPvPEndView::replayCommonCallback(Ptr<BattleField> field, int32_t type) {
  if (!field) {
    Log::e("series replay: no record in the reply");
    OfferWayOut();
    return;
  }
  // A replay brings no separate line-ups, so they are built from the record, which is why the null
  // test comes first.
  auto pos = BattleInstance::CreatBattlePosInfo(*field);
  auto atc = MakePtr<ArenaTopChange>();
  atc->oldRank = 1;
  ArenaResults::arenaTopChane = atc;
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  BattleInstance::SetField(field);
  BattleInstance::SetPosInfo(pos);
  StartSeriesFight(type);
}

void SuperPvPEndView::OfferWayOut() {
  if (leaveBtn) leaveBtn->node().SetActive(true);
}

void SuperPvPEndView::Leave() {
  // Blocks a second press while the screen is being left.
  if (leaveBtn) leaveBtn->SetInteractable(false);
  BattleVictoryView::ClickCloseLoad();
}

void GoodsOnClick::SetAw(Ptr<Award> a) {
  if (!a) return;
  // The picture is named by the award's type, or by the item id when the type is 0; a count of 0
  // leaves the label empty.
  PvpEndPicture(sprite.get(), std::to_string(a->type != 0 ? a->type : a->itemId));
  if (numLabel) numLabel->SetText(a->num != 0 ? std::to_string(a->num) : "");
  // Moved last, since the lines above still read the award.
  award = std::move(a);
}

void PVPEndView::InitView() {
  if (okBtn) okBtn->OnClick({this, &PVPEndView::OnClick});
  // The cell is only a pattern; the copies made for the awards are switched on one by one.
  if (good) good->SetActive(false);
  auto field = BattleInstance::Field();
  auto result = field ? field->result : nullptr;
  // Without a result the player's side reads as lost and the opponent's as won.
  const bool won = result && result->leftWin;
  if (labSelfLabel) labSelfLabel->SetText(won ? "胜利" : "失败");
  if (labRivalLabel) labRivalLabel->SetText(won ? "失败" : "胜利");
  if (auto user = UserInstance::UserData(); user && labSlefName) labSlefName->SetText(user->name);
  const EndScreenRules::PvpRival rival =
      EndScreenRules::Rival(SeriesType(), BattleInstance::instance().PVP_FIGHT_INFO.get(),
                            SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo().get());
  if (labRivalName) labRivalName->SetText(rival.name);
  // The note under the heads tells how the fight went, as the series screens do.
  if (labInfo) labInfo->SetText(EndScreenRules::SeriesTips(won, result ? result->roleDead : 0, SeriesLastRound()));
  // The player's side shows its best fighter; the opponent the head named by its player id, or the head picture
  // that its record names. A fighter of the opponent's team is not the opponent: without either the ring stays empty.
  if (result && slefHead) BattleHeads::ShowModel(*slefHead, result->mvpRoleId);
  if (rival.playerId != 0 && rivalHead)
    BattleHeads::Show(*rivalHead, std::to_string(rival.playerId),
                      rival.head != 0 ? GameTool::GetBigHeadIconByItemId(rival.head) : "");
  if (result && good && propGrid) {
    for (const auto& a : result->list) {
      if (!a) continue;
      Ref<Node> cell = Node::Instantiate(*good, &propGrid->node());
      cell->SetActive(true);
      if (auto* g = cell->GetComponent<GoodsOnClick>()) g->SetAw(a);
    }
    // Laid out once, after the last cell is in.
    propGrid->Reposition();
  }
}

void PVPEndView::OnClick() {
  const int32_t t = SeriesType();
  // Stays empty for types other than 3, 11 and 12, so TurnBack is then called without a screen
  // name.
  std::optional<std::string> back;
  if (t == 3) back = "PVPSearchController";
  if (t == 11 || t == 12) back = "EmailController";
  BattleLeave::TurnBack(back);
  BattleLeave::NormalSpeed();
  UIManager::LoadLevel(UIManager::S_Main);
}
