/*
 * Fills the fund, total-spending and exchange panels of the activity center. Each DoInit stores
 * the center in parentView, turns the award configurations of a FullActivityInfo into AwardPacks
 * with a claim status, and builds the grid rows from a template node. It has to run before a click
 * can reach the center, because the handlers find it through parentView. Ladder claims go to the
 * center's entry points or, with adverts on, start an advert; buying the fund and exchanging send
 * their own requests. Replies write the new record into the center's _activityInfo and the panel
 * is rebuilt from it, while the redPoint flags of UserInstance are kept in step.
 */
#include "activities/center/ActivityPanels.h"

#include <algorithm>
#include <utility>

#include "activities/center/ActivityCenter.h"
#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ReqActivity.h"
#include "config/XmlSysConfig.h"
#include "core/DataHelper.h"
#include "core/Formats.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

namespace {

// False as long as the session has no playerExtra, so claims then take the direct path.
bool AdsOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

// A null node or one without a Label is skipped, so the results of Part and Find can be passed in
// unchecked.
void LabelText(Node* n, const std::string& text) {
  if (n)
    if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

// Each pass searches from the start again. That ends because a decimal number can't contain the
// tag: with level 30, "a|tag|b|tag|" becomes "a30b30".
std::string ReplaceTag(std::string title, int32_t level) {
  const std::string tag = "|tag|";
  for (size_t at = title.find(tag); at != std::string::npos; at = title.find(tag))
    title.replace(at, tag.size(), std::to_string(level));
  return title;
}

// The search goes on behind the inserted text, so a `to` that contains `from` doesn't loop. `from`
// must not be empty, since an empty string matches at every position and the loop would not end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Text that yields no list gives an empty vector, so callers can loop over the result without a
// check.
std::vector<Ptr<Award>> Parse(const std::string& text) {
  return GoodsAttribute::stringToAwardList(text).value_or(std::vector<Ptr<Award>>{});
}

}  // namespace

// ---- funds ------------------------------------------------------------------------------------------------------

Node* OpenFundActivity::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Pads with zeros to five digits: 37 gives "00037", while 123456 has six already and stays as it
// is.
std::string OpenFundActivity::BuyerCount(int32_t count) {
  std::string s = std::to_string(count);
  return s.size() < 5 ? std::string(5 - s.size(), '0') + s : s;
}

// Builds one ladder in configuration order, with subType as both the pack's id and the threshold.
// The self ladder compares it with the player's level, the server ladder with the number of fund
// buyers. The call also adds to the member counters, so a caller has to reset the ones concerned
// first or they count twice.
std::vector<Ptr<AwardPack>> OpenFundActivity::GetFundData(const FullActivityInfo& info, int type) {
  std::vector<Ptr<AwardPack>> out;
  const Ptr<UserData> user = UserInstance::UserData();
  // Without user data the level counts as 0, so self steps above 0 stay locked.
  const int32_t level = user ? user->level : 0;
  for (const Ptr<AwardConfig>& c : info.list) {
    if (!c || c->type != type) continue;
    auto pack = MakePtr<AwardPack>();
    pack->awards = Parse(c->lootInfo);
    pack->id = c->subType;
    // The two ladders keep their claimed steps in separate lists. Without a fund record no step
    // counts as claimed.
    const std::vector<int32_t>* claimed =
        info.pf ? (type == kTypeSelf ? &info.pf->receiveSelfLevels : &info.pf->receiveServerLevels) : nullptr;
    // The order of the tests matters: without the fund nothing can be claimed whatever the level,
    // and a claimed step must not turn claimable again because its threshold is still met.
    if (!info.baughtFund) {
      pack->status = Award::CANNOT_GET;
    } else if (claimed && std::find(claimed->begin(), claimed->end(), c->subType) != claimed->end()) {
      pack->status = Award::ALEADY_GET;
      // Only claimed self steps add to the gem total shown in the description: two claimed steps
      // worth 500 and 800 make 1300.
      if (type == kTypeSelf)
        for (const Ptr<Award>& a : pack->awards) _getGemCount += a ? a->num : 0;
    } else {
      // With 120 buyers a server step of 100 can be claimed and one of 150 can't; reaching the
      // threshold exactly is enough.
      const int32_t have = type == kTypeSelf ? level : info.serverBaughtFundCount;
      pack->status = have >= c->subType ? Award::CAN_GET : Award::CANNOT_GET;
    }
    if (pack->status == Award::CAN_GET) ++(type == kTypeSelf ? _selAwardGetCount : _serverAwardGetCount);
    out.push_back(pack);
  }
  return out;
}

// Runs at each showing and again after a purchase, so everything it sets up is reset or replaced
// first. The list of activities is not used, which is why the purchase reply can pass an empty
// one.
void OpenFundActivity::DoInit(const std::vector<Ptr<ActivityControl>>&, ActivityCenterView& center) {
  parentView = Ref<ActivityCenterView>(&center);
  // GetFundData adds to these counters, so they go back to zero before both ladders are built.
  _selAwardGetCount = _serverAwardGetCount = _getGemCount = 0;
  const Ptr<FullActivityInfo> info = center._activityInfo;
  if (!info) return;
  _selfFundPackList = GetFundData(*info, kTypeSelf);
  _serverFundPackList = GetFundData(*info, kTypeServer);
  Node* selfTab = Part("openFundsTabSelfGet");
  Node* serverTab = Part("openFundsTabserverGet");
  // The panel opens on the self ladder: a server tab chosen at the last showing gives its look back.
  if (selfTab && _currentTab && _currentTab.get() != selfTab) SetTopTabStatus(*selfTab);
  // Set after the look has been swapped, because SetTopTabStatus needs _currentTab to be the tab
  // that is being left.
  _currentTab = Ref<Node>(selfTab);
  LabelText(Part("lbBuyCount"), BuyerCount(info->serverBaughtFundCount));
  LabelText(Part("lbDescribe"), "你已经领取了[ff4e00]" + std::to_string(_getGemCount) + "钻石[-]，还可以领取[ff4e00]" +
                                    std::to_string(kSelfFundTotal - _getGemCount) + "钻石");
  for (Node* tab : {selfTab, serverTab})
    if (tab)
      if (Button* b = tab->GetComponent<Button>()) {
        // Handlers of an earlier run are dropped, otherwise one click would switch the tab several
        // times. The tab is captured as a Ref, so a destroyed node is noticed instead of used.
        b->onClick.Clear();
        b->OnClick({this, [this, t = Ref<Node>(tab)] {
                      if (t) OnClickTopTab(*t);
                    }});
      }
  auto red = [](Node* tab, bool on) {
    if (Node* r = tab ? tab->FindDeep("RedPoint") : nullptr) r->SetActive(on);
  };
  red(selfTab, _selAwardGetCount > 0);
  red(serverTab, _serverAwardGetCount > 0);
  // The center's tab and the session flag cover both ladders, so either one with something to
  // claim keeps them lit.
  const bool any = _selAwardGetCount > 0 || _serverAwardGetCount > 0;
  center.SetTabRedPoint(ActivityControl::TYPE_开服基金, any);
  UserInstance::instance().redPoint.hasFundAward = any ? 1 : 0;
  SetBuyBtnStatus(info->baughtFund);
  ShowPanelAwardList(_selfFundPackList, kSelfTitle, false);
}

// The old handler is removed in both cases and put back only when the fund is not bought, so a
// bought fund leaves a button that sends no request.
void OpenFundActivity::SetBuyBtnStatus(bool bought) {
  Node* btn = Part("openFundsBuyBtn");
  if (!btn) return;
  Button* b = btn->GetComponent<Button>();
  if (!b) return;
  b->onClick.Clear();
  b->SetSprite(bought ? ActivityItem::kCannotSprite : ActivityItem::kCanSprite);
  LabelText(btn->Find("Label"), bought ? "已购买" : "马上购买");
  if (!bought) b->OnClick({this, &OpenFundActivity::OnClickBuyFundsBtn});
}

void OpenFundActivity::ShowPanelAwardList(const std::vector<Ptr<AwardPack>>& list, const std::string& title,
                                          bool server) {
  if (list.empty()) return;
  Node* grid = Part("openFundsGrid");
  Node* item = Part("openFundsItem");
  if (!grid || !item) return;
  CenterLists::Clear(*grid, item);
  // One pass for each status puts claimable rows first, then locked, then claimed, and keeps the
  // ladder's order within each group. Steps 10 claimed, 20 claimable and 30 locked appear as 20,
  // 30, 10.
  for (int32_t status : {Award::CAN_GET, Award::CANNOT_GET, Award::ALEADY_GET})
    for (const Ptr<AwardPack>& pack : list) {
      if (pack->status != status) continue;
      Ref<Node> row = CenterLists::Add(*grid, *item);
      if (ActivityItem* a = row->GetComponent<ActivityItem>())
        a->InitItem(ReplaceTag(title, pack->id), "兑换", "兑换", pack,
                    [self = Ref<OpenFundActivity>(this), server](int lv) {
                      if (!self) return;
                      if (server)
                        self->OnClickSeverFundGetAward(lv);
                      else
                        self->OnClickSelfFundGetAward(lv);
                    });
    }
  CenterLists::Reposition(*grid);
  CenterLists::ResetScroll(*grid);
}

// Swaps the looks of the chosen tab and `go` but leaves _currentTab alone; the caller moves it
// afterwards.
void OpenFundActivity::SetTopTabStatus(Node& go) {
  // For the tab already chosen the two restyle calls below would hit the same node, and the second
  // would give it the height of an unchosen tab.
  if (!_currentTab || _currentTab.get() == &go) return;
  // The chosen tab's look (its picture and its label's colour) moves to `go`, and `go`'s to the tab it leaves.
  struct Look {
    std::string sprite;
    Color colour{};
  };
  auto lookOf = [](Node& tab) {
    Look look;
    if (Sprite* s = tab.GetComponent<Sprite>()) look.sprite = s->spriteName();
    if (Node* l = tab.Find("Label"))
      if (Label* label = l->GetComponent<Label>()) look.colour = label->color();
    return look;
  };
  auto restyle = [](Node& tab, float height, const Look& look) {
    // An empty name means the other tab had no Sprite to read, and the button then keeps its
    // picture.
    if (Button* b = tab.GetComponent<Button>(); b && !look.sprite.empty()) b->SetSprite(look.sprite);
    if (Sprite* s = tab.GetComponent<Sprite>()) s->SetHeight(height);
    if (Node* l = tab.Find("Label"))
      if (Label* label = l->GetComponent<Label>()) label->SetColor(look.colour);
  };
  // Both looks are read before either tab is changed; read later, the second would already be the
  // first one's.
  const Look chosen = lookOf(*_currentTab), other = lookOf(go);
  restyle(go, kChosenTabHeight, chosen);
  restyle(*_currentTab, kOtherTabHeight, other);
}

// The look is swapped while _currentTab still names the old tab, and only then does the field move
// on. A click on the chosen tab changes no look but builds its list again.
void OpenFundActivity::OnClickTopTab(Node& go) {
  SetTopTabStatus(go);
  if (&go == Part("openFundsTabserverGet"))
    ShowPanelAwardList(_serverFundPackList, kServerTitle, true);
  else
    ShowPanelAwardList(_selfFundPackList, kSelfTitle, false);
  _currentTab = Ref<Node>(&go);
}

// The reply replaces the activity info in the center and in the session's playerExtra, so both
// hold the bought state. DoInit reads the center's copy, so that has to be set before it runs.
void OpenFundActivity::OnClickBuyFundsBtn() {
  ReqActivity().BuyFund({this, [this](Ptr<FullActivityInfo> info) {
                           if (!info || !parentView) return;
                           parentView->_activityInfo = info;
                           if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra)
                             extra->fullActivityInfo = info;
                           MsgToastController::Show("成功购买基金");
                           if (Node* self = Part("openFundsTabSelfGet")) SetTopTabStatus(*self);
                           DoInit({}, *parentView);
                         }});
}

