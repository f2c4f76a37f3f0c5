// The collection book: everything that can be collected, owned or not, in four top tabs (heroes, furniture, pets,
// fashion), each with sub-tabs that filter a grid in which entries not owned are masked, and a count of those owned.
// Tapping an entry opens the thing's own screen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "heroes/roster/TempRole.h"
#include "items/rules/PetRoleData.h"
#include "ui/BaseController.h"

class HandBookView;
class HouseItem;
class RoleConfig;
class RoleGarmentConf;

class HandBookController : public EasyBaseController<HandBookView> {
 public:
  HandBookController() : EasyBaseController("HandBookController", {.path = "HandBook/Prefab_HandBook"}) {}
  int type = 0;  // the top tab to open first
};

namespace HandBookRules {
// The sort bucket of a hero: by the owned hero's grade, else the configured quality.
int GetQualityByPhase(int32_t phase);
// Stable sorts by bucket; entries keep their table order inside a bucket.
void SortItemByQuality(TempRoleList& list);
void SortItemByQuality(std::vector<Ptr<HouseItem>>& list);
void SortItemByQuality(std::vector<Ptr<PetRoleData>>& list);
// The hero entries of the book: every displayed role; the book's kind is 0 for master heroes, 1 for the others.
TempRoleList BuildRoles(const std::vector<Ptr<RoleConfig>>& rows);
// "owned/listed".
std::string Count(int owned, int listed);
}  // namespace HandBookRules

class HandBookRoleItem : public TemplateComponent {
 public:
  Ptr<TempRole> rc;
  Ptr<TempRoleList> tempList;
  int32_t houseItemId = 0;
  void Init(const Ptr<TempRole>& entry, const Ptr<TempRoleList>& list);
  void Init(const HouseItem& item, bool owned);
  void OnTouchRole();
  void OnTouchHouseItem();
};

class HandBookView : public EasyBaseView<HandBookController> {
 public:
  enum class TopType { Role = 0, Furniture = 1, Pet = 2, Fashion = 3 };
  enum FitmentType { All = 0, Decoration = 900, fitment = 1000, Furniture = 1100 };
  static constexpr int kColumns = 6;

  // Windows of other features that the book opens; filled where features meet. Empty: "敬请期待".
  static inline std::function<void(int32_t houseItemId)> openFurnitureInfo;
  static inline std::function<void(const Ptr<PetRoleData>& pet)> openPetInfo;
  static inline std::function<void()> releasePetLineUpStage;

  static inline std::vector<Ptr<HouseItem>> houseItemList;
  TempRoleList RoleList;
  std::vector<Ptr<RoleGarmentConf>> roleGarment;
  std::vector<Ptr<PetRoleData>> PetData;
  int top_index = 0, right_index = 0;
  TopType curTopType = TopType::Role;

  void InitView() override;
  void InitDate(int itemIndex, int index);
  void OnClikTopBtn(int index);
  void OnClickRight(int index);
  void OnClickPetItem(const Ptr<PetRoleData>& pet);
  std::string SetHouseItemCount(int type) const;
  // "owned/listed" of the heroes and of the pets on show.
  static std::string SetHaveCount(const TempRoleList& list);
  static std::string SetPetCount(const std::vector<Ptr<PetRoleData>>& list);
  void ClickHome() override;

 private:
  void ShowRoles(int index);
  void ShowFurniture(int index);
  void ShowPets(int index);
  void ShowFashion(int index);
  void ClearGrid();
  static Routine TopToggleLater(Ref<HandBookView> self, int index);

  Outlet<Node> topButtonList{*this, "topButtonList"}, buttonContainer{*this, "buttonContainer"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Label> descriptionLabel{*this, "descriptionLabel"};
  Outlet<Node> handBookRoleItem{*this, "handBookRoleItem"}, fitmentItem{*this, "fitmentItem"};
  Outlet<Node> petItem{*this, "petItem"}, fashionItem{*this, "fashionItem"};
  Outlet<Button> backBtn{*this, "close"};
  bool settingTabs_ = false;
};
