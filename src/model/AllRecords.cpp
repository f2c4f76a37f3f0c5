#include "model/AllRecords.h"

#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "net/codec/Complex.h"
#include "net/codec/Packet.h"

// Each record family's registration function, declared in its header.
void RegisterAllRecords(RecordRegistry& registry) {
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
}

void RegisterAllRecords() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterAllRecords(RecordRegistry::Global());
}