void OpenFundActivity::OnClickSelfFundGetAward(int level) {
  if (ActivityCenterView* c = parentView.get()) c->GetSelfFundAward(level);
}

void OpenFundActivity::OnClickSeverFundGetAward(int level) {
  // CallPlayAD is given only the advert type, so the level is left in giftId before the advert
  // starts. No claim is sent from here on this path.
  if (AdsOn()) {
    ADPlayHelper::instance.giftId = level;
    ADPlayHelper::CallPlayAD(AdConfig::TYPE_ALL_WELFARE_AD);
    return;
  }
  if (ActivityCenterView* c = parentView.get()) c->GetServerFundAward(level);
}

// Takes the fund record returned by a server-ladder claim, puts it into the center's info and
// rebuilds only that ladder. The self ladder's count stays from the last DoInit and still takes
// part in the shared red point.
void OpenFundActivity::CallBackGetServerFund(Ptr<PlayerFund> playerFund, std::vector<Ptr<Award>> list) {
  ActivityCenterView* center = parentView.get();
  if (!center || !center->_activityInfo) return;
  center->_activityInfo->pf = std::move(playerFund);
  // The claim counts are rebuilt with the ladder, so the red points follow what is still claimable.
  _serverAwardGetCount = 0;
  const int32_t gems = _getGemCount;
  _serverFundPackList = GetFundData(*center->_activityInfo, kTypeServer);
  _getGemCount = gems;
  ShowPanelAwardList(_serverFundPackList, kServerClaimedTitle, true);
  const bool any = _selAwardGetCount > 0 || _serverAwardGetCount > 0;
  if (Node* r = Part("openFundsTabserverGet") ? Part("openFundsTabserverGet")->FindDeep("RedPoint") : nullptr)
    r->SetActive(_serverAwardGetCount > 0);
  center->SetTabRedPoint(ActivityControl::TYPE_开服基金, any);
  UserInstance::instance().redPoint.hasFundAward = any ? 1 : 0;
  MessageItemController::Get().Show(ToAwardItems(list));
}

