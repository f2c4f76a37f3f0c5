/*
 * Runs the compounding screen: it lists the recipes of a category, draws the chosen one with its
 * materials on a ring, and carries a compound from the button through the pop-up and the server
 * call to the result. Counts come from PackDict, a snapshot of the bag, so RequestBagData has to
 * run before anything is recounted. The selection is buttonCateg together with curIndex, and
 * Selected looks the recipe up from them on each call. isCompounding is set before a compound is
 * sent and holds off another until the result is shown or the call fails. Routines keep a Ref and
 * test it after each wait.
 */
#include "items/compound/CompoundView.h"

#include <algorithm>

#include "api/ReqGuide.h"
#include "api/ReqPack.h"
#include "api/ReqPvpSearch.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Routine.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/rules/AwardImages.h"
#include "items/rules/CallInFlight.h"
#include "items/rules/ItemKinds.h"
#include "items/rules/ItemLinks.h"
#include "items/shop/GoodsAttribute.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "net/RemoteContext.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {

constexpr float kResultDelay = 1.5f;
constexpr int kRedPointWaitedRecipes = 15;
constexpr int32_t kGuideRevealRole = 3200;
constexpr int32_t kGuideOrvelIcon = 7;

// The guide's compound call: the strict policy, where a time-out ends the call at once (the player is asked to
// log in again), and a note to the screen of every failure.
class GuideCompoundCall final : public CallInFlightOn<StrictContext> {
 public:
  using CallInFlightOn::CallInFlightOn;
  // The strict handling runs first, then Failed passes the time-out on. Without the second step
  // GuiderCompound's busy flag would stay set after a time-out.
  void OnTimeout(const std::shared_ptr<OutMessage>& m) override {
    StrictContext::OnTimeout(m);
    Failed();
  }
};
constexpr int32_t kGuideBigStep = 28, kGuideLastSmallStep = 10;
constexpr int32_t kGoldShop = 5;
constexpr int32_t kGuideRivalLevel = 5, kGuideRivalFighting = 1054;
constexpr int32_t kGuideHeroes[] = {1, 5, 10};

// Without user data the gold counts as 0, so a recipe that costs gold is refused and one that
// costs nothing is still allowed.
int64_t Gold() {
  const auto user = UserInstance::UserData();
  return user ? user->gold : 0;
}

// Gives nullptr for a category without a toggle, so callers test the result before using it.
Toggle* ToggleOf(const std::map<int32_t, Toggle*>& dic, int32_t type) {
  auto it = dic.find(type);
  return it == dic.end() ? nullptr : it->second;
}

}  // namespace

// ---- opening -----------------------------------------------------------------------------------------------------

void CompoundView::InitView() {
  closeButton->OnClick(BackHandler());
  // The snapshot comes first because the red marks and ring numbers drawn further down are counted
  // from PackDict.
  RequestBagData();
  MyTryGetCount = [this](int32_t id) { return TryGetCount(id); };
  UserInstance::instance().CheckSubGuide(kGuideBigStep);
  if (openGuide && openGuide(*this)) {
    isGuider = true;
    // The swap changes the numbers drawn on the ring. Red marks and the check before a compound go
    // on counting the real bag through TryGetCount.
    MyTryGetCount = [this](int32_t id) { return GuideTryGetCount(id); };
  }
  totalRedCnt.clear();
  Instance = Ref<CompoundView>(this);
  com_item->SetActive(false);
  // The ring's icons are cloned once and reused for every recipe. InitCompoundIconPosition indexes
  // comIconList up to kRingIcons, so the list must hold that many before a recipe is drawn.
  for (int i = 0; i < CompoundRules::kRingIcons; ++i) {
    Ref<Node> icon = Node::Instantiate(*com_item, tmpObj->parent());
    icon->name = "ring" + std::to_string(i);
    icon->SetLocalPosition(tmpObj->localPosition());
    icon->SetLocalScale({1, 1, 1});
    icon->SetActive(false);
    comIconList.push_back(icon);
  }
  combineList.assign(XmlSysConfig::CombineList().begin(), XmlSysConfig::CombineList().end());
  // Builds combineInfo, which has to exist before the first toggle comes on at the end of this
  // method and draws its category.
  SetDifferentCompoundList();
  toggleDic = {{5, toggle5.get()}, {4, toggle4.get()}, {8, toggle8.get()}, {3, toggle3.get()}, {20, toggle20.get()}};
  const std::pair<Toggle*, void (CompoundView::*)()> actions[] = {
      {toggle5.get(), &CompoundView::OnClickMainKindButton},
      {toggle4.get(), &CompoundView::OnClickFaeryButton},
      {toggle8.get(), &CompoundView::OnClickFurnitureButton},
      {toggle3.get(), &CompoundView::OnClickStartButton},
      {toggle20.get(), &CompoundView::OnClickRobToggle}};
  for (auto [t, action] : actions)
    t->onChange.Add({this, [this, action](bool on) {
                       // Only switching on acts. The toggle that goes off reports a change too,
                       // and answering it would draw the category being left.
                       if (on) (this->*action)();
                     }});
  sprite_lock->OnClick({this, &CompoundView::OnClickOpenProtectedButton});
  copoundButton->OnClick({this, &CompoundView::OnClickCompoundButton});
  animationObj->SetActive(false);
  obj_Boxlider->SetActive(false);
  // The first toggle comes on as the screen opens and shows the first category.
  if (toggle5->value())
    OnClickMainKindButton();
  else
    toggle5->Set(true);
}

