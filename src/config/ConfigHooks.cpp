/*
 * Each function calls its hook when one is set and otherwise goes to the game's own service. The
 * hook is tested at every call, so setting or clearing one takes effect from the next call on.
 */
#include "config/ConfigHooks.h"

#include "core/Global.h"
#include "core/UserInstance.h"
#include "engine/host/Device.h"
#include "model/ActivityRecords.h"
#include "model/PlayerRecords.h"
#include "net/ManagedException.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"

namespace ConfigHooks {

std::string ArchiveAddress() { return archiveAddress ? archiveAddress() : Global::xmlFile; }

bool HasGuide() { return hasGuide ? hasGuide() : Global::hasGuide; }

std::vector<Ptr<ActivityControl>> Activities() {
  if (activities) return activities();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // Returned by value, so the caller can change its list without touching the player's.
  return extra ? extra->activityList : std::vector<Ptr<ActivityControl>>{};
}

void AddFailureText(int32_t code, const std::string& text) {
  if (addFailureText)
    addFailureText(code, text);
  else
    ManagedException::AddMoreException(code, text);
}

void Toast(const std::string& text) {
  if (toast)
    toast(text);
  else
    MsgToastController::Show(text);
}

void Message(const std::string& text, std::function<void()> ok) {
  if (message) {
    message(text, std::move(ok));
    return;
  }
  Callback<> action;
  // Without a handler the callback stays unset instead of wrapping an empty function, which would
  // throw when called.
  if (ok) action = Callback<>(std::move(ok));
  MessageController::Get().Show(text, action);
}

void Quit() {
  if (quit)
    quit();
  else
    Device::Quit();
}

}  // namespace ConfigHooks
