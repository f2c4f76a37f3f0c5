// What the UI frame needs of the services above and beside it: the session, the network, sounds, scenes and
// the player's data. `app/` fills these when it plugs the game together; each is quiet or a plain default until
// then, so the frame runs alone in tests and an unbuilt service needs no stand-in class.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "core/ReleaseSwitches.h"
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"

class BaseView;

// The amounts that the top bar shows.
struct TopBarAmounts {
  int64_t gold = 0, diamond = 0, energy = 0, friendShip = 0, leagueContribution = 0, personContribution = 0, power = 0;
};

namespace UiHooks {

// Plays a sound effect by name ("uiCommon/OpenPanel").
inline std::function<void(const std::string&)> playSound;
inline void PlaySound(const std::string& name) {
  if (playSound) playSound(name);
}

// Loads a scene by name: the scene system unloads the old scene's nodes and builds the next, whose UI manager
// then starts. Without one a scene load only records the name.
inline std::function<void(const std::string& scene)> loadScene;
// The name of the loaded scene ("BeginGame", "Main", ...).
inline std::string currentScene = "BeginGame";

// Whether the build and device offer recharging; screens marked limited open only while it is true. Unset, the
// release switches answer.
inline std::function<bool()> showCharge;
inline bool ShowCharge() { return showCharge ? showCharge() : Global::ShowCharge(); }

// Whether the screen under the top bar keeps the player on it for now (a guided step that only its own taps move
// on): the bar's purchase and recharge buttons then open nothing over it.
inline std::function<bool()> holdsPlayer;
inline bool HoldsPlayer() { return holdsPlayer && holdsPlayer(); }

// The main hall's "slide the button bars in when shown again": opening a module sets it, a window over a module
// clears it.
inline std::function<void(bool)> setHallTweenIn;
inline void SetHallTweenIn(bool on) {
  if (setHallTweenIn) setHallTweenIn(on);
}

// The session: whether a player is logged in and the session object is ready; sending the heartbeat.
inline std::function<bool()> sessionReady;
inline std::function<void()> sendHeartbeat;

// Log-out: ask the server to log out (the reply or a 3000 ms time-out then runs `done`); when unset, the UI
// manager sends "StartHandler.logout" itself. The tear-down steps of the services beside the UI (chat, guide, user
// data, the socket) listen to `onTearDown`.
inline std::function<void(std::function<void()> done)> serverLogout;
inline Signal<> onTearDown;
// Set by the login platforms: when the build logs in through the channel SDK, asks it to log out and answers true
// (its log-out event then calls `UIManager::ChannelBackMainOK`); false on the other builds. Unset or false, log-out
// tears down at once without telling the server.
inline std::function<bool()> channelLogout;
// Whether a view belongs to the login road (the login button screen, the server list).
inline std::function<bool(const BaseView&)> isLoginRoadView;

// The rolling server notices and loudspeaker messages, run on the UI manager while in the game.
inline std::function<Routine()> rollNotice;
inline std::function<Routine()> rollUserSpeak;

// After a battle: the effect dictionaries are cleared, the handles of the last battle preloader are handed over
// (none when none was kept) and the battle scene lets its live data go.
inline std::function<void()> clearBattleFxs;
inline std::function<std::optional<std::vector<AssetHandle>>()> takeBattlePreload;
inline std::function<void()> releaseBattleScene;

// The player's amounts for the top bar, none before login; unset, the session's user data gives them.
inline std::function<std::optional<TopBarAmounts>()> topBarAmounts;

// Raised while a dialog is open and after it closed: screens hide and show their 3D model. The two calls raise
// the event hub's events and these signals.
inline Signal<> hideHenshinModel;
inline Signal<> showHenshinModel;
void HideHenshinModel();
void ShowHenshinModel();

// Raised by the host when the game window gains (true) or loses (false) the focus.
inline Signal<bool> onApplicationFocus;

// Adverts: whether the player's adverts are on, and playing a rewarded advert of a type.
inline std::function<bool()> adsOn;
inline std::function<void(int type)> playAd;

}  // namespace UiHooks