void CompoundView::OnDestroy() {
  // Cleared only while it still points here, so that closing an older screen does not wipe the
  // reference to a newer one.
  if (Instance.get() == this) Instance = {};
}

void CompoundView::RequestBagData() { GetUserBagData(); }

void CompoundView::GetUserBagData() {
  PackDict = GameTool::SnapBagToDict();
  // Follows the snapshot because the lock's number is read from PackDict.
  UpdateLockSpriteByState();
}

void CompoundView::SetDifferentCompoundList() {
  combineInfo = CompoundRules::Catalogue(combineList);
  StartRoutine(CheckRedPoint(Ref<CompoundView>(this)));
}

// An item absent from the snapshot counts as 0.
int32_t CompoundView::TryGetCount(int32_t itemId) const {
  const Ptr<Pack> p = TryGetPack(itemId);
  return p ? p->goodsCount : 0;
}

Ptr<Pack> CompoundView::TryGetPack(int32_t itemId) const {
  auto it = PackDict.find(itemId);
  return it == PackDict.end() ? nullptr : it->second;
}

int32_t CompoundView::GuideTryGetCount(int32_t itemId) const {
  // isGuideStep is a hook that may be unset, which counts as not being at the step. At small step
  // 10 of big step 28 the rule answers 10 for any item.
  const bool last = isGuideStep && isGuideStep(kGuideBigStep, kGuideLastSmallStep);
  return CompoundRules::GuideTryGetCount(itemId, last);
}

// Finds the recipe whose id the controller was given, within the controller's category. A missing
// controller, category or recipe gives 0, so the first recipe is selected.
int CompoundView::GetIndexByType() const {
  const CompoundController* c = GetController();
  if (!c) return 0;
  auto it = combineInfo.find(c->type);
  if (it == combineInfo.end()) return 0;
  for (size_t i = 0; i < it->second.size(); ++i)
    if (it->second[i]->id == c->itemId) return int(i);
  return 0;
}

// ---- categories and recipes --------------------------------------------------------------------------------------

void CompoundView::OnClickMainKindButton() {
  CompoundController* c = GetController();
  // isDefalut is false when a particular recipe was asked for, as GuiderClickDebirs does.
  // Otherwise the toggle shows its own category from the first recipe.
  if (!c || c->isDefalut) {
    InitScrollDataByType(CompoundRules::kMaster, 0);
    return;
  }
  // The request is served once: with the flag back to true, the next click on this toggle opens
  // the category normally.
  c->isDefalut = true;
  InitCompoundDataByType(c->type, GetIndexByType());
}

void CompoundView::OnClickFaeryButton() { InitScrollDataByType(CompoundRules::kRole, 0); }
void CompoundView::OnClickFurnitureButton() { InitScrollDataByType(CompoundRules::kOrnament, 0); }
// Catalogue builds lists for categories 4, 5 and 8 only, so this toggle and the rob toggle show
// the empty hint.
void CompoundView::OnClickStartButton() { InitScrollDataByType(CompoundRules::kStar, 0); }
void CompoundView::OnClickRobToggle() { InitScrollDataByType(CompoundRules::kRob, 0); }

void CompoundView::InitCompoundDataByType(int32_t type, int index) {
  // The category's toggle comes on without running its action, so that the requested recipe stays selected.
  if (Toggle* t = ToggleOf(toggleDic, type); t && !t->value()) t->Set(true, false);
  // The others go off silently as well. When the screen opens on a recipe of category 4, toggle 4
  // comes on and toggle 5, which started the call, goes off with no second draw.
  for (auto& [k, t] : toggleDic)
    if (t && k != type && t->value()) t->Set(false, false);
  InitScrollDataByType(type, index);
}

