/*
 * Fills the static slots through which the base, the login road and the battle reach features they
 * don't include. Each slot holds a function that looks up its target when called, so linking needs
 * no hall, battle scene or session pet to exist yet. Pushed pets take a longer path: a session
 * signal records the pet's id, the hall's red points are refreshed, and the hall reads that record
 * back through its new-pet slot. The record and the star fight's helpers are static, so tear-down
 * has to empty them.
 */
#include "app/BuiltLinks.h"

#include <optional>
#include <utility>
#include <vector>

#include "battle/engine/BattleHud.h"
#include "battle/engine/ScenceInit.h"
#include "battle/screens/BattleView.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "config/StartupLoading.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/UserInstance.h"
#include "hall/MainGame.h"
#include "hall/rules/RedPointRules.h"
#include "login/LoginSeams.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "net/SessionPushes.h"
#include "resources/CacheStrategy.h"
#include "resources/FxsLoader.h"
#include "resources/ResCaches.h"
#include "stages/starpve/Starpve.h"
#include "ui/FightingPowerText.h"
#include "ui/LandLoading.h"
#include "ui/MessageItem.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

void RefreshHallRedPoints() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->UpdateRedPointInfo();
}

// The landing loading screen builds the tables on its own view and tells the login road when they are built.
void OpenLandLoading(float from, float to, std::function<void()> onComplete) {
  auto loading = MakePtr<LandLoadingController>();
  loading->subStart = from;
  loading->subEnd = to;
  loading->onComplete = Callback<>(std::move(onComplete));
  loading->startLoading = [](LandLoadingView& view) {
    LoadSystemConfig::StartLoading(view, Callback<>(&view, &LandLoadingView::LoadFileFinish));
  };
  UIManager::NextMoudle(loading);
}

// The awards bought with money, other than a single hero card (which the reveal shows), in the reward pop-up.
void ShowBoughtAwards(std::vector<Ptr<Award>> awards) {
  // Null entries are skipped, and a list left with nothing opens no pop-up: two nulls and one
  // award show one item.
  std::vector<AwardItem> items;
  for (const auto& a : awards)
    if (a) items.push_back({a->type, a->itemId, a->num});
  if (!items.empty()) MessageItemController::Get().Show(items);
}

// The handles of the last battle's preload go to the screen stack's clean-up, which releases or keeps them.
std::optional<std::vector<AssetHandle>> TakeBattlePreload() {
  // The exchange empties the static slot, so a preload is handed over only once; a second call
  // gets nullopt. A preload without handles gives an empty vector instead, which the caller can
  // tell apart from no preload.
  FxsLoader::PreloaderPtr last = std::exchange(FxsLoader::lastPreloader, nullptr);
  if (!last) return std::nullopt;
  std::vector<AssetHandle> handles;
  handles.reserve(last->handles.size());
  for (const auto& h : last->handles) handles.push_back(h.handle);
  return handles;
}

void ClearBattleFxs() {
  if (ResDictPtr& fxs = ResInstance::instance().fxs) fxs->Clear();
}

// Pairs each helping pet with its table entry. A null pet or one whose id has no config is left
// out, so the result can be shorter than the source list.
std::vector<std::pair<Ptr<PetConfig>, Ptr<PlayerPet>>> StarHelpPets() {
  std::vector<std::pair<Ptr<PetConfig>, Ptr<PlayerPet>>> out;
  for (const auto& pet : StarCardView::HelpPlayerPet)
    if (pet)
      if (Ptr<PetConfig> config = XmlSysConfig::FindPetConfigById(pet->petId)) out.emplace_back(config, pet);
  return out;
}

void ForgetSessionPets() {
  PetPreFightView::NewPets().clear();
  StarCardView::HelpPlayerPet.clear();
}

}  // namespace

void LinkBuiltFeatures() {
  UiHooks::playSound = [](const std::string& name) { GameTool::PlaySoundEffect(name); };
  UserInstance::hooks.showFightingChange = [](int32_t oldValue, int32_t change) {
    FightingPowerTextController::Show(oldValue, change);
  };
  LoginSeams::resetRedPointData = [] { RedPointRules::ResetRedPointData(); };
  LoginSeams::setRedPointData = [](const Ptr<RedPointInfo>& info) { RedPointRules::SetRedPointData(info); };
  LoginSeams::setShareRedPoint = [] { RedPointRules::SetShareRedPoint(); };
  LoginSeams::openLandLoading = OpenLandLoading;
  UiHooks::clearBattleFxs = ClearBattleFxs;
  UiHooks::takeBattlePreload = TakeBattlePreload;
  UiHooks::releaseBattleScene = [] {
    if (ScenceInit::instance) ScenceInit::instance->ClearLiveDataAndReleaseMem();
  };
  BattleLoads::clearFxs = ClearBattleFxs;
  BattleLoads::afterBattleFinish = [] { CacheStrategies::cacheStrategry().AfterBattleFinish(); };
  BattleSummonSource::helpPets = StarHelpPets;
  UIMainGameView::hasNewPet = [] { return !PetPreFightView::NewPets().empty(); };
  // Assigning a slot again merely replaces it, but Add appends a listener. The flag keeps a second
  // call from showing each reward twice.
  static bool listening = false;
  if (listening) return;
  listening = true;
  auto& signals = SessionPushes::Signals();
  signals.rewardPopup.Add(Callback<std::vector<Ptr<Award>>>(&ShowBoughtAwards));
  signals.petAdded.Add(Callback<Ptr<PlayerPet>>([](Ptr<PlayerPet> pet) {
    if (!pet) return;
    // The id goes in before the refresh, so that hasNewPet already answers true if the hall asks
    // during it.
    PetPreFightView::NewPets().insert(pet->petId);
    RefreshHallRedPoints();
  }));
  signals.petChanged.Add(Callback<Ptr<PlayerPet>>([](Ptr<PlayerPet>) { RefreshHallRedPoints(); }));
  UiHooks::onTearDown.Add(Callback<>(&ForgetSessionPets));
}
