// The one place that lists the server interface for the call catalog: every request class and the push
// registrar add their declarations.
#include "net/codec/CallCatalog.h"

#include "api/PushDefault.h"
#include "api/ReqActivity.h"
#include "api/ReqAd.h"
#include "api/ReqArenaTop.h"
#include "api/ReqBattle.h"
#include "api/ReqBattleArena.h"
#include "api/ReqBattlePvpMatch.h"
#include "api/ReqBattleRecord.h"
#include "api/ReqBattleRob.h"
#include "api/ReqCareer.h"
#include "api/ReqCdKey.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqDailyQuestion.h"
#include "api/ReqDefault.h"
#include "api/ReqDollHouse.h"
#include "api/ReqDollHouseEvent.h"
#include "api/ReqDreamPagoda.h"
#include "api/ReqExchangeMall.h"
#include "api/ReqFarm.h"
#include "api/ReqFestivalGift.h"
#include "api/ReqGoodsExchange.h"
#include "api/ReqGuide.h"
#include "api/ReqHighRankAwards.h"
#include "api/ReqInvitationCode.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueCopy.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueMall.h"
#include "api/ReqLeagueMemberMgr.h"
#include "api/ReqLeagueMine.h"
#include "api/ReqLeagueMonster.h"
#include "api/ReqLeagueMonsterBattle.h"
#include "api/ReqLeaguePlayer.h"
#include "api/ReqLeagueTask.h"
#include "api/ReqLeagueTerritory.h"
#include "api/ReqLeagueTrial.h"
#include "api/ReqLevelAwards.h"
#include "api/ReqMagicShop.h"
#include "api/ReqMail.h"
#include "api/ReqMall.h"
#include "api/ReqMallTime.h"
#include "api/ReqMessages.h"
#include "api/ReqMission.h"
#include "api/ReqMoudleSwitch.h"
#include "api/ReqOrder.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPVP.h"
#include "api/ReqPack.h"
#include "api/ReqPet.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqPlayerDecoration.h"
#include "api/ReqPlayerFriend.h"
#include "api/ReqPlayerPermit.h"
#include "api/ReqPlayerStar.h"
#include "api/ReqPvpMatch.h"
#include "api/ReqPvpMatchMall.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqPvpSearch.h"
#include "api/ReqPvpSnapshot.h"
#include "api/ReqQuest.h"
#include "api/ReqRank.h"
#include "api/ReqReback.h"
#include "api/ReqRole.h"
#include "api/ReqRoleEquip.h"
#include "api/ReqRoleEquipConf.h"
#include "api/ReqRoleGarment.h"
#include "api/ReqRoleRing.h"
#include "api/ReqRoleStrengthen.h"
#include "api/ReqSetting.h"
#include "api/ReqSevenDays.h"
#include "api/ReqShareAwards.h"
#include "api/ReqSignIn.h"
#include "api/ReqSuperArenaMall.h"
#include "api/ReqSuperBattle.h"
#include "api/ReqSuperPvp.h"
#include "api/ReqSuperPvpRecord.h"
#include "api/ReqTalk.h"
#include "api/ReqTalkChannel.h"
#include "api/ReqThirtyMinutes.h"
#include "api/ReqTop.h"
#include "api/ReqVymChat.h"

void RegisterAllCalls(CallCatalog& catalog) {
  ReqDefault::Declare(catalog);
  ReqGuide::Declare(catalog);
  ReqMoudleSwitch::Declare(catalog);
  ReqSetting::Declare(catalog);
  ReqBattle::Declare(catalog);
  ReqBattleRecord::Declare(catalog);
  ReqCareer::Declare(catalog);
  ReqDreamPagoda::Declare(catalog);
  ReqPlayerStar::Declare(catalog);
  ReqPVEChallenge::Declare(catalog);
  ReqPack::Declare(catalog);
  ReqPet::Declare(catalog);
  ReqPlayerDecoration::Declare(catalog);
  ReqRole::Declare(catalog);
  ReqRoleEquip::Declare(catalog);
  ReqRoleEquipConf::Declare(catalog);
  ReqRoleGarment::Declare(catalog);
  ReqRoleRing::Declare(catalog);
  ReqRoleStrengthen::Declare(catalog);
  ReqArenaTop::Declare(catalog);
  ReqBattleArena::Declare(catalog);
  ReqBattlePvpMatch::Declare(catalog);
  ReqBattleRob::Declare(catalog);
  ReqExchangeMall::Declare(catalog);
  ReqPVP::Declare(catalog);
  ReqPvpMatch::Declare(catalog);
  ReqPvpMatchMall::Declare(catalog);
  ReqPvpRecord::Declare(catalog);
  ReqPvpSearch::Declare(catalog);
  ReqPvpSnapshot::Declare(catalog);
  ReqRank::Declare(catalog);
  ReqSuperArenaMall::Declare(catalog);
  ReqSuperBattle::Declare(catalog);
  ReqSuperPvp::Declare(catalog);
  ReqSuperPvpRecord::Declare(catalog);
  ReqTop::Declare(catalog);
  ReqLeague::Declare(catalog);
  ReqLeagueCopy::Declare(catalog);
  ReqLeagueInviteMgr::Declare(catalog);
  ReqLeagueMall::Declare(catalog);
  ReqLeagueMemberMgr::Declare(catalog);
  ReqLeagueMine::Declare(catalog);
  ReqLeagueMonster::Declare(catalog);
  ReqLeagueMonsterBattle::Declare(catalog);
  ReqLeaguePlayer::Declare(catalog);
  ReqLeagueTask::Declare(catalog);
  ReqLeagueTerritory::Declare(catalog);
  ReqLeagueTrial::Declare(catalog);
  ReqDollHouse::Declare(catalog);
  ReqDollHouseEvent::Declare(catalog);
  ReqFarm::Declare(catalog);
  ReqAd::Declare(catalog);
  ReqGoodsExchange::Declare(catalog);
  ReqMagicShop::Declare(catalog);
  ReqMall::Declare(catalog);
  ReqMallTime::Declare(catalog);
  ReqOrder::Declare(catalog);
  ReqPlayerAd::Declare(catalog);
  ReqActivity::Declare(catalog);
  ReqCdKey::Declare(catalog);
  ReqDailyInviteInfo::Declare(catalog);
  ReqDailyQuestion::Declare(catalog);
  ReqFestivalGift::Declare(catalog);
  ReqHighRankAwards::Declare(catalog);
  ReqLevelAwards::Declare(catalog);
  ReqMission::Declare(catalog);
  ReqPlayerPermit::Declare(catalog);
  ReqQuest::Declare(catalog);
  ReqReback::Declare(catalog);
  ReqSevenDays::Declare(catalog);
  ReqSignIn::Declare(catalog);
  ReqThirtyMinutes::Declare(catalog);
  ReqInvitationCode::Declare(catalog);
  ReqMail::Declare(catalog);
  ReqMessages::Declare(catalog);
  ReqPlayerFriend::Declare(catalog);
  ReqShareAwards::Declare(catalog);
  ReqTalk::Declare(catalog);
  ReqTalkChannel::Declare(catalog);
  ReqVymChat::Declare(catalog);
  PushDefault::Declare(catalog);
}
