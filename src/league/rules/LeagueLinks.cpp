/*
 * Tests a feature's unlock row against the held league's level and shows any refusal as a toast.
 */
#include "league/rules/LeagueLinks.h"

#include "config/XmlSysConfig.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/territory/LeagueTerritory.h"
#include "model/GuideRecords.h"
#include "model/LeagueRecords.h"
#include "ui/MsgToast.h"

bool LeagueLinks::OpenLevelPasses(int32_t id) {
  const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague();
  Ptr<OpenLevelDefine> row = XmlSysConfig::ShowOpenLeavelDefineById(id);
  // With no league held the level counts as 0.
  if (std::optional<std::string> refusal = TerritoryRules::OpenRefusal(row.get(), l ? l->level : 0)) {
    MsgToastController::Show(*refusal);
    return false;
  }
  return true;
}
