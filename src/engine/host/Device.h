// Small services of the device: the clipboard, opening a web link in the browser, quitting, and the network
// reachability that the hot update watches (settable, so that tests and the scripted player can cut it).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Device {

// The system clipboard once the window is up; before that, and without a display, a clipboard of this process.
void SetClipboardText(std::string_view text);
std::string ClipboardText();

// Opens an http:// or https:// address in the browser; any other address is refused (false) and logged.
bool OpenLink(std::string_view url);
// Replaces the browser (the scripted player and tests record the links instead).
void SetLinkOpener(std::function<void(const std::string&)> opener);

// Asks the program to end after the current frame.
void Quit();
bool QuitRequested();

enum class Reachability { None, Carrier, Local };
Reachability GetReachability();
void SetReachability(Reachability r);

}  // namespace Device
