/*
 * Draws an item cell by writing to the child widgets it finds by name under the template's root.
 * The texture forms work out a picture path and pass it to ShowTexture, while the atlas forms pass
 * a sprite name to ShowIconSprite; many of both then meet in SetFrameBG, which also keeps the
 * definition in itemBase. Forms write straight into shared widgets, so when several run on one
 * cell the later one wins for the parts it touches. Clicks take two separate paths: the button
 * wired in Awake runs the action stored by BindClick, and OnClickItem reports to the host in
 * propView.
 */
#include "items/widgets/PropItem.h"

#include <cstdio>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataHelper.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/rules/ItemKinds.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/QuestRecords.h"
#include "model/ShopRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

namespace {

// The first count shown as "99+"; 99 itself is still written out.
constexpr int kManyFrom = 100;
constexpr const char* kMany = "99+";
constexpr const char* kFallbackIconSprite = "1";
constexpr const char* kRoleCardSuffix = "名片";
const Color kEnoughColour = Color::White();
const Color kShortColour{1, 0, 0, 1};

std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// SetFrameBG takes its quality from a definition, so a role, which is drawn from a bare quality,
// gets a new one holding just a type and that quality. It then becomes the cell's itemBase.
Ptr<ItemBase> PlainItemOfQuality(int quality) {
  auto base = MakePtr<ItemBase>();
  base->itemType = ItemBase::ITEM_TYPE_CONSUME;
  base->quality = quality;
  return base;
}

// Lets mall and permit entries run through the award form instead of repeating its picture, name
// and count steps.
Award AwardOf(int32_t type, int32_t itemId, int32_t num) {
  Award a;
  a.type = type;
  a.itemId = itemId;
  a.num = num;
  return a;
}

}  // namespace

void PropItem::Awake() {
  Button* b = WidgetParts::Find<Button>(root(), "buttonItem");
  // A template with no child named buttonItem may carry the button on its own node.
  if (!b) b = node().GetComponent<Button>();
  if (b)
    b->OnClick({this, [this] {
                  // The action is read at the moment of the click, so BindClick may run after
                  // Awake or replace an earlier action, and a press with no action bound does
                  // nothing.
                  if (click_) click_(clickParam_);
                }});
}

void PropItem::setThisEnough(bool enough) {
  _thisEnough = enough;
  if (!enough)
    if (Label* num = WidgetParts::Find<Label>(root(), "num")) num->SetColor(kShortColour);
}

void PropItem::ShowTexture(const std::string& path) {
  Node* tex = WidgetParts::Find<Node>(root(), "textureIco");
  if (!tex) return;
  // The node may start hidden in the template. The loader component is reused if present, so
  // filling a cell again does not stack up loaders.
  tex->SetActive(true);
  tex->GetOrAddComponent<RemoteTexture>().mainTextureLater(path);
}

void PropItem::SetCount(int64_t num) {
  if (Label* l = WidgetParts::Find<Label>(root(), "num")) l->SetText(ChapterHelper::GetStringContentByNum(num));
}

void PropItem::ShowName(const std::string& name) {
  if (Label* l = WidgetParts::Find<Label>(root(), "itemName")) l->SetText(name);
}

// A picture the atlas lacks shows the plain item picture instead, with a log line naming it.
void PropItem::ShowIconSprite(const std::string& name) {
  Sprite* icon = WidgetParts::Find<Sprite>(root(), "icon");
  if (!icon) return;
  std::string sprite = ChapterHelper::ImageSprite(name);
  if (!GameTool::ExistenceSprite(icon, sprite)) {
    GLog::LogWarning("no item picture sprite ", sprite);
    sprite = ChapterHelper::ImageSprite(kFallbackIconSprite);
  }
  icon->SetSprite(sprite);
}

