/*
 * Fills the reward rows of the activity screen's return tab and of the replenishment screen, runs
 * the latter screen, and runs the return pop-up. Rows come in two kinds, a free part and a monthly
 * card part, and each ends up showing one of a claimed mark, a claim button or a buy button.
 * Setting up a row stores the claim number in getType. A tap reads it back, goes through a share,
 * an advert or straight to the request, and the reply switches that same row to claimed. The
 * replenishment rows also share the static count getTimes, which decides when the red point goes
 * out.
 */
#include "activities/signin/Replenishment.h"

#include "activities/rules/ADPlayHelper.h"
#include "activities/rules/ShareClaims.h"
#include "activities/screen/Activity.h"
#include "activities/tasks/TaskAchievement.h"
#include "api/ReqQuest.h"
#include "api/ReqReback.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Global.h"
#include "core/GlobalManager.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "ui/CommTips.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

constexpr const char* kClaimSprite = "purple-button-small";
constexpr float kClaimWidth = 82 * 1.6f;
constexpr int kClaimFont = 22;

// Counts as off while the player's extra record is still null, so callers need no check of their
// own.
bool AdvertsOn() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->isOpenAd;
}

// Accepts null, so a FindDeep result can be passed in directly.
void SetLabel(Node* n, const std::string& text) {
  if (n)
    if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

}  // namespace

Node* ReplenishmentItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

// Zero days still counts as holding the card: 0 gives "特权剩余 0 天", and only a negative number gives
// the buy text. InitReturnAll and InitAll split on the same days < 0, which keeps the text in step
// with the button shown.
std::string ReplenishmentItem::CardText(int32_t days) {
  return days < 0 ? kBuyText : "特权剩余 " + std::to_string(days) + " 天";
}

