// The one place that lists the server interface for the call catalog: every request class and the push
// registrar add their declarations.
#include "net/codec/CallCatalog.h"

#include "api/ReqArenaTop.h"
#include "api/ReqCdKey.h"
#include "api/ReqExchangeMall.h"
#include "api/ReqFestivalGift.h"
#include "api/ReqGoodsExchange.h"
#include "api/ReqHighRankAwards.h"
#include "api/ReqLeagueMall.h"
#include "api/ReqLeaguePlayer.h"
#include "api/ReqLevelAwards.h"
#include "api/ReqMagicShop.h"
#include "api/ReqMallTime.h"
#include "api/ReqOrder.h"
#include "api/ReqPack.h"
#include "api/ReqPet.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqPlayerDecoration.h"
#include "api/ReqPvpMatchMall.h"
#include "api/ReqRoleEquip.h"
#include "api/ReqRoleEquipConf.h"
#include "api/ReqRoleGarment.h"
#include "api/ReqRoleStrengthen.h"
#include "api/ReqSetting.h"
#include "api/ReqSuperArenaMall.h"
#include "api/ReqTalkChannel.h"

void RegisterAllCalls(CallCatalog& catalog) {
  ReqSetting::Declare(catalog);
  ReqPack::Declare(catalog);
  ReqPet::Declare(catalog);
  ReqPlayerDecoration::Declare(catalog);
  ReqRoleEquip::Declare(catalog);
  ReqRoleEquipConf::Declare(catalog);
  ReqRoleGarment::Declare(catalog);
  ReqRoleStrengthen::Declare(catalog);
  ReqArenaTop::Declare(catalog);
  ReqExchangeMall::Declare(catalog);
  ReqPvpMatchMall::Declare(catalog);
  ReqSuperArenaMall::Declare(catalog);
  ReqLeagueMall::Declare(catalog);
  ReqLeaguePlayer::Declare(catalog);
  ReqGoodsExchange::Declare(catalog);
  ReqMagicShop::Declare(catalog);
  ReqMallTime::Declare(catalog);
  ReqOrder::Declare(catalog);
  ReqPlayerAd::Declare(catalog);
  ReqCdKey::Declare(catalog);
  ReqFestivalGift::Declare(catalog);
  ReqHighRankAwards::Declare(catalog);
  ReqLevelAwards::Declare(catalog);
  ReqTalkChannel::Declare(catalog);
}
