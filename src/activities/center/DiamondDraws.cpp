// The center's two diamond gift draws: the non-repeating pool, whose prizes are won once each and which can be
// refreshed, and the repeating pool. Both share the panel; the server decides each prize.
#include <cstdlib>
#include <utility>

#include "activities/center/ActivityCenter.h"
#include "activities/center/ActivityPanels.h"
#include "activities/center/CenterLists.h"
#include "api/ReqActivity.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/rules/ItemLinks.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

// InitData compares ItemBase::itemType with this value. A match turns on the fragment badge and
// makes the tip use the item id instead of the image name.
constexpr int32_t kFragmentItemType = 4;
// Zero-based grid positions that never show a prize. WithPlaceholders puts its holes at the same
// four positions, so the two must change together, or real prizes would land in cells that are
// hidden.
constexpr int kHiddenCells[] = {5, 6, 9, 10};
// Display text only. The ResetDraw request carries no price, so changing this alters the label and
// not the cost.
constexpr const char* kRefreshPrice = "100";

void DrawLabel(Node* panel, const char* name, const std::string& text) {
  if (Node* n = panel ? panel->FindDeep(name) : nullptr)
    if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

bool HiddenCell(size_t i) {
  for (int h : kHiddenCells)
    if (size_t(h) == i) return true;
  return false;
}

}  // namespace

// ---- pool rules -------------------------------------------------------------------------------------------------

namespace DiamondDraws {

bool IsPlaceholder(const Award& a) { return a.itemId == kPlaceholder; }

// Lines the prizes up with the visible cells. With 12 prizes, indexes 0-4 stay put, 5-6 move to
// cells 7-8 and 7-11 move to cells 11-15. The vector is a copy, so the caller's pool keeps its
// order and length.
std::vector<Ptr<Award>> WithPlaceholders(std::vector<Ptr<Award>> pool) {
  // Nulls are dropped before any position is worked out, so they take up no prize cell.
  std::erase(pool, nullptr);
  auto hole = [] {
    auto a = MakePtr<Award>();
    a->itemId = kPlaceholder;
    return a;
  };
  // Inserting twice at 5 leaves holes at 5 and 6, and twice at 9 leaves them at 9 and 10. The
  // lower pair goes first because an insert shifts whatever follows it. The padding keeps the
  // insert position inside a short vector: an empty pool comes out as 11 holes.
  for (size_t at : {5u, 5u, 9u, 9u}) {
    while (pool.size() < at) pool.push_back(hole());
    pool.insert(pool.begin() + std::ptrdiff_t(at), hole());
  }
  return pool;
}

// Records a win by negating the amount, so 5 becomes -5, which InitData reads as drawn. Asking for
// num > 0 keeps a second win of the same type and id from flipping the first entry back; it marks
// the next undrawn one instead. Returns false when nothing matches.
bool MarkDrawn(std::vector<Ptr<Award>>& pool, const Award& prize) {
  for (const Ptr<Award>& a : pool)
    if (a && !IsPlaceholder(*a) && a->type == prize.type && a->itemId == prize.itemId && a->num > 0) {
      a->num = -a->num;
      return true;
    }
  return false;
}

}  // namespace DiamondDraws

// ---- a prize cell -----------------------------------------------------------------------------------------------

