#include "app/HeroesLinks.h"

#include "activities/packages/Packages.h"
#include "activities/rules/ActivityMgr.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "core/UserInstance.h"
#include "hall/MainGame.h"
#include "hall/MainGameTeam.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/book/HandBook.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/reveal/GetSingleRole.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/show/RoleShow.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/pets/SinglePetInfo.h"
#include "login/LoginSeams.h"
#include "login/ZqSDKController.h"
#include "model/ShopRecords.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

void ReloadHallModels() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
}

void HallTeamData() {
  if (UIMainGameTeam* team = UIMainGameTeam::Instance()) team->InitTeamData();
}

// The book's pet entries open the pet information window on the pet's source.
void OpenPetInfo(const Ptr<PetRoleData>& pet) {
  auto c = MakePtr<SinglePetInfoController>();
  c->petRoleData = pet;
  c->gotoPanelType = PetInfoType::Source;
  UIManager::NextMoudleForNewWin(c);
}

}  // namespace

void LinkHeroes() {
  HandBookView::openPetInfo = OpenPetInfo;
  // The profile's privacy button: the notice panel on its privacy page; closing it goes back to the profile.
  ArmyInformationView::openPrivacy = [] {
    if (LoginSeams::showNoticeThenPrivacy) LoginSeams::showNoticeThenPrivacy({});
  };
  GrowthSeams::showWhereToGet = [](int32_t itemId) { GoodsDetailsGotController::Get().ShowDetails(itemId); };
  RoleRoster::reloadHallTeam = HallTeamData;
  GetSingleRoleView::reloadHallTeam = ReloadHallModels;
  GetSingleRoleView::hallTeamData = HallTeamData;
  // A guide step may close the reveal: the overlay takes it, except at the guide's big step 16.
  GetSingleRoleConroller::guideLeads = [] {
    constexpr int32_t kNoRevealStep = 16;
    PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
    return !guide.IsNotInGuide() && !guide.IsBigStep(kNoRevealStep);
  };
  GetSingleRoleView::openGuide = [](GetSingleRoleView* view) {
    constexpr int32_t kNoRevealStep = 16;
    return !PlayerGuiderInstance::Session().IsBigStep(kNoRevealStep) &&
           NewbieGuideView::OpenOver(&GuideScreens::getSingleRoleView, *view);
  };
  RoleRoster::guideBigStep = [] { return PlayerGuiderInstance::Session().BigStep(); };
  RoleRoster::openGuide = [](RoleView* view) { return NewbieGuideView::OpenOver(&GuideScreens::roleView, *view); };
  // The detail screen registers with an overlay that is up; after a guided upgrade it opens one when none is up.
  RoleShowView::guideTakesScreen = [](RoleShowView* view, bool open) {
    if (open) {
      if (NewbieGuideView::Instance()) return;
      NewbieGuideView::Open();
    }
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->screens.roleShowView = Ref<Component>(view);
  };
  ArmyInformationView::reloadHallHeadFrame = [](int32_t frame) {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadHeadBackground(frame);
  };
  ArmyInformationView::reloadHallTitle = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->UpdateInfo();
  };
  // The growth tabs: the fashion screen's hall team and payment, the face change under the guide, the bonds.
  Fashion::reloadHallTeam = [] {
    if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ReloadTeamResources();
  };
  Fashion::createOrder = [](int32_t mallId, int32_t rmb, const std::string& goods) {
    auto mall = MakePtr<Mall>();
    mall->mallId = mallId;
    ZqSDKController::RequestCreateOrder(mall, mallId, rmb, goods, {});
  };
  FaceChangeView::guideTakes = [](FaceChangeView* view) {
    if (!NewbieGuideView::Instance()) NewbieGuideView::Open();
    // The pop-up opens over the overlay that drives it: the overlay comes back on top, so that its row is seen and
    // its tap reaches it.
    if (NewbieGuideView* guide = NewbieGuideView::Instance()) {
      guide->screens.faceChange = Ref<Component>(view);
      guide->node().SetAsLastSibling();
    }
  };
  // The hero's growth asks nothing while the guide presses its upgrades.
  GrowthSeams::inGuide = [] { return UserInstance::HasInstance() && !PlayerGuiderInstance::Session().IsNotInGuide(); };
  // A triggered offer shows after the reveal of an upgraded hero.
  GetSingleRoleView::limitTimePackage = [] {
    if (!ActivityMgr::instance().TakeTrigger()) return false;
    auto c = MakePtr<LimitTimeActivityTipsController>();
    c->packageType = LimitTimeActivityTipsController::PackageType::ROLE_UPGRADE;
    UIManager::NextMoudleForNewWin(c);
    return true;
  };
  // The reveal of the first pet goes on to the pet line-up in the hall; screens that leave for the hall from over
  // the pet editor let go of its 3D stage first.
  GetSingleRoleView::openPetLineUp = [] {
    UIManager::LoadLevel(UIManager::S_Main);
    UIManager::ToMoudleNoShow(GotoHelper::kMainGameController);
    UIManager::TurnNextMoudle(MakePtr<PetPreFightController>());
  };
  HandBookView::releasePetLineUpStage = [] {
    if (PetPreFightView* v = PetPreFightView::Instance()) v->Clear3DScene();
  };
  RoleShowView::releasePetLineUpStage = [] {
    if (PetPreFightView* v = PetPreFightView::Instance()) v->Clear3DScene();
  };
}