void CompoundView::InitScrollDataByType(int32_t type, int index) {
  // Restarts the category's count, since the loop below adds one for every recipe that can be
  // compounded now.
  totalRedCnt[type] = 0;
  buttonCateg = type;
  curIndex = index;
  // The old icons are going, so an index into them must not be carried over to the new grid.
  lastIndex = 0;
  // Child k of the grid stands for recipe k when icons are marked or refreshed later, so the
  // previous category's icons have to go before new ones are added.
  GameTool::DeleteGridChild(rob_grid.get());
  auto it = combineInfo.find(type);
  const bool hasList = it != combineInfo.end() && !it->second.empty();
  emptyHint->SetActive(!hasList);
  compoundIcon->SetActive(hasList);
  copoundButton->node().SetActive(hasList);
  if (it != combineInfo.end()) {
    // A remembered index may be past the end of this list: index 12 in a list of 9 falls back to
    // the first recipe.
    if (curIndex >= int(it->second.size())) curIndex = 0;
    for (size_t k = 0; k < it->second.size(); ++k) {
      const Combine& recipe = *it->second[k];
      Ref<Node> icon = Node::Instantiate(*com_item, rob_grid.get());
      icon->name = std::to_string(recipe.id);
      icon->SetLocalScale({1, 1, 1});
      icon->SetActive(true);
      PropItem* p = icon->GetComponent<PropItem>();
      const Ptr<ItemBase> product = Global::GetItemBaseById(recipe.id);
      // The position k is stored with the item, so a click hands OnClickGridItem an index into
      // this category's list.
      if (p && product) p->Init(*product, type, false, [this](int i) { OnClickGridItem(i); }, int(k), 0);
      if (Node* piece = icon->FindDeep("debris")) piece->SetActive(false);
      const bool can = GetRedNumData(recipe) == 1;
      if (Node* red = icon->FindDeep("obj_redCnt")) red->SetActive(can);
      if (can) ++totalRedCnt[type];
    }
    // The layout runs once, after all the icons are in the grid.
    if (LayoutGroup* g = rob_grid->GetComponent<LayoutGroup>()) g->Reposition();
    UpdateCompoundIconData(curIndex);
  }
  UpdateRedCntState(type);
}

void CompoundView::OnClickGridItem(int index) {
  curIndex = index;
  UpdateCompoundIconData(index);
}

// Returns nullptr when the category has no list or the index lies outside it. The pointer is
// borrowed from combineInfo, so use it at once and do not keep it across a rebuild of the
// catalogue.
const Combine* CompoundView::Selected() const {
  auto it = combineInfo.find(buttonCateg);
  if (it == combineInfo.end() || curIndex < 0 || curIndex >= int(it->second.size())) return nullptr;
  return it->second[size_t(curIndex)].get();
}

void CompoundView::UpdateCompoundIconData(int index) {
  auto it = combineInfo.find(buttonCateg);
  if (it == combineInfo.end() || index < 0 || index >= int(it->second.size())) return;
  const Combine& recipe = *it->second[size_t(index)];
  InitCompoundIconPosition(recipe);
  label_gold->SetText(GameTool::DisplayValue(recipe.gold));
  if (!recipe.toInfo.empty()) {
    label_comName->SetText(GameTool::GetNameByItemId(recipe.id));
    comTexture->InitTexture(recipe.id);
    ShowProductPicture(recipe.id);
    if (Label* n = WidgetParts::Find<Label>(comTexture->node(), "num")) n->SetText("");
  }
  UpdateItemSelectState(index);
}

// The product's picture from the atlas stands over the icon at once; the icon's own picture, from the bundles,
// takes over when it has loaded. An item that the atlas lacks shows only the icon.
void CompoundView::ShowProductPicture(int32_t id) {
  Sprite& stand = *sprite_comIcon;
  const std::string sprite = ChapterHelper::ImageSprite(ChapterHelper::IdToImg(id));
  const bool inAtlas = UiAtlases::Has(sprite);
  stand.node().SetActive(inAtlas);
  if (inAtlas) stand.SetSprite(sprite);
  Node* tex = comTexture->node().FindDeep("textureIco");
  Picture* picture = tex ? tex->GetComponent<Picture>() : nullptr;
  if (!picture) return;
  // The picture may arrive after the screen has closed, so the callback holds Refs and tests them
  // instead of keeping raw pointers.
  Ref<Picture> pictureRef(picture);
  Ref<Sprite> standRef(&stand);
  tex->GetOrAddComponent<RemoteTexture>().mainTextureLaterWithAction(GameTool::GetTextureByItemId(id),
                                                                     [pictureRef, standRef](Ptr<Texture> t) {
                                                                       // A null texture or the plain white one counts as no
                                                                       // picture, and the atlas sprite then stays visible.
                                                                       if (!t || t == Texture::White()) return;
                                                                       if (pictureRef) pictureRef->SetTexture(t);
                                                                       if (standRef) standRef->node().SetActive(false);
                                                                     });
}

