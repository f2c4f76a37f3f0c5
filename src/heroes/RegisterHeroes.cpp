#include "heroes/RegisterHeroes.h"

#include <any>

#include "core/AssetPaths.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/TweenComponent.h"
#include "heroes/book/HandBook.h"
#include "heroes/growth/RegisterGrowth.h"
#include "heroes/growth/RegisterGrowthTabs.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/reveal/GetSingleRole.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/roster/TempRole.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/rules/FightPower.h"
#include "heroes/rules/RoleLinks.h"
#include "heroes/show/ModelAnimationControl.h"
#include "heroes/show/ModelAnimationControlTest.h"
#include "heroes/show/RoleModelShow.h"
#include "heroes/show/RoleShow.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/rules/ItemLinks.h"
#include "net/SessionPushes.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// The role key's argument: none (the plain roster), a hero id (its detail screen at once, from the hall's team),
// or a `RoleOpen` (the first owned hero on a chosen tab).
Ptr<BaseController> MakeRoster(const std::any& arg) {
  auto c = MakePtr<RoleController>();
  if (const auto* id = std::any_cast<int32_t>(&arg)) {
    c->goToDetailRole = true;
    c->RoleId = *id;
  } else if (const auto* detail = std::any_cast<RoleOpenDetail>(&arg)) {
    c->goToDetailRole = true;
    c->RoleId = detail->roleId;
    c->goToSophi = detail->rings;
  } else if (const auto* open = std::any_cast<RoleOpen>(&arg)) {
    c->isAutoSelectRole = open->isAutoSelectRole;
    c->gotoType = open->gotoType;
  }
  return c;
}

// A hero bought with money is revealed at once, as the next screen: a window that shows steps aside for it.
void RevealBoughtRole(int32_t cardId) {
  auto c = MakePtr<GetSingleRoleConroller>();
  c->type = GetSingleType::ROLE;
  c->RoleId = cardId;
  UIManager::NextMoudle(c);
}

// The reveal asked for by the bag, the compounding and the shop: over the current screen, or as the next one.
void OpenReveal(GotoHelper& helper, const std::any& arg) {
  const auto* open = std::any_cast<ItemLinks::RevealOpen>(&arg);
  if (!open) {
    EngineLog::Error("reveal opened without what to reveal");
    return;
  }
  auto c = MakePtr<GetSingleRoleConroller>();
  c->RoleId = open->roleId;
  static_assert(static_cast<int>(GetSingleType::GOTROLE) == static_cast<int>(ItemLinks::RevealType::GOTROLE));
  c->type = static_cast<GetSingleType>(open->type);
  if (open->type == ItemLinks::RevealType::PET) c->petId = open->roleId;
  c->petAward = open->petAward;
  c->roleConf = open->roleConf;
  c->callBack = open->callBack;
  c->isEnable = open->isEnable;
  if (open->asWindow)
    helper.NextModuleForWin(c);
  else
    helper.NextModule(c);
}

// The tips card draws a skill by its own icon and a hero by its head; items and pets keep their award look.
void FillTipsIcon(Node& icon, TipsIcons::Kind kind, int id) {
  // A role id is not a role award's item id: the hero's own head.
  if (kind == TipsIcons::Kind::role) {
    if (Node* picture = icon.FindDeep("skillPicture")) picture->SetActive(false);
    TipsIcons::RoleHead(icon, id);
    return;
  }
  constexpr int kItemAward = 0, kPetAward = 11;  // award types; 1 is the apple award, not an item
  Node* picture = icon.FindDeep("skillPicture");
  Node* sprite = icon.FindDeep("textureIco");
  const bool skill = kind == TipsIcons::Kind::skill;
  if (picture) picture->SetActive(skill);
  if (sprite) sprite->SetActive(!skill || !picture);
  if (skill && picture) {
    picture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetSkillIconByItemId(id));
  } else {
    const int type = kind == TipsIcons::Kind::pet ? kPetAward : kItemAward;
    AwardCells::Fill(icon, {type, id, 0});
  }
  if (Node* num = icon.FindDeep("num")) num->SetActive(false);
}

}  // namespace

void RegisterHeroes() {
  // The next account builds its own roster entries: the transformation tab must not find the last one's.
  UiHooks::onTearDown.Add(Callback<>([] { Global::g_tempRole.clear(); }));
  TweenComponents::Register();
  Templates::RegisterComponent<HeadIconItem>("HeadIconItem");
  Templates::RegisterComponent<HeadInfo>("HeadInfo");
  Templates::RegisterComponent<PlayerBaseInfo>("PlayerBaseInfo");
  Templates::RegisterComponent<RoleItem>("RoleItem");
  Templates::RegisterComponent<RoleTipsView>("RoleTipsView");
  Templates::RegisterComponent<RoleModelShow>("RoleModelShow");
  Templates::RegisterComponent<ModelAnimationControl>("ModelAnimationControl");
  Templates::RegisterComponent<ModelAnimationControlTest>("ModelAnimationControlTest");
  Templates::RegisterComponent<HandBookRoleItem>("HandBookRoleItem");
  Templates::RegisterComponent<SingleInfo>("SingleInfo");
  Screens::Register<RoleController, RoleView>("RoleController", "RoleView");
  Screens::Register<RoleShowController, RoleShowView>("RoleShowController", "RoleShowView");
  Screens::Register<HandBookController, HandBookView>("HandBookController", "HandBookView");
  Screens::Register<GetSingleRoleConroller, GetSingleRoleView>("GetSingleRoleConroller", "GetSingleRoleView");
  Templates::RegisterComponent<ModifyNickName>("ModifyNickName");
  Templates::RegisterComponent<ModifySex>("ModifySex");
  Templates::RegisterComponent<SelectArmyImage>("SelectArmyImage");
  Templates::RegisterComponent<SelectHeadBgImage>("SelectHeadBgImage");
  Templates::RegisterComponent<TitleInfor>("TitleInfor");
  Templates::RegisterComponent<LookTeamFace>("LookTeamFace");
  Screens::Register<ArmyInformationController, ArmyInformationView>("ArmyInformationController", "ArmyInformationView");
  Screens::Register<SingleRoleInfoController, SingleRoleInfoView>("SingleRoleInfoController", "SingleRoleInfoView");
  Navigator::Register(GotoHelper::kRole, {.make = MakeRoster});
  Navigator::Register(ItemLinks::kReveal, {.run = OpenReveal});
  // The profile opens as a window over the screen that asks for it.
  Navigator::Register(ArmyInformationController::kKey, {.run = [](GotoHelper& helper, const std::any&) {
                        helper.NextModuleForWin(MakePtr<ArmyInformationController>());
                      }});
  static bool listening = false;
  if (!listening) {
    listening = true;
    SessionPushes::Signals().roleReveal.Add(Callback<int32_t>(&RevealBoughtRole));
  }
  TipsIcons::fill = FillTipsIcon;
  HeroRedPoints::Install();
  RegisterGrowth();
  RegisterGrowthTabs();
  UserInstance::hooks.lineUpFighting = PlayerRoleInfo::FindAllFighting;
}
