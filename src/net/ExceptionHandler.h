// The failure codes that need more than their message: a purchase offer, a reset offer on the gate screen, a
// reconnect, or a message built from the failure's text. The listener asks it before it shows a code's message.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class BizException;

namespace ExceptionHandler {

// True when the failure was handled here and nothing more is to be shown.
bool HandleMoreException(const BizException& be);

// The name of the item (or house item) whose id is the first comma-separated field of the failure's text: "*"
// when that field is not a number, empty when there is no such item.
std::string FindItemNameByFirstPos(const BizException& be);
std::string FindHouseItemNameByFirstPos(const BizException& be);

// Reopens the session's connection, when a session exists.
void ReconnectIfNotLogin();
// How the session reopens its connection; the session installs it.
inline std::function<void()> reconnectIfNotLogin;

}  // namespace ExceptionHandler