// ---- total spending ---------------------------------------------------------------------------------------------

Node* SpendAwardActivity::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Builds the spending ladder from the total cost and the claimed levels. Configurations without
// awards are left out.
void SpendAwardActivity::DoInit(const std::vector<Ptr<ActivityControl>>&, ActivityCenterView& center) {
  parentView = Ref<ActivityCenterView>(&center);
  if (const ActivityControl* a = center.Listed(ActivityControl::TYPE_消费返利))
    LabelText(Part("time"), GameTool::GetActivityDisplayTime(a->startTime, a->endTime));
  const Ptr<FullActivityInfo> info = center._activityInfo;
  if (!info) return;
  spendAwardPackList = ActivityCenterRules::LevelLadder(*info, AwardConfig::TYPE_累计消费, info->totalCost,
                                                        info->receiveCostLevels, true);
  // Worked out from the whole ladder before the rows are made, so the red points are right even
  // when the grid or its template is absent and the method returns early.
  const bool any = std::any_of(spendAwardPackList.begin(), spendAwardPackList.end(),
                               [](const auto& p) { return p->status == Award::CAN_GET; });
  UserInstance::instance().redPoint.hasTotalCostAward = any ? 1 : 0;
  center.SetTabRedPoint(ActivityControl::TYPE_消费返利, any);
  // Sorts the member list in place, so the loop below makes the rows in that order.
  ActivityCenterView::SortAwardPack(spendAwardPackList);
  Node* grid = Part("spendAwardGrid");
  Node* item = Part("spendAwardItem");
  if (!grid || !item) return;
  CenterLists::Clear(*grid, item);
  for (const Ptr<AwardPack>& pack : spendAwardPackList) {
    Ref<Node> row = CenterLists::Add(*grid, *item);
    ActivityItem* a = row->GetComponent<ActivityItem>();
    if (!a) continue;
    const std::string level = std::to_string(pack->id);
    const std::string title = "[956A44]累计消费[-][FF0000]" + level + "钻石[-][956A44]即可领取[-]";
    LabelText(row->FindDeep("progressText"), "进度:" + std::to_string(info->totalCost) + "/" + level);
    auto self = Ref<SpendAwardActivity>(this);
    // The handler is chosen when the row is built: a level not yet reached leads to where diamonds
    // are spent, the others to the claim. A status that changes later therefore needs new rows.
    if (pack->status == Award::CANNOT_GET)
      a->InitItemWithName(title, "累计消费", pack, [self](int lv) {
        if (self) self->OnClickGotoSpend(lv);
      });
    else
      a->InitItemSpend(title, "领取", "前往", pack, [self](int lv) {
        if (self) self->OnClickEventCackBack(lv);
      });
  }
  CenterLists::Reposition(*grid);
  CenterLists::ResetScroll(*grid);
}

