/*
 * Fills a grid with one row per award pack and shows in each the button or mark that fits the
 * pack's status. The packs live in the static `awardPacks`: a server reply replaces them, and
 * refreshAwardPackInfos changes one status there and rebuilds the rows from the list. Taps lead
 * either to an advert or to a request for the awards, depending on that status.
 */
#include "activities/online/OnlineRewards.h"

#include <string>

#include "activities/center/CenterLists.h"
#include "activities/rules/ADPlayHelper.h"
#include "api/ReqThirtyMinutes.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "items/widgets/PropItem.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"

void OnlineRewardsView::InitView() {
  instance = Ref<OnlineRewardsView>(this);
  closeButton->OnClick(BackHandler());
  onlineRewardItem->SetActive(false);
  // The label shows the count of the first ticket pack in the player's packs, or 0 when there is
  // none.
  std::string tickets = "0";
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra)
    for (const Ptr<Pack>& p : extra->packList)
      if (p && p->goodsId == kTicketId) {
        tickets = std::to_string(p->goodsCount);
        break;
      }
  adLabel->SetText(tickets);
  // Opening the window is enough to clear the red point; nothing has to be received for it.
  UserInstance::instance().redPoint.hasOnLineRedPoint = 0;
  ReqThirtyMinutes().Query({this, &OnlineRewardsView::OnQuery});
}

void OnlineRewardsView::OnQuery(std::vector<Ptr<AwardPack>> packs, int32_t minutes) {
  awardPacks = std::move(packs);
  // The minutes are also written back to the login snapshot, so other readers of it see the same
  // figure as the label.
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra; extra && extra->lastingInfo)
    extra->lastingInfo->onLineMinuteTime = minutes;
  onlineTimeLabel->SetText("当前在线时长：" + std::to_string(minutes) + "分钟");
  BuildRows();
}

void OnlineRewardsView::BuildRows() {
  CenterLists::Clear(*grid, &*onlineRewardItem);
  for (const Ptr<AwardPack>& p : awardPacks) {
    if (!p) continue;
    Ref<Node> row = CenterLists::Add(*grid, *onlineRewardItem);
    row->name = "online" + std::to_string(p->id);
    if (OnlineRewardItem* item = row->GetComponent<OnlineRewardItem>()) item->init(p);
  }
  CenterLists::Reposition(*grid);
}

// The new status goes into the shared list first, because BuildRows makes the rows from that list
// alone. An id that is not in the list changes no status.
void OnlineRewardsView::refreshAwardPackInfos(int32_t id, int32_t status) {
  if (awardPacks.empty()) return;
  for (const Ptr<AwardPack>& p : awardPacks)
    if (p && p->id == id) {
      p->status = status;
      break;
    }
  BuildRows();
}

Node* OnlineRewardItem::Part(const char* name) const { return const_cast<Node&>(node()).FindDeep(name); }

void OnlineRewardItem::init(Ptr<AwardPack> pack) {
  awardPack = std::move(pack);
  if (!awardPack) return;
  id = awardPack->id;
  if (!awardPack->awards.empty() && awardPack->awards.front())
    if (Node* icon = Part("propItem"))
      if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*awardPack->awards.front());
  if (Node* n = Part("nameLabel"))
    if (Label* l = n->GetComponent<Label>()) l->SetText(awardPack->name);
  Node* got = Part("isGet");
  Node* ad = Part("adBtn");
  Node* receive = Part("receiveBtn");
  // Everything is hidden first, so a status outside 0 to 3 shows neither button nor mark.
  for (Node* n : {got, ad, receive})
    if (n) n->SetActive(false);
  auto redPoint = [ad](bool on) {
    if (ad)
      if (Node* r = ad->FindDeep("RedPoint")) r->SetActive(on);
  };
  switch (awardPack->status) {
    case 0:
      // Statuses 0 and 1 show the same advert button; only the red point tells them apart, and a
      // tap at 0 just toasts that it is too early.
      if (ad) ad->SetActive(true);
      redPoint(false);
      break;
    case 1:
      if (ad) ad->SetActive(true);
      redPoint(true);
      break;
    case 2:
      if (got) got->SetActive(true);
      break;
    case 3:
      if (receive) receive->SetActive(true);
      break;
    default:
      break;
  }
  if (ad)
    if (Button* b = ad->GetComponent<Button>()) {
      // Cleared first, so that a second init of the same row does not make one tap count twice.
      b->onClick.Clear();
      b->OnClick({this, &OnlineRewardItem::onClickADBtn});
    }
  if (receive)
    if (Button* b = receive->GetComponent<Button>()) {
      b->onClick.Clear();
      b->OnClick({this, &OnlineRewardItem::onClickReceiveBtn});
    }
}

void OnlineRewardItem::onClickADBtn() {
  if (!awardPack || awardPack->status != 1) {
    MsgToastController::Show(kTooEarly);
    return;
  }
  // The pack's id is left on the bridge before the advert starts, since the call below is given
  // only kOnlineAd.
  if (ZqSDKController* bridge = ZqSDKController::ins()) bridge->onlineAwardItemId = id;
  ADPlayHelper::CallPlayAD(kOnlineAd);
}

void OnlineRewardItem::onClickReceiveBtn() {
  // The id is copied because the callback must not rely on this row, which BuildRows may have
  // replaced by the time the reply comes.
  const int32_t minute = id;
  ReqThirtyMinutes().ReceiveAward(Callback<std::vector<Ptr<Award>>, Ptr<ThirtyMinutes>>(
                                      [minute](std::vector<Ptr<Award>> awards, Ptr<ThirtyMinutes>) {
                                        std::vector<AwardItem> shown = ToAwardItems(awards);
                                        MessageItemController::Get().Show(shown);
                                        if (OnlineRewardsView* v = OnlineRewardsView::instance.get())
                                          v->refreshAwardPackInfos(minute, 2);
                                      }),
                                  minute);
}
