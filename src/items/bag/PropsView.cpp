/*
 * Shows the player's pack list as tabs of paged cells, with the selected entry's details and
 * action buttons beside them. Filling a page picks out the pack at curIndex, the detail update
 * turns it into curPack and its action keys, and a pressed button either opens another screen,
 * starts a request or opens the quantity pop-up. Successful replies come back through
 * UpdateUIData, which sorts the pack list again and refreshes the selection. The handlers share
 * curPack, curIndex, tmpCnt and isSell, so the order in which these are set matters throughout.
 */
#include "items/bag/PropsView.h"

#include <algorithm>

#include "api/ReqDollHouse.h"
#include "api/ReqPack.h"
#include "api/ReqRole.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Sprite.h"
#include "items/gifts/UseSpecialGiftPack.h"
#include "items/rules/ItemKinds.h"
#include "items/rules/ItemLinks.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

namespace {

constexpr int32_t kTrialOptions = 3;

// The vector is a copy, but its packs are the session's own objects, so a count written through an
// entry is seen there too. Before the player data exists the bag is simply empty.
std::vector<Ptr<Pack>> PackList() {
  const auto& extra = UserInstance::instance().playerExtra;
  return extra ? extra->packList : std::vector<Ptr<Pack>>{};
}

void ShowPicture(Node& n, const std::string& path) { n.GetOrAddComponent<RemoteTexture>().mainTextureLater(path); }

}  // namespace

void PropsView::InitView() {
  closeButton->OnClick(BackHandler());
  if (auto* t = tabs.get())
    t->onSelect.Add({this, [this](int i) {
                       // Tab positions map to goods types 1, 3, 5 and 4. Classify lists nothing
                       // for type 4, so the fourth tab shows the empty panel.
                       static constexpr int kTypes[] = {BagRules::kProps, BagRules::kMaterials, BagRules::kGiftPacks,
                                                        BagRules::kFragments};
                       if (i >= 0 && i < 4) DealPublicClickEvent(kTypes[i]);
                     }});
  if (PropsController* c = GetController()) c->HideTop = true;
  Button* buttons[] = {btn0.get(), btn1.get(), btn2.get()};
  for (size_t i = 0; i < 3; ++i) {
    // The positions must be recorded before the classification at the end of this method, since
    // that lays out the buttons and moves them.
    buttonPos[i] = buttons[i]->node().localPosition();
    buttons[i]->onClick.Add({this, [this, i] {
                               // The key is looked up at the time of the click, so one handler
                               // serves whichever item is selected. The bound check covers an item
                               // with fewer keys than buttons.
                               if (i < totalTypeList.size()) OnClickControlButton(totalTypeList[i]);
                             }});
  }
  // The quantity pop-up: a tap steps once, a hold keeps stepping.
  const std::pair<Button*, int32_t> steps[] = {
      {addOne.get(), 1}, {addTen.get(), 10}, {minusOne.get(), -1}, {minusTen.get(), -10}};
  for (auto [b, step] : steps) {
    b->onPress.Add({this, [this, step](bool down) {
                      hold.frameAdd = down ? step : 0;
                      // The press is ticked right away instead of waiting for the next Update. A
                      // release merely clears the step, and a later tick then restores the slow
                      // first interval.
                      if (down) HoldTick();
                    }});
  }
  obj_mask->OnClick({this, &PropsView::OnClickClosePopu});
  cancelButton->OnClick({this, &PropsView::OnClickClosePopu});
  closePopuButton->OnClick({this, &PropsView::OnClickClosePopu});
  confirmButton->OnClick({this, &PropsView::OnClickConfirm});
  experiClose->OnClick({this, [this] { panel_experi->SetActive(false); }});
  experiConfirm->OnClick({this, &PropsView::OnClickConifrmButton});
  Button* selectList[] = {option0.get(), option1.get(), option2.get()};
  for (int i = 0; i < kTrialOptions; ++i) selectList[i]->OnClick({this, [this, i] { OnClickTrialOption(i); }});
  obj_usePanel->SetActive(false);
  panel_experi->SetActive(false);
  bagData.clear();
  ClassfiyPropDataSingleType(0);
}

