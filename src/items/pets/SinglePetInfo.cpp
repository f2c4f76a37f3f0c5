/*
 * Fills the pet info window from the controller's pet and shows one of two panels, details or
 * source. InitView wires the buttons first, then picks the panel and hands the pet to
 * InitPetDetails or InitPetSource. The details path records ownership in isHave, which decides
 * between the raise buttons and the source hint. The source path looks up the gate that drops the
 * pet and keeps its id in gateIndex, which the radar button later tests against the player's
 * progress.
 */
#include "items/pets/SinglePetInfo.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/UserInstance.h"
#include "heroes/rules/RoleLinks.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/StageRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr int32_t kTopDetailsQuality = 5;
constexpr const char* kFashionIcon = "icon_fashion_01";
constexpr const char* kDollHouseIcon = "icon_dollhouse2_01";
constexpr const char* kFurnitureIcon = "icon_furniture up_01";

void ShowPicture(Node& n, const std::string& path) { n.GetOrAddComponent<RemoteTexture>().mainTextureLater(path); }

// The cast is unchecked, so the owner must be a SinglePetInfoView. A node without a Button is left
// unwired.
void OnTap(Node& n, Component* owner, void (SinglePetInfoView::*method)()) {
  if (Button* b = n.GetComponent<Button>()) b->OnClick({static_cast<SinglePetInfoView*>(owner), method});
}

// Scans the gate table from the start and returns the first gate that lists the pet, so a pet
// dropped by several gates is shown with the earliest row. Null when no gate drops it.
Ptr<GateDefine> GateDroppingPet(int32_t petId) {
  for (const auto& gate : XmlSysConfig::GateDefine())
    if (gate && std::find(gate->canDropPet.begin(), gate->canDropPet.end(), petId) != gate->canDropPet.end())
      return gate;
  return nullptr;
}

}  // namespace

void SinglePetInfoView::InitView() {
  closeButton->OnClick(BackHandler());
  radarBtn->OnClick({this, &SinglePetInfoView::OnClickRadar});
  OnTap(*btn1, this, &SinglePetInfoView::GotoFashion);
  OnTap(*btn2, this, &SinglePetInfoView::GotoDollHouse);
  OnTap(*btn3, this, &SinglePetInfoView::GotoFurniture);
  SinglePetInfoController* c = GetController();
  const Ptr<PetRoleData> pet = c ? c->petRoleData : nullptr;
  const bool details = !c || c->gotoPanelType == PetInfoType::Details;
  petDetailsPanel->SetActive(details);
  petSourcePanel->SetActive(!details);
  // The buttons and the panel choice are already set here, so a window opened without a pet can
  // still be closed; its labels keep their prefab text.
  if (!pet) return;
  if (details)
    InitPetDetails(*pet);
  else
    InitPetSource(*pet);
}

void SinglePetInfoView::InitPetDetails(const PetRoleData& pet) {
  SetHeadIcon(*detailsHeadIcon, pet.modelId, false);
  detailsType->SetSprite(GetElementName(pet));
  detailsName->SetText(pet.name);
  detailsIntroduce->SetText(pet.introduce);
  detailsSkillInfo->SetText(pet.attackIntroduce);
  detailsGrowth->SetText(std::to_string(pet.growth));
  const auto user = UserInstance::UserData();
  detailsFighting->SetText(std::to_string(PetRules::Fighting(pet)));
  detailsFaceLevel->SetText(std::to_string(user ? user->faceLevel : 0));
  // Must be set before SetHeadFrame runs, which reads it to decide whether the growth background
  // is coloured.
  isHave = GetIsHaveThisPet(pet);
  raiseFacePanel->SetActive(isHave);
  sourcePanel->SetActive(!isHave);
  if (isHave) SetBtnIcon();
  SetHeadFrame(pet.quality);
}