Node* DiamondItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// The sign of award.num carries the drawn state and its size carries the amount. The item lookup
// can come back null, so both the default name and the fragment test check it first.
void DiamondItem::InitData(const Award& award) {
  const std::string image = ChapterHelper::AwardToImg(award, false);
  Node* icon = Part("texture_icon");
  // A pet shows its big head instead of an item picture.
  if (icon && award.type != Award::TYPE_PET)
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater("bundle/Icos/Props/" + image);
  std::string name;
  const Ptr<ItemBase> item = Global::GetItemBaseById(award.itemId);
  switch (award.type) {
    case Award::TYPE_DIAMOND:
      name = "钻石";
      break;
    case Award::TYPE_GOLD:
      name = "金币";
      break;
    case Award::TYPE_PLAYER_ENERGY:
      name = "体力";
      break;
    case Award::TYPE_SCORE:
      name = "苹果币";
      break;
    case Award::TYPE_FRIENDSHIP_MEDAL:
      name = "友情勋章";
      break;
    case Award::TYPE_PVP_MATCH_TOKEN:
      name = "令牌";
      break;
    case Award::TYPE_ROLE: {
      // The last digit of a role award's id is rounded away to find its card: 1234 looks up 1230.
      // The card's name is then cut where "名片" begins; a name without that word is kept whole, and
      // a missing card leaves the label empty.
      if (const Ptr<ItemBase> card = Global::GetItemBaseById(award.itemId / 10 * 10)) {
        name = card->name;
        if (const size_t cut = name.find("名片"); cut != std::string::npos) name = name.substr(0, cut);
      }
      break;
    }
    case Award::TYPE_PET:
      if (icon) icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByAwardItemId(award));
      if (const Ptr<PetConfig> pet = XmlSysConfig::FindPetConfigById(award.itemId)) name = pet->name;
      break;
    default:
      if (item) name = item->name;
      break;
  }
  if (Node* n = Part("label_name"))
    if (Label* l = n->GetComponent<Label>()) l->SetText(name);
  // A drawn prize stored as -5 still reads as 5 here, while a zero amount clears the label.
  const int32_t amount = std::abs(award.num);
  if (Node* n = Part("label_cnt"))
    if (Label* l = n->GetComponent<Label>())
      l->SetText(amount > 0 ? "X" + ChapterHelper::GetStringContentByNum(amount) : "");
  const bool drawn = award.num < 0;
  if (Node* got = Part("obj_get")) got->SetActive(drawn);
  if (Sprite* s = node().GetComponent<Sprite>()) s->SetSprite(drawn ? kDrawnPanel : kPanel);
  const bool fragment = item && item->itemType == kFragmentItemType;
  if (Node* debris = Part("sprite_debir")) {
    debris->SetActive(fragment);
    // The badge sprite comes from the last digit of the item id, so id 1203 uses "p3".
    if (fragment)
      if (Sprite* s = debris->GetComponent<Sprite>()) s->SetSprite("p" + std::to_string(award.itemId % 10));
  }
  // The tip parameter is a key and a kind joined by a comma: 0 for a role, 2 for a pet, 1 for the
  // rest. Pets and fragments use their item id as the key, the others their image name.
  std::string tips;
  if (award.type == Award::TYPE_ROLE)
    tips = image + ",0";
  else if (award.type == Award::TYPE_PET)
    tips = std::to_string(award.itemId) + ",2";
  else
    tips = (fragment ? std::to_string(award.itemId) : image) + ",1";
  Button& b = node().GetOrAddComponent<Button>();
  b.parameter = tips;
  // Clearing first lets a second InitData on the same cell replace the handler instead of stacking
  // another one.
  b.onPress.Clear();
  b.onPress.Add([target = Ref<Node>(&node())](bool down) {
    if (down && target) CommTipsController::Get().Show(*target, true);
  });
}

// ---- the panel --------------------------------------------------------------------------------------------------