// The argument is not used: the whole pack list is sorted again and the current tab redrawn.
// Indexing currType afterwards makes sure that tab has a list even when no pack of its type
// exists.
void PropsView::ClassfiyPropDataSingleType(int) {
  bagData = BagRules::Classify(PackList(), [](int32_t id) { return Global::GetItemBaseById(id); });
  hasBagData = true;
  bagData[currType];
  InitCurBagTypeData(currType, 0);
}

// The order here matters: the index is brought into range, the list is copied, the pages are laid
// out, and then the details are shown from tempPack, which FillPage sets when it meets the cell at
// curIndex.
void PropsView::InitCurBagTypeData(int type, int) {
  GLog::Log("InitLog type:", type);
  currType = type;
  auto& list = bagData[type];
  detailPanel->SetActive(!list.empty());
  emptyPanel->SetActive(list.empty());
  // The detail side's plate carries the bag's faint mark while there are no details to show on it.
  if (Node* mark = node().FindDeep("wellMark")) mark->SetActive(list.empty());
  if (Node* l = emptyPanel->Find("Label"))
    if (Label* label = l->GetComponent<Label>()) label->SetText(BagRules::EmptyText(type));
  if (curIndex >= int(list.size())) curIndex = 0;
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ptr<Pack>& p) { return !p || p->goodsCount < 1; }),
             list.end());
  // The page callback reads this copy and not bagData, whose lists are replaced as a whole by each
  // classification.
  currentPackList = list;
  ShowTab(type);
  if (tempPack) UpdateItemDetailInfoById(tempPack, curIndex);
}

void PropsView::ShowTab(int) {
  loop->initBase(loop->node().GetComponentInParent<ScrollView>(), BagRules::kPageItemCount,
                 Ref<Node>(pageTemplate.get()));
  int pages = 0;
  loop->resetLoopScrollView(
      int(currentPackList.size()),
      [this](Node& page, int wrapIndex, int realIndex) { FillPage(page, wrapIndex, realIndex); }, pages);
}

// The page number is the absolute value of realIndex, so negative indexes are accepted. The page
// total rounds up: 17 entries give (17 + 15) / 16 = 2 pages, and 16 give 1.
void PropsView::FillPage(Node& page, int, int realIndex) {
  PageItem* item = page.GetComponent<PageItem>();
  if (!item) return;
  const int pageNo = std::abs(realIndex);
  const int total = (int(currentPackList.size()) + BagRules::kPageItemCount - 1) / BagRules::kPageItemCount;
  item->setBaseConfig(total, pageNo);
  currentPage = pageNo;
  item->refreshPageChild(int(currentPackList.size()), [this, item](int start, int count) {
    auto& cells = item->grid->node().children();
    for (int k = 0; k < count && k < int(cells.size()); ++k) {
      Node& cell = *cells[size_t(k)];
      PropItem* prop = cell.GetComponent<PropItem>();
      if (!prop) continue;
      const int index = start + k;
      const Ptr<Pack>& pack = currentPackList.at(size_t(index));
      prop->propView = Ref<Component>(this);
      // The index is written on each fill because UpdateItemDetailInfoById later compares it to
      // find the cell that carries the selection mark.
      prop->index = index;
      prop->InitTexture(pack);
      if (Button* b = cell.GetComponent<Button>()) b->OnClick({prop, [prop] { prop->OnClickItem(); }});
      if (Node* sel = cell.FindDeep("obj_select")) {
        // In the bag the selection is a glow behind the cell, not a cover over its picture.
        if (Sprite* glow = sel->GetComponent<Sprite>()) glow->SetDepth(-1);
        sel->SetActive(index == curIndex);
      }
      if (index == curIndex) tempPack = pack;
    }
  });
}

// The selected index is carried over to the new tab: index 7 stays when that tab has ten entries
// and falls back to 0 when it has five. Clearing tempPack first keeps an empty tab from showing
// the previous tab's item.
void PropsView::DealPublicClickEvent(int type) {
  if (type == currType || !hasBagData) return;
  if (!bagData.count(type)) ClassfiyPropDataSingleType(type);
  tempPack = nullptr;
  InitCurBagTypeData(type, curIndex);
}

