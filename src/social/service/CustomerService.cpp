/*
 * Holds the one customer service host in use and supplies a local one, which logs a request and
 * answers it itself.
 */
#include "social/service/CustomerService.h"

#include "core/Log.h"
#include "core/PersistInstance.h"

namespace {

// Built on first use, so it is ready whichever of Installed and Install is called first.
std::shared_ptr<CustomerServiceHost>& InstalledServiceHost() {
  static std::shared_ptr<CustomerServiceHost> host = std::make_shared<LocalCustomerServiceHost>();
  return host;
}

}  // namespace

CustomerServiceHost& CustomerServiceHost::Installed() { return *InstalledServiceHost(); }

void CustomerServiceHost::Install(std::shared_ptr<CustomerServiceHost> host) {
  // Null brings back a fresh local host, so Installed has an object to refer to.
  InstalledServiceHost() = host ? std::move(host) : std::make_shared<LocalCustomerServiceHost>();
}

void LocalCustomerServiceHost::OpenConversation(
    const CustomerServiceCard& card,
    std::function<void(const std::string&, const std::map<std::string, std::string>&)> success,
    std::function<void()> complete) {
  Log::i("customer service: " + card.sessionFrom + " | " + card.title + " | " + card.path + " | " + card.image);
  // The local conversation opens and closes at once, returning to where the card points.
  PersistInstance::Instance().RunNextFrame([path = card.path, success, complete] {
    // Runs a frame later, after OpenConversation has returned; `success` comes before `complete`.
    if (success) success(path, {});
    if (complete) complete();
  });
}

int LocalCustomerServiceHost::CreateGameClubButton(const ClubButtonStyle& s) {
  // Ids start at 1, as 0 means no button.
  static int next = 0;
  Log::i("game club button at " + std::to_string(s.left) + "," + std::to_string(s.top) + " " + std::to_string(s.width) +
         "x" + std::to_string(s.height));
  return ++next;
}
