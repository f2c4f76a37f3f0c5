#include "battle/screens/BattleBeforeLoading.h"

#include "battle/engine/BattleGuide.h"
#include "battle/screens/BattleLeave.h"
#include "battle/screens/BattleScreenRules.h"
#include "battle/screens/BattleView.h"
#include "core/PersistInstance.h"
#include "core/UserInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "net/TestServerObject.h"
#include "resources/ABHelper.h"
#include "resources/FxsLoader.h"
#include "resources/LoadingManager.h"
#include "resources/ResCaches.h"
#include "ui/LandLoading.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

BattlePreloadInfo PreloadInfo() {
  auto& battle = BattleInstance::instance();
  BattlePreloadInfo info;
  info.battleType = battle.TypeValue();
  info.isPVE = BattleInstance::IsPVE();
  info.gateId = battle.CURR_BATTLE_GATEID;
  info.gateModel = battle.CURR_BATTLE_MODEL;
  info.posInfo = BattleInstance::PosInfo();
  if (UserInstance::HasInstance())
    if (auto extra = UserInstance::instance().playerExtra; extra && extra->playerDefaultRole)
      info.defaultPetIds = extra->playerDefaultRole->pIds;
  // A star fight's helping friend brings pets of their own, which the summon panel offers.
  if (BattleSummonSource::helpPets && info.battleType == BattlePreloadInfo::PVE_STARPVE)
    for (const auto& [config, pet] : BattleSummonSource::helpPets())
      if (pet) info.helpPetIds.push_back(pet->petId);
  return info;
}

void StartThrough(Ptr<BattleBeforeLoadingController> self) {
  UIManager::CrossScenceLoading(
      [self](Ptr<LandLoadingController> loading) {
        UIManager::NowTime("CrossScenceLoading start");
        loading->startLoading = [](LandLoadingView&) {};
        loading->nextModule = self;
        loading->autoFinish = true;
      },
      UIManager::S_Loading, BattleBeforeLoadingController::kLoadingMark);
}

bool IsFightLoading(const Ptr<BaseController>& c) {
  return c && (dynamic_cast<LandLoadingController*>(c.get()) || dynamic_cast<BattleBeforeLoadingController*>(c.get()));
}

// The fight's loading screens leave the stack, and the hall's scene brings back the screen that started the fight
// (or the hall, made afresh when the fight started before the hall was ever open), as leaving a fight does.
void LeaveUnloadedFight() {
  auto& list = UIManager::UIList();
  while (!list.empty() && IsFightLoading(list.back())) {
    Ptr<BaseController> top = list.back();
    list.pop_back();
    top->DoDestoryImmediately();
  }
  BattleLeave::ToHall();
}

}  // namespace

void BattleBeforeLoadingController::TurnBattle() {
  StartThrough(
      Ptr<BattleBeforeLoadingController>(std::static_pointer_cast<BattleBeforeLoadingController>(shared_from_this())));
}

Routine BattleBeforeLoadingController::TurnBattleLater(Ptr<BattleBeforeLoadingController> self) {
  while (self && !self->PrevFinishedStartLoad) co_await EndOfFrame();
  if (self) StartThrough(self);
}

void BattleBeforeLoadingView::InitView() {
  auto* c = GetController();
  if (!c) return;
  auto& lm = LoadingManager::instance();
  lm.SubLoad(kSubStart, kSubEnd);
  auto& battle = BattleInstance::instance();
  battle.SET_BATTLE_TYPE(c->battleType);
  Ref<BattleBeforeLoadingView> self(this);
  if (!c->IsGuideLoading || !c->ReplaceLoader) {
    loader = std::make_shared<FxsLoader>();
    loader->dict = ResInstance::instance().fxs;
    StartRoutine(DoStartLoad(self));
    return;
  }
  loader = c->ReplaceLoader;
  loader->LoadMore = [self] { return AfterLoadFX(self); };
  loader->beforeLoadMoreWait = false;
  battle.IsGuideLoading = true;
  StartRoutine(DoStartWaitGuideLoading(self));
}

Routine BattleBeforeLoadingView::DoStartLoad(Ref<BattleBeforeLoadingView> self) {
  auto loader = self->loader;
  loader->IsGuideLoading = false;
  loader->LoadMore = [self] { return AfterLoadFX(self); };
  LoadingManager::instance().SubLoad(kPreloadStart, kPreloadEnd);
  BattleInstance::instance().IsGuideLoading = false;
  co_await EndOfFrame();
  if (!self) co_return;
  co_await self->StartRoutine(loader->GetLoadingFxs(PreloadInfo()));
  co_await EndOfFrame();
  if (self) LoadingManager::instance().FinishNoSetValue(self.get());
}

Routine BattleBeforeLoadingView::DoStartWaitGuideLoading(Ref<BattleBeforeLoadingView> self) {
  while (self && self->loader && !self->loader->Finish) co_await EndOfFrame();
  if (self) LoadingManager::instance().Finish(self.get());
}

Routine BattleBeforeLoadingView::AfterLoadFX(Ref<BattleBeforeLoadingView> self) {
  // A fight started from the offline test scene keeps its test server over the battle scene's load.
  if (UiHooks::currentScene == UIManager::S_Test) TestServerObject::DontDestroyOnLoad();
  if (self) self->LoadInScene();
  co_return;
}

Routine BattleBeforeLoadingView::LoadScenceLevel(Ref<LandLoadingView> view) { co_await EndOfFrame(); }

void BattleBeforeLoadingView::LoadInScene() {
  auto& battle = BattleInstance::instance();
  BattleStartRules::LoadInScene(battle, BattleGuide::IsStep(0, 0));
  auto next = MakePtr<LandLoadingController>();
  next->asyncLoading = true;
  next->asyncLoadingStart = LoadScenceLevel;
  next->autoFinish = false;
  UIManager::TurnNextMoudleWithLoading(Ptr<BaseController>(next), {}, kSceneLoadingStart, 1, {});
  const std::string scene = BattleStartRules::FightSceneName(battle.BATTLE_SCENE_ID);
  // The load outlives this screen, which goes with the scene it leaves.
  PersistInstance::Instance().StartRoutine(ABHelper::LoadLevelAsync(scene, [scene](bool loaded) {
    if (!loaded) return SceneNotLoaded(scene);
    // The fight shows none of the pictures loaded before it that it has not drawn by now: those that keep their
    // file hold it alone until they are shown again.
    Assets::LetGoOfPicturePixels();
  }));
}

void BattleBeforeLoadingView::SceneNotLoaded(const std::string& scene) {
  EngineLog::Warn("battle scene " + scene + " did not load: the fight is left");
  BattleInstance::instance().IsGuideLoading = false;
  LoadingManager::instance().StopMove();
  MsgToastController::Show(kSceneFailedTip);
  PersistInstance::Instance().DelayExecute(kSceneFailedTipSeconds, LeaveUnloadedFight);
}
