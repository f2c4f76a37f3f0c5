/*
 * Builds the collection book's lists from the config tables and the player's records, then fills
 * one shared grid with whichever list the tabs select. InitView prepares and sorts the lists once,
 * wires the tabs and calls InitDate, through which every later tab change also passes. InitDate
 * shows the matching sub-tab bar, lets one of the Show functions rebuild the cells and the owned
 * count, and marks the top toggle at the end of the frame. The settingTabs_ flag separates that
 * marking from a player's tap. Ownership comes from UserInstance, so a cell's mask reflects the
 * records at the time it was built.
 */
#include "heroes/book/HandBook.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Events.h"
#include "heroes/show/RoleShow.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

constexpr int kBuckets = 9;
constexpr int32_t kFirstFurnitureType = 900;
constexpr const char* kNotYet = "敬请期待";

// Looks at direct children only and skips those without a Toggle, so a tab's index is its place
// among the toggles, not among the bar's children. A missing bar gives an empty list, which lets
// callers loop or check bounds without a null test.
std::vector<Toggle*> TogglesOf(Node* bar) {
  std::vector<Toggle*> out;
  if (bar)
    for (const auto& child : bar->children())
      if (Toggle* t = child->GetComponent<Toggle>()) out.push_back(t);
  return out;
}

void ShowMask(Node& cell, bool on) {
  if (Node* m = cell.FindDeep("iconMask")) m->SetActive(on);
}

// An item without a base row counts as quality 0, which the furniture sort puts in its last
// bucket.
int HouseQuality(const HouseItem& item) {
  const auto base = Global::GetItemBaseById(item.id);
  return base ? base->quality : 0;
}

// Before the player's extra record is loaded nothing counts as held, so the furniture is shown
// masked instead of failing.
bool PlayerHoldsHouseItem(int32_t itemId) {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return false;
  for (const auto& h : extra->houseItemList)
    if (h && h->itemId == itemId) return true;
  return false;
}

