// The earlier equipment tab: six cells with each piece's level, and eight bars of the hero's attributes (the four
// main ones against the largest of them, the four rates against theirs). Holding a cell for a second shows a tip
// with the piece's row beside the cell.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"
#include "heroes/show/RoleTab.h"

class PlayerRoleAttr;
class RoleConfig;
class RoleEquip;
class RoleEquipConf;

namespace OldEquipmentRules {
// Attack, defence, speed and maxhp as fractions of their largest; hit, hitRes, crit and critRes of theirs; 0 when
// a group's largest is 0.
std::array<float, 8> Bars(const PlayerRoleAttr& attr);
// Each attribute above 0 on a line of its own ("免暴：" ends without a break), then breaks up to three lines.
std::string AttributeText(const RoleEquipConf& row);
// Where the tip stands for a piece of `type`: to the right (types 1 to 3) or left, and level with the cell's top
// (first of its column), centre (second) or bottom (third): -1, 0 or 1 for each.
struct TipPlace {
  int side;      // 1 right, -1 left
  int vertical;  // 1 top, 0 centre, -1 bottom
};
TipPlace PlaceTip(int type);
// The number of attributes that a row's tip lists (those above 0).
int TipEntries(const RoleEquipConf& row);
// A tip listing more than four attributes grows to 10 per entry and 110; a shorter one keeps `templateHeight`.
float TipHeight(int entries, float templateHeight);
}  // namespace OldEquipmentRules

class Equipment : public TemplateComponent, public IRoleTab {
 public:
  static constexpr float kHoldSeconds = 1.0f;
  Ptr<RoleConfig> playConfig;
  std::vector<Ptr<RoleEquip>> shown;

  void SetRoleModelShow(RoleModelShow*) override {}
  void Init(const Ptr<RoleConfig>& pr, bool isHave, bool flag) override;
  void OnDetail(std::vector<Ptr<RoleEquip>> list, Ptr<PlayerRoleAttr> attr, int32_t fighting);
  // A press on cell `index`: the tip after a second; a release within it opens the piece's panel.
  void OnPressCell(int index, bool pressed);

 protected:
  void Update() override;

 private:
  void ShowTip(int index);
  int pressedCell_ = -1;
  float pressedFor_ = 0;
  bool tipShown_ = false;
};

// A cell of the earlier design with a press of its own: held for a second it shows a tip of the piece, copied from
// the cell's tip template ("tipTemplate"); released sooner it opens the intensify preview on the piece. The tip
// goes on release.
class EquipmentItem : public TemplateComponent {
 public:
  static constexpr float kHoldSeconds = 1.0f;
  Ptr<RoleEquip> re;
  Equipment* equipment = nullptr;

  void Init(const Ptr<RoleEquip>& piece, Equipment* owner);
  void OnPress(bool pressed);
  Node* Tip() const { return tip_.get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowTip();
  void OpenIntensify() const;
  bool bound_ = false;
  bool pressing_ = false;
  bool tipShown_ = false;
  float pressedFor_ = 0;
  Ref<Node> tip_;
};