void CompoundView::InitCompoundIconPosition(const Combine& combine) {
  compoundIcon->SetActive(true);
  copoundButton->node().SetActive(true);
  // Every icon is reset first, because the previous recipe may have used more of them: going from
  // six materials to three must hide the last three.
  for (auto& icon : comIconList) {
    icon->SetLocalPosition(tmpObj->localPosition());
    icon->SetActive(false);
  }
  // At most eight materials have a place on the ring; a longer list shows its first eight.
  const int n = std::min(int(combine.baseInfo.size()), CompoundRules::kRingIcons);
  const Vec3 centre = centerObj->localPosition();
  const Vec3 start = tmpObj->localPosition();
  for (int i = 0; i < n; ++i) {
    const Award* m = combine.baseInfo[size_t(i)].get();
    // A null entry leaves its place on the ring empty; the others keep the angles worked out from
    // n.
    if (!m) continue;
    Node& icon = *comIconList[size_t(i)];
    icon.SetActive(true);
    const Ptr<ItemBase> base = Global::GetItemBaseById(m->itemId);
    if (PropItem* p = icon.GetComponent<PropItem>(); p && base) {
      const int32_t material = m->itemId;
      // The click captures the item id by value, so it does not depend on the recipe record. The
      // last two numbers are the amount needed and the amount held, the latter replaced by fixed
      // counts during the guide.
      p->Init(
          *base, 2, true, [material](int) { GoodsDetailsGotController::Get().ShowDetails(material); }, m->itemId,
          m->num, MyTryGetCount ? MyTryGetCount(m->itemId) : 0);
    }
    if (Node* piece = icon.FindDeep("debris")) piece->SetActive(base && ItemKinds::IsFragment(*base));
    // Turned about the centre, the icon itself kept upright.
    const float rad = CompoundRules::RingAngle(i, n) * 3.14159265f / 180.0f;
    // Plain rotation of the start point about the centre. With the start 100 above the centre and
    // four materials, icon 1 turns by 90 degrees: dx 0 and dy 100 become -100 and 0, directly left
    // of the centre.
    const float dx = start.x - centre.x, dy = start.y - centre.y;
    const float c = std::cos(rad), s = std::sin(rad);
    icon.SetLocalPosition({centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, start.z});
  }
}

void CompoundView::UpdateItemSelectState(int index) {
  auto& icons = rob_grid->children();
  // Reports false when the grid has no such icon, so that lastIndex moves only to an icon that
  // exists.
  auto mark = [&](int i, bool on) {
    if (i < 0 || i >= int(icons.size())) return false;
    if (Node* sel = icons[size_t(i)]->FindDeep("obj_select")) {
      if (Sprite* glow = sel->GetComponent<Sprite>()) glow->SetDepth(-1);
      sel->SetActive(on);
    }
    return true;
  };
  // Moving from 2 to 5 clears the mark on 2, sets it on 5 and remembers 5. Choosing the same icon
  // again skips the clearing.
  if (index != lastIndex) mark(lastIndex, false);
  if (mark(index, true)) lastIndex = index;
}

// ---- red counts --------------------------------------------------------------------------------------------------

int CompoundView::GetRedNumData(const Combine& combine) const {
  return CompoundRules::GetRedNumData(combine, Gold(), [this](int32_t id) { return TryGetCount(id); });
}