// Both ids must match: a garment held for one hero does not unmask the same garment id listed for
// another.
bool OwnsGarment(const RoleGarmentConf& g) {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return false;
  for (const auto& owned : extra->roleGarmentList)
    if (owned && owned->garmentId == g.garmentId && owned->roleId == g.roleId) return true;
  return false;
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

int HandBookRules::GetQualityByPhase(int32_t p) {
  // The grades fold into buckets of uneven width: 0, 1 and 2 give 1, 2 and 3, then 3 to 4 give 4,
  // 5 to 7 give 5, 8 to 11 give 6, 12 to 15 give 7 and 16 to 21 give 8. A negative grade shares
  // bucket 4, and one above 21 gets 0, which sorts ahead of the rest.
  if (p < 0) return 4;
  if (p <= 2) return p + 1;
  if (p <= 4) return 4;
  if (p <= 7) return 5;
  if (p <= 11) return 6;
  if (p <= 15) return 7;
  if (p <= 21) return 8;
  return 0;
}

void HandBookRules::SortItemByQuality(TempRoleList& list) {
  // Owned and unowned heroes are placed on the same scale. An owned hero of rebirth 5 lands in
  // bucket 5, while an unowned one with configured quality 2 lands in bucket 3. With neither
  // record the grade is 0, hence bucket 1.
  auto phase = [](const Ptr<TempRole>& e) {
    return GetQualityByPhase(e->role ? e->role->rebirth : (e->roleConfig ? e->roleConfig->quality : 0));
  };
  StableSort(list, [&](const Ptr<TempRole>& a, const Ptr<TempRole>& b) { return phase(a) < phase(b); });
}

// Qualities outside 1 to 6 have no bucket of their own: they go last, in table order.
void HandBookRules::SortItemByQuality(std::vector<Ptr<HouseItem>>& list) {
  auto bucket = [](const Ptr<HouseItem>& h) {
    const int q = h ? HouseQuality(*h) : 0;
    return q >= 1 && q <= 6 ? q : 7;
  };
  StableSort(list, [&](const Ptr<HouseItem>& a, const Ptr<HouseItem>& b) { return bucket(a) < bucket(b); });
}

void HandBookRules::SortItemByQuality(std::vector<Ptr<PetRoleData>>& list) {
  // Qualities 0 to 8 are their own buckets; anything else shares bucket 9 and goes last. Entries
  // must not be null here, which InitView ensures by creating each one itself.
  auto bucket = [](const Ptr<PetRoleData>& p) {
    return p->quality >= 0 && p->quality < kBuckets ? p->quality : kBuckets;
  };
  StableSort(list, [&](const Ptr<PetRoleData>& a, const Ptr<PetRoleData>& b) { return bucket(a) < bucket(b); });
}

TempRoleList HandBookRules::BuildRoles(const std::vector<Ptr<RoleConfig>>& rows) {
  TempRoleList out;
  // Rows that are null or not displayed are dropped here, so the hero counts never include them.
  for (const auto& row : rows) {
    if (!row || !row->display) continue;
    auto e = MakePtr<TempRole>();
    e->roleId = row->id;
    e->roleConfig = row;
    e->roleClass = row->roleClass;
    // The player's own record decides ownership. A null role means not owned, and the entry then
    // falls back to level 1 and rebirth 0.
    e->role = UserInstance::instance().MyRole(row->id);
    e->isHave = e->role ? 1 : 0;
    e->level = e->role ? e->role->level : 1;
    e->rebirth = e->role ? e->role->rebirth : 0;
    // ShowRoles relies on these values being one less than the sub-tab index: sub-tab 1 shows kind
    // 0 and sub-tab 2 shows kind 1.
    e->roleType = row->isMaster ? 0 : 1;
    out.push_back(e);
  }
  SortItemByQuality(out);
  return out;
}

std::string HandBookRules::Count(int owned, int listed) { return std::to_string(owned) + "/" + std::to_string(listed); }

// ---- entries ----------------------------------------------------------------------------------------------------

void HandBookRoleItem::Init(const Ptr<TempRole>& entry, const Ptr<TempRoleList>& list) {
  Node* headNode = node().FindDeep("headIconItem");
  HeadIconItem* head = headNode ? headNode->GetComponent<HeadIconItem>() : nullptr;
  if (!head || !entry) return;
  // The list is shared by the cells of one filter and handed on when the hero is opened, so the
  // hero screen receives the same heroes in the same order as the grid.
  rc = entry;
  tempList = list;
  head->SetHeadIcon(entry->roleId,
                    entry->role ? entry->role->rebirth : (entry->roleConfig ? entry->roleConfig->quality : 0));
  // The whole entry opens the hero; its head takes no touch of its own.
  headNode->GetOrAddComponent<HitArea>().block = false;
  ShowMask(node(), entry->isHave <= 0);
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &HandBookRoleItem::OnTouchRole});
}

// The furniture form of the cell sets houseItemId and leaves rc null; the handler bound below
// reads only that id.
void HandBookRoleItem::Init(const HouseItem& item, bool owned) {
  Node* propNode = node().FindDeep("propItem");
  PropItem* prop = propNode ? propNode->GetComponent<PropItem>() : nullptr;
  if (!prop) return;
  houseItemId = item.id;
  prop->InitTextureWithoutGD(item.id);
  ShowMask(node(), !owned);
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &HandBookRoleItem::OnTouchHouseItem});
}

void HandBookRoleItem::OnTouchRole() {
  if (!rc) return;
  // The lock covers both the check of the top screen and the opening, so a second tap that finds
  // the hero screen already on top does nothing.
  std::lock_guard lock(RoleShowController::singletonLock());
  Ptr<BaseController> top = UIManager::getCurrUIController();
  if (top && top->name == "RoleShowController") return;
  auto c = MakePtr<RoleShowController>();
  c->tempList = tempList;
  c->roleConfig = rc->roleConfig;
  c->roldType = 0;
  UIManager::NextMoudleForNewMoudle(c);
}

void HandBookRoleItem::OnTouchHouseItem() {
  if (HandBookView::openFurnitureInfo)
    HandBookView::openFurnitureInfo(houseItemId);
  else
    MsgToastController::Show(kNotYet);
}

// ---- book -------------------------------------------------------------------------------------------------------

