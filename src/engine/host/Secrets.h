// Protected storage for passwords and tokens: the desktop keyring (Secret Service), with entries scoped to the
// data folder so that two data folders never see each other's secrets. Where no keyring answers, secrets last
// for this run only; they are never written anywhere in the clear.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Secrets {

// Starts reading the current data folder's entries from the keyring in the background and returns at once; the
// host does so when it joins the frame loop and when the data folder changes. A keyring that has not answered
// within 5 s is given up for this run.
void Start();
// Whether the entries are known. Until then nothing waits: Get answers from this run's changes only (and logs
// once), changes are kept and reach the keyring after the reading, and Protected answers false.
bool Ready();
// Runs `ready` on the main loop once the entries are known (at the next pump when they already are).
void WhenReady(std::function<void()> ready);

std::optional<std::string> Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// True once a keyring has answered and holds the secrets; false when they live in memory for this run.
bool Protected();

// Waits (at most 5 s) until the entries are known and every change has reached the keyring: before the data
// folder changes and before the program ends.
void Flush();
// Reads the entries of the current data folder again (after Paths::SetDataFolder, at the scripted player's
// restart). Secrets held in memory for lack of a keyring survive a reload within the run.
void Reload();

}  // namespace Secrets
