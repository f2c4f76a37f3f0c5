/*
 * Shows the first-recharge gift and lets the player claim it once it is ready. InitView queries
 * the rewards, OnGift fills the slots and ShowState sets the button from the session's VIP record.
 * A claim replies to OnClaimed, which stores the new record, shows what was received and leaves
 * the taken mark. The FirstChargeRules helpers find the hero item among the rewards and split it
 * from the rest.
 */
#include "shop/charge/FirstCharge.h"

#include "api/ReqOrder.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "items/rules/ItemLinks.h"
#include "items/widgets/PropItem.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "net/RemoteContext.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MessageItem.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

namespace {
constexpr int32_t kNotCharged = 0, kReady = 1;
constexpr const char* kBackground = "bundle/BigBackground/first_recharge";
constexpr const char* kChargeKey = "CHARGE";

}  // namespace

namespace FirstChargeRules {

// Both ends of the range count as trial cards.
bool IsTrialCard(int32_t id) { return id >= kTrialFirst && id <= kTrialLast; }
bool IsRoleItem(int32_t id) { return IsTrialCard(id) || (id >= kCardFirst && id <= kCardLast); }

// Returns 0 when no award is a hero item; when there are several, the last one wins.
int32_t RoleItemOf(const std::vector<Ptr<Award>>& awards) {
  int32_t found = 0;
  for (const auto& a : awards)
    if (a && IsRoleItem(a->itemId)) found = a->itemId;
  return found;
}

// Leaves out only the first award with this id and hands it back through taken, which may be null.
// For ids 7, 9, 7 and itemId 7 the result is 9, 7. Null entries are kept.
std::vector<Ptr<Award>> Without(const std::vector<Ptr<Award>>& awards, int32_t itemId, Ptr<Award>* taken) {
  std::vector<Ptr<Award>> out;
  bool done = false;
  for (const auto& a : awards) {
    if (!done && a && a->itemId == itemId) {
      done = true;
      if (taken) *taken = a;
      continue;
    }
    out.push_back(a);
  }
  return out;
}

}  // namespace FirstChargeRules

void FirstChargeView::InitView() {
  instance = Ref<FirstChargeView>(this);
  textureBlock->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(kBackground);
  btnClose->OnClick(BackHandler());
  btnCharge->node().SetActive(false);
  Geted->SetActive(false);
  // Slots stay hidden until OnGift fills them, so fewer awards than slots leave no empty frames.
  for (auto& slot : awards->children()) slot->SetActive(false);
  ReqOrder req;
  req.QueryFirstCharge({this, &FirstChargeView::OnGift});
}

void FirstChargeView::OnGift(std::vector<Ptr<Award>> list) {
  const auto& extra = UserInstance::instance().playerExtra;
  myVip = extra && extra->vip ? extra->vip : MakePtr<Vip>();
  auto& slots = awards->children();
  for (size_t i = 0; i < list.size() && i < slots.size(); ++i) {
    // Award and slot share the index, so a null award leaves its own slot hidden and the later
    // ones do not move up.
    if (!list[i]) continue;
    Node& slot = *slots[i];
    const Award& a = *list[i];
    if (auto* p = slot.GetComponent<PropItem>()) p->InitTexture(a);
    // An item shows its own id; a resource shows its negated type, so itemId 0 with type 4 gives
    // "-4,1".
    const std::string tips = std::to_string(a.itemId >= 1 ? a.itemId : -a.type) + ",1";
    Button& b = slot.GetOrAddComponent<Button>();
    b.onClick.Clear();
    b.onClick.Add([tips] { CommTipsController::Get().ShowTips(tips); });
    slot.SetActive(true);
  }
  ShowState(myVip->firstCharge);
}

// State 0 leads to the recharge screen, 1 offers the claim, and any other value counts as taken.
// The old handler is cleared first because the same button serves both uses.
void FirstChargeView::ShowState(int32_t state) {
  btnCharge->onClick.Clear();
  WidgetParts::SetActive(btnCharge->node(), "RedPoint", false);
  if (state == kNotCharged) {
    btnCharge->node().SetActive(true);
    btnText->SetText("充点小钱");
    btnCharge->OnClick({this, [this] { Goto().Go(kChargeKey, 0); }});
  } else if (state == kReady) {
    btnCharge->node().SetActive(true);
    btnText->SetText("领取");
    WidgetParts::SetActive(btnCharge->node(), "RedPoint", true);
    btnCharge->OnClick({this, [this] {
                          // Disabled until an answer comes, so a second tap cannot send a second
                          // claim.
                          btnCharge->SetInteractable(false);
                          ReqOrder req;
                          // A refused claim gives the button back, so the gift can be asked for again.
                          req.SetContext(MakePtr<FailureNoticeContext>(
                              Callback<>(this, [this] { btnCharge->SetInteractable(true); })));
                          req.ReceiveFirstCharge({this, &FirstChargeView::OnClaimed});
                        }});
  } else {
    btnCharge->node().SetActive(false);
    Geted->SetActive(true);
  }
}

// The button is made interactable again although it is hidden below, so a later ShowState finds it
// usable.
void FirstChargeView::OnClaimed(std::vector<Ptr<Award>> list, Ptr<Vip> vip) {
  btnCharge->SetInteractable(true);
  if (vip)
    if (auto& extra = UserInstance::instance().playerExtra) extra->vip = vip;
  receiveAward = std::move(list);
  const int32_t role = FirstChargeRules::RoleItemOf(receiveAward);
  Ptr<Award> card;
  // Without also fills card, which stays null when there is no hero item and is then not read.
  std::vector<Ptr<Award>> rest = role ? FirstChargeRules::Without(receiveAward, role, &card) : receiveAward;
  if (!role) {
    // A gift without a hero shows every reward at once.
    MessageItemController::Get().Show(ToAwardItems(receiveAward));
  } else if (FirstChargeRules::IsTrialCard(role)) {
    MessageItemController::Get().Show(ToAwardItems({card}));
  } else {
    ItemLinks::RevealOpen open{.roleId = role};
    // Captures rest by value, since the callback may run after this method has returned. The hero
    // is revealed first and the other rewards follow.
    open.callBack = [rest] {
      if (!rest.empty()) MessageItemController::Get().Show(ToAwardItems(rest));
    };
    // If the reveal cannot be opened, the other rewards are shown directly instead of waiting for
    // its callback.
    if (!Goto().Go(ItemLinks::kReveal, open) && !rest.empty()) MessageItemController::Get().Show(ToAwardItems(rest));
  }
  // Whatever the gift held, the hall's first-recharge button has done its work.
  if (hideHallButton) hideHallButton();
  btnCharge->node().SetActive(false);
  Geted->SetActive(true);
}

void FirstChargeView::OnDestroy() {
  // A newer view may already have registered itself, so only this view's own entry is cleared.
  if (instance.get() == this) instance = {};
  EasyBaseView::OnDestroy();
}
