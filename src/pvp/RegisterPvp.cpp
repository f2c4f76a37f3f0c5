#include "pvp/RegisterPvp.h"

#include "activities/rules/ADPlayHelper.h"
#include "engine/scene/Template.h"
#include "items/rules/ItemLinks.h"
#include "pvp/arena/Arena.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterPvp() {
  Templates::RegisterComponent<ArenaRankItem>("ArenaRankItem");
  Templates::RegisterComponent<ArenaHeadItem>("ArenaHeadItem");
  Templates::RegisterComponent<ArenaGoodsItem>("ArenaGoodsItem");
  Templates::RegisterComponent<ArenaBattleRecodeItem>("ArenaBattleRecodeItem");
  Screens::Register<ArenaController, ArenaView>(ArenaController::kName, "ArenaView");
  // The argument `true` opens the arena on its exchange mall (the furniture card's road to the arena shop).
  Navigator::Register(ItemLinks::kArena, {.make = [](const std::any& arg) {
                        auto c = MakePtr<ArenaController>();
                        const bool* shop = std::any_cast<bool>(&arg);
                        c->goToShop = shop && *shop;
                        return Ptr<BaseController>(c);
                      }});
  AdDispatch::arenaClearTime = [](bool f) {
    if (ArenaView* v = ArenaView::instance.get()) v->ClearTimeCallBack(f);
  };
}
