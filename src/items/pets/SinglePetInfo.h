// The pet info window, opened from pet icons elsewhere on one of two panels: the details of a pet the player
// knows (growth, fighting power, and three ways to raise the beauty level) or its source (the gate that drops it,
// with a button to the pet radar).
//
//   auto c = MakePtr<SinglePetInfoController>();
//   c->petRoleData = MakePtr<PetRoleData>(petId);
//   UIManager::NextMoudleForNewWin(c);
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/PetRoleData.h"
#include "ui/BaseController.h"

class SinglePetInfoView;

enum class PetInfoType { Source = 0, Details = 1 };

class SinglePetInfoController : public EasyBaseController<SinglePetInfoView> {
 public:
  SinglePetInfoController()
      : EasyBaseController("SinglePetInfoController", {.path = "Items/Prefab_SinglePetInfo"}, MoudleType::window) {}
  Ptr<PetRoleData> petRoleData;
  PetInfoType gotoPanelType = PetInfoType::Details;
};

class SinglePetInfoView : public EasyBaseView<SinglePetInfoController> {
 public:
  SinglePetInfoView() { effect = AppearEffect{AppearType::SHRINK}; }
  static constexpr const char* kNotOpenToast = "未开启搜索条件，请前往副本通关指定关卡";

  // What other screens must let go of before the radar opens: the pet line-up's 3D stage, another player's card.
  static inline std::function<void()> releasePetLineUpStage;
  static inline std::function<void()> closeOtherPlayerCard;

  int32_t gateIndex = 0;
  bool isHave = false;

  void InitView() override;
  void InitPetDetails(const PetRoleData& pet);
  void InitPetSource(const PetRoleData& pet);
  void SetHeadFrame(int32_t quality);
  void SetBtnIcon();
  void OnClickRadar();
  void GotoFashion();
  void GotoDollHouse();
  void GotoFurniture();

  static std::string GetElementName(const PetRoleData& pet);
  static void SetHeadIcon(Node& headIcon, int32_t id, bool IsHead);
  static bool GetIsHaveThisPet(const PetRoleData& pet);
  static bool CheckIsPassGate(int32_t gateIndex);

 private:
  Outlet<Button> closeButton{*this, "close"};
  // Source panel.
  Outlet<Node> petSourcePanel{*this, "petSourcePanel"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, introduceLabel{*this, "introduceLabel"};
  Outlet<Sprite> elementSprite{*this, "elementSprite"};
  Outlet<Node> petImage{*this, "petImage"}, petHeadIcon{*this, "petHeadIcon"}, isBoss{*this, "isBoss"};
  Outlet<Label> chapterLabel{*this, "chapterLabel"}, chapterNameLabel{*this, "chapterNameLabel"};
  Outlet<Button> radarBtn{*this, "radarBtn"};
  // Details panel.
  Outlet<Node> petDetailsPanel{*this, "petDetailsPanel"}, detailsHeadIcon{*this, "detailsHeadIcon"};
  Outlet<Sprite> detailsHeadBg{*this, "detailsHeadBg"}, detailsHeadFrame{*this, "detailsHeadFrame"},
      detailsType{*this, "detailsType"}, detailsGrowthBg{*this, "detailsGrowthBg"};
  Outlet<Label> detailsName{*this, "detailsName"}, detailsGrowth{*this, "detailsGrowth"},
      detailsIntroduce{*this, "detailsIntroduce"}, detailsSkillInfo{*this, "detailsSkillInfo"},
      detailsFighting{*this, "detailsFighting"}, detailsFaceLevel{*this, "detailsFaceLevel"};
  Outlet<Node> raiseFacePanel{*this, "raiseFacePanel"}, sourcePanel{*this, "sourcePanel"};
  Outlet<Node> btn1{*this, "btn1"}, btn2{*this, "btn2"}, btn3{*this, "btn3"};
  Outlet<Node> btn1Icon{*this, "btn1Icon"}, btn2Icon{*this, "btn2Icon"}, btn3Icon{*this, "btn3Icon"};
};