void HandBookView::InitView() {
  RoleList = HandBookRules::BuildRoles(XmlSysConfig::RoleList());
  // The list is static and outlives the view, so it must be emptied first or reopening the book
  // would append every piece again.
  houseItemList.clear();
  // Furniture is picked from the house items by type number: a type of 900 or more is kept, and
  // one below it never reaches the grid or the count.
  for (const auto& h : XmlSysConfig::houseItem())
    if (h && h->type >= kFirstFurnitureType) houseItemList.push_back(h);
  HandBookRules::SortItemByQuality(houseItemList);
  roleGarment = XmlSysConfig::roleGarment();
  PetData.clear();
  for (const auto& p : XmlSysConfig::PetConfig())
    if (p) PetData.push_back(MakePtr<PetRoleData>(p->id));
  HandBookRules::SortItemByQuality(PetData);
  backBtn->OnClick(BackHandler());
  int i = 0;
  for (Toggle* t : TogglesOf(topButtonList.get())) {
    const int index = i++;
    t->onChange.Add({this, [this, index](bool on) {
                       // A toggle also reports being switched off, so only the switch to on
                       // counts. The flag filters out the change that TopToggleLater makes itself.
                       if (on && !settingTabs_) OnClikTopBtn(index);
                     }});
  }
  if (buttonContainer)
    for (const auto& bar : buttonContainer->children()) {
      int k = 0;
      for (Toggle* t : TogglesOf(bar.get())) {
        const int index = k++;
        t->onChange.Add({this, [this, index](bool on) {
                           if (on && !settingTabs_) OnClickRight(index);
                         }});
      }
    }
  HandBookController* c = GetController();
  // The controller's type selects the first page: with type 2, the third bar is shown and the pets
  // are listed. Without a controller the book opens on the heroes.
  top_index = c ? c->type : 0;
  InitDate(top_index, right_index);
}

// Bars are matched to top tabs by child position, so their order in the layout must follow the
// cases below. An index without a case hides the bars and leaves the grid as it was.
void HandBookView::InitDate(int itemIndex, int index) {
  if (buttonContainer) {
    int i = 0;
    for (const auto& bar : buttonContainer->children()) {
      const bool shown = i++ == itemIndex;
      bar->SetActive(shown);
      // The bar shows the sub-tab on show: a top tab always comes back on its first.
      std::vector<Toggle*> subs = TogglesOf(bar.get());
      if (shown && index >= 0 && index < static_cast<int>(subs.size())) subs[size_t(index)]->Set(true, false);
    }
  }
  switch (itemIndex) {
    case 0:
      curTopType = TopType::Role;
      ShowRoles(index);
      break;
    case 1:
      curTopType = TopType::Furniture;
      ShowFurniture(index);
      break;
    case 2:
      curTopType = TopType::Pet;
      ShowPets(index);
      break;
    case 3:
      curTopType = TopType::Fashion;
      ShowFashion(index);
      break;
    default:
      break;
  }
  StartRoutine(TopToggleLater(Ref<HandBookView>(this), itemIndex));
}

// The view may be gone by the end of the frame, so the routine is static and holds a Ref that it
// tests after waiting, before touching any member.
Routine HandBookView::TopToggleLater(Ref<HandBookView> self, int index) {
  co_await EndOfFrame();
  if (!self) co_return;
  std::vector<Toggle*> tops = TogglesOf(self->topButtonList.get());
  if (index < 0 || index >= static_cast<int>(tops.size())) co_return;
  // Without the flag, the change raised by Set would come back through OnClikTopBtn, which calls
  // InitDate with sub-tab 0 and would throw away the sub-tab just chosen.
  self->settingTabs_ = true;
  tops[size_t(index)]->Set(true);
  self->settingTabs_ = false;
}

void HandBookView::OnClikTopBtn(int index) {
  top_index = index;
  InitDate(index, 0);
}

void HandBookView::OnClickRight(int index) {
  right_index = index;
  InitDate(top_index, index);
}

void HandBookView::ClearGrid() {
  if (!grid) return;
  GameTool::DeleteGridChild(&grid->node());
}

void HandBookView::ShowRoles(int index) {
  ClearGrid();
  // A new list is made for each filter and not reused, because cells and an opened hero screen may
  // still hold the earlier one.
  auto list = MakePtr<TempRoleList>();
  for (const auto& e : RoleList)
    if (index == 0 || e->roleType == index - 1) list->push_back(e);
  for (const auto& e : *list) {
    Ref<Node> cell = Node::Instantiate(*handBookRoleItem, &grid->node());
    cell->name = handBookRoleItem->name + std::to_string(e->roleId);
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<HandBookRoleItem>()) item->Init(e, list);
  }
  descriptionLabel->SetText(SetHaveCount(*list));
  grid->Reposition();
}

