// The one place that lists every declaring class of the server interface for the catalog.
#include "api/RemoteCatalog.h"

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
#include "api/ReqLogin.h"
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
#include "api/ReqSysDict.h"
#include "api/ReqTalk.h"
#include "api/ReqTalkChannel.h"
#include "api/ReqThirtyMinutes.h"
#include "api/ReqTop.h"
#include "api/ReqVymChat.h"

namespace {

// Builds the whole catalog by passing one Declarations object through the Declare method of each
// class in turn. Including a class's header is not enough to list it: a class whose Declare is not
// called here can still send, since Send takes the name and types from the constant it is given,
// but its functions are absent from All() and from the lines of CallLines.
Declarations Collect() {
  Declarations all;
  // The order of these calls is the order of the catalog, and so of the printed lines; it is
  // independent of the alphabetical includes above. Because they all fill the same object, the
  // duplicate check works across classes: a name that two classes declare with equal types is kept
  // once, at the place of the first, while different types throw std::logic_error out of Collect.
  ReqDefault::Declare(all);
  ReqGuide::Declare(all);
  ReqLogin::Declare(all);
  ReqMoudleSwitch::Declare(all);
  ReqSetting::Declare(all);
  ReqSysDict::Declare(all);
  // Adds twelve functions in the order that its own Declare lists them, so moving this call moves
  // the twelve together.
  ReqBattle::Declare(all);
  ReqBattleRecord::Declare(all);
  ReqCareer::Declare(all);
  ReqDreamPagoda::Declare(all);
  ReqPlayerStar::Declare(all);
  ReqPVEChallenge::Declare(all);
  ReqPack::Declare(all);
  ReqPet::Declare(all);
  ReqPlayerDecoration::Declare(all);
  ReqRole::Declare(all);
  ReqRoleEquip::Declare(all);
  ReqRoleEquipConf::Declare(all);
  ReqRoleGarment::Declare(all);
  ReqRoleRing::Declare(all);
  ReqRoleStrengthen::Declare(all);
  // Adds no entry, because its Declare has an empty body; the call keeps the class in the list
  // should it gain functions.
  ReqArenaTop::Declare(all);
  ReqBattleArena::Declare(all);
  ReqBattlePvpMatch::Declare(all);
  ReqBattleRob::Declare(all);
  ReqExchangeMall::Declare(all);
  ReqPVP::Declare(all);
  ReqPvpMatch::Declare(all);
  ReqPvpMatchMall::Declare(all);
  ReqPvpRecord::Declare(all);
  ReqPvpSearch::Declare(all);
  ReqPvpSnapshot::Declare(all);
  ReqRank::Declare(all);
  ReqSuperArenaMall::Declare(all);
  ReqSuperBattle::Declare(all);
  ReqSuperPvp::Declare(all);
  ReqSuperPvpRecord::Declare(all);
  ReqTop::Declare(all);
  ReqLeague::Declare(all);
  ReqLeagueCopy::Declare(all);
  ReqLeagueInviteMgr::Declare(all);
  ReqLeagueMall::Declare(all);
  ReqLeagueMemberMgr::Declare(all);
  ReqLeagueMine::Declare(all);
  ReqLeagueMonster::Declare(all);
  ReqLeagueMonsterBattle::Declare(all);
  ReqLeaguePlayer::Declare(all);
  ReqLeagueTask::Declare(all);
  ReqLeagueTerritory::Declare(all);
  ReqLeagueTrial::Declare(all);
  ReqDollHouse::Declare(all);
  ReqDollHouseEvent::Declare(all);
  ReqFarm::Declare(all);
  ReqAd::Declare(all);
  ReqGoodsExchange::Declare(all);
  ReqMagicShop::Declare(all);
  ReqMall::Declare(all);
  ReqMallTime::Declare(all);
  ReqOrder::Declare(all);
  ReqPlayerAd::Declare(all);
  ReqActivity::Declare(all);
  ReqCdKey::Declare(all);
  ReqDailyInviteInfo::Declare(all);
  ReqDailyQuestion::Declare(all);
  ReqFestivalGift::Declare(all);
  ReqHighRankAwards::Declare(all);
  ReqLevelAwards::Declare(all);
  ReqMission::Declare(all);
  ReqPlayerPermit::Declare(all);
  ReqQuest::Declare(all);
  ReqReback::Declare(all);
  ReqSevenDays::Declare(all);
  ReqSignIn::Declare(all);
  ReqThirtyMinutes::Declare(all);
  ReqInvitationCode::Declare(all);
  ReqMail::Declare(all);
  ReqMessages::Declare(all);
  ReqPlayerFriend::Declare(all);
  ReqShareAwards::Declare(all);
  ReqTalk::Declare(all);
  ReqTalkChannel::Declare(all);
  ReqVymChat::Declare(all);
  // Being last does not decide where pushes are printed: they are held apart from functions, and
  // CallLines writes them after all functions whatever the order here.
  PushDefault::Declare(all);
  return all;
}

}  // namespace

// Hands out a reference to one shared, constant catalog, so callers can keep the reference while
// the program runs and cannot add to it.
const Declarations& RemoteCatalog::All() {
  // Collect runs on the first call only, and the language makes concurrent first calls wait for
  // it. If it throws on conflicting declarations, the variable stays uninitialised and the next
  // call to All() runs Collect again.
  static const Declarations all = Collect();
  return all;
}
