// The ways into the host platform's customer service: the general conversation, help from the chat window, help
// from the become-stronger screen and help with a purchase, each telling the service who asks by a session source
// and a message card; the host's clipboard; and the game-club button.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "social/service/CustomerService.h"

namespace WxCustomerService {

inline constexpr const char* kServiceImage = "common/img/gm.png";

struct CustomerUserInfo {
  int64_t accountId = 0, playerId = 0;
  std::string serverId, serverName, name;
  int32_t vipLevel = 0, level = 0;
  // The seven values joined by ",", the server name and the player name URL-encoded.
  std::string ToString() const;
};

struct CustomerChargePara {
  std::optional<CustomerUserInfo> userInfo;
  int32_t mallId = 0;
  std::string orderId;
  int32_t count = 0;
  bool iosOrder = false;
  // The user info's text (empty without one), the mall id, order id, count and "True" or "False", joined by ";".
  std::string ToString() const;
};

// The host's game-club button once created (0: not yet).
inline int clubButton = 0;

// The player's values as the service sees them: the player's record and the saved account.
CustomerUserInfo PlayerUserInfo();
// Percent-encodes all but letters, digits and "-_.~".
std::string UrlEncode(const std::string& text);

void WeChatCustomerService();
void WeChatCustomerServiceForHelp();
void WeChatCustomerServiceForStrong(const std::string& from);
void WeChatCustomerServiceForCharge(CustomerChargePara from);
void OnCustomerServiceReturn(const std::string& path, const std::map<std::string, std::string>& query);
void OnCustomerServiceOpen();

void SetClipboard(const std::string& s);
void SetClipboardFail();

void ShowClubButton();
void HideClubButton();
// Where the club button goes on a screen of `width` by `height` pixels.
ClubButtonStyle ClubButtonFor(int width, int height);
void CreateGameClubButton();

}  // namespace WxCustomerService

// An empty helper the host's chat bridge names.
class WxChatHelper {};
