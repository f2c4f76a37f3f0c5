// Protected storage for passwords and tokens: the desktop keyring (Secret Service), with entries scoped to the
// data folder so that two data folders never see each other's secrets. Where no keyring answers, secrets last
// for this run only; they are never written anywhere in the clear.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Secrets {

std::optional<std::string> Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// True while a keyring holds the secrets; false when they live in memory for this run.
bool Protected();

// Waits until every change has reached the keyring (tests, and before the program ends).
void Flush();
// Reads the entries of the current data folder again (after Paths::SetDataFolder, at the scripted player's
// restart). Secrets held in memory for lack of a keyring survive a reload within the run.
void Reload();

}  // namespace Secrets
