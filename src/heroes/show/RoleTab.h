// What the hero detail screen expects of each growth tab, and how tabs plug into it. The screen's template lists
// one tab template per position; the screen copies each once, asks it for its `IRoleTab` (the tab's own component,
// registered under the tab position) and keeps it inactive while another tab shows. A tab is told the shared model
// view once, and the shown hero each time it is shown:
//
//   class SkillShow : public TemplateComponent, public IRoleTab { ... };
//   RoleTabs::Register(RoleTabs::kSkills, [](Node& tabRoot) -> IRoleTab* { return &tabRoot.AddComponent<SkillShow>();
//   });
//
// A position with no registered tab shows the template's own content (the tab's name and a note) and counts as a
// tab that does nothing when told the hero.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"

class Node;
class RoleConfig;
class RoleModelShow;
class RoleShowView;
class TempRole;

class IRoleTab {
 public:
  virtual ~IRoleTab() = default;
  virtual void SetRoleModelShow(RoleModelShow* model) = 0;
  // `isReinit` is always true from the detail screen.
  virtual void Init(const Ptr<RoleConfig>& roleConfig, bool isHave, bool isReinit) = 0;
};

// Carried by every tab object: the heroes paged through and the detail screen that hosts the tab.
class RoleTab : public Component {
 public:
  Ref<Node> tdShowPos;  // a place a tab's template may name; nothing reads it
  std::vector<Ptr<TempRole>>* roleList = nullptr;
  Ref<RoleShowView> roleShow;
};

namespace RoleTabs {

enum Position { kProperty = 0, kSkills, kFashion, kRelations, kTransformation, kRings, kGrade, kStrengthen, kCount };

using Factory = std::function<IRoleTab*(Node& tabRoot)>;
void Register(int position, Factory factory);
void Clear();
// The tab of `position` on a freshly copied tab object: the registered one, or a quiet one.
IRoleTab* Make(int position, Node& tabRoot);

}  // namespace RoleTabs

// The property tab's hooks that the detail screen's slots and guide steps use; the property tab implements it.
class IPropertyTab {
 public:
  virtual ~IPropertyTab() = default;
  virtual void CloseEquipmentInfo() = 0;
  virtual void SetEquipmentInfoShow(int slot) = 0;
  virtual void OnClickLevelUp() = 0;
  virtual void DoRefreshExperience(const Ptr<RoleConfig>& roleConfig) = 0;
  // The guide's steps: the open equipment panel upgrades its slot by one level, or every slot; the experience panel
  // levels the hero up by five.
  virtual void UpgradeEquipment() = 0;
  virtual void UpgradeAllEquipment() = 0;
  virtual void LevelUpFive() = 0;
};

// The skill tab's and the fashion tab's hooks for the guide's steps.
class ISkillTab {
 public:
  virtual ~ISkillTab() = default;
  virtual void UpgradeFirstSkill() = 0;
};

class IFashionTab {
 public:
  virtual ~IFashionTab() = default;
  // Buy or put on the tab's second garment.
  virtual void Buy() = 0;
  virtual void Dress() = 0;
};
