// The terminal codes that the client reports to the account and game servers.
#pragma once
#include <string_view>

namespace TerminalConst {
inline constexpr std::string_view IOS = "APPLE";
inline constexpr std::string_view GOOGLE = "google";
inline constexpr std::string_view LOCAL = "TEST";
inline constexpr std::string_view IP = "STD";
// The distribution channel's own constant carries the same code.
inline constexpr std::string_view STD_CHANNEL = "STD";
}  // namespace TerminalConst
