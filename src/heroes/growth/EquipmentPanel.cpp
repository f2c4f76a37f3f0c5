/*
 * Runs the panel for one equipment slot of a hero: it shows the piece's present and next level,
 * checks the materials, requests upgrades and buys what is short. Init takes the hero from
 * propertyPanel, which must be set beforehand, and loads curEquip and nextEquip, which Refresh
 * then paints. Upgrade replies first write the new levels into the player's records, because later
 * lookups read them there, and then AfterUpgrade plays the effects and refreshes the panel and the
 * detail screen. In the buying part, buyLevel and roleEquipConfs move in step, and FillBuyPanel
 * derives materials and price from them.
 */
#include "heroes/growth/EquipmentPanel.h"

#include <algorithm>

#include "api/ReqMall.h"
#include "api/ReqRoleEquip.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/RoleRedPoint.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/show/ModelAnimationControl.h"
#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "net/RemoteContext.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UiHooks.h"

namespace {

// Returns null when either the node or the component is absent. The helpers below turn that into
// no action, so a layout may leave out a label or a sprite.
template <class T>
T* FindIn(const Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<T>() : nullptr;
}

void Text(const Node& root, const std::string& name, const std::string& text) {
  if (auto* l = FindIn<Label>(root, name)) l->SetText(text);
}

void Activate(const Node& root, const std::string& name, bool on) {
  if (Node* n = root.FindDeep(name)) n->SetActive(on);
}

// Sprite names carry two digits: 7 becomes "07" and 12 stays "12".
std::string Two(int frame) { return (frame < 10 ? "0" : "") + std::to_string(frame); }

// Indexed directly by slot type, 1 to 6; the empty entry at 0 keeps the types aligned.
constexpr const char* kEquipName[] = {"", "武器", "衣服", "腰带", "裤子", "项链", "鞋子"};
constexpr const char* kSlotFx = "GamePrefab/UIFxs/zhuangbeiqianhua2";
constexpr const char* kPanelFx = "GamePrefab/UIFxs/zhuangbeiqianhua";
// Effect templates live among the screen templates.
constexpr const char* kUiTemplates = "UIPrefab/";
// The number of material cells on the panel. MaterialTotals also stops here, so further entries in
// a row's upgrade list are neither shown nor bought.
constexpr int kMaterials = 2;

}  // namespace

// ---- rules -----------------------------------------------------------------------------------------------------

std::string EquipmentRules::SlotName(int type, const RoleConfig& conf) {
  // Only the weapon can carry a name from the hero's config; an empty one falls back to the
  // general name.
  if (type == 1) return conf.weaponName.empty() ? kEquipName[1] : conf.weaponName;
  return type >= 0 && type <= 6 ? kEquipName[type] : "";
}

// Pairs a sprite name with a value for the two stats a slot raises. The order matters, as position
// 0 fills the first icon and label and position 1 the second: for slot 1, attack comes first and
// then hit. An unknown type gives an empty list, so callers touch no stat labels.
std::vector<EquipmentRules::SlotAttr> EquipmentRules::SlotAttrs(int type, const RoleEquipConf& r) {
  switch (type) {
    case 1:
      return {{"32001", r.attack}, {"32005", r.hit}};
    case 2:
      return {{"32002", r.defence}, {"32003", r.hp}};
    case 3:
      return {{"32003", r.hp}, {"32008", r.critRes}};
    case 4:
      return {{"32002", r.defence}, {"32007", r.crit}};
    case 5:
      return {{"32001", r.attack}, {"32004", r.speed}};
    case 6:
      return {{"32004", r.speed}, {"32006", r.hitRes}};
    default:
      return {};
  }
}

// Adds up materials over several level rows, keeping the order of first appearance so the buy
// cells do not jump about. Rows of 10 and 12 of one item give a single entry of 22. Null rows and
// null awards are skipped.
std::vector<std::pair<int32_t, int32_t>> EquipmentRules::MaterialTotals(const std::vector<Ptr<RoleEquipConf>>& rows) {
  std::vector<std::pair<int32_t, int32_t>> totals;
  for (const auto& row : rows) {
    if (!row) continue;
    for (size_t m = 0; m < row->upgrade.size() && m < size_t(kMaterials); ++m) {
      const auto& a = row->upgrade[m];
      if (!a) continue;
      auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == a->itemId; });
      if (it == totals.end())
        totals.emplace_back(a->itemId, a->num);
      else
        it->second += a->num;
    }
  }
  return totals;
}

