/*
 * Previews the cost and effect of raising one equipment slot of a hero by several levels. InitView
 * picks the hero and its slot levels; ChooseSlot and ChooseLevels change the selection and end in
 * Redraw, which recomputes the texts through IntensifyRules. OnIntensifyResult applies a success
 * to the displayed level and remembers it per slot, ahead of the list in the controller.
 */
#include "heroes/growth/intensify/EuipmentIntensify.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "heroes/growth/OldEquipment.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"

// The row of a level holds the cost of leaving it: from level 3 by 2 levels, rows 3 and 4 are
// added up and row 5 is not. A missing row adds nothing.
IntensifyRules::Cost IntensifyRules::Sum(int32_t type, int32_t level, int32_t levels) {
  Cost cost;
  for (int32_t l = level; l < level + levels; ++l) {
    const Ptr<RoleEquipConf> row = XmlSysConfig::RoleEquip(type, l);
    if (!row) continue;
    cost.gold += row->gold;
    for (const auto& m : row->upgrade) {
      if (!m) continue;
      // Equal items are merged in order of first appearance: 5 of item 101 in one row and 3 in the
      // next become one entry of 8.
      auto it = std::find_if(cost.materials.begin(), cost.materials.end(),
                             [&](const auto& e) { return e.first == m->itemId; });
      if (it == cost.materials.end())
        cost.materials.emplace_back(m->itemId, m->num);
      else
        it->second += m->num;
    }
  }
  return cost;
}

std::string IntensifyRules::CostLine(const Cost& cost) { return "强化费用：" + std::to_string(cost.gold); }

std::string IntensifyRules::MaterialLine(const Cost& cost) {
  std::string line = "强化道具：";
  // The separator also follows the last entry: 5 of item 101 gives "101X5 , ".
  for (const auto& [id, count] : cost.materials) line += std::to_string(id) + "X" + std::to_string(count) + " , ";
  return line;
}

std::string IntensifyRules::LevelText(int32_t type, int32_t level) {
  // A level without a row still shows its number, with no attributes below it.
  const Ptr<RoleEquipConf> row = XmlSysConfig::RoleEquip(type, level);
  return "LV：" + std::to_string(level) + "\n" + (row ? OldEquipmentRules::AttributeText(*row) : std::string());
}

void EuipmentIntensify::InitView() {
  backBtn->OnClick(BackHandler());
  minusBtn->OnClick({this, [this] { ChooseLevels(chosenLevels - 1); }});
  plusBtn->OnClick({this, [this] { ChooseLevels(chosenLevels + 1); }});
  for (int t = 1; t <= IntensifyRules::kSlots; ++t)
    if (Node* slot = node().FindDeep("e" + std::to_string(t)))
      if (auto* b = slot->GetComponent<Button>()) b->OnClick({this, [this, t] { ChooseSlot(t); }});
  EuipmentIntensifyController* c = GetController();
  if (!c) return;
  // Nothing hands the screen its hero: the first owned one, with its pieces' levels.
  const auto& extra = UserInstance::instance().playerExtra;
  // Role id 0 stands for no hero chosen; without any owned hero it stays 0.
  if (c->roleId == 0 && extra && !extra->fighters.empty() && extra->fighters.front())
    c->roleId = extra->fighters.front()->roleId;
  // Only an empty list is filled, so levels already in the controller are kept. Slot types start
  // at 1 and list places at 0; slots without a piece stay at level 0.
  if (c->levelListTemp.empty()) {
    c->levelListTemp.assign(IntensifyRules::kSlots, 0);
    if (extra)
      for (const auto& e : extra->roleEquipList)
        if (e && e->roleId == c->roleId && e->type >= 1 && e->type <= IntensifyRules::kSlots)
          c->levelListTemp[size_t(e->type - 1)] = e->level;
  }
  ChooseSlot(std::clamp(c->typeId, 1, IntensifyRules::kSlots));
}

// A level gained on this screen wins over the list, which is not updated. A type outside the slots
// makes at() throw, so callers check the range first.
int32_t EuipmentIntensify::SlotLevel(int32_t type) const {
  const size_t i = size_t(type - 1);
  if (changed_.at(i)) return remembered_.at(i);
  const EuipmentIntensifyController* c = GetController();
  return c && i < c->levelListTemp.size() ? c->levelListTemp[i] : 0;
}

// The number of chosen levels carries over from one slot to the next.
void EuipmentIntensify::ChooseSlot(int32_t type) {
  EuipmentIntensifyController* c = GetController();
  if (!c || type < 1 || type > IntensifyRules::kSlots) return;
  c->typeId = type;
  c->level = SlotLevel(type);
  for (int t = 1; t <= IntensifyRules::kSlots; ++t)
    if (Node* slot = node().FindDeep("e" + std::to_string(t)))
      if (Node* mark = slot->FindDeep("chosen")) mark->SetActive(t == type);
  middleSprite->SetSprite("e" + std::to_string(type));
  Redraw();
}

void EuipmentIntensify::ChooseLevels(int32_t levels) {
  // Clamping makes minus at the minimum and plus at the maximum leave the number as it is.
  chosenLevels = std::clamp(levels, IntensifyRules::kMinLevels, IntensifyRules::kMaxLevels);
  Redraw();
}

void EuipmentIntensify::Redraw() {
  const EuipmentIntensifyController* c = GetController();
  if (!c) return;
  levelsLabel->SetText(std::to_string(chosenLevels));
  labelNow->SetText(IntensifyRules::LevelText(c->typeId, c->level));
  labelNext->SetText(IntensifyRules::LevelText(c->typeId, c->level + chosenLevels));
  const IntensifyRules::Cost cost = IntensifyRules::Sum(c->typeId, c->level, chosenLevels);
  costLabel->SetText(IntensifyRules::CostLine(cost));
  materialLabel->SetText(IntensifyRules::MaterialLine(cost));
}

void EuipmentIntensify::OnIntensifyResult(bool success) {
  MessageController::Get().Show(success ? "强化成功！" : "强化失败！");
  EuipmentIntensifyController* c = GetController();
  if (!success || !c) return;
  // From level 4 with 3 levels chosen the slot goes to 7, and the preview then starts from 7.
  // Storing it in remembered_ keeps that level when the player switches slots and comes back.
  c->level += chosenLevels;
  const size_t i = size_t(c->typeId - 1);
  remembered_.at(i) = c->level;
  changed_.at(i) = true;
  Redraw();
}