void HandBookView::ShowFurniture(int index) {
  static const int kTypes[] = {All, Decoration, fitment, Furniture};
  // The check comes before ClearGrid, so an index outside the four types keeps the current grid
  // and count. Sub-tab 2, for example, maps to type 1000.
  if (index < 0 || index > 3) return;
  const int type = kTypes[index];
  ClearGrid();
  for (const auto& h : houseItemList) {
    if (type != All && h->type != type) continue;
    Ref<Node> cell = Node::Instantiate(*fitmentItem, &grid->node());
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<HandBookRoleItem>()) item->Init(*h, PlayerHoldsHouseItem(h->id));
  }
  descriptionLabel->SetText(SetHouseItemCount(type));
  grid->Reposition();
}

std::string HandBookView::SetHaveCount(const TempRoleList& list) {
  int owned = 0;
  for (const auto& e : list)
    if (e->isHave > 0) ++owned;
  return HandBookRules::Count(owned, static_cast<int>(list.size()));
}

std::string HandBookView::SetPetCount(const std::vector<Ptr<PetRoleData>>& list) {
  int owned = 0;
  for (const auto& p : list)
    if (p->isHave) ++owned;
  return HandBookRules::Count(owned, static_cast<int>(list.size()));
}

// Applies the same type filter as ShowFurniture, so the listed number equals the cells on show.
// The two conditions must be changed together.
std::string HandBookView::SetHouseItemCount(int type) const {
  int owned = 0, listed = 0;
  for (const auto& h : houseItemList) {
    if (type != All && h->type != type) continue;
    ++listed;
    if (PlayerHoldsHouseItem(h->id)) ++owned;
  }
  return HandBookRules::Count(owned, listed);
}

void HandBookView::ShowPets(int index) {
  ClearGrid();
  std::vector<Ptr<PetRoleData>> shown;
  for (const auto& p : PetData) {
    // Sub-tab 0 shows all pets; any other index is compared directly with the pet's element
    // number, so the toggles must stand in element order.
    if (index != 0 && p->element != index) continue;
    Ref<Node> cell = Node::Instantiate(*petItem, &grid->node());
    cell->name = petItem->name + std::to_string(p->id);
    cell->SetActive(true);
    if (Node* iconNode = cell->FindDeep("petHeadIcon"))
      if (auto* icon = iconNode->GetComponent<PetHeadIcon>()) {
        icon->haveMask = true;
        icon->SetHeadItem(*p);
        iconNode->GetOrAddComponent<HitArea>().block = false;
      }
    ShowMask(*cell, !p->isHave);
    if (Button* b = cell->GetComponent<Button>()) b->OnClick({this, [this, p] { OnClickPetItem(p); }});
    shown.push_back(p);
  }
  descriptionLabel->SetText(SetPetCount(shown));
  grid->Reposition();
}

// The fashion tab lists the garment table with its own count, instead of leaving the previous tab's grid.
void HandBookView::ShowFashion(int) {
  ClearGrid();
  int owned = 0, listed = 0;
  for (const auto& g : roleGarment) {
    // A hero's everyday look (suit 0) is no collectable.
    if (!g || g->display == RoleGarmentConf::HIDDEN || g->suit == 0) continue;
    const bool have = OwnsGarment(*g);
    Ref<Node> cell = Node::Instantiate(*fashionItem, &grid->node());
    cell->name = fashionItem->name + std::to_string(g->garmentId);
    cell->SetActive(true);
    if (Node* pic = cell->FindDeep("icon"))
      pic->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetTextureByItemId(g->garmentId));
    if (Node* name = cell->FindDeep("name"))
      if (auto* l = name->GetComponent<Label>()) l->SetText(g->name);
    ShowMask(*cell, !have);
    ++listed;
    if (have) ++owned;
  }
  descriptionLabel->SetText(HandBookRules::Count(owned, listed));
  grid->Reposition();
}

void HandBookView::OnClickPetItem(const Ptr<PetRoleData>& pet) {
  if (openPetInfo)
    openPetInfo(pet);
  else
    MsgToastController::Show(kNotYet);
}

void HandBookView::ClickHome() {
  // The pet stage hook, when set, runs before the base class handles going home.
  if (releasePetLineUpStage) releasePetLineUpStage();
  BaseView::ClickHome();
}