// Rebuilds the icon grid from the award string, cloning propItem once per award. It also sets the
// advert mark from AdvertsOn, so a caller that wants the mark hidden must do that after this call.
void ReplenishmentItem::ShowIcons(const std::string& award) {
  if (Node* ad = Part("adSprite")) ad->SetActive(AdvertsOn());
  Node* grid = Part("grid");
  Node* icon = Part("propItem");
  if (!grid || !icon) return;
  // The old cells are gathered first because destroying them inside the loop would change the
  // child list being walked. The template is left out, since the clones below are made from it.
  std::vector<Ref<Node>> old;
  for (const auto& c : grid->children())
    if (c.get() != icon) old.emplace_back(c.get());
  for (const Ref<Node>& c : old) DestroyImmediate(c);
  icon->SetActive(false);
  // An award string that does not parse gives an empty list, and the grid is simply left without
  // icons.
  for (const Ptr<Award>& a : GoodsAttribute::stringToAwardList(award).value_or(std::vector<Ptr<Award>>{})) {
    if (!a) continue;
    Ref<Node> cell = Node::Instantiate(*icon, grid);
    if (PropItem* p = cell->GetComponent<PropItem>()) p->InitTexture(*a);
    cell->SetActive(true);
    Button& b = cell->GetOrAddComponent<Button>();
    b.parameter = ChapterHelper::AwardToImg(*a, false) + ",1";
    // The cell is a copy of the template, so handlers are cleared before the tip handler is added.
    b.onClick.Clear();
    // The handler tests its reference to the cell before using it, because a later ShowIcons
    // destroys the cells of the earlier one.
    b.onClick.Add([target = Ref<Node>(cell.get())] {
      if (target) CommTipsController::Get().ShowDelay(*target);
    });
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
}

// Restyles the claim button as a plain one and leaves it visible; the callers use it when sharing
// is off. The width becomes 82 * 1.6 = 131.2 and the height stays as it was.
void ReplenishmentItem::HideShareBtn() {
  Node* get = Part("GetButton");
  if (!get) return;
  if (Button* b = get->GetComponent<Button>()) ChapterHelper::ChangeButtonSprite(*b, kClaimSprite);
  if (Sprite* s = get->GetComponent<Sprite>()) s->SetSize({kClaimWidth, s->size().y});
  if (Node* t = Part("ReceiveText"))
    if (Label* l = t->GetComponent<Label>()) {
      l->SetText("领取");
      l->SetFontSize(kClaimFont);
    }
}

// Sets up the free return part. The type argument is only the status that FreeClaimed tests; the
// number sent with the claim is GET_TYPE_70, kept in getType.
void ReplenishmentItem::InitReturn(const std::string& award, int32_t type) {
  const bool share = Global::ShareEnable();
  if (!share) HideShareBtn();
  ShowIcons(award);
  Node* get = Part("GetButton");
  Node* got = Part("Getted");
  if (Node* buy = Part("BuyButton")) buy->SetActive(false);
  if (FreeClaimed(type)) {
    if (got) got->SetActive(true);
    if (get) get->SetActive(false);
    return;
  }
  if (got) got->SetActive(false);
  getType = PlayerRebackAwards::GET_TYPE_70;
  if (!get) return;
  get->SetActive(true);
  if (Button* b = get->GetComponent<Button>()) {
    // Old handlers go first, so setting up the row again cannot make one tap send two claims.
    b->onClick.Clear();
    b->parameter = getType;
    if (share)
      b->OnClick({this, &ReplenishmentItem::OnClickShareReturn});
    else
      b->OnClick({this, &ReplenishmentItem::OnClickGetReturn});
  }
}

// Sets up the card part of the return awards. Claimed is tested first, so a claimed row stays
// claimed even when days is negative. Otherwise days = -1 shows the buy button with the price,
// while days = 0 or more shows the claim button.
void ReplenishmentItem::InitReturnAll(const std::string& award, int32_t type, int32_t days, const Ptr<Mall>& mall) {
  mall_ = mall;
  ShowIcons(award);
  Node* get = Part("GetButton");
  Node* got = Part("Getted");
  Node* buy = Part("BuyButton");
  if (got) got->SetActive(false);
  if (CardClaimed(type)) {
    if (got) got->SetActive(true);
    if (get) get->SetActive(false);
    if (buy) buy->SetActive(false);
  } else if (days < 0) {
    if (get) get->SetActive(false);
    if (buy) {
      buy->SetActive(true);
      SetLabel(buy->FindDeep("Label"), "￥" + std::to_string(mall ? mall->cost : 0));
      if (Button* b = buy->GetComponent<Button>()) {
        b->onClick.Clear();
        b->OnClick({this, &ReplenishmentItem::OnClickBuy});
      }
    }
  } else {
    getType = PlayerRebackAwards::GET_TYPE_30;
    if (get) {
      if (Button* b = get->GetComponent<Button>()) {
        b->onClick.Clear();
        b->parameter = getType;
        b->OnClick({this, &ReplenishmentItem::OnClickGetReturn});
      }
      get->SetActive(true);
      Vec3 p = get->localPosition();
      p.y = kClaimButtonY;
      get->SetLocalPosition(p);
    }
    // ShowIcons may have just turned the advert mark on. This claim goes straight to the request,
    // so the mark is hidden and the text's x is set to 0.
    if (Node* ad = Part("adSprite")) ad->SetActive(false);
    if (Node* t = Part("ReceiveText")) {
      SetLabel(t, kClaimNow);
      Vec3 p = t->localPosition();
      p.x = 0;
      t->SetLocalPosition(p);
    }
    if (buy) buy->SetActive(false);
  }
  SetLabel(Part("CardDes"), CardText(days));
}

void ReplenishmentItem::OnClickGetReturn() { GetRebackAward(getType); }

// A free part claimed by sharing: the claim goes out once the share counts and the session is live.
void ReplenishmentItem::OnClickShareReturn() {
  // The number is copied now because the claim goes out later, when getType may have been set
  // again.
  const int32_t type = getType;
  ShareClaims::Start(*this, "发放回归奖励", "发放奖励", [this, type] { GetRebackAward(type); });
}

void ReplenishmentItem::OnClickShareDaily() {
  const int32_t type = getType;
  ShareClaims::Start(*this, "发放补领日常奖励", "发放奖励", [this, type] { SendGet(type); });
}

void ReplenishmentItem::GetRebackAward(int32_t type) {
  ReqReback().GetRebackAwards({this, &ReplenishmentItem::CallBackGetReturn}, type);
}

// The row is switched to claimed on the spot, without asking for the return data again. The
// activity screen's red point is refreshed only if that screen exists.
void ReplenishmentItem::CallBackGetReturn(Ptr<PlayerRebackAwards>, std::vector<Ptr<Award>> awards) {
  if (ActivityView* v = ActivityView::instance.get()) v->setReturnAwardRedPoint();
  std::vector<AwardItem> shown = ToAwardItems(awards);
  MessageItemController::Get().Show(shown);
  if (Node* get = Part("GetButton")) get->SetActive(false);
  if (Node* got = Part("Getted")) got->SetActive(true);
}

// An open activity screen places the order itself. Otherwise the order uses the mall record stored
// by InitReturnAll or InitAll, and without one the tap does nothing.
void ReplenishmentItem::OnClickBuy() {
  if (ActivityView* v = ActivityView::instance.get()) {
    v->OnClickBuyCard();
    return;
  }
  if (mall_) ZqSDKController::RequestCreateOrder(mall_, mall_->mallId, mall_->cost, "", {});
}

// ---- the replenishment screen's parts ---------------------------------------------------------------------------

void ReplenishmentItem::ShowClaimButton(int32_t parameter, bool share) {
  getType = parameter;
  Node* get = Part("GetButton");
  if (!get) return;
  get->SetActive(true);
  if (Button* b = get->GetComponent<Button>()) {
    b->onClick.Clear();
    b->parameter = parameter;
    if (share)
      b->OnClick({this, &ReplenishmentItem::OnClickShareDaily});
    else
      b->OnClick({this, &ReplenishmentItem::OnClickGet});
  }
}

// Sets up a free replenishment part. The type argument is the status to test, not the number to
// claim with: that is 0 for the normal award and 2 for the other, matching the row's index.
void ReplenishmentItem::Init(const std::string& award, int32_t type, bool isNormal) {
  const bool share = Global::ShareEnable();
  if (!share) HideShareBtn();
  ShowIcons(award);
  if (Node* buy = Part("BuyButton")) buy->SetActive(false);
  if (FreeClaimed(type)) {
    if (Node* got = Part("Getted")) got->SetActive(true);
    if (Node* get = Part("GetButton")) get->SetActive(false);
    return;
  }
  // Only an unclaimed part is counted; CallBackGet takes one off for each claim answered.
  ++ReplenishmentView::getTimes;
  ShowClaimButton(isNormal ? 0 : 2, share);
}

// Sets up a card part, with claim number 1 or 3. The order of the tests is that of InitReturnAll:
// claimed, then no card, then claimable.
void ReplenishmentItem::InitAll(const std::string& award, int32_t type, bool isNormal, int32_t days,
                                const Ptr<Mall>& mall) {
  mall_ = mall;
  ShowIcons(award);
  Node* got = Part("Getted");
  Node* buy = Part("BuyButton");
  if (got) got->SetActive(false);
  if (CardClaimed(type)) {
    if (got) got->SetActive(true);
    if (Node* get = Part("GetButton")) get->SetActive(false);
    if (buy) buy->SetActive(false);
  } else {
    // Counted before the card is looked at, so a part waiting for a purchase counts too. With all
    // four parts unclaimed getTimes is 4, and claiming the two free ones leaves 2, which keeps the
    // red point on.
    ++ReplenishmentView::getTimes;
    if (days < 0) {
      if (Node* get = Part("GetButton")) get->SetActive(false);
      if (buy) {
        buy->SetActive(true);
        SetLabel(buy->FindDeep("Label"), "￥" + std::to_string(mall ? mall->cost : 0));
        if (Button* b = buy->GetComponent<Button>()) {
          b->onClick.Clear();
          b->OnClick({this, &ReplenishmentItem::OnClickBuy});
        }
      }
    } else {
      if (buy) buy->SetActive(false);
      ShowClaimButton(isNormal ? 1 : 3, false);
    }
  }
  SetLabel(Part("CardDes"), CardText(days));
}

void ReplenishmentItem::OnClickGet() {
  if (AdvertsOn()) {
    // The claim number has to be in giftId before the advert starts, because this path returns
    // without sending the claim.
    ADPlayHelper::instance.giftId = getType;
    ADPlayHelper::CallPlayAD(AdConfig::TYPE_REPLENISHMENT_AD);
    return;
  }
  SendGet(getType);
}

// The reply marks this row as claimed, so it must be called on the row that the number belongs to.
void ReplenishmentItem::SendGet(int32_t type) {
  ReqQuest().GetSecondAward({this, &ReplenishmentItem::CallBackGet}, type);
}

void ReplenishmentItem::CallBackGet(Ptr<PlayerSecondAward>, std::vector<Ptr<Award>> awards) {
  // The red point is cleared once no counted part is left, and the task screen redraws its own if
  // it is open.
  if (--ReplenishmentView::getTimes <= 0) {
    UserInstance::instance().redPoint.hasSecondAwardRedPoint = 0;
    if (TaskAchievementView* t = TaskAchievementView::instance.get()) t->setRedPoint();
  }
  std::vector<AwardItem> shown = ToAwardItems(awards);
  MessageItemController::Get().Show(shown);
  if (Node* get = Part("GetButton")) get->SetActive(false);
  if (Node* got = Part("Getted")) got->SetActive(true);
}

// ---- the replenishment screen -----------------------------------------------------------------------------------

ReplenishmentItem* ReplenishmentView::Row(int32_t index) const {
  const auto& rows = replenishmentRows->children();
  if (index < 0 || size_t(index) >= rows.size()) return nullptr;
  return rows[size_t(index)]->GetComponent<ReplenishmentItem>();
}

void ReplenishmentView::InitView() {
  instance = Ref<ReplenishmentView>(this);
  // The count is static and outlives the screen, so it must return to zero before OnAwards sets up
  // the rows and counts again.
  getTimes = 0;
  closeButton->OnClick(BackHandler());
  RulePanel->SetActive(false);
  if (Node* tips = node().FindDeep("tipsButton"))
    if (Button* b = tips->GetComponent<Button>()) b->OnClick({this, &ReplenishmentView::OnClickTips});
  if (Node* mask = node().FindDeep("ruleMask"))
    if (Button* b = mask->GetComponent<Button>()) b->OnClick({this, &ReplenishmentView::OnClickCloseTips});
  banner->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground("Rep/banner"));
  // Rows stay hidden until the reply arrives, and OnAwards turns on only the pairs that have
  // something to offer.
  for (const auto& r : replenishmentRows->children()) r->SetActive(false);
  ReqQuest().ReceiveSecondAward({this, &ReplenishmentView::OnAwards});
}