void PropsView::UpdateItemDetailInfoById(const Ptr<Pack>& pack, int index) {
  // Keys and definition are dropped before the checks, so after an early return the button
  // handlers find no key of the previous item to act on.
  totalTypeList.clear();
  curPack = pack;
  curItemBase = nullptr;
  if (!pack) return;
  const Ptr<ItemBase> base = Global::GetItemBaseById(pack->goodsId);
  if (!base) return;
  curItemBase = base;
  leftPropItem->InitTexture(pack);
  lbName->SetText(base->name);
  lbCount->SetText("拥有 " + std::to_string(pack->goodsCount));
  // This text goes by the price, whereas the SELL button goes by canSell in BagRules::Actions.
  lbPrice->SetText(base->sellGold == 0 ? std::string("不可出售") : "出售价格：" + std::to_string(base->sellGold));
  lbGot->SetText(base->gotInfo);
  lbInfo->SetText(base->info);
  // The selection mark moves to the new cell.
  for (auto& page : loop->node().children())
    if (PageItem* p = page->GetComponent<PageItem>())
      for (auto& cell : p->grid->node().children())
        if (PropItem* prop = cell->GetComponent<PropItem>())
          if (Node* sel = cell->FindDeep("obj_select")) sel->SetActive(prop->index == index);
  curIndex = index;
  totalTypeList = BagRules::Actions(*base);
  SetButtonShowType();
}

// Hidden buttons are positioned as well, and positions are worked out from buttonPos rather than
// from where a button stands now. The shifts for one or two keys therefore do not add up from item
// to item.
void PropsView::SetButtonShowType() {
  Button* buttons[] = {btn0.get(), btn1.get(), btn2.get()};
  const auto looks = BagRules::LayButtons(totalTypeList, buttonPos);
  for (size_t i = 0; i < 3; ++i) {
    buttons[i]->node().SetActive(looks[i].shown);
    buttons[i]->node().SetLocalPosition(looks[i].pos);
    if (!looks[i].shown) continue;
    // The sprite of the node and the button's normal state together, so that neither undoes the other.
    if (Sprite* sp = buttons[i]->node().GetComponent<Sprite>()) sp->SetSprite(looks[i].sprite);
    buttons[i]->SetSprite(looks[i].sprite);
    buttons[i]->SetText(looks[i].caption);
  }
}

void PropsView::OnClickControlButton(const std::string& key) {
  // Selling is switched off for each click and set again in the SELL branch before the pop-up
  // opens, because UpdateQuantity and OnClickConfirm both choose by this flag.
  isSell = false;
  if (key.empty()) return;
  if (key == "COMBINE") {
    // A missing selection gives -1 and so takes the refusal below, which is what allows curPack to
    // be used without a further check.
    const int32_t category = curPack ? Global::GetCombineTypeById(curPack->goodsId) : -1;
    if (category < 0) {
      MsgToastController::Show("该道具无法合成!");
      return;
    }
    Goto().Go(GotoHelper::kCompound,
              ItemLinks::CompoundOpen{.type = category, .itemId = curPack->goodsId, .isDefalut = false});
  } else if (key == "ROLE") {
    Goto().Go(GotoHelper::kRole);
  } else if (key == "SELL") {
    isSell = true;
    label_title->SetText("出售");
    OpenQuantity();
  } else if (key == "USE") {
    UseSelected();
  } else if (key == "PVE") {
    Goto().Go(GotoHelper::kTranscript);
  } else if (key == "HOUSEITEM") {
    Goto().OnClickHouseItem();
  } else if (key == "MAGICSHOP") {
    Goto().OnClickTenLucky();
  } else if (key == "QUEST" || key == "PVPGEM" || key == "PVP" || key == "STARPVE") {
    NoFunctionOnClick();
  }
}

int32_t PropsView::OwnedOfSelected() const { return curPack ? GameTool::GetBagPropNumById(curPack->goodsId) : 0; }

