/*
 * Turns decoded server pushes into changes of the session's player data and into signals that core
 * services and screens listen to. RegisterAll gives the registrar one callback per push: Then
 * changes the data before raising the push's signal, After raises first, and Relay only raises.
 * The handlers reach the player's data through the hooks in State, which BindCore fills; with a
 * hook unset or no player data held, the storing is skipped but the push's signal still goes out.
 * Derived events such as level-ups and red points go through Signals, and their order against the
 * storing matters.
 */
#include "net/SessionPushes.h"

#include "engine/base/Log.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/SocialRecords.h"
#include "model/StageRecords.h"
#include "net/ServerListenerView.h"

namespace {

// The owner of the handlers' callbacks: a plain object, so a push runs them while it is handled.
struct HandlerOwner {};
HandlerOwner handlerOwner;

// Both ends of these ranges are inclusive: goods 1000 and 8999 count for the hero red points, 9000
// does not. The role card range lies inside the hero range but is tested only against award item
// ids.
constexpr int32_t kHeroGoodsFirst = 1000;
constexpr int32_t kHeroGoodsLast = 8999;
constexpr int32_t kRoleCardFirst = 3000;
constexpr int32_t kRoleCardLast = 3999;
constexpr int32_t kMinStoredGarment = 1000;

// Empty when the hook is unset or holds no data, so callers test the result before using it.
Ptr<PlayerExtra> SessionExtra() {
  auto& s = SessionPushes::State();
  return s.playerExtra ? s.playerExtra() : Ptr<PlayerExtra>();
}
// An unset hook counts as false.
bool AskState(const std::function<bool()>& f) { return f && f(); }

// Relays a push to its signal after `apply` ran on the decoded values.
template <class D, class F>
typename D::Callback Then(const D& d, F apply) {
  // The callback keeps a reference to `d`, so only a descriptor that outlives the registration may
  // be passed, as the PushDefault constants do; `apply` is copied. If `apply` throws, the signal
  // is not raised.
  return typename D::Callback(&handlerOwner, [&d, apply](const auto&... v) {
    apply(v...);
    SessionPushes::Of(d).Raise(v...);
  });
}
// Raises a push's signal first (its listeners store it), then runs `follow` on the same values.
template <class D, class F>
typename D::Callback After(const D& d, F follow) {
  return typename D::Callback(&handlerOwner, [&d, follow](const auto&... v) {
    SessionPushes::Of(d).Raise(v...);
    follow(v...);
  });
}
template <class D>
typename D::Callback Relay(const D& d) {
  return Then(d, [](const auto&...) {});
}

// Item ids of an award text: "type,itemId[,count];..." (an empty field reads as 0).
std::vector<int32_t> AwardItemIds(const std::string& text) {
  // For example "1,3001,5;2,,4;7" gives 3001 and 0: the second entry has an empty id field, and
  // the last has no comma and is skipped.
  std::vector<int32_t> ids;
  size_t start = 0;
  // `<=` lets a text that ends in ';' make one last pass over an empty entry, which has no comma
  // and adds nothing; empty text takes the same path.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t comma = item.find(',');
    if (comma != std::string::npos) {
      // Without a second comma `find` gives npos, the length stays huge and substr cuts it at the
      // end of the entry, so "1,3001" still yields "3001".
      std::string field = item.substr(comma + 1, item.find(',', comma + 1) - comma - 1);
      ids.push_back(field.empty() ? 0 : std::atoi(field.c_str()));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return ids;
}

bool isActivityExchangeItem(const PlayerExtra& extra, const Pack& pack) {
  if (!extra.fullActivityInfo) return false;
  std::string loot;
  // If several entries are of the world loot type, the text of the last one is used.
  for (const auto& entry : extra.fullActivityInfo->list)
    if (entry && entry->type == AwardConfig::TYPE_WORLD_LOOT) loot = entry->lootInfo;
  for (int32_t id : AwardItemIds(loot))
    if (id == pack.goodsId) return true;
  return false;
}

void ApplyPackUpdate(const std::vector<Ptr<Pack>>& packs) {
  auto extra = SessionExtra();
  if (!extra) return;
  // The whole list is merged before either signal goes out, so red point listeners see the final
  // pack and each signal is raised at most once per push.
  auto merge = SessionPushes::MergePacks(*extra, packs);
  if (merge.heroRedPoints) SessionPushes::Signals().heroRedPoints.Raise();
  if (merge.exchange) SessionPushes::Signals().activityRedPoint.Raise();
}

void ApplyPlayerInfo(const Ptr<Player>& player) {
  if (!player) return;
  auto& state = SessionPushes::State();
  auto& signals = SessionPushes::Signals();
  // Read before anything is stored, since the level comparisons need the old values. With VIP 2
  // and level 9 held and VIP 3 and level 10 pushed, the order is storeVipLevel(3), vipLevelUp,
  // activityRedPoint, upgraded, teamLevelUp, applyPlayer. With no old record only applyPlayer
  // runs.
  Ptr<Player> old = state.currentPlayer ? state.currentPlayer() : Ptr<Player>();
  if (old && old->vipLevel < player->vipLevel) {
    // The pop-up and the activity red points (the VIP daily gift among them) read the new level.
    if (state.storeVipLevel) state.storeVipLevel(player->vipLevel);
    // A running guide holds back only the pop-up; the stored level and the red points still
    // change.
    if (!AskState(state.insideGuide)) signals.vipLevelUp.Raise(player->vipLevel);
    signals.activityRedPoint.Raise();
  }
  if (old && old->level < player->level) {
    signals.upgraded.Raise(player);
    if (!AskState(state.battleShown) && !AskState(state.insideGuide)) signals.teamLevelUp.Raise(old, player);
  }
  // Last on purpose: listeners of `upgraded` still read the previous record from the session.
  if (state.applyPlayer) state.applyPlayer(player);
}

void PlayerActivityUpdate(const Ptr<PlayerActivity>& a) {
  auto extra = SessionExtra();
  if (!a || !extra) return;
  // Only the six fields below are copied into the held info, so its `list`, which
  // isActivityExchangeItem reads, survives the push.
  if (!extra->fullActivityInfo) extra->fullActivityInfo = MakePtr<FullActivityInfo>();
  auto& info = *extra->fullActivityInfo;
  info.receiveChargeLevels = a->receiveChargeLevels;
  info.receiveCostLevels = a->receiveCostLevels;
  info.totalCharge = a->totalCharge;
  info.totalCost = a->totalCost;
  info.roleId = a->roleId;
  info.receiveExchange = a->receiveExchange;
  SessionPushes::Signals().activityRedPoint.Raise();
}

// Type 1 opens a dialog and type 0 a toast; other types show nothing here, though the push's
// signal is still raised.
void ShowServerMsg(int32_t type, const std::string& info) {
  if (type == 1) {
    NetDialog d;
    d.text = info;
    NetScreens::Get().Dialog(d);
  } else if (type == 0) {
    NetScreens::Get().Toast(info);
  }
}

// The open charge screens redraw after a payment.
void refreshViewPanel() { SessionPushes::Signals().refreshChargeScreens.Raise(); }

void ChargeArrivalToast() {
  if (AskState(SessionPushes::State().chargeArrivalToast)) NetScreens::Get().Toast("充值已到账...请查收!!!");
}

void ChargeInfoUpdate(const Ptr<ChargeInfo>& info) {
  if (!info) return;
  if (auto extra = SessionExtra()) {
    if (!extra->vip) extra->vip = MakePtr<Vip>();
    // The new state is stored before the signal, which is raised with false as well, so listeners
    // can also take the red point away.
    auto [state, red] = SessionPushes::FirstChargeAfter(extra->vip->firstCharge, info->diamond);
    extra->vip->firstCharge = state;
    SessionPushes::Signals().firstChargeAward.Raise(red);
  }
  ChargeArrivalToast();
  refreshViewPanel();
}

void AwardByRmb(const std::vector<Ptr<Award>>& awards) {
  ChargeArrivalToast();
  auto& signals = SessionPushes::Signals();
  // Only a single award with an id from 3000 to 3999 gets the role reveal. Two awards, one of them
  // 3500, go to the reward pop-up, as does an empty list.
  if (awards.size() == 1 && awards[0] && awards[0]->itemId >= kRoleCardFirst && awards[0]->itemId <= kRoleCardLast) {
    signals.roleReveal.Raise(awards[0]->itemId);
  } else {
    signals.rewardPopup.Raise(awards);
  }
  auto extra = SessionExtra();
  // Only state 0 moves on to 1; states 1 and 2 stay, so a later purchase does not reopen the
  // first-charge award.
  if (extra && extra->vip && extra->vip->firstCharge == 0) {
    extra->vip->firstCharge = 1;
    signals.firstChargeAward.Raise(true);
  }
  refreshViewPanel();
}

void PusheNewPlayerPet(const Ptr<PlayerPet>& pet) {
  auto extra = SessionExtra();
  if (!pet || !extra) return;
  // A pet already owned is changed in place, so holders of that record see the new growth and
  // quality; its other fields stay as they were.
  for (auto& own : extra->petList) {
    if (own && own->petId == pet->petId) {
      own->growth = pet->growth;
      own->quality = pet->quality;
      SessionPushes::Signals().petChanged.Raise(own);
      return;
    }
  }
  extra->petList.push_back(pet);
  SessionPushes::Signals().petAdded.Raise(pet);
}

void ApplyDecorations(const std::vector<Ptr<PlayerDecoration>>& list) {
  auto extra = SessionExtra();
  if (!extra) return;
  for (const auto& d : list) {
    if (!d) continue;
    bool known = false;
    // The scan covers entries added earlier in this loop too, so an id repeated within one push is
    // stored once. Known decorations are not updated.
    for (const auto& own : extra->playerDecorationList) known = known || (own && own->decorationId == d->decorationId);
    if (!known) extra->playerDecorationList.push_back(d);
  }
}

void PushRoleGarment(const std::vector<Ptr<RoleGarment>>& list) {
  auto extra = SessionExtra();
  if (!extra) return;
  for (const auto& g : list) {
    // Garment 999 is skipped and 1000 is kept; the signal that follows still carries the full
    // list.
    if (!g || g->garmentId < kMinStoredGarment) continue;
    bool known = false;
    for (const auto& own : extra->roleGarmentList) known = known || (own && own->garmentId == g->garmentId);
    if (!known) extra->roleGarmentList.push_back(g);
  }
}

void ApplyFriendHelpOne(const Ptr<FriendHelpInfo>& info) {
  auto extra = SessionExtra();
  if (!info || !extra) return;
  // Replaces the entry of a player already listed; one who is not in the list is not added.
  for (auto& h : extra->helpList)
    if (h && h->playerId == info->playerId) h = info;
}

void OnSessionNotLogin(int32_t) {
  // Only sets a flag. The listener starts the login at its next per-frame step, through the
  // routine the session installed.
  ServerListenerView::ReconnectLogin();
  NetScreens::Get().Toast("正在尝试重连，请稍候");
}

void OnSessionKill(int32_t) {
  // Ignored while nobody is logged in, which includes the case of an unset isLogin hook.
  if (AskState(SessionPushes::State().isLogin)) MessageServerController::TokenTimeOut("登录状态已过期");
}

// Value has to be named by the caller because it cannot be deduced from Field. The pushed value
// replaces the held one unchecked, so a null push clears the field.
template <class Field, class Value>
auto StoreIn(Field field) {
  return [field](const Value& v) {
    if (auto extra = SessionExtra()) (*extra).*field = v;
  };
}

void PusheNewAchievement(const std::vector<int32_t>& list) { SessionPushes::Signals().newAchievements.Raise(list); }
const auto PusheNewPetPlaceInfo = StoreIn<decltype(&PlayerExtra::petPlace), Ptr<PetPlace>>(&PlayerExtra::petPlace);
const auto PushPlayerDefaultRole =
    StoreIn<decltype(&PlayerExtra::playerDefaultRole), Ptr<PlayerDefaultRole>>(&PlayerExtra::playerDefaultRole);
const auto PushPlayerDefendRole =
    StoreIn<decltype(&PlayerExtra::playerDefendRole), Ptr<PlayerDefendRole>>(&PlayerExtra::playerDefendRole);

}  // namespace

namespace SessionPushes {

SessionState& State() {
  static SessionState state;
  return state;
}

SessionSignals& Signals() {
  static SessionSignals signals;
  return signals;
}

// Known goods are updated in place and new ones appended, so a repeated goodsId in one push
// updates the entry just added. The result flags gather over the list: goods 2000 followed by 9500
// leaves heroRedPoints true.
PackMerge MergePacks(PlayerExtra& extra, const std::vector<Ptr<Pack>>& packs) {
  PackMerge result;
  for (const auto& pack : packs) {
    if (!pack) continue;
    Ptr<Pack> own;
    for (const auto& p : extra.packList)
      if (p && p->goodsId == pack->goodsId) own = p;
    if (own) {
      own->goodsCount = pack->goodsCount;
      own->goodsType = pack->goodsType;
      own->packLock = pack->packLock;
    } else {
      extra.packList.push_back(pack);
    }
    result.heroRedPoints =
        result.heroRedPoints || (pack->goodsId >= kHeroGoodsFirst && pack->goodsId <= kHeroGoodsLast);
    // Tested after the merge and skipped once true, so the award text is not parsed again for the
    // remaining packs.
    result.exchange = result.exchange || isActivityExchangeItem(extra, *pack);
  }
  return result;
}

// Gives a player record that came by another road, such as the reconnect login's reply, the same
// apply-then-raise order as the push.
void PlayerInfoPushed(const Ptr<Player>& player) {
  ApplyPlayerInfo(player);
  Of(PushDefault::kPushPlayerInfo).Raise(player);
}

// Returns the new state and whether the red point shows. State 0 with 0 diamonds gives {0, false},
// with 60 it gives {1, true}; 1 and 2 keep their state, and an unknown state falls back to 0.
std::pair<int32_t, bool> FirstChargeAfter(int32_t state, int32_t diamond) {
  switch (state) {
    case 0:
      return diamond > 0 ? std::pair{1, true} : std::pair{0, false};
    case 1:
      return {1, true};
    case 2:
      return {2, false};
    default:
      return {0, false};
  }
}

// The session clears the push table before calling this, so the callbacks go into an empty table.
// The lambdas may hold `signals` by reference because Signals returns a static.
void RegisterAll(PushDefault& pd) {
  using P = PushDefault;
  auto& signals = Signals();
  pd.PushNotice(Relay(P::kPushNotice), true);
  pd.PushPackUpdate(Then(P::kPushPackUpdate, ApplyPackUpdate), true);
  pd.PushRoleUpdate(Relay(P::kPushRoleUpdate), true);
  pd.PushPlayerInfo(Then(P::kPushPlayerInfo, ApplyPlayerInfo), true);
  pd.PushPlayerCareer(
      Then(P::kPushPlayerCareer, StoreIn<decltype(&PlayerExtra::career), Ptr<PlayerCareer>>(&PlayerExtra::career)),
      true);
  pd.PushPlayerActivity(Then(P::kPushPlayerActivity, PlayerActivityUpdate), true);
  // The extension is stored and announced first; the activity red points are worked out from it afterwards.
  pd.PushExtendUpdate(
      After(P::kPushExtendUpdate, [&signals](const Ptr<PlayerExtend>&) { signals.activityRedPoint.Raise(); }), true);
  pd.PushNewMail(Then(P::kPushNewMail, [&signals](int32_t) { signals.newMail.Raise(); }), true);
  pd.PushSessionNotLogin(Then(P::kPushSessionNotLogin, OnSessionNotLogin), true);
  pd.PushSessionKill(Then(P::kPushSessionKill, OnSessionKill), true);
  pd.PushServerMsg(Then(P::kPushServerMsg, ShowServerMsg), true);
  pd.PushDailyInfo(
      Then(P::kPushDailyInfo, StoreIn<decltype(&PlayerExtra::dailyInfo), Ptr<DailyInfo>>(&PlayerExtra::dailyInfo)),
      true);
  // The text is shown as a type 1 message, that is, in a dialog.
  pd.PushItemUseCountModify(Then(P::kPushItemUseCountModify, [](const std::string& text) { ShowServerMsg(1, text); }),
                            true);
  pd.PushChargeInfo(Then(P::kPushChargeInfo, ChargeInfoUpdate), true);
  pd.PushAwardByRMB(Then(P::kPushAwardByRMB, AwardByRmb), true);
  pd.PushPlayerAch(Then(P::kPushPlayerAch, PusheNewAchievement), true);
  pd.PushQuestProgress(Relay(P::kPushQuestProgress), true);
  pd.PushPlayerPet(Then(P::kPushPlayerPet, PusheNewPlayerPet), true);
  pd.PushPetPlace(Then(P::kPushPetPlace, PusheNewPetPlaceInfo), true);
  pd.PushPlayerPermit(Relay(P::kPushPlayerPermit), true);
  pd.PushDailyQuestProgress(Relay(P::kPushDailyQuestProgress), true);
  pd.PlayerDefaultRole(Then(P::kPlayerDefaultRole, PushPlayerDefaultRole), true);
  pd.PlayerDefendRole(Then(P::kPlayerDefendRole, PushPlayerDefendRole), true);
  pd.PushDecorationUpdate(Then(P::kPushDecorationUpdate, ApplyDecorations), true);
  pd.PushRoleGarmentUpdate(Then(P::kPushRoleGarmentUpdate, PushRoleGarment), true);
  pd.PushRoleEquip(Relay(P::kPushRoleEquip), true);
  pd.PushDollHouseItemUpdate(Relay(P::kPushDollHouseItemUpdate), true);
  pd.PushLastingInfo(Then(P::kPushLastingInfo,
                          [&signals](const Ptr<LastingInfo>& info) {
                            // Stored before the red point is raised, so its listeners work from
                            // the new info.
                            if (auto extra = SessionExtra()) extra->lastingInfo = info;
                            signals.tenLuckyDrawRedPoint.Raise();
                          }),
                     true);
  // Relayed pushes change no data in this step; keeping their values is up to the signal's
  // listeners.
  pd.PushRedPoint(Relay(P::kPushRedPoint), true);
  pd.PushFriendHelp(
      Then(P::kPushFriendHelp,
           StoreIn<decltype(&PlayerExtra::helpList), std::vector<Ptr<FriendHelpInfo>>>(&PlayerExtra::helpList)),
      true);
  pd.PushFriendHelpOne(Then(P::kPushFriendHelpOne, ApplyFriendHelpOne), true);
  pd.PushFeedback(Relay(P::kPushFeedback), true);
  pd.PushUserEvent(Relay(P::kPushUserEvent), true);
  pd.PushUserSpeak(Relay(P::kPushUserSpeak), true);
  pd.PushWorldChatMessage(Relay(P::kPushWorldChatMessage), true);
  pd.PushLeagueBossHp(Relay(P::kPushLeagueBossHp), true);
  pd.PushLeagueMineBattleResult(Relay(P::kPushLeagueMineBattleResult), true);
  pd.PushLeagueMine(Relay(P::kPushLeagueMine), true);
  pd.PushLimitActivitiesByRMB(Relay(P::kPushLimitActivitiesByRMB), true);
  pd.PushGmLimitGift(Relay(P::kPushGmLimitGift), true);
  pd.PushBuyRoleGarmentSuccess(Relay(P::kPushBuyRoleGarmentSuccess), true);
}

}  // namespace SessionPushes