void PropItem::SetFrameBG(const Ptr<ItemBase>& base) {
  // Without a definition the cell keeps its earlier itemBase, frame and background.
  if (!base) return;
  itemBase = base;
  const std::string q = TwoDigits(base->quality);
  // Quality 3 gives "headframe_03" and "headframe_bg_03". A cell can change the frame's prefix
  // through frameName, but the background's prefix is fixed.
  WidgetParts::SetSprite(root(), "bgFrame", frameName + q);
  WidgetParts::SetSprite(root(), "bg", kBgName + q);
  if (Node* debris = WidgetParts::Find<Node>(root(), "debris")) {
    const bool fragment = ItemKinds::IsFragment(*base);
    // Set both ways, so a cell reused for a whole item loses the mark of the fragment it showed
    // before.
    debris->SetActive(fragment);
    if (fragment) {
      const std::string id = std::to_string(base->id);
      // The last digit of the id picks the mark: id 20417 gives "p7".
      WidgetParts::SetSprite(root(), "debris", "p" + id.substr(id.size() - 1));
    }
  }
}

// Uses the 00 pictures and leaves itemBase alone, so SetFrameBG(itemBase) can bring the quality
// frame back.
void PropItem::SetFrameBgAsSelect() {
  WidgetParts::SetSprite(root(), "bgFrame", std::string(kFrameName) + "00");
  WidgetParts::SetSprite(root(), "bg", std::string(kBgName) + "00");
}

void PropItem::InitTexture(const Award& a) {
  // A pet award fills the picture alone; frame, name and count are left as they were.
  if (a.type == Award::TYPE_PET) {
    if (WidgetParts::Find<Node>(root(), "textureIco"))
      ShowTexture(GameTool::GetBigHeadIconByAwardImage(ChapterHelper::AwardToImg(a, false)));
    return;
  }
  ShowTexture(GameTool::GetTextureByName(ChapterHelper::AwardToImg(a, false)));
  const bool role = a.type == Award::TYPE_ROLE;
  // A resource has no item id; its row is the one of minus its type, as for its tips.
  const int32_t id = role ? a.itemId / 10 * 10 : a.itemId != 0 ? a.itemId : -a.type;
  const Ptr<ItemBase> base = Global::GetItemBaseById(id);
  SetFrameBG(base);
  if (base) {
    // The name is cut where the card suffix begins, so the bare role name remains. A name without
    // the suffix gives npos and is shown whole, as are the names of other awards.
    const size_t cut = role ? base->name.find(kRoleCardSuffix) : std::string::npos;
    ShowName(cut == std::string::npos ? base->name : base->name.substr(0, cut));
  }
  // A count of zero or less is not written, so the label keeps its previous text.
  if (a.num > 0) SetCount(a.num);
}

void PropItem::InitTexture(const Mall& mall) { InitTexture(AwardOf(Award::TYPE_ITEM, mall.goodsId, mall.num)); }

// The award's own type is carried over, so a pet or role entry still takes its special branch,
// whereas a mall entry is always treated as an item.
void PropItem::InitTexture(const PermitAwardInfo& awardInfo) {
  InitTexture(AwardOf(awardInfo.type, awardInfo.itemId, awardInfo.count));
}

void PropItem::SetCostingStatusItem(const Award& award) {
  InitTexture(award);
  // Comes after the drawing because it only recolours the count label and remembers the result for
  // thisEnough().
  setThisEnough(DataHelper::CheckAwardCostEnough(award));
}

void PropItem::initPetPackageTexture(const Award& a) {
  ShowTexture(GameTool::GetBigHeadIconByAwardImage(ChapterHelper::AwardToImg(a, false)));
  if (a.num > 0) SetCount(a.num);
  // Named by the item table's row of its id; a pet that has none there is named as the pet table names it.
  if (const auto base = Global::GetItemBaseById(a.itemId))
    ShowName(base->name);
  else if (const auto pet = XmlSysConfig::FindPetConfigById(a.itemId))
    ShowName(pet->name);
}

void PropItem::InitPetHeadIcon(const Award& a) {
  ShowTexture(GameTool::GetBigHeadIconByAwardImage(ChapterHelper::AwardToImg(a, false)));
}

void PropItem::InitTexture(int32_t id) {
  ShowTexture(GameTool::GetTextureByName(ChapterHelper::IdToImg(id)));
  SetFrameBG(Global::GetItemBaseById(id));
}

