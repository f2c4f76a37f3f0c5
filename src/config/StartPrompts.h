// The one dialog that the start-up loaders share while the server list is shown: the configuration archive asks
// for a retry and the hot update asks to download, to retry or to repair. Prompts raised side by side queue up
// here and are shown one at a time, so a prompt raised while another is open is shown once that one closes
// instead of being lost. The loaders call `Ask`; unless `showDialog` is set, the game's dialog shows them.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace StartPrompts {

// Shows the one-button dialog (title "提示") and calls `pressed` once when its button is pressed.
inline std::function<void(const std::string& text, std::function<void()> pressed)> showDialog;

// Shows `text` now when no prompt is open, else after those before it have closed. `onPressed` runs when its
// button is pressed, after the dialog closed and before the next prompt shows.
void Ask(std::string text, std::function<void()> onPressed);

bool IsOpen();
size_t Waiting();  // prompts queued behind the open one
// Forgets every prompt (a new session of the client in tests).
void Reset();

}  // namespace StartPrompts
