// The equipment panel of the property tab: one slot's piece, its two attributes now and at the next level, the
// gold and the two materials of the next level; it upgrades the piece by one level, all six pieces as far as they
// go, or buys the missing materials of several levels with diamonds. The server decides every upgrade.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class Award;
class Mall;
class Pack;
class PlayerProperty;
class PlayerRole;
class RoleConfig;
class RoleEquip;
class RoleEquipConf;

namespace EquipmentRules {
inline constexpr int32_t kMaxLevel = 350;
// "武器" stands for a weapon without a name of its own.
std::string SlotName(int type, const RoleConfig& conf);
// The two attributes of a slot as (sprite name, value of a row).
struct SlotAttr {
  const char* icon;
  int64_t value;
};
std::vector<SlotAttr> SlotAttrs(int type, const RoleEquipConf& row);
// The material totals of the rows (both materials of each row, summed per item, in first-seen order).
std::vector<std::pair<int32_t, int32_t>> MaterialTotals(const std::vector<Ptr<RoleEquipConf>>& rows);
// What the purchase buys of each total: the part the bag lacks; items held in full are left out.
struct Purchase {
  int32_t itemId = 0;
  int32_t amount = 0;
  int64_t cost = 0;  // diamonds; -1 when the shop does not price the item
};
std::vector<Purchase> ToBuy(const std::vector<std::pair<int32_t, int32_t>>& totals,
                            const std::map<int32_t, int32_t>& bag, const std::vector<Ptr<Mall>>& malls);
// The diamonds of a purchase; -1 when one of its items has no price.
int64_t TotalCost(const std::vector<Purchase>& list);
}  // namespace EquipmentRules

class EquipmentPanel : public TemplateComponent {
 public:
  static constexpr float kSlotFxSeconds = 2.5f, kPanelFxSeconds = 2.0f, kSoundDelay = 1.0f;
  PlayerProperty* propertyPanel = nullptr;
  Ptr<PlayerRole> playerRole;
  Ptr<RoleConfig> roleConf;
  int equipType = 0;
  Ptr<RoleEquipConf> curEquip, nextEquip;
  bool isMaterialEnough = false;
  int32_t buyLevel = 0;
  std::vector<Ptr<RoleEquipConf>> roleEquipConfs;
  std::vector<std::pair<int32_t, int32_t>> items;
  std::vector<Ptr<Mall>> malls;
  bool isGetMall = false;
  int64_t cost = 0;

  void Init(int type, const Ptr<PlayerRole>& role);
  void OnClickUpLevel();
  void OnClickUpLevelAll();
  void OnClickBuyButton();
  void OnClcikAdd();
  void OnClcikAdd10();
  void OnClickReduce();
  void OnClickConfirm();
  void OnClickCancel();
  void OnClickClose();
  void DoRefresh(const std::vector<Ptr<Pack>>& list);
  // The row of this hero's piece of `type` at `level`, or at the piece's own level when `level` is 0.
  Ptr<RoleEquipConf> GetEquipInfo(int type, int32_t level) const;
  int32_t PieceLevel(int type) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void Refresh();
  void RefreshMaterials();
  void FillBuyPanel();
  void OpenBuyPanel();
  void AfterUpgrade(const std::vector<int>& types);
  void PlayFx(const std::string& path, Node* parent, float seconds, bool atCenter, Component* owner);
  int32_t HeroLevel() const;
  void OnUpLevel(Ptr<RoleEquip> equip, std::vector<Ptr<Award>> awards);
  void OnAllUpLevel(std::vector<Ptr<RoleEquip>> list, std::vector<Ptr<Award>> awards);
  void OnBought(std::vector<Ptr<Award>> awards);
  bool bound_ = false;
  bool listening_ = false;
};