// The advert path needs both the general advert switch and rebateOpen; with either off the claim
// goes straight to the center. As with the fund, the level travels in giftId.
void SpendAwardActivity::OnClickEventCackBack(int level) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra && extra->isOpenAd && extra->rebateOpen) {
    ADPlayHelper::instance.giftId = level;
    ADPlayHelper::CallPlayAD(AdConfig::TYPE_SPEND_AWARD_AD);
    return;
  }
  if (ActivityCenterView* c = parentView.get()) c->GetSpendAward(level);
}

void SpendAwardActivity::OnClickGotoSpend(int) { GotoHelper(this).Go(GotoHelper::kTenLucky); }

// ---- exchange ---------------------------------------------------------------------------------------------------

Node* ExchangeActivity::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Reads the trades done as "id,times" entries separated by semicolons: "3,2;5,1" gives 3 → 2 and 5
// → 1. Entries with fewer than two parts or with a part that is no number are skipped, and a
// repeated id keeps its last count.
std::map<int32_t, int32_t> ExchangeActivity::TradesDone(const std::string& receiveExchange) {
  std::map<int32_t, int32_t> done;
  for (const std::string& entry : Text::Split(receiveExchange, ';')) {
    const auto parts = Text::Split(entry, ',');
    if (parts.size() < 2) continue;
    const auto id = Text::ParseInt(parts[0]), times = Text::ParseInt(parts[1]);
    if (id && times) done[*id] = *times;
  }
  return done;
}

