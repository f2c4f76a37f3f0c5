#include "app/BattleLinks.h"

#include <utility>
#include <vector>

#include "activities/rules/ADPlayHelper.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/BattleView.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "hall/TeamLevelUp.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/reveal/GetSingleRole.h"
#include "model/HeroRecords.h"
#include "resources/CacheStrategy.h"
#include "resources/ResCaches.h"
#include "social/share/WXShare.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/starpve/Starpve.h"
#include "stages/widgets/HelpBattle.h"
#include "ui/UIManager.h"

namespace {

std::vector<std::pair<Ptr<PetConfig>, Ptr<PlayerPet>>> StarHelpPets() {
  std::vector<std::pair<Ptr<PetConfig>, Ptr<PlayerPet>>> out;
  for (const auto& pet : StarCardView::HelpPlayerPet)
    if (pet)
      if (Ptr<PetConfig> config = XmlSysConfig::FindPetConfigById(pet->petId)) out.emplace_back(config, pet);
  return out;
}

}  // namespace

void LinkBattle() {
  // The battle's clean-up at the fight's end, and the star fight's helping pets.
  BattleLoads::clearFxs = [] {
    if (ResDictPtr& fxs = ResInstance::instance().fxs) fxs->Clear();
  };
  BattleLoads::afterBattleFinish = [] { CacheStrategies::cacheStrategry().AfterBattleFinish(); };
  BattleSummonSource::helpPets = StarHelpPets;
  // The end screens' links to the features beside the battle: the team level-up pop-up, the newbie guide of the
  // hall, the acquisition reveal of a won hero or pet.
  BattleEndLinks::showTeamLevelUp = [](Ptr<Player> old, Ptr<Player> now, std::function<void()> shown) {
    TeamLevelUpController::Get().Show(old, now, std::move(shown));
  };
  BattleEndLinks::guideOver = [] {
    return !UserInstance::HasInstance() || PlayerGuiderInstance::Session().IsNotInGuide();
  };
  BattleEndLinks::isNewGuideHelpBattle = [] {
    return UserInstance::HasInstance() && PlayerGuiderInstance::Session().IsNewGuideHelpBattle();
  };
  BattleEndLinks::startGuideAt = [](int32_t big, int32_t small) {
    if (UserInstance::HasInstance()) PlayerGuiderInstance::Session().Init(big, small);
  };
  BattleEndLinks::registerVictoryView = [](Component* view) {
    if (NewbieGuideView* guide = NewbieGuideView::Instance()) guide->screens.battleVictoryView = view;
  };
  BattleEndLinks::guideDialogue = [](Component* view, bool letThrough) {
    NewbieGuideView* guide = NewbieGuideView::Instance();
    if (!guide) return;
    guide->screens.battleDialogueView = view;
    guide->GiveWayToBattleDialogue();
    if (letThrough) guide->SetIsDisable(false);
  };
  BattleEndLinks::firstBattleReported = [] {
    NewbieStep0::FirstNetBack = true;
    if (NewbieGuideView* guide = NewbieGuideView::Instance()) guide->Close();
  };
  // The hero that the guide's first battle hands over, as its step opens it.
  BattleEndLinks::showRoleReveal = [](int32_t roleId, bool isEnable) {
    auto c = MakePtr<GetSingleRoleConroller>();
    c->RoleId = roleId;
    c->isEnable = isEnable;
    UIManager::NextMoudle(c);
  };
  // A pet new to the player, won in a fight, as a window over the victory screen.
  BattleEndLinks::showPetReveal = [](Ptr<PetAward> award) {
    if (!award) return;
    auto c = MakePtr<GetSingleRoleConroller>();
    c->type = GetSingleType::PET;
    c->petAward = award;
    c->petId = award->petId;
    UIManager::NextMoudleForNewWin(c);
  };
  // The helping friend of a won gate, offered by the campaign's pop-up.
  BattleEndLinks::showHelpBattle = [](std::function<void(int64_t)> chosen) {
    HelpBattleConroller::Get().Show(std::move(chosen));
  };
  BattleEndLinks::showGuiderHelpBattle = [](int32_t nextGateId, std::function<void(int64_t)> chosen) {
    HelpBattleConroller::Get().ShowGuider(nextGateId, std::move(chosen));
  };
  BattleEndLinks::helpStartPolicy = [] { return Ptr<CallPolicy>(HelpBattleConroller::StartContext()); };
  BattleStars::findGateStar = [](int32_t gateId, bool elite) { return ChapterHelper::FindGateStar(gateId, elite); };
  // The advert of the end screens, and the share of the revive and the victory.
  BattleEndLinks::playAd = [](int32_t type) { ADPlayHelper::CallPlayAD(type); };
  BattleShare::doShare = WXShare::DoShare;
  BattleShare::shareFinished = WXShare::Finish;
}
