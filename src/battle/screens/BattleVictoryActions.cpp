// The victory screen's buttons beyond closing: the next campaign gate with a friend's help, the new-chapter form
// of that button, the replay of the fight (of the whole series for a series' last fight), the share of a boss
// victory and its diamonds, the advert offer, and the newbie guide's hooks when the bar shows.
#include "api/ReqBattle.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqSuperPvpRecord.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleVictory.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/EndScreenAdvert.h"
#include "battle/screens/EndScreenRules.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

// These are ids of the gate about to be entered, so the scripted help step belongs to the moment
// after winning gates 7, 8 and 9.
constexpr int32_t kGuideHelpGates[] = {8, 9, 10};
constexpr int32_t kShareDiamondType = 2, kShareDiamondItem = -2;

int32_t VictoryType() { return BattleInstance::instance().TypeValue(); }

// Scans the whole gate table and steps over null entries. NextClick uses it as a last check before
// the id goes into a request.
bool HasGate(int32_t gateId) {
  for (const auto& g : XmlSysConfig::GateDefine())
    if (g && g->gateId == gateId) return true;
  return false;
}

// Maps a battle type to the advert type shown after it, for example 7 to 202 and 8 to 204. The
// other types give 0.
int32_t AdTypeOf(int32_t battleType) {
  switch (battleType) {
    case 2:
      return 201;
    case 7:
      return 202;
    case 8:
      return 204;
    default:
      return 0;
  }
}

// Passes on the replay or fight type only. Line-ups, field and gate id are read from
// BattleInstance, so a caller that changes them must do so before this call.
void StartFight(RoleExecuteType type) {
  auto next = MakePtr<BattleBeforeLoadingController>();
  next->battleType = type;
  next->TurnBattle();
}

}  // namespace

bool BattleVictoryView::JudgeGateCondition() {
  auto gate = ChapterHelper::GetSingleGateDefine(BattleInstance::instance().CURR_BATTLE_GATEID + 1);
  if (!gate) return false;
  auto user = UserInstance::UserData();
  // Missing user data is treated like a level that is too low and gets the same toast, while a
  // missing next gate above fails without one.
  if (!user || user->level < gate->level) {
    MsgToastController::Show("下一关卡未开启");
    return false;
  }
  return true;
}

// Works out the next gate, then gets a helper's id from one of three routes and passes it to
// HelpBattleCallBack, where 0 means no friend. nextGateId must be set before the choice is
// offered, because the request is built from it later.
void BattleVictoryView::NextClick() {
  auto& bi = BattleInstance::instance();
  if (!JudgeGateCondition()) return;
  nextGateId = bi.CURR_BATTLE_GATEID + 1;
  if (!HasGate(nextGateId)) return;
  Ref<BattleVictoryView> self(this);
  // A dialog can answer long after this click, so the reference is tested before the view is used.
  auto chosen = [self](int64_t friendId) {
    if (self) self->HelpBattleCallBack(friendId);
  };
  const bool earlyGuide = BattleEndLinks::isNewGuideHelpBattle && BattleEndLinks::isNewGuideHelpBattle();
  if (earlyGuide) {
    // While the early guide runs, the ordinary help dialog is not offered: gates 8 to 10 get the
    // scripted one and other gates start at once without a friend.
    const bool scripted =
        std::find(std::begin(kGuideHelpGates), std::end(kGuideHelpGates), nextGateId) != std::end(kGuideHelpGates);
    if (scripted && BattleEndLinks::showGuiderHelpBattle)
      BattleEndLinks::showGuiderHelpBattle(nextGateId, chosen);
    else
      chosen(0);
    return;
  }
  // With auto-continue on, the dialog is passed over, since it would hold up the run until
  // somebody chose.
  if (!AutoContinue::IsOn() && BattleEndLinks::showHelpBattle)
    BattleEndLinks::showHelpBattle(chosen);
  else
    chosen(0);
}

// Only asks for the fight. BattleInstance still describes the won battle until RequestCallBack
// receives the line-ups.
void BattleVictoryView::HelpBattleCallBack(int64_t playerId) {
  ReqBattle req;
  if (BattleEndLinks::helpStartPolicy) req.SetContext(BattleEndLinks::helpStartPolicy());
  req.StartFight({this, &BattleVictoryView::RequestCallBack}, nextGateId, BattleInstance::instance().CURR_BATTLE_MODEL,
                 playerId, 0);
}