// Fills the two halves independently. A null award leaves all rows hidden, though the mall record
// is stored by then.
void ReplenishmentView::OnAwards(Ptr<PlayerSecondAward> award, int32_t days, Ptr<Mall> mall) {
  _mall = mall;
  if (!award) return;
  const auto& rows = replenishmentRows->children();
  // Even rows are titled as free and odd rows as card parts; an index past the last child is
  // ignored.
  auto show = [&rows](int i) {
    if (size_t(i) >= rows.size()) return;
    rows[size_t(i)]->SetActive(true);
    SetLabel(rows[size_t(i)]->FindDeep("partTitle"), i % 2 == 0 ? "免费补领" : "月卡补领");
  };
  if (award->normalType != NO_DATA && !award->normaAward.empty()) {
    show(0), show(1);
    // Both rows of a pair get the same status; Init tests it with FreeClaimed and InitAll with
    // CardClaimed, so one part can be claimed while the other is open.
    if (ReplenishmentItem* r = Row(0)) r->Init(award->normaAward, award->normalType, true);
    if (ReplenishmentItem* r = Row(1)) r->InitAll(award->normalExtralAward, award->normalType, true, days, mall);
    leftNoReward->SetActive(false);
  } else {
    leftNoReward->SetActive(true);
    leftTexture->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground("Rep/NoDaily"));
  }
  const Ptr<UserData> user = UserInstance::UserData();
  // The copy half also needs the player's level to reach OPENG_COPY_LEVEL; with no user data it
  // shows the picture for no reward.
  if (user && user->level >= OPENG_COPY_LEVEL && award->copyType != NO_DATA && !award->copyAward.empty()) {
    show(2), show(3);
    if (ReplenishmentItem* r = Row(2)) r->Init(award->copyAward, award->copyType, false);
    if (ReplenishmentItem* r = Row(3)) r->InitAll(award->copyExtralAward, award->copyType, false, days, mall);
    rightNoReward->SetActive(false);
  } else {
    rightNoReward->SetActive(true);
    rightTexture->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground("Rep/NoCopy"));
  }
}

