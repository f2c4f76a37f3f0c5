/*
 * Connects the player-against-player features to the rest of the program, in one function that
 * fills shared registries. Components and screens are registered under string names, while
 * navigation keys get a small function that builds or opens the controller from an optional
 * argument. It also sets the hooks through which advert results and the hero information screen
 * reach the arena, trial and super-PVP views. Those hooks look up the live view when they are
 * called and do nothing when there is none.
 */
#include "pvp/RegisterPvp.h"

#include "activities/rules/ADPlayHelper.h"
#include "engine/scene/Template.h"
#include "heroes/info/SingleRoleInfo.h"
#include "items/compound/CompoundView.h"
#include "items/rules/ItemLinks.h"
#include "model/PvpRecords.h"
#include "pvp/arena/Arena.h"
#include "pvp/rank/NumberOne.h"
#include "pvp/rob/RobPlayer.h"
#include "pvp/rob/RobRecord.h"
#include "pvp/search/PropSearch.h"
#include "pvp/superpvp/SuperPvp.h"
#include "pvp/superpvp/SuperPvpInfo.h"
#include "pvp/superpvp/SuperPvpLegion.h"
#include "pvp/trial/LeagueTrial.h"
#include "social/rules/SocialLinks.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {
// The entry of the advert dispatch table that belongs to trial kits; it must match the identifier
// under which the advert is requested.
constexpr int32_t kAdTrialKit = 30;
}  // namespace