// The gate screen's count of gates started from here grows only once a fight really starts, so a cancelled help
// dialog or a refused request leaves it as it was.
void BattleVictoryView::RequestCallBack(Ptr<BattlePosInfo> info) {
  if (!info) {
    Log::e("next gate: the start reply carries no line-ups");
    return;
  }
  auto& bi = BattleInstance::instance();
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  ++BattleEndLinks::addGateId;
  // The current gate moves on only here. After gate 12 a refused request leaves 12 in place, so
  // another click on the button works out 13 again and not 14.
  bi.CURR_BATTLE_GATEID = nextGateId;
  UIManager::ReleaseBattleRes();
  StartFight(bi.BATTLE_TYPE());
}

// Turns the next button into a new-chapter button when the gate just won is the player's highest
// and a multiple of ten. With maxGateId 20 and current gate 20 the button changes, provided
// IsFightCurGate(21) is false and gate 20 is defined; with 19 it stays as it is.
void BattleVictoryView::BackToNewChapter(int32_t index) {
  if (index != 1 || !UserInstance::HasInstance()) return;
  auto career = UserInstance::instance().GetPlayerCareer();
  if (!career) return;
  const int32_t maxGate = career->maxGateId;
  if (maxGate % 10 != 0 || maxGate != BattleInstance::instance().CURR_BATTLE_GATEID) return;
  if (ChapterHelper::IsFightCurGate(maxGate + 1) || !ChapterHelper::GetSingleGateDefine(maxGate)) return;
  if (sprite_newChapter) sprite_newChapter->SetText("开启新章");
  if (button_next) button_next->OnClick({this, &BattleVictoryView::CloseCurPanel});
}

// A single fight is replayed from what BattleInstance already holds. The last fight of a series
// has to go back to the first one, so its record is requested and playBackCallBack starts the
// replay.
void BattleVictoryView::PlayFightVideo() {
  const int32_t t = VictoryType();
  if (!EndScreenRules::IsSeriesLast(t)) {
    auto& atc = ArenaResults::arenaTopChane;
    if (!atc) atc = MakePtr<ArenaTopChange>();
    // The shared rank record is zeroed and created if absent, so the replay starts with a record
    // that holds neither the award nor the rank of the real fight.
    atc->awardNum = 0;
    atc->nowRank = 0;
    StartFight(t == 13 ? RoleExecuteType::PVP_PK_REPLAY : RoleExecuteType::PVP_REPLAY);
    return;
  }
  auto series = SuperPvpBattleMgr::superPvpBattleMgr().superPvpBattleInfo();
  if (!series) return;
  auto second = EndScreenRules::ParseRecordId(series->extral);
  if (!second) {
    Log::e("series replay: the second fight's record id is not a number: " + series->extral);
    return;
  }
  // The second fight's id is stored before the first record is requested, so it is already in
  // place when the first replay starts.
  SuperPvpBattleMgr::superPvpBattleMgr().initSecondReplay(series->enemyPlayerId, *second);
  ReqSuperPvpRecord().PlayBack({this, &BattleVictoryView::playBackCallBack}, series->progressIdA);
}

void BattleVictoryView::playBackCallBack(Ptr<BattleField> field) {
  if (!field) {
    Log::e("series replay: no record in the reply");
    return;
  }
  auto& bi = BattleInstance::instance();
  auto pos = BattleInstance::CreatBattlePosInfo(*field);
  auto atc = MakePtr<ArenaTopChange>();
  ArenaResults::arenaTopChane = atc;
  bi.CURR_BATTLE_GATEID = 0;
  BattleInstance::SetField(field);
  BattleInstance::SetPosInfo(pos);
  // The type is read before StartFight hands over the replay type. Types 34 and 37 go to the
  // league-trial replay, the rest to the series replay.
  const int32_t t = VictoryType();
  StartFight(t == 34 || t == 37 ? RoleExecuteType::LEAGUE_TRIAL_PVP_REPLAY_A : RoleExecuteType::SUPER_PVP_REPLAY_A);
}

void BattleVictoryView::OnClickShare() {
  Ref<BattleVictoryView> self(this);
  // The button is hidden once the share calls back, and the reward then waits in WaitForConnection
  // for the login.
  auto done = [self] {
    if (!self) return;
    if (self->share_Btn) self->share_Btn->node().SetActive(false);
    self->StartRoutine(WaitForConnection(self));
  };
  BattleShare::Start(std::move(done));
}

