/*
 * Turns the template's names and gaps into timed reveal routines while the first battle preloads.
 * Three things run side by side once the view opens: the line routines, which a tap cancels and
 * plans anew; the preload on the persistent host; and the 20 s countdown. They meet in bblc: the
 * preload hands it the loader, and PlayOver raises its PrevFinishedStartLoad flag. The shared
 * index ties reveals to taps, holding the line last shown, or the line count once the story is
 * tapped through.
 */
#include "hall/guide/aside/GuiderAside.h"

#include <algorithm>

#include "battle/engine/BattleInstance.h"
#include "config/DbUtil.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Sprite.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "resources/FxsLoader.h"
#include "resources/ResCaches.h"

void GuiderAsideView::ReadAttributes(const Attributes& attrs) {
  lineNames_ = attrs.List("lines");
  times.clear();
  for (const std::string& t : attrs.List("times")) {
    try {
      times.push_back(std::stof(t));
    } catch (const std::exception&) {
      attrs.Fail("has a gap in times that is not a number: " + t);
    }
  }
  if (times.size() != lineNames_.size()) attrs.Fail("needs one gap in times for each of its lines");
}

void GuiderAsideView::Awake() {
  EasyBaseView::Awake();
  tweList.clear();
  for (const std::string& name : lineNames_) {
    Node* n = node().Find(name);
    if (!n) n = node().FindDeep(name);
    Typewriter* t = n ? n->GetComponent<Typewriter>() : nullptr;
    if (!t) EngineLog::Warn("story line " + name + " is not a typing label");
    // An unresolved name still takes a slot, so positions here keep matching those in times; its
    // turn passes without showing anything.
    tweList.push_back(t ? Ref<Typewriter>(t) : Ref<Typewriter>());
  }
  if (!tweList.empty()) twe = tweList.front();
}

void GuiderAsideView::InitView() {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName(kSound, false, AudioPlay::audioSpeed);
  // The story plays over silence; the battle's music sets the volume back when it starts.
  if (Singleton* music = Singleton::GetInstance()) music->BGMScurce.SetVolume(0);
  coroutineList.clear();
  ScheduleFrom(0);
  StartLoadGuideBattleBackend();
  // This countdown stays out of coroutineList, so taps that replan the lines never cancel it.
  StartRoutine(PlayOver(Ref<GuiderAsideView>(this), kLongest));
  if (Node* bg = node().Find("bg")) {
    EventListener::Get(*bg).onClick.Add(Callback<Node&>(this, [this](Node& go) { Click(go); }));
    if (bg->GetComponent<Picture>())
      StartRoutine(GameTool::LoadBigBackgroundTextureAsync(kPicture, [bg = Ref<Node>(bg)](GameTool::Loaded picture) {
        // The picture arrives later, when the node may already be gone, hence the check on the
        // reference.
        Ptr<Texture> texture = bg ? GameTool::PictureTexture(picture, kPicture) : nullptr;
        if (!texture) return;
        if (auto* pic = bg->GetComponent<Picture>()) pic->SetTexture(texture);
      }));
  }
}

// Delays add up because the routines all start together: gaps 0.8, 3.2 and 3.2 show the lines at
// 0.8, 4.0 and 7.2 s.
void GuiderAsideView::ScheduleFrom(size_t from) {
  const size_t lines = std::min(tweList.size(), times.size());
  float t = 0;
  for (size_t j = from; j < lines; ++j) {
    t += times[j];
    coroutineList.push_back(
        StartRoutine(DelayExecuter(Ref<GuiderAsideView>(this), t, tweList[j], static_cast<int32_t>(j))));
  }
}

Routine GuiderAsideView::DelayExecuter(Ref<GuiderAsideView> self, float time, Ref<Typewriter> twe, int32_t i) {
  co_await Seconds(time);
  if (!self) co_return;
  if (twe) twe->node().SetActive(true);
  // Moves on even when the label is missing, and never backwards.
  if (i >= self->index) self->index = i;
}

void GuiderAsideView::StartLoadGuideBattleBackend() {
  Ptr<BattlePosInfo> pos = DbUtil::Load<BattlePosInfo>(kBattleKey);
  Ptr<BattleField> field = DbUtil::Load<BattleField>(kBattleKey);
  if (!pos || !field) Log::e(std::string("the guide battle ") + kBattleKey + " is missing from the configuration");
  auto& battle = BattleInstance::instance();
  battle.CURR_BATTLE_GATEID = kGuideGate;
  battle.CURR_BATTLE_MODEL = 0;
  BattleInstance::SetField(field);
  BattleInstance::SetPosInfo(pos);

  bblc->battleType = RoleExecuteType::PVP_WAR;
  bblc->IsGuideLoading = true;
  loader_ = std::make_shared<FxsLoader>();
  loader_->beforeLoadMoreWait = true;
  loader_->dict = ResInstance::instance().fxs;
  // The controller gets the same loader that the preload below runs on, and gets it before either
  // routine starts.
  bblc->ReplaceLoader = loader_;

  BattlePreloadInfo info;
  info.battleType = static_cast<int32_t>(RoleExecuteType::PVP_WAR);
  info.isPVE = false;
  info.gateId = kGuideGate;
  info.gateModel = 0;
  info.posInfo = pos;
  if (UserInstance::HasInstance())
    if (auto extra = UserInstance::instance().playerExtra; extra && extra->playerDefaultRole)
      info.defaultPetIds = extra->playerDefaultRole->pIds;
  // Both run on the never-destroyed host: the loading screen that takes over leaves this screen behind.
  auto& host = PersistInstance::Instance();
  host.StartRoutine(loader_->GetGuideLoadingFxs(info));
  host.StartRoutine(BattleBeforeLoadingController::TurnBattleLater(bblc));
}

// May run to its end twice, by tap and by countdown; the second pass only repeats the stop and
// sets the same flag.
Routine GuiderAsideView::PlayOver(Ref<GuiderAsideView> self, float time) {
  co_await Seconds(time);
  if (!self) co_return;
  AudioPlay::GetInstance().Stop(kSound);
  Log::i("Guider First Begin");
  if (self->bblc) self->bblc->PrevFinishedStartLoad = true;
}

void GuiderAsideView::Click(Node&) {
  Log::d("index:" + std::to_string(index));
  const auto lines = static_cast<int32_t>(tweList.size());
  if (index >= lines) {
    StartRoutine(PlayOver(Ref<GuiderAsideView>(this), 0));
    return;
  }
  // The pending routines still carry the old delays; left running, they would show later lines on
  // the old timing as well.
  StopCoroutines(coroutineList);
  coroutineList.clear();
  if (Typewriter* current = tweList[static_cast<size_t>(index)].get()) {
    // A tap before the first line appeared completes that line at once rather than losing it.
    if (!current->node().activeSelf()) current->node().SetActive(true);
    current->charsPerSecond = kAtOnce;
  }
  // On the last of three lines index goes from 2 to 3, so the next tap meets the check at the top
  // and ends the story.
  if (index + 1 >= static_cast<int32_t>(times.size())) {
    ++index;
    return;
  }
  times[static_cast<size_t>(index) + 1] = kAfterTap;
  ScheduleFrom(static_cast<size_t>(index) + 1);
}

void GuiderAsideView::StopCoroutines(std::vector<RoutineHandle>& cs) {
  for (RoutineHandle& c : cs) StopRoutine(c);
}
