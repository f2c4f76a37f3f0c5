// Big steps 20 to 22: a new hero after the first chapter and the team's bonds; the line-up with Torvi and the new
// hero's growth; the tasks, where the main guide is saved as finished.
#include "api/ReqGuide.h"
#include "battle/screens/lineup/PreFight.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "hall/MainGame.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "heroes/growth/relations/RelationShip.h"
#include "heroes/reveal/GetSingleRole.h"
#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kNewHeroCard = 3040;
// The hero that the new card brings, whose growth the guide teaches.
constexpr int32_t kNewHero = 4;
constexpr int32_t kSkillLevelTaught = 3;
constexpr float kFiveLevelsSeconds = 5, kAllEquipmentSeconds = 4, kSkillSeconds = 2;

PreFightView* GuidedLineUp() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<PreFightView*>(overlay->screens.preFightView.get()) : nullptr;
}

// The win's level-up pop-up would cover the reveal: it closes first.
void RevealNewHero() {
  NewbieSteps::LevelUpClose();
  auto reveal = MakePtr<GetSingleRoleConroller>();
  reveal->RoleId = kNewHeroCard;
  reveal->isEnable = false;
  UIManager::NextMoudle(reveal);
  NewbieSteps::Close();
}

void BondButton() {
  if (PreFightView* lineUp = GuidedLineUp()) lineUp->OnClickLuckyButton();
}

void BondListBack() {
  if (LuckyChanceView* bonds = LuckyChanceView::Instance) bonds->ClickBack();
}

void SaveWithTorvi() {
  if (PreFightView* lineUp = GuidedLineUp()) lineUp->OnClickSaveTorvi();
}

void LineUpBack() {
  if (PreFightView* lineUp = GuidedLineUp()) lineUp->ClickBack();
}

void OpenHeroList() {
  NewbieSteps::Close();
  GotoHelper(UIMainGameView::Instance()).OnClickRole();
}

const PlayerExtra* Extra() {
  return UserInstance::HasInstance() ? UserInstance::instance().playerExtra.get() : nullptr;
}

// The new hero's detail; a login after part of her growth skips the lessons already done.
void NewHeroDetail() {
  if (!NewbieSteps::HeroList()) {
    NewbieSteps::Close();
    return;
  }
  NewbieSteps::TouchHero(1);
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  Ptr<PlayerRole> hero = UserInstance::instance().MyRole(kNewHero);
  if (hero && hero->level > 1) {
    Log::i("ISSTEP 213");
    guide.ForceNext(21, 3, 0);
  }
  if (const PlayerExtra* extra = Extra())
    for (const Ptr<RoleEquip>& e : extra->roleEquipList)
      if (e && e->roleId == kNewHero && e->level > 1) {
        Log::i("ISSTEP 214");
        guide.ForceNext(21, 4, 0);
        break;
      }
}

void ExperienceTab() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->TouchExp();
}

void FiveLevels() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->UpgradeRoleFiveLevel(kFiveLevelsSeconds);
}

void AllEquipment() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->UpgradeAllEquipment(kAllEquipmentSeconds);
}

// One skill upgrade a tap until the skill has passed the level the lesson asks for. A skill cannot pass its hero's
// level: once it stands there the lesson ends too, rather than asking for upgrades that are refused for ever.
void SkillUntilTaught() {
  if (RoleShowView* detail = NewbieSteps::HeroDetail()) detail->UpgradeSkill(kSkillSeconds);
  Ptr<PlayerRole> hero = UserInstance::instance().MyRole(kNewHero);
  if (!hero || hero->skill1Level > kSkillLevelTaught || hero->skill1Level >= hero->level)
    NewbieSteps::Close();
  else
    PlayerGuiderInstance::Session().ForceNext(21, 4, 1);
}

void TasksAndGuideOver() {
  GotoHelper(UIMainGameView::Instance()).OnClickTask();
  ReqGuide req;
  req.SetContext(EmptyContext::GetDefault());
  req.UpdateStep(&NewbieBigStep::CallBack, NewbieGuideView::MAX_BIG_STEP, 0);
  FeatureGuides::MainGuideSavedOver();
}

}  // namespace

void NewbieSteps::BackHome() { UIManager::BackUIMainGameView(); }

void NewbieSteps::ToHall() {
  if (Ptr<BaseController> hall = Screens::Create(GotoHelper::kMainGameController)) UIManager::TurnNextMoudle(hall);
  UIManager::ReleaseBattleRes();
  UIManager::LoadLevel(UIManager::S_Main);
}

NewbieStep20::NewbieStep20() {
  AddScript("Step_20_0_0", RevealNewHero);
  AddScript("Step_20_1_0", [] {
    NewbieSteps::Close();
    NewbieSteps::ToHall();
  });
  AddScript("Step_20_1_1", [] {
    if (NewbieGuideView* overlay = NewbieSteps::Overlay()) overlay->SetIsDisable(true);
  });
  AddScript("Step_20_1_3", BondButton);
  AddScript("Step_20_1_5", BondListBack);
  AddScript("Step_20_2_0", NewbieSteps::Close);
}

NewbieStep21::NewbieStep21() {
  AddScript("Step_21_0_0", SaveWithTorvi);
  AddScript("Step_21_0_1", LineUpBack);
  AddScript("Step_21_1_0", OpenHeroList);
  AddScript("Step_21_1_1", NewHeroDetail);
  AddScript("Step_21_1_2", ExperienceTab);
  AddScript("Step_21_2_0", FiveLevels);
  AddScript("Step_21_3_0", NewbieSteps::EquipmentTab);
  AddScript("Step_21_3_1", AllEquipment);
  AddScript("Step_21_4_0", NewbieSteps::SkillTab);
  AddScript("Step_21_4_1", SkillUntilTaught);
}

NewbieStep22::NewbieStep22() {
  AddScript("Step_22_0_1", NewbieSteps::BackHome);
  AddScript("Step_22_1_0", TasksAndGuideOver);
}