// Gathers what the player owns, lets RouteUse decide, and then acts on the route. Without player
// data the ownership facts from it stay false and the house address stays 0.
void PropsView::UseSelected() {
  label_title->SetText("使用");
  if (!curPack) return;
  const int32_t id = curPack->goodsId;
  UserInstance& u = UserInstance::instance();
  BagRules::UseFacts facts;
  if (const auto& extra = u.playerExtra) {
    for (const auto& g : extra->roleGarmentList)
      if (g && g->garmentId == id) facts.ownsGarment = true;
    if (!extra->dollHouseList.empty() && extra->dollHouseList.front())
      facts.firstHouseAddress = extra->dollHouseList.front()->addressId;
    if (ItemKinds::IsHouseItem(id))
      for (const auto& h : extra->houseItemList)
        if (h && h->itemId == id) facts.ownsFurniture = true;
  }
  // The item id is that of the card, so it is converted to a role id before the player's roles are
  // searched.
  if (ItemKinds::IsRoleCard(id)) facts.ownsRole = u.MyRole(ItemKinds::RoleOfCard(id)) != nullptr;
  const BagRules::UseRoute route = BagRules::RouteUse(id, facts);
  if (const std::string refusal = BagRules::RefusalText(route); !refusal.empty()) {
    MsgToastController::Show(refusal);
    return;
  }
  switch (route) {
    case BagRules::UseRoute::HouseCard:
      ReqDollHouse().UseCard({this, &PropsView::OnHouseCard}, id);
      return;
    case BagRules::UseRoute::TrialCard:
      ReqRole().HasRoleExperience({this, &PropsView::OnTrialCard}, id);
      return;
    case BagRules::UseRoute::ChoosePack:
      ReqPack().GetAwardConfigInfor({this, &PropsView::OnAwardConfig}, id);
      return;
    case BagRules::UseRoute::Loudspeaker:
      // The input screen may report back after this view is gone, so the callback holds a Ref and
      // tests it.
      Goto().Go(ItemLinks::kLoudspeaker, std::function<void()>([self = Ref<PropsView>(this)] {
                  if (self) self->UpdateUIData();
                }));
      return;
    default:
      if (ItemKinds::IsHouseItem(id)) {
        // The level is remembered before the use so that OnRewardClosed can tell whether it rose.
        const auto user = UserInstance::UserData();
        tmpFaceLv = user ? user->faceLevel : 0;
      }
      OpenQuantity();
  }
}

void PropsView::OpenQuantity() {
  // Every opening starts from one piece: a count left by a failed call belongs to another item.
  tmpCnt = 1;
  obj_usePanel->SetActive(true);
  UpdateQuantity();
}

void PropsView::UpdateQuantity() {
  const int32_t owned = OwnedOfSelected();
  label_ownCnt->SetText(std::to_string(owned) + "个");
  label_addCnt->SetText(std::to_string(tmpCnt));
  // These limits match BagRules::Step: minus ten needs at least 11 and minus one at least 2. The
  // plus buttons stay enabled and are held back by the owned count in Step.
  minusTen->SetInteractable(tmpCnt > 10);
  minusOne->SetInteractable(tmpCnt > 1);
  if (isSell && curItemBase)
    label_getGold->SetText("可获得金币：" + std::to_string(int64_t(curItemBase->sellGold) * tmpCnt));
  else
    label_getGold->SetText("请选择使用道具数量（长按快速添加）");
}

void PropsView::StepBy(int32_t step) {
  if (!BagRules::StepActs(tmpCnt, step)) return;
  tmpCnt = BagRules::Step(tmpCnt, step, OwnedOfSelected());
  UpdateQuantity();
}

void PropsView::Update() {
  // A closed pop-up ends the hold, so stepping does not go on if the release never reaches the
  // hidden button.
  if (!obj_usePanel || !obj_usePanel->activeSelf()) {
    hold.frameAdd = 0;
    return;
  }
  HoldTick();
}

void PropsView::HoldTick() {
  const int times = hold.Tick(Time::time());
  const int32_t step = hold.frameAdd;
  // Repeats are applied one by one, so each is capped on its own: with 60 owned, four plus tens
  // from 35 give 45, 55, 60 and 60.
  for (int i = 0; i < times; ++i) StepBy(step);
}

void PropsView::OnClickClosePopu() {
  tmpCnt = 1;
  hold.frameAdd = 0;
  obj_usePanel->SetActive(false);
}

