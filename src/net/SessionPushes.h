// The session's push handlers. When a connection comes up the session subscribes the 41 handlers below, in a fixed
// order; each applies its push to the player's session data and then tells the rest of the client through a
// signal: the push's own signal (SessionPushes::Of(declaration), raised with the decoded values after they were
// applied) and the derived signals of SessionSignals (red points, level-up pop-ups, reward pop-ups). The session
// data itself belongs to the core services, which install SessionState; with nothing installed the handlers only
// raise their signals. Screens that are not open simply do not listen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/PushDefault.h"
#include "api/Remote.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Signal.h"

class PlayerExtra;

// Where the handlers find the session data; installed by the core services.
struct SessionState {
  std::function<Ptr<PlayerExtra>()> playerExtra;        // absent before the player entered the game
  std::function<Ptr<Player>()> currentPlayer;           // the base record held by the session
  std::function<void(const Ptr<Player>&)> applyPlayer;  // copies a pushed record into the session data
  std::function<void(int32_t)> storeVipLevel;           // a risen VIP level, stored before anyone is told
  std::function<bool()> isLogin;
  std::function<bool()> insideGuide;
  std::function<bool()> battleShown;
  std::function<bool()> chargeArrivalToast;  // the channel or terminal shows "充值已到账"
};

struct SessionSignals {
  Signal<> activityRedPoint;
  Signal<> heroRedPoints;                        // every owned hero's red points are to be refreshed
  Signal<bool> firstChargeAward;                 // the first-charge red point, set or cleared
  Signal<int32_t> vipLevelUp;                    // the VIP level-up pop-up (outside the guide)
  Signal<Ptr<Player>, Ptr<Player>> teamLevelUp;  // old and new record: the level-up pop-up (no battle, no guide)
  Signal<Ptr<Player>> upgraded;                  // the level rose (always)
  Signal<int32_t> roleReveal;                    // a bought role card: the single-role reveal
  Signal<std::vector<Ptr<Award>>> rewardPopup;
  Signal<> refreshChargeScreens;    // the open charge screens redraw after a payment
  Signal<Ptr<PlayerPet>> petAdded;  // a pet new to the player (its view data is made once, marked new)
  Signal<Ptr<PlayerPet>> petChanged;
  Signal<> newMail;
  Signal<std::vector<int32_t>> newAchievements;
  Signal<> tenLuckyDrawRedPoint;
};

namespace SessionPushes {

SessionState& State();
SessionSignals& Signals();

template <class D>
struct SignalOf;
template <FixedName N, class... R>
struct SignalOf<Push<N, Reply<R...>>> {
  using type = Signal<Held<R>...>;
};
// The signal of one push, raised after its handler applied it.
template <class D>
typename SignalOf<D>::type& Of(const D&) {
  static typename SignalOf<D>::type signal;
  return signal;
}

// Connects the handlers to the core services (the session data, Global's flags, the event hub); once.
void BindCore();

// Subscribes the 41 handlers on `pd`, in their fixed order.
void RegisterAll(PushDefault& pd);
// The player-information handler, as a push runs it; the session runs it too after its own reconnect login.
void PlayerInfoPushed(const Ptr<Player>& player);

// How many handlers RegisterAll subscribes.
inline constexpr int kHandlerCount = 41;

// Rules of the handlers, for their tests.
struct PackMerge {
  bool heroRedPoints = false;
  bool exchange = false;
};
PackMerge MergePacks(PlayerExtra& extra, const std::vector<Ptr<Pack>>& packs);
// The first-charge state after a charge of `diamond`: the new state and whether the award's red point shows.
std::pair<int32_t, bool> FirstChargeAfter(int32_t state, int32_t diamond);

}  // namespace SessionPushes
