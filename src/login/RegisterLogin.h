// Plugs the road into the game into the app: the first screens, their cells and the scripted player's walk
// through them. Call once at start, after the UI frame registered.
#pragma once
#include <string>

void RegisterLogin();

namespace LoginDrive {
// Walks the real screens with this account: the login screen's inputs and buttons, the server list's start.
void Enter(const std::string& username, const std::string& password);
// Whether the walk has reached the landing (the hall, or where the hall would open in a build without it).
bool Landed();
}  // namespace LoginDrive
