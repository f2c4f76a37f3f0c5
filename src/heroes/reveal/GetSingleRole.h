// The acquisition reveal: the full-screen show after the player obtains a hero, a garment, a furniture item, a pet
// or a money tree that grows into a new model. Each presentation is a timed sequence of a title, a sound and a
// model or icon that slides or scales in; a hero reveal may end with the offer to put the new hero into an empty
// slot of the default line-up. Closing runs the opener's callback.
//
//   auto c = MakePtr<GetSingleRoleConroller>();
//   c->RoleId = 3000 + 10 * roleId;            // a hero's card item id
//   UIManager::NextMoudleForNewWin(c);
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class GetSingleRoleView;
struct LoadedAsset;
class PetAward;
class PetRoleData;
class RoleConfig;
class RoleGarmentConf;

enum class GetSingleType { ROLE = 0, FITMENT = 1, PET = 2, GOTROLE = 3, Tree = 4 };

class GetSingleRoleConroller : public EasyBaseController<GetSingleRoleView> {
 public:
  GetSingleRoleConroller()
      : EasyBaseController("GetSingleRoleConroller", {.path = "GetSingleRole/Prefab_GetSingleRole"},
                           MoudleType::window) {
    // A reveal that the guide leads on from keeps the currency bar hidden: its back and home would leave the
    // reveal before the guide's row arrives, and the screen beneath waits for that row.
    if (guideLeads && guideLeads()) forceNoStaticTop = true;
  }
  // Whether the newbie guide walks the reveal opened now.
  static inline std::function<bool()> guideLeads;
  int32_t RoleId = 0;
  Ptr<PetAward> petAward;
  int32_t petId = 0;
  std::function<void()> callBack;
  bool isEnable = true;
  GetSingleType type = GetSingleType::ROLE;
  Ptr<RoleGarmentConf> roleConf;
};

namespace RevealRules {
inline constexpr int32_t kCardBase = 3000;
inline constexpr int32_t kOfferLevel = 3;
// The role id of a hero card item id.
int32_t RoleOfCard(int32_t cardId);
// Whether a hero reveal offers the line-up: player above level 3, an empty slot (a value below 1) and a new hero.
bool OffersLineUp(int32_t playerLevel, const std::vector<int32_t>& rIds, bool isNewRole);
// The held line-up with the hero in its first empty slot (unchanged when there is none).
std::vector<int32_t> WithHero(std::vector<int32_t> rIds, int32_t roleId);
// What is sent: repeated heroes dropped (first kept), every slot keeps its place, six entries.
std::vector<int32_t> ToSend(const std::vector<int32_t>& rIds);
// The final scale of a money tree of model id 1 to 5; 0 outside.
float TreeScale(int32_t modelId);
// "x,y,z" as three numbers; any other count of parts gives zero.
Vec3 ParseVec3(const std::string& text);
}  // namespace RevealRules

class GetSingleRoleView : public EasyBaseView<GetSingleRoleConroller> {
 public:
  static constexpr float kSlideFrom = -9.6f, kSlideSeconds = 0.5f, kAfterVoice = 1, kAfterGarmentVoice = 2;
  static constexpr float kLateCloseSeconds = 3.5f;
  static constexpr const char* kOfferText = "阵容还有空缺！是否自动要上阵！";
  static GetSingleRoleView* Instance();

  // Seams filled where features meet; an empty one does nothing.
  static inline std::function<bool(GetSingleRoleView*)> openGuide;  // the guide overlay takes this view
  static inline std::function<void()> reloadHallTeam;               // the hall's 3D team reloads its models
  static inline std::function<void()> hallTeamData;                 // the hall's 3D team re-reads its data
  static inline std::function<void()> openPetLineUp;                // the pet line-up after the hall reloads
  static inline std::function<bool()> limitTimePackage;             // the limited-time offer, when one is pending
  // The money tree's old and new model id, level and gold, held by the house events.
  struct TreeGrowth {
    int32_t oldLevel = 0, newLevel = 0, oldGold = 0, newGold = 0, modelId = 0;
  };
  static inline std::function<std::optional<TreeGrowth>()> treeGrowth;

  Ptr<RoleConfig> rc;
  bool isShowOver = false;
  float initViewTime = 0;
  int num = 0;
  std::function<void()> MaskBackCallback;
  Ptr<PetAward> _petAward;
  Ptr<PetRoleData> _petDate;
  std::vector<float> scaleList = {6.2f, 6.2f, 5.2f, 5, 4};
  Ref<Node> roleModel, roleModel2, petRoleModel;

  void InitView() override;
  void SetName();
  void SaveBattleTeamArray();
  void SaveFuncBack(bool isSave);
  void ClickBack() override;
  void MaskCallBack();
  void DoMaskCallBack();
  void ShowInfoPanel();
  void viewLimitTimePackage();
  void ShowRole();

 protected:
  void OnDestroy() override;

 private:
  static Routine HeroReveal(Ref<GetSingleRoleView> self, bool garment);
  static Routine TransformReveal(Ref<GetSingleRoleView> self);
  static Routine FurnitureReveal(Ref<GetSingleRoleView> self);
  static Routine PetReveal(Ref<GetSingleRoleView> self);
  static Routine TreeReveal(Ref<GetSingleRoleView> self);
  static Routine Turntable(Ref<Node> model);
  static Routine ShiftBack(Ref<GetSingleRoleView> self);
  // True when the guide's overlay took the reveal: its rows lead on from here.
  bool GuideHook();
  void Over(const std::string& event);
  void PlayShift1Animation();
  void PlayShift2Animation(const std::string& event);
  void Shift2Over(const std::string& event);
  Ref<Node> PlaceModel(const Ptr<LoadedAsset>& model, Node* parent);
  float TitleSeconds(Node* container) const;

  Ref<Node> stage_;
  Ref<Node> rolePos_, fitmentPos_, petHull_, treePos_;
  Outlet<Node> roleGo{*this, "roleGo"}, roleContainer{*this, "roleContainer"}, fitmentGo{*this, "fitmentGo"};
  Outlet<Node> fitmentContainer{*this, "fitmentContainer"}, petGo{*this, "petGo"}, petContainer{*this, "petContainer"};
  Outlet<Node> Tree{*this, "Tree"}, texture_bg{*this, "texture_bg"}, texture_title{*this, "texture_title"};
  Outlet<Sprite> roleTitle{*this, "roleTitle"}, sprite_title{*this, "sprite_title"}, startIco{*this, "startIco"};
  Outlet<Sprite> classIco{*this, "classIco"}, pevraIco{*this, "pevraIco"}, elementIcon{*this, "elementIcon"};
  Outlet<Label> roleName{*this, "roleName"}, fitmentName{*this, "fitmentName"}, face{*this, "face"};
  Outlet<Node> fitmentItem{*this, "fitmentItem"}, infoPanel{*this, "infoPanel"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, growthLabel{*this, "growthLabel"}, price1{*this, "price1"};
  Outlet<Label> price2{*this, "price2"}, desLabel{*this, "desLabel"};
  Outlet<Node> headIcon1{*this, "headIcon1"}, headIcon2{*this, "headIcon2"}, glod{*this, "glod"};
  Outlet<Label> label_oldLv{*this, "label_oldLv"}, label_newLv{*this, "label_newLv"};
  Outlet<Label> label_oldCoin{*this, "label_oldCoin"}, label_newCoin{*this, "label_newCoin"};
  Outlet<Node> sceneView{*this, "sceneView"};
  Outlet<Button> tapArea{*this, "tapArea"};
};