// Counts the red marks over several frames, so opening the screen does not wait for the whole
// table. The screen can close during any wait, hence the test of self after each one.
Routine CompoundView::CheckRedPoint(Ref<CompoundView> self) {
  co_await EndOfFrame();
  if (!self) co_return;
  self->RequestBagData();
  co_await EndOfFrame();
  if (!self) co_return;
  std::map<int32_t, int> counts;
  // A copy of the list keeps the recipes alive and the indexes steady while the routine is
  // suspended.
  const std::vector<Ptr<Combine>> table = self->combineList;
  for (size_t k = 0; k < table.size(); ++k) {
    const Combine* c = table[k].get();
    if (!c || (c->category != 4 && c->category != 5 && c->category != 8)) continue;
    // k is the position in the whole table, and rows of other categories use up a position without
    // a wait. Three such rows among the first fifteen leave twelve waits; everything from position
    // 15 on is counted in a single frame.
    if (int(k) < kRedPointWaitedRecipes) {
      co_await EndOfFrame();
      if (!self) co_return;
    }
    self->totalRedCnt[c->category] += self->GetRedNumData(*c);
  }
  co_await EndOfFrame();
  if (!self) co_return;
  for (auto& [category, list] : self->combineInfo) self->UpdateRedCntState(category);
}

// Recounts a category against the current snapshot without rebuilding icons. isCurrent must be
// true only for the category on show, because the grid holds that category's icons alone.
void CompoundView::ResetScrollDataByType(int32_t type, int index, bool isCurrent) {
  totalRedCnt[type] = 0;
  auto it = combineInfo.find(type);
  if (it != combineInfo.end()) {
    auto& icons = rob_grid->children();
    for (size_t k = 0; k < it->second.size(); ++k) {
      const bool can = GetRedNumData(*it->second[k]) == 1;
      if (can) ++totalRedCnt[type];
      if (isCurrent && k < icons.size())
        if (Node* red = icons[k]->FindDeep("obj_redCnt")) red->SetActive(can);
    }
    // Redraws the ring as well, since the amounts held are part of what it shows.
    if (isCurrent) UpdateCompoundIconData(curIndex);
  }
  UpdateRedCntState(type);
}

void CompoundView::UpdateAllData(int32_t clickType, int tmpIndex) {
  // Categories not on show only need their toggle's mark recounted; the one on show comes last and
  // also refreshes its icons and ring.
  for (int32_t t : tmpType)
    if (t != clickType) ResetScrollDataByType(t, tmpIndex, false);
  ResetScrollDataByType(clickType, tmpIndex, true);
}

void CompoundView::UpdateRedCntState(int32_t type) {
  Toggle* t = ToggleOf(toggleDic, type);
  if (!t) return;
  // Only a total above zero matters, not its size. A category never counted reads as 0 through
  // operator[] and shows no mark.
  if (Node* red = t->node().FindDeep("Sprite_red")) red->SetActive(totalRedCnt[type] > 0);
}

void CompoundView::CloseSouresUIForUpdate() {
  // Must precede the recount, which would otherwise repeat the old numbers.
  RequestBagData();
  UpdateAllData(buttonCateg, curIndex);
}

// Shown again when the screen above it closes: the materials may have changed there (a gate swept from the
// where-to-get pop-up's row), and counts of the old bag would refuse a compound that the bag now allows.
void CompoundView::InitData() {
  // A negative buttonCateg means no category has been drawn yet, so there is nothing to refresh.
  if (buttonCateg >= 0) CloseSouresUIForUpdate();
}

// ---- compounding -------------------------------------------------------------------------------------------------

void CompoundView::OnClickCompoundButton() {
  if (isCompounding) {
    MsgToastController::Show("正在合成中....!");
    return;
  }
  const Ptr<BaseController> top = UIManager::getCurrUIController();
  // Ignores the press unless this screen is the one on top, so a pop-up above it cannot be opened
  // a second time.
  if (!top || top.get() != controller()) return;
  const Combine* recipe = Selected();
  if (!recipe || recipe->toInfo.empty() || !recipe->toInfo.front()) return;
  const int32_t n = JudeCompoundDataBeforeRequest();
  // No message is needed here, because JudeCompoundDataBeforeRequest has already told the player
  // why.
  if (n <= 0) return;
  const int32_t product = recipe->toInfo.front()->itemId;
  // The pop-up works on a shop record, so one is made up for the product: both ids are the
  // product's, the price is the recipe's gold and limitNum is the number that can be made.
  auto mall = MakePtr<Mall>();
  mall->mallId = product;
  mall->goodsId = product;
  mall->cost = recipe->gold;
  mall->limitNum = n;
  mall->costType = GoodsAttributeRules::kCostGold;
  mall->name = GameTool::GetNameByItemId(product);
  // Whether the product is a hero the player does not own, decided afresh for every compound.
  isNewRole = false;
  // Ownership has to be read before the compound is sent. Afterwards the player may own the hero,
  // and a new one could not be told from a repeated one.
  if (product >= ItemKinds::kRoleCardFirst + 1 && product <= ItemKinds::kRoleCardLast)
    isNewRole = UserInstance::instance().MyRole(ItemKinds::RoleOfCard(product)) == nullptr;
  GoodsAttributeController::Get().Show(mall, GoodsAttributeRules::kFromCompound, {}, true);
}