// The picture of the item's id, and the frame of the definition given rather than of the table's row.
void PropItem::ShowItemOf(const ItemBase& base) {
  ShowTexture(GameTool::GetTextureByName(ChapterHelper::IdToImg(base.id)));
  // SetFrameBG keeps a shared pointer, so it gets a copy that does not depend on how long the
  // caller's object lives.
  SetFrameBG(MakePtr<ItemBase>(base));
}

void PropItem::InitTexture(const std::string& str) { ShowTexture(GameTool::GetTextureByName(str)); }

void PropItem::InitTexture(const Ptr<Pack>& pack) {
  if (!pack) return;
  // The entry and its id are both kept, because OnClickItem checks itemId and then passes item on.
  item = pack;
  itemId = pack->goodsId;
  ShowTexture(GameTool::GetTextureByName(ChapterHelper::PackToImg(*pack)));
  SetFrameBG(Global::GetItemBaseById(pack->goodsId));
  // Writes the plain number, without the shortening that SetCount applies.
  if (Label* l = WidgetParts::Find<Label>(root(), "num")) l->SetText(std::to_string(pack->goodsCount));
}

void PropItem::InitGateDrop(int32_t id, int32_t cnt) {
  ShowTexture(GameTool::GetTextureByName(std::to_string(id)));
  SetFrameBG(Global::GetItemBaseById(id));
  if (Label* l = WidgetParts::Find<Label>(root(), "num")) l->SetText(std::to_string(cnt));
}

void PropItem::InitRoleTexture(int32_t id) {
  ShowTexture(GameTool::GetBigHeadIconByItemId(id));
  SetFrameBG(PlainItemOfQuality(1));
}

void PropItem::InitRoleTexture(int32_t roleId, int32_t quality) {
  ShowTexture(GameTool::GetBigHeadIconByItemId(roleId));
  SetFrameBG(PlainItemOfQuality(quality));
  if (const auto role = XmlSysConfig::GetRoleConfig(roleId)) {
    // Here sprite_star holds the role's element, while SetPropStartAndClass puts its star picture
    // in the same widget; whichever ran last shows.
    WidgetParts::SetSprite(root(), "sprite_star", "element_" + std::to_string(role->element));
    WidgetParts::SetSprite(root(), "sprite_class", "class_" + std::to_string(role->roleClass));
  }
}

void PropItem::InitSkillTexture(const std::string& str) { ShowTexture(GameTool::GetSkillIconByName(str)); }

void PropItem::InitHeadIconTexture(const std::string& str) { ShowTexture(GameTool::GetBigHeadIconByName(str)); }

void PropItem::HaveAndNeed(int have, int need) {
  WidgetParts::SetActive(root(), "sprite_numBg", true);
  if (Label* l = WidgetParts::Find<Label>(root(), "num")) {
    l->SetText(std::to_string(have) + "/" + std::to_string(need));
    // Both colours are written, so a reused cell recovers from red: 3 of 5 reads "3/5" in red, 5
    // of 5 in white.
    l->SetColor(have >= need ? kEnoughColour : kShortColour);
  }
}

void PropItem::BindClick(std::function<void(int)> action, int param) {
  click_ = std::move(action);
  clickParam_ = param;
}

void PropItem::Init(const ItemBase& base, int, bool hasNum, std::function<void(int)> action, int idx, int cnt) {
  ShowItemOf(base);
  // The count from the bag is taken once, here; a later change in the bag needs another call to
  // show.
  if (hasNum) HaveAndNeed(GameTool::GetBagPropNumById(base.id), cnt);
  BindClick(std::move(action), idx);
  index = idx;
}

void PropItem::Init(const ItemBase& base, int, bool hasNum, std::function<void(int)> action, int idx, int cnt,
                    int nowHave) {
  ShowItemOf(base);
  if (hasNum) HaveAndNeed(nowHave, cnt);
  BindClick(std::move(action), idx);
}

void PropItem::Init(const Award& a) {
  ShowIconSprite(ChapterHelper::AwardToImg(a, false));
  SetCount(a.num);
}