namespace {

// Roles and pets open the reveal page, and other prizes use the plain item message. The reveal
// takes a pet as a PetAward, so one is built here with the prize's id set on both the award and
// its newgot pet.
void ShowPrize(ActivityCenterView& view, const Award& prize) {
  if (prize.type == Award::TYPE_ROLE) {
    GotoHelper(&view).Go(ItemLinks::kReveal,
                         ItemLinks::RevealOpen{.roleId = prize.itemId, .type = ItemLinks::RevealType::GOTROLE});
  } else if (prize.type == Award::TYPE_PET) {
    auto pet = MakePtr<PetAward>();
    pet->petId = prize.itemId;
    pet->newgot = MakePtr<PlayerPet>();
    pet->newgot->petId = prize.itemId;
    GotoHelper(&view).Go(ItemLinks::kReveal,
                         ItemLinks::RevealOpen{.type = ItemLinks::RevealType::PET, .petAward = pet});
  } else {
    MessageItemController::Get().Show({AwardItem{prize.type, prize.itemId, prize.num}});
  }
}

// Rebuilds the whole grid, so a changed award shows up only after another call. An empty list
// still opens the panel, which is how it appears while a pool is being fetched. With a null record
// the price, count and VIP labels keep their text.
void FillDiamondGrid(Node& panel, const std::vector<Ptr<Award>>& list, bool repeating,
                     const Ptr<ActivityInfo>& record) {
  Node* grid = panel.FindDeep("grid_diamond");
  Node* cell = panel.FindDeep("item_diamond");
  if (!grid || !cell) return;
  CenterLists::Clear(*grid, cell);
  for (size_t i = 0; i < list.size(); ++i) {
    Ref<Node> c = CenterLists::Add(*grid, *cell);
    const bool hidden = HiddenCell(i) || !list[i] || DiamondDraws::IsPlaceholder(*list[i]);
    if (hidden) {
      // The cell keeps its place in the grid; only its look is hidden.
      for (const auto& child : c->children()) child->SetActive(false);
      if (Sprite* s = c->GetComponent<Sprite>()) s->SetAlpha(0);
      continue;
    }
    c->name = std::to_string(list[i]->itemId);
    if (DiamondItem* item = c->GetComponent<DiamondItem>()) item->InitData(*list[i]);
  }
  CenterLists::Reposition(*grid);
  panel.SetActive(true);
  if (!record) return;
  DrawLabel(&panel, "label_afterPrice", "折扣价" + std::to_string(record->vipPrice));
  DrawLabel(&panel, "label_beforePrice", std::to_string(record->price));
  DrawLabel(
      &panel, "label_buyTimes",
      repeating ? "购买" + std::to_string(record->count) + "次" : "第" + std::to_string(record->count) + "次购买");
  const Ptr<UserData> user = UserInstance::UserData();
  const int32_t vip = user ? user->vipLevel : 0;
  // VIP level 0, or no user data, is shown as VIP1.
  DrawLabel(&panel, "label_vip", "VIP" + std::to_string(vip == 0 ? 1 : vip));
}

}  // namespace

void ActivityCenterView::InitDaimonGetNonRepeat() {
  Node* panel = Panel(ActivityControl::TYPE_仙境礼包);
  if (!panel) return;
  // Set before anything is queried or clicked: the draw button reads this flag to choose the pool,
  // and replies compare it with their own pool before they redraw the panel.
  isRepeate = false;
  if (Node* d = panel->FindDeep("label_descDiamond")) d->SetActive(false);
  if (Node* r = panel->FindDeep("refreshDiamondGetBtn")) r->SetActive(true);
  DrawLabel(panel, "label_refreshPrice", kRefreshPrice);
  DrawLabel(panel, "label_diaomnTimes", SetTimeByName("仙境礼包").value_or(""));
  BindDrawButtons();
  if (awardList_01) {
    FillDiamondGrid(*panel, *awardList_01, false, activityInfo_01);
    return;
  }
  // An engaged list, even an empty one, means the pool has been asked for. Opening the tab again
  // therefore fills the grid from what is held and sends no second request; the reply replaces
  // this empty list.
  awardList_01.emplace();
  FillDiamondGrid(*panel, {}, false, nullptr);
  QueryDrawPool(DiamondDraws::kNonRepeating);
}

// Works like InitDaimonGetNonRepeat, but on awardList_02 and activityInfo_02. It shows the
// description and hides the refresh button, because prizes in this pool are not marked as drawn
// and there is nothing to reset.
void ActivityCenterView::InitDaimonGetRepeat() {
  Node* panel = Panel(ActivityControl::TYPE_人间礼包);
  if (!panel) return;
  isRepeate = true;
  if (Node* d = panel->FindDeep("label_descDiamond")) {
    d->SetActive(true);
    const ActivityControl* a = Listed(ActivityControl::TYPE_人间礼包);
    DrawLabel(panel, "label_descDiamond", a ? a->description : "");
  }
  if (Node* r = panel->FindDeep("refreshDiamondGetBtn")) r->SetActive(false);
  DrawLabel(panel, "label_refreshPrice", kRefreshPrice);
  DrawLabel(panel, "label_diaomnTimes", SetTimeByName("人间礼包").value_or(""));
  BindDrawButtons();
  if (awardList_02) {
    FillDiamondGrid(*panel, *awardList_02, true, activityInfo_02);
    return;
  }
  awardList_02.emplace();
  FillDiamondGrid(*panel, {}, true, nullptr);
  QueryDrawPool(DiamondDraws::kRepeating);
}

