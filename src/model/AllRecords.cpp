/*
 * Fills a record registry with every record family of the model by calling each family's
 * registration function in turn. One overload works on whichever registry it is handed; the other
 * takes no argument, serves the process-wide registry and guards it with a flag. A new family
 * needs its include and its call here, otherwise this path leaves its types out of the registry.
 */
#include "model/AllRecords.h"

#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ConfigRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"
#include "net/codec/Complex.h"
#include "net/codec/Packet.h"

// Each record family's registration function, declared in its header.
void RegisterAllRecords(RecordRegistry& registry) {
  // These two types are added directly, not through a family function.
  registry.Add<PushContent>();
  registry.Add<BizException>();

  // Player, hero, item, shop, configuration and recharge records.
  RegisterPlayerRecords(registry);
  RegisterHeroRecords(registry);
  RegisterItemRecords(registry);
  RegisterShopRecords(registry);
  RegisterConfigRecords(registry);
  RegisterRechargeRecords(registry);

  // Battle, stage, PVP, doll-house, league, social, activity, guide and quest records.
  RegisterBattleRecords(registry);
  RegisterSkillRecords(registry);
  RegisterStageRecords(registry);
  RegisterPvpRecords(registry);
  RegisterDollHouseRecords(registry);
  RegisterSuperPvpRecords(registry);
  RegisterLeagueRecords(registry);
  RegisterSocialRecords(registry);
  RegisterActivityRecords(registry);
  RegisterGuideRecords(registry);
  RegisterQuestRecords(registry);
}

// Picks the overload above by its argument, so this is no recursion. The flag is set before
// filling starts, so a second call, even one made during filling, returns at once. It covers only
// the global registry: a caller with its own registry gets a full run on each call.
void RegisterAllRecords() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterAllRecords(RecordRegistry::Global());
}