// Returns how many can be made, or 0 after telling the player what is lacking. Gold is checked
// first, so a player short of both hears only about the gold.
int32_t CompoundView::JudeCompoundDataBeforeRequest() {
  const Combine* recipe = Selected();
  if (!recipe) return 0;
  if (Gold() < recipe->gold) {
    // The player is always told, with the way to the gold shop.
    MessageController::Get().Show("提示", "金币不足， 请前往充值？", {this, &CompoundView::GoToBuyGold});
    return 0;
  }
  const auto count = [this](int32_t id) { return TryGetCount(id); };
  if (CompoundRules::MaterialCompounds(*recipe, count) <= 0) {
    MsgToastController::Show("所需的碎片不足，赶紧点击碎片查看来源去获取吧!");
    return 0;
  }
  // Both checks above have passed, so the result is at least 1.
  return CompoundRules::MaxCompounds(*recipe, Gold(), count);
}

void CompoundView::CombinePiece(int32_t buyNum) {
  if (buyNum <= 0) return;
  const Combine* recipe = Selected();
  if (!recipe) return;
  // Kept as a member because DelayGetResult needs it for the result pop-up, well after this method
  // has returned.
  combineNum = buyNum;
  obj_Boxlider->SetActive(true);
  isCompounding = true;
  ReqPack req;
  // However the call ends (a refusal, a time-out, a lost connection) the screen leaves its busy state.
  const Ref<CompoundView> self(this);
  req.SetContext(CallInFlight::Make({}, [self] {
    if (!self) return;
    self->combineNum = 0;
    self->isCompounding = false;
    self->obj_Boxlider->SetActive(false);
  }));
  req.Combine({this, &CompoundView::GetCompoundResult}, recipe->id, combineNum);
}

// Serves both the ordinary and the guide's compound. On success the busy state is left set on
// purpose, and DelayGetResult ends it once the result has been shown.
void CompoundView::GetCompoundResult(bool isSuccess) {
  if (!isSuccess) {
    combineNum = 0;
    isCompounding = false;
    obj_Boxlider->SetActive(false);
    MsgToastController::Show("合成失败....");
    return;
  }
  // Takes the new snapshot now; the icons and ring are redrawn from it only after the animation.
  RequestBagData();
  animationObj->SetActive(true);
  GameTool::PlaySoundEffect("uiCommon/CompoundProp");
  StartRoutine(DelayGetResult(Ref<CompoundView>(this)));
}

Routine CompoundView::DelayGetResult(Ref<CompoundView> self) {
  co_await Seconds(kResultDelay);
  if (!self) co_return;
  CompoundView& v = *self;
  v.animationObj->SetActive(false);
  const Combine* recipe = v.Selected();
  const Award* product = recipe && !recipe->toInfo.empty() ? recipe->toInfo.front().get() : nullptr;
  // The guide comes before the other cases and reveals its fixed role whatever recipe is selected.
  if (v.isGuider) {
    v.Goto().Go(ItemLinks::kReveal,
                ItemLinks::RevealOpen{.roleId = kGuideRevealRole, .isEnable = false, .asWindow = false});
  } else if (product && ItemKinds::IsRoleCard(product->itemId)) {
    // isNewRole was settled before the request, and it chooses between the reveal of a new hero
    // and that of one already owned.
    ItemLinks::RevealOpen open{.roleId = product->itemId,
                               .type = v.isNewRole ? ItemLinks::RevealType::ROLE : ItemLinks::RevealType::GOTROLE};
    // The offer is chained to the reveal's callback only when one is waiting; an unset hook counts
    // as none.
    if (ItemLinks::limitOfferWaiting && ItemLinks::limitOfferWaiting())
      open.callBack = [self] {
        if (self) self->showLimitPackageActivityView();
      };
    v.Goto().Go(ItemLinks::kReveal, open);
  } else if (product) {
    AwardItem shown{product->type, product->itemId, product->num};
    if (v.combineNum > 0) {
      shown.count = v.combineNum;
      v.combineNum = 0;
    }
    MessageItemController::Get().Show({shown});
  }
  // Marks and ring are brought up to date before the busy state ends, so the next press already
  // sees the counts left after this compound.
  v.UpdateAllData(v.buttonCateg, v.curIndex);
  v.isCompounding = false;
  v.obj_Boxlider->SetActive(false);
}

