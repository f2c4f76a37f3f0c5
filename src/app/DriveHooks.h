// What the scripted player asks of the screens: a table that the UI framework and the login road fill when they
// exist, so that the player needs no knowledge of them. A hook left empty makes the command that needs it fail with
// a message that says which hook is missing.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace DriveHooks {

struct Table {
  // Starts walking the real login screens with this account.
  std::function<void(const std::string& username, const std::string& password)> enter;
  // Whether that walk reached the landing: where the hall opens, or would in a build without one.
  std::function<bool()> landed;
  // The controller class name of the screen on top of the screen stack ("MainGameController").
  std::function<std::string()> topScreen;
  // Whether that screen's view has been built and shown.
  std::function<bool()> topScreenShown;
  // Openers of screens that no button leads to, by controller name.
  std::map<std::string, std::function<void()>> openers;
};

Table& Get();
// Fills the table from the built features; the app calls it once they have registered.
void Fill();

}  // namespace DriveHooks
