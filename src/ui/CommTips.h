// The common tips card: what an icon stands for. A hero (description, attribute, whether the player owns it and
// has it in the line-up), an item, a pet or a skill, shown on one small card over the screen; a tap on the
// backdrop closes it. Icons carry their parameter "id,type[,offsetX]" (type 0 hero, 1 item, 2 pet):
//
//   icon->parameter = std::string("1001,1");
//   icon->onPress.Add({&CommTipsController::Get(), ...});   // or GlobalManager::openers.showTips("1001,1")
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/EasySmall.h"

class Button;
class Label;
class Sprite;
class SkillConst;

// How the card's icons are drawn; the hero and item rules plug in here. The default draws the award look of the
// id (a hero as award type 8, an item as 1, a pet as 11; a skill's icon by its id as an item).
namespace TipsIcons {
enum class Kind { role = 0, prop = 1, pet = 2, skill = 3 };
inline std::function<void(Node& icon, Kind kind, int id)> fill;
void Fill(Node& icon, Kind kind, int id);
// A hero's head in its quality frame, whatever fills the other kinds.
void RoleHead(Node& icon, int roleId);
}  // namespace TipsIcons

class CommTipsView : public EasySmallView {
 public:
  static constexpr int ID_BOUND = 1000;
  CommTipsView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }

  void Init(int id, int type, float offsetX);
  void InitRole(int roleId);
  void InitProp(int itemId);
  void InitPet(int petId);
  void InitSkill(const SkillConst& skill, int level);
  void CloseTips();

  // The skill's level text put into its effect: "{0}" the first comma-separated part, and so on.
  static std::string FormatEffect(const std::string& effect, const std::vector<std::string>& parts);

 protected:
  void Start() override;

 private:
  enum class Layout { role, prop, pet, skill };
  void ShowOnly(Layout layout);

  Outlet<Button> mask{*this, "mask"};
  Outlet<Node> obj_Role{*this, "obj_Role"}, obj_Prop{*this, "obj_Prop"}, obj_Pet{*this, "obj_Pet"},
      obj_Skill{*this, "obj_Skill"};
  Outlet<Label> label_Rname{*this, "label_Rname"}, label_Rdesc{*this, "label_Rdesc"},
      label_Rattribute{*this, "label_Rattribute"};
  Outlet<Node> roleItemIcon{*this, "roleItemIcon"};
  Outlet<Sprite> roleStatus{*this, "roleStatus"};
  Outlet<Label> label_Pname{*this, "label_Pname"}, label_Pdesc{*this, "label_Pdesc"};
  Outlet<Node> propItem{*this, "propItem"};
  Outlet<Label> label_Petname{*this, "label_Petname"}, label_Petdesc{*this, "label_Petdesc"};
  Outlet<Node> spIsBoss{*this, "spIsBoss"}, petHeadIcon{*this, "petHeadIcon"};
  Outlet<Sprite> petBg{*this, "petBg"}, petFrame{*this, "petFrame"}, petElementIcon{*this, "petElementIcon"};
  Outlet<Node> skillIcon{*this, "skillIcon"};
  Outlet<Label> label_SkillName{*this, "label_SkillName"}, label_SkillDesc{*this, "label_SkillDesc"};
};

class CommTipsController : public EasySmallController<CommTipsView> {
 public:
  static constexpr const char* kTemplate = "CommTips/Prefab_RoleOrPropTips";
  static constexpr float kDelaySeconds = 0.4f;
  static CommTipsController& Get();

  std::string path;
  bool touchEnd = false;
  bool canShwo = false;
  float curTime = 0;

  Ref<CommTipsView> CreateView() override { return {}; }
  // Press handler: shows on the press, nothing on the release.
  void Show(Node& go, bool state);
  void ShowTips(Node& go);
  void ClickShow(Node& go) { ShowTips(go); }
  void ShowDelay(Node& go);
  // An icon whose parameter is the item id as a number.
  void ShowItemTips(Node& go);
  void ShowSkillTips(const SkillConst& skill, int lv);
  // The same from the parameter text itself.
  void ShowTips(const std::string& parameter);

 private:
  void Open(std::function<void(CommTipsView&)> fill);
  static Routine DelayRoutine(Ref<Node> go);
};