void CompoundView::showLimitPackageActivityView() { Goto().Go(ItemLinks::kLimitOffer, ItemLinks::kRoleUpgradeOffer); }

void CompoundView::GoToBuyGold() { Goto().Go(GotoHelper::kShop, kGoldShop); }

void CompoundView::ClickBack() {
  // With the furniture information screen below, back leads home instead of to that screen. An
  // unset hook means the ordinary way back.
  if (ItemLinks::belowIsFurnitureInfo && ItemLinks::belowIsFurnitureInfo()) {
    ClickHome();
    return;
  }
  BaseView::ClickBack();
}

// ---- the guide ---------------------------------------------------------------------------------------------------

void CompoundView::GuiderOnclickOrvel() {
  auto& icons = rob_grid->children();
  // The guide's icon is the eighth, index 7, so a grid of seven icons or fewer is left alone.
  if (icons.size() <= size_t(kGuideOrvelIcon)) return;
  if (PropItem* p = icons[size_t(kGuideOrvelIcon)]->GetComponent<PropItem>()) UpdateCompoundIconData(p->index);
}

void CompoundView::GuiderClickDebirs() {
  // Leaves a request in the controller: with isDefalut false, the next run of
  // OnClickMainKindButton opens category 4 at recipe 3200 instead of the default.
  if (CompoundController* c = GetController()) {
    c->isDefalut = false;
    c->itemId = kGuideRevealRole;
    c->type = CompoundRules::kRole;
  }
  GoodsDetailsGotController::Get().GuiderShowDetails(kGuideRobItem);
}

void CompoundView::GuiderCompound() {
  if (isCompounding) {
    MsgToastController::Show("正在合成中....!");
    return;
  }
  const Combine* recipe = Selected();
  if (!recipe) return;
  isCompounding = true;
  ReqGuide req;
  // The strict policy answers a failure as it always does; the screen leaves its busy state whichever way the
  // call ends, so that the next compound is served.
  const Ref<CompoundView> self(this);
  req.SetContext(MakePtr<GuideCompoundCall>(std::function<void()>{}, [self] {
    if (self) self->isCompounding = false;
  }));
  // The guide makes exactly one and skips both the pop-up and the check of gold and materials.
  req.CombineOrvel({this, &CompoundView::GetCompoundResult}, recipe->id, 1);
}

// ---- the protection lock and robbing -----------------------------------------------------------------------------

void CompoundView::UpdateLockSpriteByState() {
  label_lockNum->SetText(std::to_string(TryGetCount(ItemKinds::kLockItemId)));
  const auto user = UserInstance::UserData();
  const bool on = user && user->itemLockState != 0;
  const char* sprite = on ? "open the protection" : "shut down the protection";
  if (Sprite* s = sprite_lock->node().GetComponent<Sprite>()) s->SetSprite(sprite);
  sprite_lock->SetSprite(sprite);
  const auto daily = UserInstance::instance().GetDailyInfo();
  // Without user data the VIP level is taken as 0, and a missing daily or VIP record adds nothing,
  // so the limit falls back to the base of 10.
  const auto vip = XmlSysConfig::FindVipByLevel(user ? user->vipLevel : 0);
  const int32_t left =
      CompoundRules::RobsLeft(daily ? daily->robBuyCount : 0, vip ? vip->pvpRevenge : 0, daily ? daily->robCount : 0);
  // Zero or less means none left: with nothing bought, no allowance and 10 robs made, the icon
  // turns grey and the text is emptied.
  robIcon->SetSprite(left <= 0 ? "rob_gray" : "rob");
  robLabel->SetText(left <= 0 ? std::string() : "可抢次数:[FF0000]" + std::to_string(left));
}

void CompoundView::OnClickOpenProtectedButton() {
  const auto user = UserInstance::UserData();
  auto& dialog = MessageController::Get();
  // Three cases in order: protection on offers to close it, off without a lock offers to buy one,
  // and off with a lock offers to open it.
  if (user && user->itemLockState != 0) {
    dialog.Show("确认关闭", "关闭保护后，当别人抢夺胜利后不会消耗你的锁来保护!", "确认", "取消",
                {this, &CompoundView::CloseProtected}, {});
  } else if (TryGetCount(ItemKinds::kLockItemId) < 1) {
    // Here the useful choice is the second button, so the action stands in the second slot and the
    // first, which only acknowledges, stays empty.
    dialog.Show("确认开启", "你的锁已经消耗完了，快去购买一些吧! 不然无法开启保护盾!", "知道了", "购买锁", {},
                {this, &CompoundView::GoToBuyLock});
  } else {
    dialog.Show("确认开启", "开启保护盾,当别人抢夺胜利后将会消耗一个锁,保护你的物品", "确认", "取消",
                {this, &CompoundView::ConfirmOpenProtected}, {});
  }
}

