/*
 * Ties the rank row, the rank screen and the navigator's rank key to the types that build them.
 */
#include "social/rank/RegisterRank.h"

#include "engine/scene/Template.h"
#include "social/rank/RankListView.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterRank() {
  Templates::RegisterComponent<RankItem>("RankItem");
  Screens::Register<RankListController, RankListView>("RankListController", "RankListView");
  Navigator::Register(GotoHelper::kRank, {.make = [](const std::any& arg) {
                        // The pointer form of any_cast gives null for an argument that isn't an
                        // int; then, as for 6 or -1, SUPERPVP opens.
                        const int* tab = std::any_cast<int>(&arg);
                        const int t = tab && *tab >= 0 && *tab < RankRules::kTabs ? *tab : RankRules::SUPERPVP;
                        return Ptr<BaseController>(MakePtr<RankListController>(t));
                      }});
}