int ExchangeActivity::AlreadyReceivedCount(const std::string& receiveExchange,
                                           const std::vector<Ptr<AwardConfig>>& confList, size_t i) {
  // An index past the end or a null configuration counts as no trades done.
  if (i >= confList.size() || !confList[i]) return 0;
  const auto done = TradesDone(receiveExchange);
  auto it = done.find(confList[i]->subType);
  return it == done.end() ? 0 : it->second;
}

// The configuration decides which items are shown, and their amounts are replaced by what the
// player's bag holds. If several configurations have this type, the last one counts.
std::vector<Ptr<Award>> ExchangeActivity::GetLootAward(const FullActivityInfo& info) const {
  Ptr<AwardConfig> last;
  for (const Ptr<AwardConfig>& c : info.list)
    if (c && c->type == AwardConfig::TYPE_WORLD_LOOT) last = c;
  if (!last) return {};
  std::vector<Ptr<Award>> awards = Parse(last->lootInfo);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  for (const Ptr<Award>& a : awards) {
    // Clears the configured amount, so an item that is not in the bag shows 0.
    a->num = 0;
    if (extra)
      for (const Ptr<Pack>& p : extra->packList)
        if (p && p->goodsId == a->itemId) a->num = p->goodsCount;
  }
  return awards;
}

// Builds one pack a trade rule. Here pack->awards is the price the player pays, while the item
// received comes from randomLootInfo. _countList and _resultAwards are filled in step with the
// returned list, so an index means the same trade in all three.
std::vector<Ptr<AwardPack>> ExchangeActivity::GetAwardPack(const FullActivityInfo& info) {
  const auto done = TradesDone(info.receiveExchange);
  _countList.clear();
  _resultAwards.clear();
  std::vector<Ptr<AwardPack>> out;
  bool any = false;
  for (const Ptr<AwardConfig>& c : info.list) {
    if (!c || c->type != AwardConfig::TYPE_全民兑换规则) continue;
    auto pack = MakePtr<AwardPack>();
    pack->awards = Parse(c->lootInfo);
    pack->id = c->subType;
    pack->status = Award::CANNOT_GET;
    const auto nums = Text::Split(c->numInfo, ',');
    // The first number of numInfo is how often the trade may be made. Missing or unreadable text
    // gives 0, and the trade then stays closed.
    const int32_t limit = nums.empty() ? 0 : Text::ParseInt(nums[0]).value_or(0);
    auto it = done.find(c->subType);
    const int32_t times = it == done.end() ? 0 : it->second;
    if (times < limit) {
      pack->status = Award::CAN_GET;
      // The trade opens only when every part of the price is covered; one item short closes it
      // again.
      for (const Ptr<Award>& cost : pack->awards)
        if (cost && !DataHelper::CheckAwardCostEnough(*cost)) pack->status = Award::CANNOT_GET;
    }
    any = any || pack->status == Award::CAN_GET;
    // Shows the trades left out of the limit: limit 5 with 2 done gives "3/5".
    _countList.push_back(std::to_string(limit - times) + "/" + std::to_string(limit));
    const auto result = Parse(c->randomLootInfo);
    // A rule without a result still gets a null entry, which keeps the lists aligned.
    _resultAwards.push_back(result.empty() ? nullptr : result.front());
    out.push_back(pack);
  }
  // The red point is only cleared here, once no trade can be made; this method doesn't light it.
  // It needs parentView, which DoInit sets beforehand.
  if (!any) {
    if (ActivityCenterView* center = parentView.get()) center->SetTabRedPoint(ActivityControl::TYPE_节日活动, false);
    UserInstance::instance().redPoint.hasExchangeAward = 0;
  }
  return out;
}

