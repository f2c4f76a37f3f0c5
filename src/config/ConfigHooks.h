// What the configuration loader needs of the services beside and above it: the session's addresses and guide
// switch, the player's activities, the failure-code texts, the toast and quitting. `app/` fills these when it
// plugs the game together; each is quiet or a plain default until then, so the loader runs alone in tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class ActivityControl;

namespace ConfigHooks {

// The configuration archive's address from the login reply ("configUrl"); empty before login.
inline std::function<std::string()> archiveAddress;
inline std::string ArchiveAddress() { return archiveAddress ? archiveAddress() : std::string(); }

// False once the player chose to skip the newbie guide.
inline std::function<bool()> hasGuide;
inline bool HasGuide() { return hasGuide ? hasGuide() : true; }

// The activity list of the player's extra snapshot; empty before it arrives.
inline std::function<std::vector<Ptr<ActivityControl>>()> activities;

// Sets the text shown for a server failure code, replacing the built-in one.
inline std::function<void(int32_t code, const std::string& text)> addFailureText;

// A short toast.
inline std::function<void(const std::string& text)> toast;
inline void Toast(const std::string& text) {
  if (toast) toast(text);
}

// Ends the application.
inline std::function<void()> quit;

}  // namespace ConfigHooks