void RegisterPvp() {
  // The string is the key of the component and is written out separately from the type, so
  // renaming a class does not change it.
  Templates::RegisterComponent<ArenaRankItem>("ArenaRankItem");
  Templates::RegisterComponent<NumerOneView>("NumerOneView");
  Templates::RegisterComponent<ArenaHeadItem>("ArenaHeadItem");
  Templates::RegisterComponent<ArenaGoodsItem>("ArenaGoodsItem");
  Templates::RegisterComponent<ArenaBattleRecodeItem>("ArenaBattleRecodeItem");
  Screens::Register<ArenaController, ArenaView>(ArenaController::kName, "ArenaView");
  // The argument `true` opens the arena on its exchange mall (the furniture card's road to the arena shop).
  Navigator::Register(ItemLinks::kArena, {.make = [](const std::any& arg) {
                        auto c = MakePtr<ArenaController>();
                        // The pointer form of any_cast gives null for an empty argument or one of
                        // another type instead of throwing, so the arena then opens on its usual
                        // page.
                        const bool* shop = std::any_cast<bool>(&arg);
                        c->goToShop = shop && *shop;
                        return Ptr<BaseController>(c);
                      }});
  Templates::RegisterComponent<RoleDetailItem>("RoleDetailItem");
  Screens::Register<RobPlayerController, RobPlayerView>(RobPlayerController::kName, "RobPlayerView");
  Screens::Register<RobDisplayController, RobDisplayMessage>(RobDisplayController::kName, "RobDisplayMessage");
  // The compound screen has searched already: the rob screen opens over it with the players found.
  Navigator::Register(CompoundView::kRobPlayer, {.run = [](GotoHelper&, const std::any& arg) {
                        const auto* open = std::any_cast<RobPlayerOpen>(&arg);
                        // This key needs the full set of values in RobPlayerOpen; with another
                        // argument no screen opens.
                        if (!open) return;
                        auto c = MakePtr<RobPlayerController>();
                        // The search result may be absent; the controller then keeps its own
                        // initial list, while the other values are still copied.
                        if (open->search) c->playerList = open->search->fightInfo;
                        c->isOpen = open->isOpen;
                        c->goodsId = open->goodsId;
                        c->type = open->type;
                        c->index = open->index;
                        // A run entry opens its window itself, unlike a make entry, which only
                        // returns the controller to the navigator.
                        UIManager::NextMoudleForNewWin(c);
                      }});
  // A plunder record of the mail screen, with its replay and revenge.
  Navigator::Register(SocialLinks::kRobRecord, {.run = [](GotoHelper&, const std::any& arg) {
                        const auto* open = std::any_cast<SocialLinks::RobRecord>(&arg);
                        // Both the argument and the record inside it are needed, as the screen is
                        // built around that one record.
                        if (!open || !open->record) return;
                        auto c = MakePtr<RobDisplayController>();
                        c->record = open->record;
                        UIManager::NextMoudleForNewWin(c);
                      }});
  Templates::RegisterComponent<PVPPropItem>("PVPPropItem");
  Templates::RegisterComponent<PVPSearchItem>("PVPSearchItem");
  Screens::Register<PVPSearchController, PVPSearchView>(PVPSearchController::kName, "PVPSearchView");
  // The key's argument is the item to search for (the item details' way to prop search); without one it is the
  // hall's road to the challenge hub.
  Navigator::Register(GotoHelper::kPvpSearch, {.make = [](const std::any& arg) -> Ptr<BaseController> {
                        const int32_t* prop = std::any_cast<int32_t>(&arg);
                        // Created by its registered name, so this code needs no header for the
                        // challenge hub. The argument must hold exactly an int32_t; another
                        // integer type also ends up here.
                        if (!prop) return Screens::Create("ChallengeController");
                        auto c = MakePtr<PVPSearchController>();
                        c->propId = *prop;
                        return c;
                      }});
  Templates::RegisterComponent<TrialEnemyItem>("TrialEnemyItem");
  Templates::RegisterComponent<LeagueTrialRankItem>("LeagueTrialRankItem");
  Templates::RegisterComponent<LeagueTrialAwardItem>("LeagueTrialAwardItem");
  Templates::RegisterComponent<AdditionItem>("AdditionItem");
  Screens::Register<LeagueTrialController, LeagueTrialView>(LeagueTrialController::kName, "LeagueTrialView");
  // An advert watched for a trial kit activates it, as the kit's own button does.
  AdDispatch::Entries()[kAdTrialKit] = [](const AdDispatch::Grant& g) {
    if (LeagueTrialView* v = LeagueTrialView::instance.get()) v->CallBackAd(g.giftId);
  };
  // Passes the outcome to the open arena screen, whose ClearTimeCallBack stops the countdown on
  // true and leaves things as they are on false.
  AdDispatch::arenaClearTime = [](bool f) {
    if (ArenaView* v = ArenaView::instance.get()) v->ClearTimeCallBack(f);
  };
  Templates::RegisterComponent<SuperPvpRankitem>("SuperPvpRankitem");
  Templates::RegisterComponent<FightInfoItem>("FightInfoItem");
  Templates::RegisterComponent<LineUpItem>("LineUpItem");
  Templates::RegisterComponent<SuperPvpInfoView>("SuperPvpInfoView");
  Screens::Register<SuperPvpController, SuperPvpView>(SuperPvpController::kName, "SuperPvpView");
  Templates::RegisterComponent<TeamSlotItem>("TeamSlotItem");
  Templates::RegisterComponent<SuperTeam>("SuperTeam");
  Templates::RegisterComponent<SuperPvpLegionRoleView>("SuperPvpLegionRoleView");
  Templates::RegisterComponent<SuperPvpLegionPetView>("SuperPvpLegionPetView");
  Screens::Register<SuperPvpLegionController, SuperPvpLegionView>(SuperPvpLegionController::kName,
                                                                  "SuperPvpLegionView");
  // The argument is ignored: this key has a single way to open the screen.
  Navigator::Register(ItemLinks::kSuperArena,
                      {.make = [](const std::any&) -> Ptr<BaseController> { return MakePtr<SuperPvpController>(); }});
  // The same arrangement as the arena's hook, kept apart so that clearing one wait does not touch
  // the other screen.
  AdDispatch::superArenaClearTime = [](bool f) {
    if (SuperPvpView* v = SuperPvpView::instance.get()) v->ClearTimeCallBack(f);
  };
  // Leaving a hero's information for its rings closes the arena and super-PVP screens it was opened over.
  SingleRoleInfoView::closeArenaScreens = [] {
    // The two screens are tested separately, since either may be open without the other.
    // Destroying the node takes the whole screen away, not just the view component.
    if (ArenaView* v = ArenaView::instance.get()) Destroy(v->node());
    if (SuperPvpView* v = SuperPvpView::instance.get()) Destroy(v->node());
  };
}