void CompoundView::ConfirmOpenProtected() { ReqPack().OpenItemLock({this, &CompoundView::OpenLockResult}); }
void CompoundView::CloseProtected() { ReqPack().CloseItemLock({this, &CompoundView::CloseProtectedResult}); }

void CompoundView::OpenLockResult(bool ok) {
  if (!ok) {
    MsgToastController::Show("开启保护锁失败！！");
    return;
  }
  MsgToastController::Show("恭喜你开启保护锁成功！！");
  // Refreshes the lock too, because GetUserBagData ends by redrawing its sprite and number.
  RequestBagData();
}

void CompoundView::CloseProtectedResult(bool ok) {
  if (!ok) {
    MsgToastController::Show("关闭保护锁失败！！");
    return;
  }
  RequestBagData();
  MsgToastController::Show("关闭保护锁成功！！");
}

void CompoundView::GoToBuyLock() {
  const auto& extra = UserInstance::instance().playerExtra;
  Ptr<Mall> lock;
  if (extra)
    for (const auto& m : extra->mallInfo)
      if (m && m->goodsId == ItemKinds::kLockItemId) {
        // The first matching entry is used. With no shop data or no match, lock stays null and the
        // player is told the item is off sale.
        lock = m;
        break;
      }
  if (!lock) {
    MessageController::Get().Show("该商品已下架");
    return;
  }
  GetLockList(lock);
}

void CompoundView::GetLockList(const Ptr<Mall>& mall) {
  if (!mall) {
    MsgToastController::Show("获取道具锁数据失败！！");
    return;
  }
  auto& c = GoodsAttributeController::Get();
  // Set before the pop-up opens. It holds a Ref because the controller is shared and can outlive
  // this screen.
  c.callBackWhitParam = [self = Ref<CompoundView>(this)](int32_t bought) {
    if (self) self->BuyLockCallbackDelegate(bought);
  };
  c.Show(mall, 1, {}, true);
}

// The number bought is not needed, since the new snapshot already supplies the count.
void CompoundView::BuyLockCallbackDelegate(int32_t) { RequestBagData(); }

void CompoundView::GoToRobplayerUI(int32_t id) {
  // Stored before the request goes out, because SearcCallback takes no item id and reads it from
  // here when the reply comes.
  goodsId = id;
  ReqPvpSearch().Search({this, &CompoundView::SearcCallback}, id);
}

void CompoundView::SearcCallback(bool isOpen, Ptr<PvpSearch> search) {
  // Category and index travel with the search, so the screen that opens knows which recipe the rob
  // was started from.
  Goto().Go(
      kRobPlayer,
      RobPlayerOpen{
          .search = std::move(search), .isOpen = isOpen, .goodsId = goodsId, .type = buttonCateg, .index = curIndex});
}

void CompoundView::GuiderClickRob() {
  ReqGuide req;
  // No busy flag is set for this call, so the default strict context is enough and no failure note
  // is needed, unlike in GuiderCompound.
  req.SetContext(StrictContext::GetDefault());
  req.RobView({this, &CompoundView::GuiderRobCallBack});
}

void CompoundView::GuiderRobCallBack(bool isOpen, Ptr<PvpSearch> search) {
  // The reply is altered in place before it is passed on, so the rob screen receives the guide's
  // rival. A null search skips this and is still forwarded.
  if (search) GuiderRobData(*search);
  // The guide does not pass through GoToRobplayerUI, so the item id has to be set here before
  // SearcCallback reads it.
  goodsId = kGuideRobItem;
  SearcCallback(isOpen, std::move(search));
}

void CompoundView::GuiderRobData(PvpSearch& search) {
  // Without a first rival there is nothing to adjust, and the reply goes on unchanged.
  if (search.fightInfo.empty() || !search.fightInfo.front()) return;
  PvpFightInfo& rival = *search.fightInfo.front();
  rival.level = kGuideRivalLevel;
  rival.fighting = kGuideRivalFighting;
  for (int32_t roleId : kGuideHeroes) {
    auto hero = MakePtr<TinyPlayerRole>();
    hero->roleId = roleId;
    hero->level = kGuideRivalLevel;
    // Heroes 1, 5 and 10, each at level 5, are appended after whatever the rival's list already
    // holds.
    rival.list.push_back(hero);
  }
}
