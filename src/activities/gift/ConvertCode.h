// Gift codes: the profile's gift-code panel sends the code the player typed and reports what the server granted.
// A rejected code comes back as a server failure with its message, which the call's context shows.
#pragma once
#include <optional>
#include <string>

namespace ConvertCode {

inline constexpr const char* kEmpty = "兑换码不能为空!!!!";
inline constexpr const char* kDone = "兑换码兑换成功! 请到邮箱查看所得兑换道具！！！";

// The code to send: the input without white space at either end; none when nothing is left.
std::optional<std::string> CodeToSend(const std::string& input);
// The exchange button: a blank code toasts; otherwise the code goes out and the input is emptied at once. A reply
// with awards toasts the success and returns the profile to its information panel.
void OnClickConvertButton(const std::string& input);

}  // namespace ConvertCode