std::vector<EquipmentRules::Purchase> EquipmentRules::ToBuy(const std::vector<std::pair<int32_t, int32_t>>& totals,
                                                            const std::map<int32_t, int32_t>& bag,
                                                            const std::vector<Ptr<Mall>>& malls) {
  std::vector<Purchase> out;
  for (const auto& [itemId, need] : totals) {
    auto held = bag.find(itemId);
    const int32_t have = held == bag.end() ? 0 : held->second;
    // Only the shortage is bought: needing 22 with 15 in the bag leaves 7, and at a cost of 3 each
    // that makes 21. Items already covered produce no entry.
    const int32_t amount = need > have ? need - have : 0;
    if (amount <= 0) continue;
    // -1 marks an item the shop does not list, which keeps it apart from a price of 0. When
    // several shop rows sell the item, the first one sets the price.
    int64_t price = -1;
    for (const auto& m : malls)
      if (m && m->goodsId == itemId) {
        // The cost is widened before multiplying so the product is formed in 64 bits.
        price = int64_t(m->cost) * amount;
        break;
      }
    out.push_back({itemId, amount, price});
  }
  return out;
}

int64_t EquipmentRules::TotalCost(const std::vector<Purchase>& list) {
  int64_t sum = 0;
  for (const auto& p : list) {
    // A single unsold item makes the whole total -1, since a partial sum would look like a valid
    // price for the level. An empty list costs 0.
    if (p.cost < 0) return -1;
    sum += p.cost;
  }
  return sum;
}

// ---- panel -----------------------------------------------------------------------------------------------------

void EquipmentPanel::Bind() {
  // Init calls this on every opening, so the flag keeps the buttons from being wired again.
  if (bound_) return;
  bound_ = true;
  auto on = [this](const char* name, void (EquipmentPanel::*m)()) {
    if (auto* b = FindIn<Button>(node(), name)) b->OnClick({this, m});
  };
  on("btnUpLevel", &EquipmentPanel::OnClickUpLevel);
  on("btnUpLevelAll", &EquipmentPanel::OnClickUpLevelAll);
  on("btnBuy", &EquipmentPanel::OnClickBuyButton);
  on("btnAdd", &EquipmentPanel::OnClcikAdd);
  on("btnAdd10", &EquipmentPanel::OnClcikAdd10);
  on("btnReduce", &EquipmentPanel::OnClickReduce);
  on("btnConfirm", &EquipmentPanel::OnClickConfirm);
  on("btnCancel", &EquipmentPanel::OnClickCancel);
  // The close button closes through the property tab and the detail screen, which forget the open slot.
  if (auto* b = FindIn<Button>(node(), "btnClose"))
    b->OnClick({this, [this] {
                  // When the detail screen has this slot open, its own toggle does the closing.
                  // Otherwise the property tab does, and with neither the panel just hides itself.
                  RoleShowView* host = RoleShowView::Instance();
                  if (host && host->equmentShowIndex == equipType)
                    host->OnToucEquipment(equipType);
                  else if (propertyPanel)
                    propertyPanel->CloseEquipmentInfo();
                  else
                    OnClickClose();
                }});
}

void EquipmentPanel::OnEnable() {
  // The flag pairs one Add with one Remove even if the enable or disable call is repeated, so a
  // bag update runs DoRefresh once.
  if (listening_) return;
  listening_ = true;
  GlobalManager::eventController().PushPackUpdateEvent.Add(this, &EquipmentPanel::DoRefresh);
}

void EquipmentPanel::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  GlobalManager::eventController().PushPackUpdateEvent.Remove(this, &EquipmentPanel::DoRefresh);
}

// A piece without a record is at level 0, which is also the answer before the hero or the player's
// extra record is known.
int32_t EquipmentPanel::PieceLevel(int type) const {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra || !roleConf) return 0;
  for (const auto& eq : extra->roleEquipList)
    if (eq && eq->roleId == roleConf->id && eq->type == type) return eq->level;
  return 0;
}