// Works because claim numbers equal row indexes: 2 finds the copy free row, which sends the claim
// and is then marked by the reply. A number without a row does nothing.
void ReplenishmentView::GetReplenishmentAwards(int32_t type) {
  if (ReplenishmentItem* r = Row(type)) r->SendGet(type);
}

void ReplenishmentView::OnClickBuyCard() {
  if (_mall) ZqSDKController::RequestCreateOrder(_mall, _mall->mallId, _mall->cost, "", {});
}

void ReplenishmentView::OnClickTips() { RulePanel->SetActive(true); }
void ReplenishmentView::OnClickCloseTips() { RulePanel->SetActive(false); }

// ---- the return pop-up ------------------------------------------------------------------------------------------

void ReturnRewardView::InitView() {
  instance = Ref<ReturnRewardView>(this);
  // Subscribed with the same object and method that OnDestroy removes; the two must stay matched.
  GlobalManager::eventController().PushShowHenshinModelEvent.Add(this, &ReturnRewardView::GotoActivity);
  Bg->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground("Rep/ReturnBg"));
  closeButton->OnClick({this, &ReturnRewardView::GotoActivity});
  Button_->onClick.Clear();
  Button_->OnClick({this, &ReturnRewardView::OnClickComfirm});
  // Uses the same test as OnClickComfirm, so the mark tells the player whether a tap plays an
  // advert.
  adSprite->SetActive(AdvertsOn());
  ReturnRewardController* c = GetController();
  // Without a controller or a return record the pop-up still opens, showing 0 days and an empty
  // grid.
  const Ptr<PlayerRebackAwards> back = c ? c->playerReback : nullptr;
  days->SetText(std::to_string(back ? back->freeDays : 0));
  std::vector<Ref<Node>> old;
  for (const auto& ch : grid->children())
    if (ch.get() != &*propItem) old.emplace_back(ch.get());
  for (const Ref<Node>& ch : old) DestroyImmediate(ch);
  propItem->SetActive(false);
  if (back)
    for (const Ptr<Award>& a :
         GoodsAttribute::stringToAwardList(back->moreAwards).value_or(std::vector<Ptr<Award>>{})) {
      if (!a) continue;
      Ref<Node> cell = Node::Instantiate(*propItem, &*grid);
      if (PropItem* p = cell->GetComponent<PropItem>()) p->InitTexture(*a);
      cell->SetActive(true);
    }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
}

// With adverts on, the tap only starts the advert; GetAwards is the step that sends the claim.
void ReturnRewardView::OnClickComfirm() {
  if (AdvertsOn()) {
    ADPlayHelper::CallPlayAD(AdConfig::TYPE_RETURN_REWARD_AD);
    return;
  }
  GetAwards();
}

void ReturnRewardView::GetAwards() {
  // The same claim number as the free part set up by InitReturn, so both places claim the same
  // award.
  ReqReback().GetRebackAwards({this, &ReturnRewardView::OnClaimed}, PlayerRebackAwards::GET_TYPE_70);
}

void ReturnRewardView::OnClaimed(Ptr<PlayerRebackAwards>, std::vector<Ptr<Award>> awards) {
  node().SetActive(false);
  std::vector<AwardItem> shown = ToAwardItems(awards);
  MessageItemController::Get().Show(shown);
}

void ReturnRewardView::GotoActivity() { ClickBack(); }

// Unsubscribes before the base class tears the view down, since the event source outlives it and
// would otherwise call into a destroyed view.
void ReturnRewardView::OnDestroy() {
  GlobalManager::eventController().PushShowHenshinModelEvent.Remove(this, &ReturnRewardView::GotoActivity);
  BaseView::OnDestroy();
}