// Fetches one pool and stores its list and record together. A missing reply changes nothing, and
// an empty repeating pool only raises a toast.
void ActivityCenterView::QueryDrawPool(int kind) {
  ReqActivity().GetActivityDraw({this,
                                 [this, kind](Ptr<ActivityInfo> info) {
                                   Node* panel = Panel(ActivityControl::TYPE_仙境礼包);
                                   if (!info || !panel) return;
                                   const bool repeating = kind == DiamondDraws::kRepeating;
                                   if (repeating && info->pool.empty()) {
                                     MsgToastController::Show("奖励池获取异常:0");
                                     return;
                                   }
                                   auto& list = repeating ? awardList_02 : awardList_01;
                                   (repeating ? activityInfo_02 : activityInfo_01) = info;
                                   list = DiamondDraws::WithPlaceholders(info->pool);
                                   // The player may have switched pools while the request was
                                   // under way. The reply is stored either way, but it is drawn
                                   // only if its pool is the one on show.
                                   if (isRepeate == repeating) FillDiamondGrid(*panel, *list, repeating, info);
                                 }},
                                kind);
}

// Runs each time either tab is set up, so the old handlers are cleared first; otherwise one click
// would send several draws.
void ActivityCenterView::BindDrawButtons() {
  Node* panel = Panel(ActivityControl::TYPE_仙境礼包);
  if (!panel) return;
  if (Node* draw = panel->FindDeep("diamondDrawBtn"))
    if (Button* b = draw->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &ActivityCenterView::OnClickDiamondButton});
    }
  if (Node* refresh = panel->FindDeep("refreshDiamondGetBtn"))
    if (Button* b = refresh->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &ActivityCenterView::onClickRefreshDiamondGet});
    }
}

void ActivityCenterView::OnClickDiamondButton() {
  // The pool is fixed at the moment of the click, so a reply that arrives after a tab switch still
  // updates the pool that was drawn from.
  const bool repeating = isRepeate;
  ReqActivity().Draw({this,
                      [this, repeating](Ptr<ActivityInfo> info) {
                        Node* panel = Panel(ActivityControl::TYPE_仙境礼包);
                        if (!info || !info->award || !panel) return;
                        ShowPrize(*this, *info->award);
                        Ptr<ActivityInfo>& record = repeating ? activityInfo_02 : activityInfo_01;
                        auto& list = repeating ? awardList_02 : awardList_01;
                        // When the reply says no further draw is possible, the pool is fetched
                        // again instead of being marked locally, and that reply brings both the
                        // list and the prices.
                        if (!repeating && !info->canDraw) {
                          QueryDrawPool(DiamondDraws::kNonRepeating);
                          return;
                        }
                        if (!repeating && list) DiamondDraws::MarkDrawn(*list, *info->award);
                        // Only the prices and the count are copied over, so the other fields of
                        // the stored pool record survive a draw. A record is created if none has
                        // arrived yet.
                        if (!record) record = MakePtr<ActivityInfo>();
                        record->price = info->price;
                        record->vipPrice = info->vipPrice;
                        record->count = info->count;
                        if (list && isRepeate == repeating) FillDiamondGrid(*panel, *list, repeating, record);
                      }},
                     repeating ? DiamondDraws::kRepeating : DiamondDraws::kNonRepeating);
}

// The local list is left alone until the server confirms the reset; the fresh query then replaces
// it, drawn marks included.
void ActivityCenterView::onClickRefreshDiamondGet() {
  ReqActivity().ResetDraw({this, [this](bool ok) {
                             if (ok) QueryDrawPool(DiamondDraws::kNonRepeating);
                           }});
}