void ExchangeActivity::DoInit(const std::vector<Ptr<ActivityControl>>&, Ptr<FullActivityInfo> info,
                              ActivityCenterView& center) {
  parentView = Ref<ActivityCenterView>(&center);
  Node* dropGrid = Part("dropGrid");
  if (const ActivityControl* a = center.Listed(ActivityControl::TYPE_节日活动)) {
    Node* desc = Part("description");
    LabelText(Part("time"), GameTool::GetActivityDisplayTime(a->startTime, a->endTime));
    if (desc)
      if (Label* l = desc->GetComponent<Label>()) {
        // The label needs its text before printedSize can be read. The recoloured text set further
        // down has colour codes of the same length.
        l->SetText(a->description);
        if (l->printedSize().y > kTallDescription) {
          const Vec3 p = desc->localPosition();
          desc->SetLocalPosition({-224, 75, p.z});
          if (dropGrid) {
            dropGrid->SetLocalPosition({-173, 18, 0});
            dropGrid->SetLocalScale(dropGrid->localScale() * 1.6f);
          }
        }
        l->SetText(ReplaceAll(a->description, "[956A44]", "[FFFFFF]"));
      }
  }
  if (!info) return;
  const std::vector<Ptr<Award>> loot = GetLootAward(*info);
  const std::vector<Ptr<AwardPack>> packs = GetAwardPack(*info);
  if (dropGrid) {
    size_t i = 0;
    // Fills the item slots already in the grid. Children without a PropItem are passed over
    // without using up a loot entry, and the loop ends when either slots or loot run out.
    for (const auto& child : dropGrid->children()) {
      if (i >= loot.size()) break;
      if (PropItem* p = child->GetComponent<PropItem>()) {
        p->InitTexture(*loot[i]);
        child->SetActive(true);
        ++i;
      }
    }
  }
  if (Node* go = Part("GotoTransBtn"))
    if (Button* b = go->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, [this] { GotoHelper(this).OnTranscriptClick(); }});
    }
  UpdateExchangePanel(packs);
}

// Expects the packs of the latest GetAwardPack call, because _countList and _resultAwards are read
// at the same index; at() throws if they are shorter.
void ExchangeActivity::UpdateExchangePanel(const std::vector<Ptr<AwardPack>>& packs) {
  Node* grid = Part("exchangeGrid");
  Node* item = Part("exchangeitemPrefab");
  if (!grid || !item) return;
  CenterLists::Clear(*grid, item);
  awardPackNameDict.clear();
  for (size_t i = 0; i < packs.size(); ++i) {
    Ref<Node> row = CenterLists::Add(*grid, *item);
    if (ActivityItem* a = row->GetComponent<ActivityItem>())
      a->InitExchangeItem(_countList.at(i), packs[i], _resultAwards.at(i),
                          [self = Ref<ExchangeActivity>(this)](int id) {
                            if (self) self->OnClickExchangeItemBtn(id);
                          });
    // Remembers the result under the trade's id, since a row's click hands back only that id.
    awardPackNameDict[packs[i]->id] = _resultAwards.at(i);
  }
  CenterLists::Reposition(*grid);
  CenterLists::ResetScroll(*grid);
}

// Asks before trading. The id is kept in a field because the confirm handler takes no argument.
// When the trade has no result or its item is not in the item table, the question is asked without
// a name.
void ExchangeActivity::OnClickExchangeItemBtn(int tradeId) {
  targetExchangeId = tradeId;
  std::string item;
  auto it = awardPackNameDict.find(tradeId);
  if (it != awardPackNameDict.end() && it->second) {
    const auto& dict = XmlSysConfig::ItemDict();
    auto row = dict.find(it->second->itemId);
    if (row != dict.end() && row->second) item = " " + row->second->name + "x" + std::to_string(it->second->num) + " ";
  }
  MessageController::Get().Show("", "确定要兑换" + item + "吗？", {this, &ExchangeActivity::DoExchangeConfirm}, {});
}

void ExchangeActivity::DoExchangeConfirm() {
  ReqActivity().ReceiveExchange({this,
                                 [this](Ptr<PlayerActivity> activity, std::vector<Ptr<Award>> awards) {
                                   // The awards are shown before the center is looked up, so the
                                   // player sees them even if it has closed meanwhile.
                                   MessageItemController::Get().Show(ToAwardItems(awards));
                                   ActivityCenterView* center = parentView.get();
                                   if (!center || !center->_activityInfo) return;
                                   // Only the trade record is replaced; the rest of the info
                                   // stays. It has to be stored before the panel is shown again,
                                   // because the trades left are worked out from it.
                                   if (activity) center->_activityInfo->receiveExchange = activity->receiveExchange;
                                   center->ShowExchangePanel(center->_activityInfo);
                                 }},
                                targetExchangeId);
}
