/*
 * Drives a battle as a loop over the lines of the current wave. A wave enters through
 * SetBattleField, which resets the line position and calls Excute; Excute hands a line to a runner
 * or a pet routine and returns. When that is done, OnScriptRunnOver leads through ToWaitNext and
 * WaitNext back to Excute, until the lines run out and RunLoopEnd picks the next wave or the end.
 * `roundIndex` is the shared position, and `isConnectionBack` is the token that lets one wave in.
 * SkipBattle leaves this loop early but still applies the remaining results.
 */
#include "battle/engine/Live.h"

#include <set>

#include "api/ReqBattle.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/actors/states/SkillStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "battle/engine/runners/Runner_Attack.h"
#include "battle/engine/runners/Runner_Shift.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "config/DbUtil.h"
#include "core/AudioPlay.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "net/RemoteContext.h"

namespace {
constexpr int32_t kPetRoleId = 9999;
constexpr int32_t kSkillAttack = 1, kSkillHeal = 2, kSkillSettled = 3, kSkillShift = 900, kSkillShiftBack = 901;
// Past the last line, so that no later step finds a line to play after a skip.
constexpr int32_t kSkipPastEnd = 22;

// Battle types whose first wave GetSummon takes from BattleInstance instead of requesting it.
bool StoredFirstWave(int32_t type) {
  switch (type) {
    case 1:
    case 12:
    case 15:
    case 17:
    case 29:
    case 30:
    case 31:
    case 35:
    case 36:
    case 37:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Round 0, which pet lines use, counts like the others: lines of rounds 0, 1, 1 and 2 give 3.
int32_t CountRounds(const BattleField& field) {
  std::set<int32_t> rounds;
  if (field.record)
    for (const auto& l : field.record->list)
      if (l) rounds.insert(l->round);
  return static_cast<int32_t>(rounds.size());
}

Live::Live() {
  summonCameraInfos[0] = {Vec3(3.59f, 2.87f, -1.82f), Vec3(29.8f, -50, 0)};
  summonCameraInfos[1] = {Vec3(4.45f, 3.69f, -2.46f), Vec3(29.8f, -50, 0)};
}

Live::~Live() = default;

Team* Live::TeamAt(size_t index) const { return index < teams.size() ? teams[index].get() : nullptr; }

int32_t Live::LineCount() const { return bf && bf->record ? static_cast<int32_t>(bf->record->list.size()) : 0; }

// Gives null both outside the list and for an empty entry, so Excute compares `roundIndex` with
// LineCount first to tell the end from a gap.
Ptr<BattleLine> Live::CurrentLine() const {
  if (roundIndex < 0 || roundIndex >= LineCount()) return nullptr;
  return bf->record->list[static_cast<size_t>(roundIndex)];
}

// The context reads the accepted wave at the time it is asked, not when the request was made. Its
// callbacks hold a Ref and test it, because the battle may be gone by then.
static Ptr<LiveRemoteContext> WaveContext(Live& live, int32_t wave) {
  Ref<Live> self = live;
  // Only the first wave's failure strands the battle: a later one leaves the next button to ask again.
  Callback<> failed;
  if (wave == 1)
    failed = Callback<>(&live, [self] {
      if (self) self->FirstWaveRefused();
    });
  return MakePtr<LiveRemoteContext>(
      [self]() -> std::optional<int32_t> {
        if (!self) return std::nullopt;
        return self->currBattleFieldWave;
      },
      wave, std::move(failed));
}

void Live::FirstWaveRefused() {
  if (bf) return;  // a wave came after all
  EngineLog::Warn("battle: the server gave no first wave; only the way out is offered");
  if (BattleScreens::hud) BattleScreens::hud->OfferExit();
}

void Live::GetSummon(int32_t summonId) {
  currSummon = summonId;
  auto& bi = BattleInstance::instance();
  if (BattleGuide::IsBigStep(0) || StoredFirstWave(bi.TypeValue())) {
    SetBattleField(BattleInstance::Field());
    return;
  }
  ReqBattle req;
  req.SetContext(WaveContext(*this, 1));
  const int64_t progressId = bi.BATTLE_POSINFO ? bi.BATTLE_POSINFO->progressId : 0;
  req.PveNext({this, &Live::SetBattleField}, progressId, 1, summonId);
}

void Live::GetNextSummon(int32_t summonId) {
  currSummon = summonId;
  // The progress id and the number of the next wave both come from the current field, so without
  // one there is nothing to ask for.
  if (!bf) return;
  ReqBattle req;
  req.SetContext(WaveContext(*this, bf->wave + 1));
  req.PveNext({this, &Live::SetBattleField}, bf->progressId, bf->wave + 1, summonId);
}

void Live::GetSummonWrapper(int32_t summonId) {
  // Kept for a repeat of the request after a lost connection, whichever driver sends it.
  currSummon = summonId;
  GetSummon(summonId);
  if (BattleScreens::hud) BattleScreens::hud->DoDelayCheckButtonEnable();
}

void Live::GetNextSummonWrapper(int32_t summonId) {
  currSummon = summonId;
  GetNextSummon(summonId);
  if (BattleScreens::hud) BattleScreens::hud->DoDelayCheckButtonEnable();
}

// Accepts a wave only while the token is armed and only if its number is above the last accepted
// one. With wave 2 accepted, another reply for wave 2 is dropped and wave 3 can still come in.
// Accepting uses up the token and clears the chosen pet.
void Live::SetBattleField(Ptr<BattleField> field) {
  if (!field || !isConnectionBack) return;
  // A repeated or late reply leaves the token for the wave still to come.
  if (currBattleFieldWave >= field->wave) return;
  isConnectionBack = false;
  currBattleFieldWave = field->wave;
  currSummon = 0;
  if (Global::creatBattleData) SaveTestData(*field);
  Log::i("battle wave accepted: progress " + std::to_string(field->progressId) + " wave " +
         std::to_string(field->wave));
  bf = field;
  // Both resets must come before Excute: an old `roundIndex` could lie past the new lines, and a
  // set `isEnding` would make StartGameOver and SkipBattle return at once.
  roundIndex = 0;
  isEnding = false;
  BattleInstance::SetField(field);
  auto hud = BattleScreens::hud;
  if (hud) hud->HideContinuePrompt();
  if (hud) hud->InitHeadHpsWithBF();
  totalRound = CountRounds(*field);
  if (UserInstance::HasInstance() && hud) hud->ReSetSpeed(UserInstance::instance().battleSpeed);
  AudioPlay::GetInstance().ChangeAudioSpeed(hud ? hud->currSpeed : 1);
  if (hud) hud->SetButtonEnable(true);
  Excute();
}

void Live::SaveTestData(const BattleField& field) {
  // Gate 12 and wave 3 give the key "gate12wave3". A failed save is only logged, so the battle
  // goes on.
  const std::string key =
      "gate" + std::to_string(BattleInstance::instance().CURR_BATTLE_GATEID) + "wave" + std::to_string(field.wave);
  try {
    DbUtil::Save(MakePtr<BattleField>(field), key);
  } catch (const std::exception& e) {
    Log::e("battle test data " + key + " not saved: " + e.what());
  }
}

// A pet's line has the pet role id and round 0. OnScriptRunnOver asks this again about the same
// line, so `roundIndex` must not move before that.
bool Live::IsSummon() const {
  auto line = CurrentLine();
  return line && line->attacker && line->attacker->roleId == kPetRoleId && line->round == 0;
}

// Loops only over lines that are finished at once. A line with a runner or a pet entrance ends the
// call, and a later call resumes at the `roundIndex` set by then.
void Live::Excute() {
  for (;;) {
    if (BattleScreens::isAutoClick) {
      SkipBattle();
      return;
    }
    if (auto* pos = ScenePosField::Ins()) pos->ResetSceneMask();
    if (roundIndex >= LineCount()) break;
    auto line = CurrentLine();
    auto hud = BattleScreens::hud;
    if (!line) {
      Log::e("battle line " + std::to_string(roundIndex) + " is empty");
      ++roundIndex;
      continue;
    }
    if (IsSummon()) {
      if (hud && UserInstance::HasInstance()) hud->ReSetSpeed(UserInstance::instance().battleSpeed);
      StartRoutine(ExcuteSummon());
      return;
    }
    if (!hud) Log::e("BattleView is null");
    bool played = false;
    if (line->attacker) {
      ReadyAttack(line);
      const auto& d = line->defencers;
      // The head bar follows the first target, if it stands on the other side and is either the
      // sole target or hit by an ordinary attack. A skill with three targets leaves the bar alone.
      if (hud && !d.empty() && d[0] && (d.size() == 1 || line->attacker->skillId == kSkillAttack) &&
          d[0]->isLeft != line->attacker->isLeft)
        if (Charactor* c = GetChara(d[0])) hud->ChangeHeadHp(line->attacker->isLeft, *c);
      played = PlaySingleAttack(line);
    } else {
      UpdateChara(line, nullptr, false, true);
    }
    if (hud) hud->UpdateData(line->round);
    if (played) return;
    Log::i(std::string("没有进入筛选，直接过掉 ,") + (line->attacker ? "" : "buff结算"));
    // This runner exists only to show the line's texts. It is not stored in `currentRunner` and
    // goes before the next line is taken.
    auto& plain = node().AddComponent<Runner>();
    plain.battleLine = line;
    plain.live = this;
    plain.ShowText(1);
    ::Destroy(plain);
    // A settlement line was applied above; only a line without a choreographer is applied here.
    if (line->attacker) UpdateChara(line, nullptr, false, true);
    ++roundIndex;
  }
  RunLoopEnd();
}

// These checks are not exclusive, so StartGameOver may be reached twice; its `isEnding` guard
// starts the end routine just once.
void Live::RunLoopEnd() {
  const bool won = bf && bf->record && bf->record->leftWin;
  if (BattleInstance::IsPVE()) {
    if (bf && !bf->terminal && won)
      StartRoutine(ClickNext());
    else
      StartGameOver();
  }
  if (BattleInstance::IsPVP()) StartGameOver();
  if (BattleInstance::instance().BATTLE_TYPE() == RoleExecuteType::TEST) StartGameOver();
}

void Live::StartGameOver() {
  if (isEnding) return;
  isEnding = true;
  StartRoutine(GameOver());
}

// False means that no runner took the line and Excute must apply it and move on itself. Ids
// without a branch of their own are played as skills.
bool Live::PlaySingleAttack(const Ptr<BattleLine>& line) {
  if (!line || !line->attacker) return false;
  const int32_t skill = line->attacker->skillId;
  Runner* r = nullptr;
  if (skill == kSkillAttack)
    r = &node().AddComponent<Runner_Attack>();
  else if (skill == kSkillHeal)
    r = &node().AddComponent<Runner_OrdinaryTreat>();
  else if (skill == kSkillSettled)
    return false;
  else if (skill == kSkillShift || skill == kSkillShiftBack)
    r = &node().AddComponent<Runner_Shift>();
  else
    r = &node().AddComponent<Runner_Skill>();
  r->battleLine = line;
  r->live = this;
  currentRunner = r;
  return true;
}

void Live::OnScriptRunnOver() {
  if (IsSummon()) {
    StartRoutine(ExitSummon());
    return;
  }
  ToWaitNext();
}

void Live::ToWaitNext() {
  // The results go in before the index moves, since CurrentLine reads `roundIndex`.
  if (auto line = CurrentLine()) UpdateChara(line, nullptr, false, true);
  ++roundIndex;
  StartRoutine(WaitNext());
}

Routine Live::WaitNext() {
  // The wait lets the call that ended the last line return before the next one starts.
  co_await EndOfFrame();
  Excute();
}

// Applies the lines in record order, without texts. With 10 lines and `from` 4 it covers indexes 4
// to 9, which includes the line that was being played, as its index had not moved on yet.
void Live::ApplySkippedResults(int32_t from) {
  const int32_t n = LineCount();
  for (int32_t i = std::max(from, 0); i < n; ++i) {
    const auto& line = bf->record->list[static_cast<size_t>(i)];
    if (line) UpdateChara(line, nullptr, false, true);
  }
}

void Live::SkipBattle() {
  if (isSkipped || isEnding) return;
  isSkipped = true;
  Tweens::KillAll(false);
  // This also stops a pending WaitNext, which would otherwise call Excute again. The routine that
  // carries on is therefore started at the very end, after this call.
  StopAllRoutines();
  for (auto& t : teams)
    if (t)
      for (auto& c : t->charactors)
        if (c) ClearChara(*c);
  for (auto& comp : node().components())
    if (auto* r = dynamic_cast<Runner*>(comp.get())) ::Destroy(r);
  for (auto& comp : node().components())
    if (auto* s = dynamic_cast<BaseSkillCost*>(comp.get())) ::Destroy(s);
  if (summonChara) ClearChara(*summonChara);
  // A pet's entrance cut short: its routine is gone, so the pet goes and the stage comes back here.
  if (petSide_ >= 0) {
    TakePetAway();
    GiveStageBack(false);
  }
  // A shot cut short gives the view back; the scene is no longer dimmed.
  if (CloseCamera* cc = CloseCamera::Scene()) cc->UnPlay();
  ShowCameraSceneMask(false);
  if (ScenePosField* pos = ScenePosField::Ins()) pos->ResetSceneMask();
  // The lines not played still decide who stands and with how many hit points.
  ApplySkippedResults(roundIndex);
  // With 10 lines this gives 32, where CurrentLine finds nothing. SetBattleField puts it back to 0
  // for the next wave.
  roundIndex = LineCount() + kSkipPastEnd;
  const bool won = bf && bf->record && bf->record->leftWin;
  if (BattleInstance::IsPVE() && bf && !bf->terminal && won) {
    StartRoutine(ClickNext());
    // Cleared so that the next wave can be skipped too; after the final result it stays set.
    isSkipped = false;
  } else {
    StartGameOver();
  }
}

// `currBattleFieldWave` is -1 until a wave is accepted, which tells a lost first request from a
// later one. Both calls are virtual, so each driver repeats its own kind of request.
void Live::Reconnection() {
  // The token is armed from the pet window until a wave comes in. Without it no wave is awaited, and a request now
  // would bring the next wave in the middle of this one's lines.
  if (!isConnectionBack) return;
  // The driver's own request again, with the pet that was chosen for the wave still awaited.
  if (currBattleFieldWave < 0)
    GetSummon(currSummon);
  else
    GetNextSummon(currSummon);
}

// `currWave` counts from 1, so wave 2 reads entry 1. An empty entry falls back to the first one,
// but a wave beyond the list gives null.
Ptr<TeamPosInfo> Live::GetRightPosInfo() const {
  if (!currPosInfo || currWave < 1 || currPosInfo->right.size() < static_cast<size_t>(currWave)) return nullptr;
  auto entry = currPosInfo->right[static_cast<size_t>(currWave - 1)];
  return entry ? entry : currPosInfo->right[0];
}

// Judges the wave by its first attacker on the right side. Unlike GetRightPosInfo, an empty entry
// does not fall back to the first wave but counts as no boss.
bool Live::IsBoss() const {
  if (!currPosInfo || currWave < 1 || currPosInfo->right.size() < static_cast<size_t>(currWave)) return false;
  const auto& entry = currPosInfo->right[static_cast<size_t>(currWave - 1)];
  if (!entry || entry->attackers.empty() || !entry->attackers[0] || !entry->attackers[0]->roleInfo) return false;
  return entry->attackers[0]->roleInfo->npcType == 1;
}

// Compares lines, not round numbers: with 10 lines it holds only at index 9, even if several lines
// share the last round.
bool Live::IsLastRound() const { return LineCount() == roundIndex + 1; }