void SinglePetInfoView::SetHeadFrame(int32_t quality) {
  // A quality below 0 is bad data; it takes the first colour rather than reading before the table.
  const int32_t q = std::clamp(quality, 0, kTopDetailsQuality);
  // Sprite names count from 1 while quality counts from 0: quality 2 gives headframe_03, and
  // quality 7 is clamped to 5 and gives headframe_06.
  detailsHeadFrame->SetSprite("headframe_0" + std::to_string(q + 1));
  detailsHeadBg->SetSprite("headframe_bg_0" + std::to_string(q + 1));
  if (isHave) detailsGrowthBg->SetColor(PetHeadIcon::GetColorByValue(PetHeadIcon::levelBgColor.at(size_t(q))));
}

void SinglePetInfoView::SetBtnIcon() {
  // Each way's button carries its picture in a child, so the button keeps its own backing.
  ShowPicture(*btn1Icon, GameTool::GetModuleIconByName(kFashionIcon));
  ShowPicture(*btn2Icon, GameTool::GetModuleIconByName(kDollHouseIcon));
  ShowPicture(*btn3Icon, GameTool::GetModuleIconByName(kFurnitureIcon));
}

void SinglePetInfoView::InitPetSource(const PetRoleData& pet) {
  nameLabel->SetText(pet.name);
  introduceLabel->SetText(pet.introduce);
  elementSprite->SetSprite(GetElementName(pet));
  SetHeadIcon(*petImage, pet.modelId, true);
  SetHeadIcon(*petHeadIcon, pet.modelId, false);
  isBoss->SetActive(pet.isBoss);
  // Without a dropping gate, gateIndex stays 0, which CheckIsPassGate refuses, so the radar button
  // then only shows the toast.
  if (const auto gate = GateDroppingPet(pet.id)) {
    gateIndex = gate->gateId;
    chapterLabel->SetText("第" + std::to_string(gate->chapterId) + "季-第" + std::to_string(gate->sectionId) + "章-第" +
                          std::to_string(gate->innerId) + "关");
    chapterNameLabel->SetText(gate->name);
  }
}

void SinglePetInfoView::OnClickRadar() {
  if (!CheckIsPassGate(gateIndex)) {
    MsgToastController::Show(kNotOpenToast);
    return;
  }
  // The line-up's stage is released and the home step taken before the radar opens.
  if (releasePetLineUpStage) releasePetLineUpStage();
  ClickHome();
  GotoHelper::OpenAtOnce(GotoHelper::kRadar);
}

void SinglePetInfoView::GotoFashion() {
  if (closeOtherPlayerCard) closeOtherPlayerCard();
  Goto().Go(GotoHelper::kRole, RoleOpen{.isAutoSelectRole = true, .gotoType = RoleGotoType::FASHION});
}

void SinglePetInfoView::GotoDollHouse() { Goto().Go(GotoHelper::kDollHouse); }

void SinglePetInfoView::GotoFurniture() { Goto().OnClickHouseItem(); }

std::string SinglePetInfoView::GetElementName(const PetRoleData& pet) {
  switch (pet.element) {
    case 1:
      return "element_d";
    case 2:
      return "element_s";
    case 3:
      return "element_h";
    case 4:
      return "element_f";
    default:
      return "";  // no badge for another element
  }
}

void SinglePetInfoView::SetHeadIcon(Node& headIcon, int32_t id, bool IsHead) {
  ShowPicture(headIcon, IsHead ? GameTool::GetHeadIconByItemId(id) : GameTool::GetBigHeadIconByItemId(id));
}

bool SinglePetInfoView::GetIsHaveThisPet(const PetRoleData& pet) { return PetRules::OwnedPet(pet.id) != nullptr; }

// Gate ids are compared by size, so progress up to gate 12 passes gates 1 to 12 and refuses 13. Id
// 0 means no gate, and a missing career record counts as not passed.
bool SinglePetInfoView::CheckIsPassGate(int32_t gate) {
  const auto career = UserInstance::instance().GetPlayerCareer();
  return gate != 0 && career && career->maxGateId >= gate;
}