void PropItem::Init(const Ptr<Pack>& pack) {
  if (!pack) return;
  item = pack;
  if (Label* l = WidgetParts::Find<Label>(root(), "num"))
    l->SetText(pack->goodsCount >= kManyFrom ? kMany : std::to_string(pack->goodsCount));
  const std::string name = std::to_string(pack->goodsId);
  // Checking first lets a missing picture fall back quietly; ShowIconSprite then logs only if the
  // fallback sprite is missing too.
  const bool drawn =
      GameTool::ExistenceSprite(WidgetParts::Find<Sprite>(root(), "icon"), ChapterHelper::ImageSprite(name));
  ShowIconSprite(drawn ? name : kFallbackIconSprite);
}

// Redraws from the entry an earlier form stored in item; with none stored, nothing changes.
void PropItem::Init(int32_t) {
  if (item) Init(item);
}

void PropItem::Init(const Mall& mall) {
  if (Label* l = WidgetParts::Find<Label>(root(), "num")) l->SetText(std::to_string(mall.num));
  ShowIconSprite(std::to_string(mall.goodsId));
  SetFrameBG(Global::GetItemBaseById(mall.goodsId));
}

void PropItem::Init(const ItemBase& base) {
  SetFrameBG(MakePtr<ItemBase>(base));
  const bool fragment = ItemKinds::IsFragment(base);
  if (fragment) {
    WidgetParts::SetActive(root(), "piece", true);
    WidgetParts::SetSprite(root(), "piece", "p" + std::to_string(ItemKinds::FragmentMark(base.id)));
  }
  // A fragment has its picture number worked out from its id by ItemKinds, where a whole item uses
  // its id directly.
  ShowIconSprite(std::to_string(fragment ? ItemKinds::FragmentPicture(base.id) : base.id));
  itemId = base.id;
}

void PropItem::Init(const ItemBase& base, const Ptr<Pack>& pack) {
  if (pack)
    if (Label* l = WidgetParts::Find<Label>(root(), "num")) l->SetText(std::to_string(pack->goodsCount));
  // The base form does not touch the count label, so the count written above survives it.
  Init(base);
  if (Sprite* own = node().GetComponent<Sprite>()) own->SetSprite("");
  // Assigned even when null, so a cell reused without an entry does not keep the old one.
  item = pack;
}

void PropItem::Init(const ItemBase& base, int count) {
  Init(base);
  ShowName(base.name);
  itemId = base.id;
  SetCount(count);
}

// Shows a picture chosen by the caller in place of the item's own. It does not go through
// SetFrameBG, so itemBase and the debris mark stay as they were.
void PropItem::Init(const ItemBase& base, int imgId, int cnt) {
  SetCount(cnt);
  ShowIconSprite(std::to_string(imgId));
  WidgetParts::SetSprite(root(), "bgFrame", kFrameName + TwoDigits(base.quality));
  if (Sprite* own = node().GetComponent<Sprite>()) own->SetSprite("");
  WidgetParts::SetSprite(root(), "bg", kBgName + TwoDigits(base.quality - 1));
}

void PropItem::SetPropStartAndClass(int32_t roleId) {
  const auto role = XmlSysConfig::GetRoleConfig(roleId);
  if (!role) return;
  // A role with starId 4 gets "star_4_"; the trailing underscore is part of the sprite name.
  WidgetParts::SetSprite(root(), "sprite_star", "star_" + std::to_string(role->starId) + "_");
  WidgetParts::SetSprite(root(), "sprite_class", "class_" + std::to_string(role->roleClass));
}

void PropItem::OnClickItem() {
  GLog::Log(" itemid ", itemId);
  // -1 is the starting value, so clicks are ignored until a form or the owner has set an id.
  if (itemId == -1) return;
  // propView can hold any component or none; the cast lets the click through only when it is a
  // PropItemHost. The host receives item as it stands, which may be null.
  if (auto* host = dynamic_cast<PropItemHost*>(propView.get())) host->UpdateItemDetailInfoById(item, index);
}
