// The line-up editors' roads to the hall, the guide overlay and the pet information.
#include "app/LineUpLinks.h"

#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "core/UserInstance.h"
#include "hall/MainGame.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "items/pets/SinglePetInfo.h"
#include "ui/GotoHelper.h"

void RegisterLineUpLinks() {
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
  Navigator::Register(LineUpLinks::kPetInfo, {.make = [](const std::any& arg) {
                        auto c = MakePtr<SinglePetInfoController>();
                        const int32_t* id = std::any_cast<int32_t>(&arg);
                        c->petRoleData = MakePtr<PetRoleData>(id ? *id : 0);
                        c->gotoPanelType = PetInfoType::Details;
                        return Ptr<BaseController>(c);
                      }});
}
