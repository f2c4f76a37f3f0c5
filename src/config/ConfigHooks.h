// What the configuration loader needs of the services beside it: the session's addresses and guide switch, the
// player's activities, the failure-code texts, the dialog, the toast and quitting. Each hook left unset reaches
// the game's own service (Global, UserInstance, ManagedException, the dialog and toast controllers); tests and
// the scripted player set them to watch or replace what the loader does.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"

class ActivityControl;

namespace ConfigHooks {

// The configuration archive's address from the login reply ("configUrl"); empty before login.
inline std::function<std::string()> archiveAddress;
std::string ArchiveAddress();

// False once the player chose to skip the newbie guide.
inline std::function<bool()> hasGuide;
bool HasGuide();

// The activity list of the player's extra snapshot; empty before it arrives.
inline std::function<std::vector<Ptr<ActivityControl>>()> activities;
std::vector<Ptr<ActivityControl>> Activities();

// Sets the text shown for a server failure code, replacing the built-in one.
inline std::function<void(int32_t code, const std::string& text)> addFailureText;
void AddFailureText(int32_t code, const std::string& text);

// A short toast.
inline std::function<void(const std::string& text)> toast;
void Toast(const std::string& text);

// The shared one-button message dialog; `ok` runs when its button is pressed.
inline std::function<void(const std::string& text, std::function<void()> ok)> message;
void Message(const std::string& text, std::function<void()> ok = {});

// Ends the application.
inline std::function<void()> quit;
void Quit();

}  // namespace ConfigHooks