void PropsView::OnClickConfirm() {
  // The pop-up closes before the request goes out, so the same confirm button cannot be tapped
  // again while the reply is pending. tmpCnt is left alone because it is still needed for the
  // request.
  obj_usePanel->SetActive(false);
  hold.frameAdd = 0;
  if (!curPack) return;
  ReqPack req;
  if (isSell)
    req.Sold({this, &PropsView::GetSellPropResult}, curPack->goodsId, tmpCnt);
  else
    req.Use({this, &PropsView::GetUsePropResult}, curPack->goodsId, tmpCnt);
}

void PropsView::GetSellPropResult(bool ok) {
  if (!ok) {
    MsgToastController::Show("出售失败");
    return;
  }
  MsgToastController::Show("出售成功");
  tmpCnt = 1;
  UpdateUIData();
  obj_usePanel->SetActive(false);
}

// Handles the reply to a plain use and also the result handed back by the special gift pack. The
// first award of the first effect decides how the whole result is presented; an empty reply
// changes nothing on screen.
void PropsView::GetUsePropResult(std::vector<Ptr<UseEffect>> list) {
  // Kept before the early return because OnRewardClosed reads it once the reward pop-up has
  // closed.
  useResult = list;
  if (list.empty() || !list.front()) return;
  const UseEffect& first = *list.front();
  const Ref<PropsView> self(this);
  auto refresh = [self] {
    if (self) self->UpdateUIData();
  };
  tmpCnt = 1;
  if (first.awards.empty() || !first.awards.front()) {
    UpdateUIData();
    MsgToastController::Show("您没有获得任何物品");
    return;
  }
  const Award& award = *first.awards.front();
  // A role refreshes the bag solely through the reveal's callback, while the pet and garment
  // branches also refresh at once.
  if (award.type == Award::TYPE_ROLE) {
    Goto().Go(ItemLinks::kReveal, ItemLinks::RevealOpen{.roleId = award.itemId, .callBack = refresh});
    return;
  }
  if (award.type == Award::TYPE_PET) {
    Goto().Go(
        ItemLinks::kReveal,
        ItemLinks::RevealOpen{.type = ItemLinks::RevealType::PET, .petAward = first.petAward, .callBack = refresh});
    UpdateUIData();
    return;
  }
  // Garments are recognised by id range, not by award type. The configuration row supplies the
  // role that wears it, turned into a card id as the reveal expects; without a row no reveal
  // opens, yet the bag is still refreshed.
  if (ItemKinds::IsGarment(award.itemId)) {
    for (const auto& conf : XmlSysConfig::roleGarment())
      if (conf && conf->garmentId == award.itemId) {
        Goto().Go(ItemLinks::kReveal,
                  ItemLinks::RevealOpen{
                      .roleId = ItemKinds::RoleCardOf(conf->roleId), .roleConf = conf, .callBack = refresh});
        break;
      }
    UpdateUIData();
    return;
  }
  MessageItemController::Get().Show(ToAwardItems(first.awards), {this, &PropsView::OnRewardClosed});
  UpdateUIData();
}

void PropsView::OnRewardClosed() {
  // The level toast is meant for furniture alone. A rise from 3 to 4 reports level 4, and an
  // unchanged level stays silent.
  if (useResult.empty() || !useResult.front() || useResult.front()->type != UseEffect::GET_HOUSE_ITEM) return;
  const auto user = UserInstance::UserData();
  if (user && user->faceLevel > tmpFaceLv)
    MsgToastController::Show("恭喜你颜值等级提升到" + std::to_string(user->faceLevel) + "级");
}

void PropsView::OnHouseCard(std::vector<Ptr<DollHouse>> list) {
  if (list.empty()) return;  // a reply without rooms changes nothing: the house stays
  // The new list has to be stored before another card is used, since UseSelected takes the address
  // of its first house to judge the card's order.
  if (auto& extra = UserInstance::instance().playerExtra) extra->dollHouseList = list;
  Goto().Go(ItemLinks::kBuyDollHouse, true);
  UpdateUIData();
  tmpCnt = 1;
}

