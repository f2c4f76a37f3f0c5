/*
 * Points the share slots of the reward screens at WXShare, so that they need not name it
 * themselves, and passes the day's dungeon allowances on to the battle.
 */
#include "app/ShareLinks.h"

#include "activities/rules/ShareClaims.h"
#include "activities/widgets/ActivityItem.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleView.h"
#include "hall/MainGame.h"
#include "items/radar/PetRadarView.h"
#include "model/SocialRecords.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "social/share/WXShare.h"

void LinkShare() {
  ShareClaims::doShare = WXShare::DoShare;
  ShareClaims::shareDone = WXShare::Finish;
  BattleShare::doShare = WXShare::DoShare;
  BattleShare::shareFinished = WXShare::Finish;
  // LinkItems fills these three slots with the same bodies, so a change here has to be made there
  // too.
  PetRadarView::doShare = WXShare::DoShare;
  PetRadarView::shareSearchesLeft = [] { return WXShare::spiritPetShareCount; };
  PetRadarView::spendShareSearch = [] {
    if (WXShare::spiritPetShareCount > 0) --WXShare::spiritPetShareCount;
    WXShare::Finish();
  };
  TenLuckyDrawView::share = {WXShare::Count, WXShare::Lower, WXShare::DoShare, WXShare::Connected, WXShare::Finish};
  BuyGoldEnergyView::share = {WXShare::Count, WXShare::Lower, WXShare::DoShare, WXShare::Connected, WXShare::Finish};
  ActivityItem::shareNew = WXShare::OnClickShareNew;
  UIMainGameView::dailyShareCounters.Add({[](Ptr<DailyInviteInfo> info) {
    if (!info) return;
    // GetDaily runs before the two copies, which take what WXShare holds after it; a null info
    // leaves both sides as they were.
    WXShare::GetDaily(*info);
    BattleShares::eliteDungeonInfo = WXShare::eliteDungeonInfo;
    BattleShares::ordinaryDungeonInfo = WXShare::ordinaryDungeonInfo;
  }});
}