// Level 0 here means the piece's current level. For a piece at level 5 it fetches row 5, and for
// one never upgraded it fetches row 0.
Ptr<RoleEquipConf> EquipmentPanel::GetEquipInfo(int type, int32_t level) const {
  return XmlSysConfig::RoleEquip(type, level == 0 ? PieceLevel(type) : level);
}

// An unowned hero gives 0, which makes the level checks of the buying part refuse at once.
int32_t EquipmentPanel::HeroLevel() const {
  const auto role = roleConf ? UserInstance::instance().MyRole(roleConf->id) : nullptr;
  return role ? role->level : 0;
}

void EquipmentPanel::Init(int type, const Ptr<PlayerRole>& role) {
  Bind();
  playerRole = role;
  // This must be set before GetEquipInfo is called with level 0, because PieceLevel looks up the
  // piece by this hero's id.
  roleConf = propertyPanel ? propertyPanel->playConfig : nullptr;
  equipType = type;
  if (!roleConf) return;
  curEquip = GetEquipInfo(type, 0);
  if (!curEquip) {
    Log::w("no equipment row for type " + std::to_string(type) + " level " + std::to_string(PieceLevel(type)));
    return;
  }
  // At the top level there is no further row to show, so the next column repeats the current
  // values.
  nextEquip = curEquip->level >= EquipmentRules::kMaxLevel ? curEquip : GetEquipInfo(type, curEquip->level + 1);
  Text(node(), "equipName", EquipmentRules::SlotName(type, *roleConf));
  if (Node* icon = node().FindDeep("equipIcon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
        GameTool::GetEquipIconByName(RoleShowRules::GetEquipIconName(type, *roleConf)));
  // Stat icons depend on the slot and not on the level, so they are set here once and Refresh only
  // rewrites the numbers.
  const auto attrs = EquipmentRules::SlotAttrs(type, *curEquip);
  for (size_t i = 0; i < attrs.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    if (auto* s = FindIn<Sprite>(node(), "curAttrIcon" + n)) s->SetSprite(attrs[i].icon);
    if (auto* s = FindIn<Sprite>(node(), "nextAttrIcon" + n)) s->SetSprite(attrs[i].icon);
  }
  Refresh();
}

void EquipmentPanel::Refresh() {
  if (!curEquip) return;
  Text(node(), "equipLevel", "LV" + std::to_string(curEquip->level));
  const auto cur = EquipmentRules::SlotAttrs(equipType, *curEquip);
  for (size_t i = 0; i < cur.size(); ++i)
    Text(node(), "curAttr" + std::to_string(i + 1), "+" + std::to_string(cur[i].value));
  if (nextEquip) {
    const auto next = EquipmentRules::SlotAttrs(equipType, *nextEquip);
    for (size_t i = 0; i < next.size(); ++i)
      Text(node(), "nextAttr" + std::to_string(i + 1), "+" + std::to_string(next[i].value));
  }
  // A row holds the price of leaving its own level, so the current row, not the next one, gives
  // the gold and materials of the coming upgrade.
  Text(node(), "costLabel", std::to_string(curEquip->gold));
  const std::string frame = Two(RoleShowRules::EquipFrame(curEquip->level));
  if (auto* s = FindIn<Sprite>(node(), "equipFrame")) s->SetSprite("headframe_" + frame);
  if (auto* s = FindIn<Sprite>(node(), "equipBg")) s->SetSprite("headframe_bg_" + frame);
  RefreshMaterials();
}

void EquipmentPanel::RefreshMaterials() {
  // Starts as true when there is a row and is then lowered by each material that is absent or
  // short. OnClickBuyButton reads the result.
  isMaterialEnough = curEquip != nullptr;
  if (!curEquip) return;
  for (int m = 0; m < kMaterials; ++m) {
    const std::string n = std::to_string(m + 1);
    Node* cell = node().FindDeep("material" + n);
    const Ptr<Award> need = size_t(m) < curEquip->upgrade.size() ? curEquip->upgrade[size_t(m)] : nullptr;
    if (cell) cell->SetActive(need != nullptr);
    // A row with fewer than two materials hides the spare cell and also counts as not enough.
    if (!need) {
      isMaterialEnough = false;
      continue;
    }
    const int32_t have = UserInstance::instance().GetCountInPack(need->itemId);
    const bool enough = have >= need->num;
    isMaterialEnough = isMaterialEnough && enough;
    // The flag is updated before this exit, so a layout without the cell still gets a correct
    // answer.
    if (!cell) continue;
    if (Node* icon = cell->FindDeep("icon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetTextureByItemId(need->itemId));
    if (auto* l = FindIn<Label>(*cell, "count")) {
      l->SetText(std::to_string(have) + "/" + std::to_string(need->num));
      l->SetColor(enough ? RoleNameRebirthColor::Bytes(255, 255, 255) : RoleNameRebirthColor::Bytes(255, 0, 0));
    }
    if (auto* b = cell->GetComponent<Button>()) {
      // Cells are refilled on every refresh and may show another item by then, so the former
      // handler is dropped before the new one is added.
      b->onClick.Clear();
      const int32_t itemId = need->itemId;
      b->OnClick({this, [itemId] {
                    if (GrowthSeams::showWhereToGet) GrowthSeams::showWhereToGet(itemId);
                  }});
    }
  }
}

// The delivered packs are ignored; the counts are read again from the player's bag.
void EquipmentPanel::DoRefresh(const std::vector<Ptr<Pack>>&) { RefreshMaterials(); }

// Asks for exactly one level above the shown row. Nothing changes locally until the reply arrives
// in OnUpLevel.
void EquipmentPanel::OnClickUpLevel() {
  if (!curEquip || !roleConf) return;
  ReqRoleEquip req;
  req.SetContext(SimpleContext::GetDefault());
  req.UpLevel({this, &EquipmentPanel::OnUpLevel}, roleConf->id, curEquip->type, curEquip->level + 1);
}

void EquipmentPanel::OnUpLevel(Ptr<RoleEquip> equip, std::vector<Ptr<Award>>) {
  if (!equip || !roleConf) return;
  if (const auto& extra = UserInstance::instance().playerExtra) {
    bool found = false;
    for (const auto& eq : extra->roleEquipList)
      if (eq && eq->roleId == equip->roleId && eq->type == equip->type) {
        eq->level = equip->level;
        found = true;
      }
    // The first upgrade of a piece has no record to update, so the server's piece becomes the
    // record.
    if (!found) extra->roleEquipList.push_back(equip);
  }
  // The player may have moved to another slot while waiting. The record is updated in any case,
  // but the shown rows change only if the reply is for the open slot.
  if (equip->type == equipType) {
    curEquip = GetEquipInfo(equipType, equip->level);
    nextEquip = GetEquipInfo(equipType, equip->level + 1);
  }
  AfterUpgrade({equip->type});
}

void EquipmentPanel::OnClickUpLevelAll() {
  if (!roleConf) return;
  // The id is copied now because the confirmation may be answered after the panel has been given
  // another hero.
  const int32_t roleId = roleConf->id;
  auto send = [this, roleId] {
    ReqRoleEquip req;
    req.SetContext(SimpleContext::GetDefault());
    req.AllUpLevel({this, &EquipmentPanel::OnAllUpLevel}, roleId);
  };
  UserConfig& config = UserInstance::instance().userConfig;
  // The question is asked once. During the guide the request goes out directly and the flag stays
  // as it was.
  if (GrowthSeams::InGuide() || config.hasFirstEquipAllUpLevel) {
    send();
    return;
  }
  // Set before the answer is known, so a player who cancels is not asked again and the next press
  // sends at once.
  config.hasFirstEquipAllUpLevel = true;
  MessageController::Get().Show("提示", "将消耗6件装备强化到当前最高等级所需要的所有材料以及金币，是否强化？", "确认",
                                "取消", {this, send}, {});
}

void EquipmentPanel::OnAllUpLevel(std::vector<Ptr<RoleEquip>> list, std::vector<Ptr<Award>>) {
  std::vector<int> types;
  if (const auto& extra = UserInstance::instance().playerExtra)
    for (const auto& got : list) {
      if (!got) continue;
      types.push_back(got->type);
      bool found = false;
      for (const auto& eq : extra->roleEquipList)
        if (eq && eq->roleId == got->roleId && eq->type == got->type) {
          eq->level = got->level;
          found = true;
        }
      if (!found) extra->roleEquipList.push_back(got);
    }
  // Must follow the loop above: level 0 reads the piece's level from the records just updated.
  // This also works when the open slot is not among the upgraded pieces, as its old level is then
  // found.
  curEquip = GetEquipInfo(equipType, 0);
  if (curEquip) nextEquip = GetEquipInfo(equipType, curEquip->level + 1);
  AfterUpgrade(types);
  if (RoleShowView* v = RoleShowView::Instance()) v->UpdateRedPointInfo();
}

// Shared ending of both upgrade replies, called after records and rows are up to date because the
// red point and the screens read them. Without a detail screen the slot effects are skipped, while
// the panel's own effect, the sound and the refresh still happen.
void EquipmentPanel::AfterUpgrade(const std::vector<int>& types) {
  RoleShowView* host = RoleShowView::Instance();
  // The detail screen's equipment icons; other tabs have slots of their own names.
  Node* icons = host ? host->node().FindDeep("equpment") : nullptr;
  for (int type : types) {
    Node* slot = icons ? icons->FindDeep("slot" + std::to_string(type)) : nullptr;
    PlayFx(kSlotFx, slot, kSlotFxSeconds, true, host);
  }
  if (propertyPanel) PlayFx(kPanelFx, &propertyPanel->node(), kPanelFxSeconds, false, propertyPanel);
  if (roleConf)
    if (RoleRedPoint* point = UserInstance::instance().GetRoleRedPoint(roleConf->id)) point->UpdateEquipRedPoint();
  // Delayed calls outlive the panel's closing, which stops its routines.
  Invoke({this, [] { UiHooks::PlaySound("uiCommon/EqUp"); }}, kSoundDelay);
  Refresh();
  if (host) {
    host->InitEquipmentData();
    host->ShowModelInfo(host->isHave);
  }
}

// The effect is removed by the component that owns its parent, so that closing the panel cannot leave it behind.
void EquipmentPanel::PlayFx(const std::string& path, Node* parent, float seconds, bool atCenter, Component* owner) {
  const std::string key = std::string(kUiTemplates) + path;
  // A null parent is a normal case, for instance when the detail screen is not open or has no such
  // slot.
  if (!parent || !owner) return;
  if (!Templates::Exists(key)) {
    Log::w("equipment effect missing: " + key);
    return;
  }
  std::string error;
  Ref<Node> fx = Templates::Instantiate(key, parent, &error);
  if (!fx) {
    Log::w("equipment effect " + key + ": " + error);
    return;
  }
  fx->SetLocalPosition(atCenter ? Vec3{0, 0, 0} : Vec3{22, 50, 0});
  fx->SetLocalScale({1, 1, 1});
  ModelAnimationControl::ChangeLayer(*fx, parent->layer);
  // The parent may have taken the effect with it before the time is up, so the Ref is tested
  // before destroying.
  owner->Invoke({owner,
                 [fx] {
                   if (fx) Destroy(fx);
                 }},
                seconds);
}

// ---- buying materials ------------------------------------------------------------------------------------------

void EquipmentPanel::OnClickBuyButton() {
  if (!curEquip) return;
  // Counts the bag afresh, so the decision below does not rest on an older flag.
  RefreshMaterials();
  if (isMaterialEnough) {
    MsgToastController::Show("您已拥有足够材料升级哦！");
    return;
  }
  // A piece cannot be bought beyond its hero's level, so at level 20 with a level 20 hero there is
  // nothing to offer.
  if (curEquip->level >= HeroLevel()) {
    MsgToastController::Show("已到达最大等级！");
    return;
  }
  // From here on roleEquipConfs holds one row for each level from the current one up to buyLevel -
  // 1. A piece at level 12 starts with buyLevel 13 and row 12 alone.
  buyLevel = curEquip->level + 1;
  roleEquipConfs = {curEquip};
  // The shop list is fetched once and kept for later openings of this panel. On the first press
  // the buy panel opens only when the reply has arrived.
  if (isGetMall) {
    OpenBuyPanel();
    return;
  }
  ReqMall().QueryMatirials({this, [this](std::vector<Ptr<Mall>> list) {
                              malls = std::move(list);
                              isGetMall = true;
                              OpenBuyPanel();
                            }});
}

void EquipmentPanel::OpenBuyPanel() {
  Activate(node(), "buyPanel", true);
  FillBuyPanel();
}

void EquipmentPanel::OnClcikAdd() {
  if (buyLevel >= HeroLevel()) {
    MsgToastController::Show("已到达最大等级！");
    return;
  }
  // The row must be taken before the level is raised, because row 13 pays for the step from 13 to
  // 14.
  roleEquipConfs.push_back(GetEquipInfo(equipType, buyLevel));
  buyLevel += 1;
  FillBuyPanel();
}

void EquipmentPanel::OnClcikAdd10() {
  const int32_t hero = HeroLevel();
  if (buyLevel >= hero) {
    MsgToastController::Show("已到达最大等级！");
    return;
  }
  // Goes up ten levels or stops at the hero's level. From 13 with a level 30 hero the target is 23
  // and rows 13 to 22 are added; with a level 20 hero it is 20 and rows 13 to 19 are added.
  const int32_t target = hero - buyLevel >= 10 ? buyLevel + 10 : hero;
  for (int32_t l = buyLevel; l < target; ++l) roleEquipConfs.push_back(GetEquipInfo(equipType, l));
  buyLevel = target;
  FillBuyPanel();
}

void EquipmentPanel::OnClickReduce() {
  // The target may go back down to the current level, at which point no rows are left and the cost
  // is 0.
  if (!curEquip || buyLevel <= curEquip->level) {
    MsgToastController::Show("已是该装备的等级！");
    return;
  }
  // Removes the row of the last step together with the level, keeping the two in step.
  if (!roleEquipConfs.empty()) roleEquipConfs.pop_back();
  buyLevel -= 1;
  FillBuyPanel();
}

// Recomputes everything from the chosen rows and the present bag on each change, so no running
// total has to be kept right. The cost left here is what OnClickConfirm checks.
void EquipmentPanel::FillBuyPanel() {
  Text(node(), "buyLevel", "LV" + std::to_string(buyLevel));
  items = EquipmentRules::MaterialTotals(roleEquipConfs);
  std::map<int32_t, int32_t> bag;
  for (const auto& [itemId, need] : items) bag[itemId] = UserInstance::instance().GetCountInPack(itemId);
  const auto buy = EquipmentRules::ToBuy(items, bag, malls);
  cost = EquipmentRules::TotalCost(buy);
  for (int c = 0; c < 4; ++c) {
    Node* cell = node().FindDeep("buyCell" + std::to_string(c + 1));
    if (!cell) continue;
    // Unused cells are hidden, as the previous choice may have needed more materials than this
    // one.
    cell->SetActive(size_t(c) < buy.size());
    if (size_t(c) >= buy.size()) continue;
    const auto& p = buy[size_t(c)];
    if (Node* icon = cell->FindDeep("icon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetTextureByItemId(p.itemId));
    Text(*cell, "count", "x" + std::to_string(p.amount));
    Text(*cell, "price", p.cost < 0 ? "无售" : std::to_string(p.cost));
  }
  Text(node(), "buyCost", cost < 0 ? "无法购买" : std::to_string(cost));
}

void EquipmentPanel::OnClickConfirm() {
  const auto user = UserInstance::UserData();
  // Must come before the diamond check: a cost of -1 is below any balance and would pass it.
  if (cost < 0) {
    MsgToastController::Show("商店没有出售所需材料");
    return;
  }
  if (!user || user->diamond < cost) {
    MsgToastController::Show("所需钻石不足！");
    return;
  }
  if (!roleConf) return;
  // The request names only hero, slot and target level; the amounts and the price worked out here
  // are not sent.
  ReqRoleEquip().BuyRoleSinglEquip({this, &EquipmentPanel::OnBought}, roleConf->id, equipType, buyLevel);
}

// The pop-up shows what the server says was bought.
void EquipmentPanel::OnBought(std::vector<Ptr<Award>> awards) {
  Activate(node(), "buyPanel", false);
  std::vector<AwardItem> list = ToAwardItems(awards);
  MessageController::Get().Show("恭喜获得", list);
  // Brings the counts and the enough flag up to date, so a following press on buy sees the new
  // materials.
  RefreshMaterials();
}

void EquipmentPanel::OnClickCancel() { Activate(node(), "buyPanel", false); }

void EquipmentPanel::OnClickClose() {
  // Effects already running are timed by their owners and not by this panel, so they still end
  // after it is hidden.
  StopAllRoutines();
  // The buy panel is hidden too, otherwise it would still be open when the panel is next shown.
  Activate(node(), "buyPanel", false);
  node().SetActive(false);
}
