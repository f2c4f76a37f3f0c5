#include "api/RemoteCatalog.h"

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

namespace {

Declarations Collect() {
  Declarations all;
  ReqSetting::Declare(all);
  ReqPack::Declare(all);
  ReqPet::Declare(all);
  ReqPlayerDecoration::Declare(all);
  ReqRoleEquip::Declare(all);
  ReqRoleEquipConf::Declare(all);
  ReqRoleGarment::Declare(all);
  ReqRoleStrengthen::Declare(all);
  ReqArenaTop::Declare(all);
  ReqExchangeMall::Declare(all);
  ReqPvpMatchMall::Declare(all);
  ReqSuperArenaMall::Declare(all);
  ReqLeagueMall::Declare(all);
  ReqLeaguePlayer::Declare(all);
  ReqGoodsExchange::Declare(all);
  ReqMagicShop::Declare(all);
  ReqMallTime::Declare(all);
  ReqOrder::Declare(all);
  ReqPlayerAd::Declare(all);
  ReqCdKey::Declare(all);
  ReqFestivalGift::Declare(all);
  ReqHighRankAwards::Declare(all);
  ReqLevelAwards::Declare(all);
  ReqTalkChannel::Declare(all);
  return all;
}

}  // namespace

const Declarations& RemoteCatalog::All() {
  static const Declarations all = Collect();
  return all;
}
