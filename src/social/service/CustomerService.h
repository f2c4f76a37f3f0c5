// The host platform's customer service, as small interfaces of ours: the customer-service conversation, opened
// with a session source and a message card, and the game-club button. Outside the host platform a local stand-in
// logs each call and completes it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

struct CustomerServiceCard {
  std::string sessionFrom;
  bool showMessageCard = true;
  std::string title, path, image;
};

// The game-club button as the host platform draws it: kind, icon and its frame in screen pixels.
struct ClubButtonStyle {
  int kind = 1, icon = 3;
  int left = 0, top = 0, width = 40, height = 40;
};

class CustomerServiceHost {
 public:
  virtual ~CustomerServiceHost() = default;
  // `success` gets the path and the query pairs the service returned; `complete` runs whatever happened.
  virtual void OpenConversation(
      const CustomerServiceCard& card,
      std::function<void(const std::string& path, const std::map<std::string, std::string>& query)> success,
      std::function<void()> complete) = 0;
  // Returns an id for the created button (0: none).
  virtual int CreateGameClubButton(const ClubButtonStyle& style) = 0;

  static CustomerServiceHost& Installed();
  static void Install(std::shared_ptr<CustomerServiceHost> host);
};

class LocalCustomerServiceHost : public CustomerServiceHost {
 public:
  void OpenConversation(const CustomerServiceCard& card,
                        std::function<void(const std::string&, const std::map<std::string, std::string>&)> success,
                        std::function<void()> complete) override;
  int CreateGameClubButton(const ClubButtonStyle& style) override;
};