void PropsView::OnAwardConfig(bool ok, Ptr<AwardConfig> config) {
  if (!ok || !config) return;
  auto& c = UseSpecialGiftPackController::Get();
  const Ref<PropsView> self(this);
  // The controller is reached through Get() and not owned by this view, so its callback is guarded
  // by a Ref. It is set before the pop-up opens, and the result then follows the same path as an
  // ordinary use.
  c.callBackWhitParam = [self](std::vector<Ptr<UseEffect>> list) {
    if (self) self->GetUsePropResult(std::move(list));
  };
  c.show(config);
}

// Fills the trial panel from the reply and remembers the card's id for the later request. Without
// a card the panel stays closed.
void PropsView::OnTrialCard(bool has, Ptr<ExRoleCardConfig> card) {
  if (!card) return;
  panel_experi->SetActive(true);
  hasCards = has;
  tmpId = card->itemId;
  const std::string name = GameTool::GetNameByItemId(card->itemId);
  label_01->SetText(std::to_string(card->lastTime1) + "天 " + name);
  label_02->SetText(std::to_string(card->lastTime2) + "天 " + name);
  label_03->SetText(std::to_string(card->lastTime3) + "天 " + name);
  const std::string head = GameTool::GetHeadIconByItemId(ItemKinds::RoleOfTrialCard(card->itemId));
  for (Node* t : {texture_01.get(), texture_02.get(), texture_03.get()}) ShowPicture(*t, head);
  // Preselecting the first option also replaces the index left from an earlier opening.
  OnClickTrialOption(0);
}

void PropsView::OnClickTrialOption(int index) {
  tmpIndex = index;
  Button* selectList[] = {option0.get(), option1.get(), option2.get()};
  for (int i = 0; i < kTrialOptions; ++i)
    if (Node* sel = selectList[i]->node().FindDeep("Sprite_select")) sel->SetActive(i == index);
}

void PropsView::OnClickConifrmButton() {
  // A player who already has a trial role is asked first, and SendTrialUse runs from the dialog's
  // confirmation.
  if (!hasCards) {
    SendTrialUse();
    return;
  }
  MessageController::Get().Show("提示", "已经拥有了体验角色，使用后会替换替换之前的角色", "确认", "取消",
                                {this, &PropsView::SendTrialUse}, {});
}

void PropsView::SendTrialUse() {
  // Options are counted from 0 on screen and from 1 in the request, so the third option is sent as
  // 3.
  ReqRole().RoleExperience({this, &PropsView::OnTrialUsed}, tmpId, tmpIndex + 1);
  panel_experi->SetActive(false);
}

void PropsView::OnTrialUsed(Ptr<FriendHelpInfo> info) {
  hasCards = false;
  if (!info) return;
  MsgToastController::Show("使用成功，可以在助战界面中使用该体验角色了！");
  UpdateUIData();
  tmpCnt = 1;
  auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return;
  auto& helpers = extra->helpList;
  // An entry with time left is taken as the running trial and replaced in its place; when there is
  // none, the new one goes to the front.
  auto at =
      std::find_if(helpers.begin(), helpers.end(), [](const Ptr<FriendHelpInfo>& h) { return h && h->lastTime > 0; });
  if (at != helpers.end())
    *at = info;
  else
    helpers.insert(helpers.begin(), info);
}

void PropsView::UpdateUIData() {
  ClassfiyPropDataSingleType(0);
  if (!curPack) return;
  // The id is read after the rebuild because the rebuild reselects: once a used-up entry has left
  // the list, the cell at curIndex can hold another pack.
  const int32_t id = curPack->goodsId;
  const int32_t count = GameTool::GetBagPropNumById(id);
  auto& list = bagData[currType];
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!*it || (*it)->goodsId != id) continue;
    if (count == 0)
      list.erase(it);
    else
      (*it)->goodsCount = count;
    // Leaving the loop here is required, as erasing has made the iterator invalid.
    break;
  }
  // An exhausted item, or one with an id from 4 to 9, gets its tab laid out again; for the others
  // renewing the count label is enough.
  if (count == 0 || (id >= 4 && id <= 9)) {
    InitCurBagTypeData(currType, curIndex);
    return;
  }
  lbCount->SetText("拥有 " + std::to_string(count));
}