// The reward goes out as soon as the session is logged in; a share that kept the connection needs no re-login.
Routine BattleVictoryView::WaitForConnection(Ref<BattleVictoryView> self) {
  Log::i("开启迭代器");
  co_await Until([] { return UserInstance::isLogin; });
  if (!self) co_return;
  Log::i("发放清除冷却奖励");
  auto& bi = BattleInstance::instance();
  // Mode and gate are read once after the wait, so the request and the local list name the same
  // gate. Mode 0 is noted in the ordinary list, other modes in the elite one.
  const int32_t mode = bi.CURR_BATTLE_MODEL, gate = bi.CURR_BATTLE_GATEID;
  ReqDailyInviteInfo().BattleBossVictoryShare({self.get(), &BattleVictoryView::GetReward}, mode, gate);
  (mode != 0 ? BattleShares::eliteDungeonInfo : BattleShares::ordinaryDungeonInfo).push_back(std::to_string(gate));
  Log::i("关卡ID为：" + std::to_string(gate));
  if (BattleShare::shareFinished) BattleShare::shareFinished();
}

// The pop-up shows the fixed kShareDiamonds amount; the career in the reply is not read.
void BattleVictoryView::GetReward(Ptr<PlayerCareer>) {
  MessageItemController::Get().Show({AwardItem{kShareDiamondType, kShareDiamondItem, kShareDiamonds}});
}

void BattleVictoryView::SetADConfig() {
  // The advert type is the screen's own; the offer shows only when adverts are on.
  ADType = AdTypeOf(VictoryType());
  EndScreenAdvert::Show(ADType, ADPlay.get(), icon.get(), rewardNum.get());
}

// The offer's parts are hidden straight after the call, so the same offer cannot be tapped twice.
void BattleVictoryView::OnClickADPlay() {
  if (BattleEndLinks::playAd) BattleEndLinks::playAd(ADType);
  if (ADPlay) ADPlay->SetActive(false);
  if (icon) icon->SetActive(false);
  if (rewardNum) rewardNum->node().SetActive(false);
}

void BattleVictoryView::ShowTeamLevel(std::function<void()> callback) {
  auto user = UserInstance::UserData();
  if (!user) return;
  auto old = MakePtr<Player>();
  // The earlier state is made up from the present one: level 31 with 150 energy is shown as coming
  // from level 30 with 50.
  old->energy = user->energy - 100;
  old->level = user->level - 1;
  Ptr<Player> now = user->player;
  if (!now) {
    now = MakePtr<Player>();
    now->level = user->level;
    now->energy = user->energy;
  }
  if (BattleEndLinks::showTeamLevelUp) BattleEndLinks::showTeamLevelUp(old, now, std::move(callback));
}

void BattleVictoryView::Guider() {
  Ref<BattleVictoryView> self(this);
  // This may run only when the level-up pop-up calls back, so both the view and the guide's state
  // are checked at that moment.
  auto openAndRegister = [self] {
    if (self && BattleGuide::Open() && BattleEndLinks::registerVictoryView)
      BattleEndLinks::registerVictoryView(self.get());
  };
  if (BattleGuide::IsStep(4, 0) || BattleGuide::IsStep(5, 7)) ShowTeamLevel(openAndRegister);
  if (BattleGuide::IsStep(9, 6)) openAndRegister();
  // These steps end here after the pop-up, so the stored one-time flags below stay for a later
  // victory.
  for (auto [big, small] : {std::pair{14, 0}, std::pair{16, 0}, std::pair{17, 0}, std::pair{20, 0}})
    if (BattleGuide::IsStep(big, small)) {
      ShowTeamLevel(openAndRegister);
      return;
    }
  if (BattleGuide::IsBigStep(16)) return;
  auto user = UserInstance::UserData();
  if (!user) return;
  const std::string id = std::to_string(user->playerId);
  const int32_t t = VictoryType();
  // The flag is cleared whatever the battle type, so it counts for one victory only: with type 13
  // the compound flag is used up and no guide starts. The key begins with the player id, which
  // keeps accounts on one device apart.
  if (!Settings::GetString(id + "compound").empty()) {
    Settings::SetString(id + "compound", "");
    if (t == 16 && BattleEndLinks::startGuideAt) BattleEndLinks::startGuideAt(28, 6);
  }
  if (!Settings::GetString(id + "PVP").empty()) {
    Settings::SetString(id + "PVP", "");
    if (t == 13 && BattleEndLinks::startGuideAt) BattleEndLinks::startGuideAt(26, 10);
  }
  openAndRegister();
}
