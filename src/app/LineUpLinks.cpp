// The line-up editors' roads to the hall, the guide overlay, the hero and pet information and the collection book.
#include "app/LineUpLinks.h"

#include "app/DriveHooks.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "core/UserInstance.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/book/HandBook.h"
#include "heroes/info/SingleRoleInfo.h"
#include "items/pets/SinglePetInfo.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

// The scripted player's roads into the squad chooser, which only screens still to come open.
void OpenChooser(RoleExecuteType type, int32_t recordId) {
  std::map<std::string, std::any> fight = {
      {"executeType", static_cast<int32_t>(type)}, {"pvpRecordId", recordId}, {"gateId", int32_t{1}}, {"common", true}};
  GotoHelper::OpenAtOnce(LineUpLinks::kChooseRole, fight);
}

// The editors name the attributes to show as 1 the hero's own, 2 with the defence line-up's bonds, 3 (or 0 with a
// line-up) with the bonds of the line-up they carry.
Ptr<BaseController> MakeRoleInfo(const std::any& arg) {
  auto c = MakePtr<SingleRoleInfoController>();
  const auto* args = std::any_cast<LineUpLinks::RoleInfoArgs>(&arg);
  if (!args) return c;
  c->RoleId = args->roleId;
  c->isOtherPlayer = args->isOtherPlayer;
  c->palyerRoleList = args->palyerRoleList;
  c->rIds = args->rIds;
  constexpr int32_t kOwn = 1, kDefence = 2;
  if (args->roleType == kDefence)
    c->roleType = RoleInfoType::DEFEND;
  else if (args->roleType == kOwn || args->rIds.empty())
    c->roleType = RoleInfoType::NORMAL;
  else
    c->roleType = RoleInfoType::OTHER;
  return c;
}

}  // namespace

void RegisterLineUpLinks() {
  auto& drive = DriveHooks::Get().openers;
  drive["ChooseDefence"] = [] { OpenChooser(RoleExecuteType::PVP_DEF, -1); };
  drive["ChooseRevenge"] = [] { OpenChooser(RoleExecuteType::PVP_REV, 7); };
  drive["ChooseReplay"] = [] { OpenChooser(RoleExecuteType::PVP_REPLAY, 7); };
  drive["ChooseLoot"] = [] { OpenChooser(RoleExecuteType::PVE_PROP, -1); };
  LineUpLinks::reloadHallTeam = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
  };
  auto& g = LineUpLinks::guide;
  g.bigStep = [] { return PlayerGuiderInstance::Session().BigStep(); };
  g.smallStep = [] { return PlayerGuiderInstance::Session().SmallStep(); };
  g.open = [] { return NewbieGuideView::Open(); };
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
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->screens.preFightView = Ref<Component>(view);
  };
  g.registerPetPreFight = [](Component* view) {
    if (NewbieGuideView* v = NewbieGuideView::Instance()) v->screens.petPreFight = Ref<Component>(view);
  };
  g.showFinger = [](bool) {};
  g.checkSubGuide = [](int32_t module) { UserInstance::instance().CheckSubGuide(module); };
  SinglePetInfoView::releasePetLineUpStage = [] {
    if (PetPreFightView* v = PetPreFightView::Instance()) v->Clear3DScene();
  };
  Navigator::Register(LineUpLinks::kRoleInfo, {.make = MakeRoleInfo});
  // The pet line-up opens the book on its pets.
  Navigator::Register(LineUpLinks::kHandBook, {.run = [](GotoHelper&, const std::any& arg) {
                        auto c = MakePtr<HandBookController>();
                        if (const auto* type = std::any_cast<int32_t>(&arg)) c->type = *type;
                        UIManager::NextMoudleForNewMoudle(c);
                      }});
  Navigator::Register(LineUpLinks::kPetInfo, {.make = [](const std::any& arg) {
                        auto c = MakePtr<SinglePetInfoController>();
                        const int32_t* id = std::any_cast<int32_t>(&arg);
                        c->petRoleData = MakePtr<PetRoleData>(id ? *id : 0);
                        c->gotoPanelType = PetInfoType::Details;
                        return Ptr<BaseController>(c);
                      }});
}
