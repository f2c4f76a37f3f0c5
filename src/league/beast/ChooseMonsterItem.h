// The choice card of one beast kind: its element, description, head picture and power type, and the button that
// picks it (at founding).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class LeagueMonsterConfig;

namespace BeastKinds {
// The element's sprite ("element_d", "element_s", "element_h", "element_f") and power type ("攻击力量",
// "防御力量", "血量力量", "速度力量"); empty for any other element.
std::string typeName(int32_t element);
std::string powerType(int32_t element);
}  // namespace BeastKinds

class ChooseMonsterItem : public TemplateComponent {
 public:
  // What the choose button does with the row's id.
  std::function<void(int32_t)> onChoose;
  int32_t monsterId = 0;

  void initItem(const LeagueMonsterConfig& config);

 private:
  void Awake() override;
  Outlet<Sprite> element{*this, "element"};
  Outlet<Node> picture{*this, "picture"};
  Outlet<Label> description{*this, "description"}, typeLabel{*this, "typeLabel"}, nameLabel{*this, "nameLabel"};
  Outlet<Button> chooseBtn{*this, "chooseBtn"};
};
