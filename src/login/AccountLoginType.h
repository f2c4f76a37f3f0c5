// The account server's operations, by the name each is sent under as the form field "method".
#pragma once
#include <string_view>

enum class AccountLoginType {
  login,
  fastLogin,
  zqLogin,
  fullLogin,
  register_,
  guestRegister,
  bindAccount,
  queryProtocols
};

// The text sent as the form field "method".
constexpr std::string_view MethodName(AccountLoginType type) {
  switch (type) {
    case AccountLoginType::login:
      return "login";
    case AccountLoginType::fastLogin:
      return "fastLogin";
    case AccountLoginType::zqLogin:
      return "zqLogin";
    case AccountLoginType::fullLogin:
      return "fullLogin";
    case AccountLoginType::register_:
      return "register";
    case AccountLoginType::guestRegister:
      return "guestRegister";
    case AccountLoginType::bindAccount:
      return "bindAccount";
    case AccountLoginType::queryProtocols:
      return "queryProtocols";
  }
  return {};
}
