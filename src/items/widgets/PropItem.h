// PropItem: the item icon that reward lists, shops, costs, bag cells, gate drops and role and skill slots show: a
// picture, a quality frame and background, a fragment mark, a count and an optional name. Each form fills the
// parts it touches from an award, an item id, a bag entry, a mall entry, a role or a skill, and leaves the rest
// as an earlier form or the template left them; a part the template lacks is skipped. It sends no requests.
//
//   cell.GetComponent<PropItem>()->InitTexture(*award);   // picture, frame, name and "2.5万"
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Award;
class ItemBase;
class Label;
class Mall;
class Pack;
class PermitAwardInfo;

// The bag screen that owns a cell: a click on the cell selects its entry there.
class PropItemHost {
 public:
  virtual ~PropItemHost() = default;
  virtual void UpdateItemDetailInfoById(const Ptr<Pack>& item, int index) = 0;
};

class PropItem : public TemplateComponent {
 public:
  static constexpr const char* kFrameName = "headframe_";
  static constexpr const char* kBgName = "headframe_bg_";

  int itemId = -1;
  int index = 0;
  Ptr<Pack> item;
  Ref<Component> propView;  // a component that is a PropItemHost
  Ptr<ItemBase> itemBase;
  std::string frameName = kFrameName;

  bool thisEnough() const { return _thisEnough; }
  // False turns the count pure red; true changes no colour.
  void setThisEnough(bool enough);

  // Texture forms.
  void InitTexture(const Award& a);
  void InitTexture(const Mall& mall);
  void InitTexture(const PermitAwardInfo& awardInfo);
  void SetCostingStatusItem(const Award& award);
  void initPetPackageTexture(const Award& a);
  void InitPetHeadIcon(const Award& a);
  void InitTexture(int32_t id);
  void InitTextureWithoutGD(int32_t id) { InitTexture(id); }
  void InitTexture(const std::string& str);
  void InitTexture(const Ptr<Pack>& pack);
  void InitGateDrop(int32_t id, int32_t cnt);
  void InitRoleTexture(int32_t id);
  void InitRoleTexture(int32_t roleId, int32_t quality);
  void InitSkillTexture(const std::string& str);
  void InitHeadIconTexture(const std::string& str);
  void InitTextureWithPrefix(const std::string& str) { InitHeadIconTexture(str); }
  // With `hasNum` the count reads have/need from the bag; a click runs `action` with `index`.
  void Init(const ItemBase& base, int type, bool hasNum, std::function<void(int)> action, int index, int cnt);
  void Init(const ItemBase& base, int type, bool hasNum, std::function<void(int)> action, int index, int cnt,
            int nowHave);

  // Sprite-atlas forms: the picture is a sprite of the icon atlas named by the item.
  void Init(const Award& a);
  void Init(const Ptr<Pack>& pack);
  void Init(int32_t goodsId);
  void Init(const Mall& mall);
  void Init(const ItemBase& base);
  void Init(const ItemBase& base, const Ptr<Pack>& pack);
  void Init(const ItemBase& base, int count);
  void Init(const ItemBase& base, int imgId, int cnt);

  // The frame and background of the item's quality and its fragment mark; nothing for null.
  void SetFrameBG(const Ptr<ItemBase>& base);
  void SetFrameBgAsSelect();
  void SetPropStartAndClass(int32_t roleId);
  // The bag cell's click: selects the entry in the owning bag screen.
  void OnClickItem();

  void Awake() override;

 private:
  Node& root() { return node(); }
  void ShowTexture(const std::string& path);
  void SetCount(int64_t num);
  void ShowName(const std::string& name);
  void HaveAndNeed(int have, int need);
  void BindClick(std::function<void(int)> action, int param);
  void ShowIconSprite(const std::string& name);
  void ShowItemOf(const ItemBase& base);
  bool _thisEnough = true;
  std::function<void(int)> click_;
  int clickParam_ = 0;
};
