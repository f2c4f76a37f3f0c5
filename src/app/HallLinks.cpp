#include "app/HallLinks.h"

#include <vector>

#include "battle/engine/BattleInstance.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "hall/MainGame.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "net/SessionPushes.h"
#include "social/share/WXShare.h"
#include "stages/starpve/Starpve.h"
#include "ui/MessageItem.h"
#include "ui/UiHooks.h"

namespace {

void RefreshHallRedPoints() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->UpdateRedPointInfo();
}

// The awards bought with money, other than a single hero card (which the reveal shows), in the reward pop-up.
void ShowBoughtAwards(std::vector<Ptr<Award>> awards) {
  std::vector<AwardItem> items;
  for (const auto& a : awards)
    if (a) items.push_back({a->type, a->itemId, a->num});
  if (!items.empty()) MessageItemController::Get().Show(items);
}

void ForgetSessionPets() {
  PetPreFightView::NewPets().clear();
  StarCardView::HelpPlayerPet.clear();
}

}  // namespace

void LinkHall() {
  UIMainGameView::hasNewPet = [] { return !PetPreFightView::NewPets().empty(); };
  // The day's share allowances, which the hall fetches, for the share screens and the battle's shares.
  UIMainGameView::dailyShareCounters.Add({[](Ptr<DailyInviteInfo> info) {
    if (!info) return;
    WXShare::GetDaily(*info);
    BattleShares::eliteDungeonInfo = WXShare::eliteDungeonInfo;
    BattleShares::ordinaryDungeonInfo = WXShare::ordinaryDungeonInfo;
  }});
  static bool listening = false;
  if (listening) return;
  listening = true;
  auto& signals = SessionPushes::Signals();
  signals.rewardPopup.Add(Callback<std::vector<Ptr<Award>>>(&ShowBoughtAwards));
  signals.petAdded.Add(Callback<Ptr<PlayerPet>>([](Ptr<PlayerPet> pet) {
    if (!pet) return;
    PetPreFightView::NewPets().insert(pet->petId);
    RefreshHallRedPoints();
  }));
  signals.petChanged.Add(Callback<Ptr<PlayerPet>>([](Ptr<PlayerPet>) { RefreshHallRedPoints(); }));
  UiHooks::onTearDown.Add(Callback<>(&ForgetSessionPets));
}
