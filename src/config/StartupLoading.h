// Binds the configuration into the start of a session. While the server list is shown, the wrapper runs the
// archive load beside the asset hot update and waits for both, with its progress as the screen's tip. On the
// landing loading screen, LoadSystemConfig preloads the default line-up, applies the archive's failure texts and
// builds the big tables over six frames while it moves the loading bar.
//
// The hot update and the loading bar live with the resources; they meet this code through HotUpdateLink and
// LandingHooks below, which their owners fill.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// The server-list screen's loading tip, as the wrapper drives it. Dead owners are skipped.
struct ServerListTip {
  Callback<std::string> showLoadingInfo;  // empty text hides the tip
  Callback<> fadeOut;                     // plays the tip's fade backwards
};

namespace HotUpdateLink {

// True once the hot update has ended (done, skipped or nothing to fetch); the updater sets it. The wrapper clears
// it whenever it adds an updater, so that a later run waits for the new one.
inline bool updateDone = false;
// True once the updater has set the content address and brought the catalogs up to date: from then on remote
// assets can be fetched, whether or not the player takes the download. Cleared with `updateDone`.
inline bool contentReady = false;

// Adds the hot updater to the never-destroyed object, where it starts its own work, and returns how to remove it.
// Unset: there is no hot update, and the wrapper does not wait for one.
inline std::function<std::function<void()>()> addUpdater;
// The server-list screen's tip while the wrapper runs, where the updater shows its progress texts.
inline ServerListTip serverTip;

}  // namespace HotUpdateLink

namespace DbUtil {
// Ends at once when the store is complete; else shows the tip, adds the hot updater, loads the archive, waits for
// the update, fades the tip out and removes the updater. A failed download's retry runs on its own, unwaited.
Routine LoadXmlZipsWithWrapper(ServerListTip screen);
}  // namespace DbUtil

namespace LandingHooks {

// The loading bar: start a sub-range at `start`, and move within it (0 to 1 of the range).
inline std::function<void(float start, float end)> subLoad;
inline std::function<void(float progress)> easyMove;
// Preloads the default line-up's roles and their effects; the steps wait for it.
inline std::function<Routine()> loadDefaultRoleRes;
// Makes sure the doll house's template dictionary exists.
inline std::function<void()> prepareDollHouse;
// Starts loading a texture into the cache ahead of its use.
inline std::function<void(const std::string& path)> warmUpTexture;
// Keeps the default background of the screens ready.
inline std::function<void()> cacheStaticDefaultBg;

}  // namespace LandingHooks

// The loading steps of one landing loading screen.
class LoadSystemConfig {
 public:
  // Runs the steps as a routine on `llv`; `loadFileFinish` tells the screen that loading is done.
  static void StartLoading(Component& llv, Callback<> loadFileFinish);
  static Routine ReadPersistent(Callback<> loadFileFinish);
  // Applies the failure-code texts of the archive's table, then moves the bar one step of 25.
  static Routine DoLoadXml();
  static void loadOneFinish(int& loaded, float total);
  static void afterLoading(const Callback<>& loadFileFinish);
};
