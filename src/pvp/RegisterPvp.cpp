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
  Screens::Register<ArenaController, ArenaView>(ArenaController::kName, "ArenaView");
  Navigator::Register(ItemLinks::kArena,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<ArenaController>()); }});
  AdDispatch::arenaClearTime = [](bool f) {
    if (ArenaView* v = ArenaView::instance.get()) v->ClearTimeCallBack(f);
  };
}
