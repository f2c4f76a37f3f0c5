// The account server's operations: URL-encoded form posts whose "method" names the operation, answered with JSON.
// Logins and registrations are signed (an MD5 over the name, the password, the device fields and two words shared
// with the client); a bad signature is refused with 404, a wrong password with 403, an unknown name with 414.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sandbox/Accounts.h"

struct SandboxKeys;

namespace AccountForms {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Decodes "a=1&b=x%20y" (plus signs are blanks).
Fields Decode(std::string_view body);
std::string Field(const Fields& fields, std::string_view name);

// The signature the client puts in "clientSign" for a login or registration.
std::string FormSign(const SandboxKeys& keys, std::string_view name, std::string_view password, std::string_view imei,
                     std::string_view terminal, std::string_view channel);
// The signature of a game socket's address.
std::string SocketSign(const SandboxKeys& keys, std::string_view accountId, std::string_view serverId,
                       std::string_view time);

struct Site {
  std::string baseUrl;      // ends in "app/v2/"
  std::string contentUrl;   // ends in "content/"
  std::string gameAddress;  // host:port of the game socket
  std::string archive;      // the configuration archive's path below the content address
  std::string catalogHash;  // the catalog's version
  // A newer client to download: its page and the text of the login reply (none: this client is current).
  std::string updateUrl, updateText;
};

// Answers one operation; `path` is "account.do" or "myOwnServer.do". The text is the JSON body (or plain text for
// the share parameters). `spentCodes`: the mini-game host's one-time login codes already used on this stand-in.
std::string Answer(Accounts& accounts, const SandboxKeys& keys, const Site& site, std::string_view path,
                   const Fields& fields, std::set<std::string>& spentCodes);

}  // namespace AccountForms
