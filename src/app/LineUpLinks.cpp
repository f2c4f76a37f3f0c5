/*
 * Connects the line-up editors to the hall, the guide and the information windows. LinkLineUp
 * assigns function slots on LineUpLinks and registers five openers with Navigator, so it has to
 * run before an editor uses either. The slots keep no screen: they ask for the hall, the overlay
 * or the guide session at each call. An opener unpacks its argument, fills a new controller and
 * only then opens it, so the window starts with its data in place.
 */
#include "app/LineUpLinks.h"

#include <vector>

#include "battle/engine/BattleInstance.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "core/UserInstance.h"
#include "hall/MainGame.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/rules/HallRules.h"
#include "heroes/book/HandBook.h"
#include "heroes/growth/relations/RelationShip.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/profile/ArmyInformation.h"
#include "items/pets/SinglePetInfo.h"
#include "model/HeroRecords.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

// The hero information over an editor: the hero, and the line-up whose bonuses it shows.
void OpenRoleInfo(GotoHelper& helper, const std::any& arg) {
  const auto* a = std::any_cast<LineUpLinks::RoleInfoArgs>(&arg);
  // The pointer form of any_cast gives null for an empty argument or another type, and then no
  // window opens, since there is no hero to show.
  if (!a) return;
  auto c = MakePtr<SingleRoleInfoController>();
  c->RoleId = a->roleId;
  c->isOtherPlayer = a->isOtherPlayer;
  c->roleType = static_cast<SingleRoleType>(a->roleType);
  c->rIds = a->rIds;
  c->palyerRoleList = a->palyerRoleList;
  helper.NextModuleForWin(c);
}

// The collection book over the pet editor, on the top tab that the editor names.
void OpenHandBook(GotoHelper&, const std::any& arg) {
  auto c = MakePtr<HandBookController>();
  const int32_t* type = std::any_cast<int32_t>(&arg);
  // The cast matches int32_t exactly. An argument holding 2 opens tab 2; an empty one, or one of
  // another type, opens tab 0.
  c->type = type ? *type : 0;
  UIManager::NextMoudleForNewMoudle(c);
}

// The profile on its line-up beauty panel, with the top bar shown; its close plays the disappear effect.
void OpenTeamFace(GotoHelper& helper, const std::any&) {
  auto c = MakePtr<ArmyInformationController>();
  c->forceNoStaticTop = false;
  c->IsFromPetPreFightPanel = true;
  // The controller stores this callback, so it captures a weak pointer to itself; a shared one
  // would form a cycle and keep the controller alive. If the controller is gone by the time of the
  // call, nothing runs.
  c->OverrideClickClose = [weak = std::weak_ptr<ArmyInformationController>(c.shared())] {
    if (auto self = weak.lock()) self->TurnOutAndDestroy();
  };
  helper.NextModuleForWin(c);
}

}  // namespace

void LinkLineUp() {
  LineUpLinks::functionShown = [](const std::string& iconName) {
    // The list is read at each call, and the first entry with this icon name decides; a name that
    // isn't in it counts as not shown.
    for (const FunctionBtn& f : FunctionUnlocks::List())
      if (f.iconName == iconName) return f.isShow;
    return false;
  };
  LineUpLinks::reloadHallTeam = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
  };
  auto& g = LineUpLinks::guide;
  g.bigStep = [] { return PlayerGuiderInstance::Session().BigStep(); };
  g.smallStep = [] { return PlayerGuiderInstance::Session().SmallStep(); };
  g.open = [] { return NewbieGuideView::Open(); };
  g.openForFeature = [] { return NewbieGuideView::OpenForFeature(); };
  g.shown = [] { return NewbieGuideView::Instance() != nullptr; };
  g.executeNext = [] {
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->ExecuteNext();
  };
  g.clickFinger = [] {
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->ClickFinger();
  };
  g.close = [] {
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->Close();
  };
  g.passTouches = [] {
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->SetIsDisable(false);
  };
  g.registerPreFight = [](Component* view) {
    // The view is written into the overlay that exists at this moment, so an editor that registers
    // before the overlay is there isn't recorded.
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->screens.preFightView = Ref<Component>(view);
  };
  g.registerPetPreFight = [](Component* view) {
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->screens.petPreFight = Ref<Component>(view);
  };
  g.showFinger = [](bool) {};
  g.checkSubGuide = [](int32_t module) { UserInstance::instance().CheckSubGuide(module); };
  g.beginLesson = [](int32_t module) { return FeatureGuides::Begin(module); };
  Navigator::Register(LineUpLinks::kRoleInfo, {.run = OpenRoleInfo});
  Navigator::Register(LineUpLinks::kHandBook, {.run = OpenHandBook});
  Navigator::Register(LineUpLinks::kTeamFace, {.run = OpenTeamFace});
  Navigator::Register(LineUpLinks::kPetInfo, {.run = [](GotoHelper& helper, const std::any& arg) {
                        auto c = MakePtr<SinglePetInfoController>();
                        const int32_t* id = std::any_cast<int32_t>(&arg);
                        // Without an int32_t argument the id is 0, and the window still opens.
                        c->petRoleData = MakePtr<PetRoleData>(id ? *id : 0);
                        c->gotoPanelType = PetInfoType::Details;
                        helper.NextModuleForWin(c);
                      }});
  // The bonds pop-up over an editor, on the line-up being edited.
  Navigator::Register(LineUpLinks::kBonds, {.run = [](GotoHelper& helper, const std::any& arg) {
                        auto c = MakePtr<LuakyChanceController>();
                        // Only a vector of int32_t replaces joinRoles; with another argument it
                        // stays as the controller made it, and the pop-up still opens.
                        if (const auto* ids = std::any_cast<std::vector<int32_t>>(&arg)) {
                          c->joinRoles = MakePtr<PlayerDefaultRole>();
                          c->joinRoles->rIds = *ids;
                        }
                        helper.NextModuleForWin(c);
                      }});
}
