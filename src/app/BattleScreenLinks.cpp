// The end screens' links to the features beside the battle: the team level-up pop-up, the newbie guide of the hall
// and the acquisition reveal of a won hero or pet. Features that are not built yet (adverts) leave theirs empty.
#include "app/BattleScreenLinks.h"

#include "battle/screens/BattleEndLinks.h"
#include "core/UserInstance.h"
#include "hall/TeamLevelUp.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/reveal/GetSingleRole.h"
#include "model/HeroRecords.h"
#include "ui/UIManager.h"

void AddBattleScreenLinks() {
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
}
