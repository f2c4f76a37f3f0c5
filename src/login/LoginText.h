// Texts that more than one login screen shows.
#pragma once

namespace LoginText {
inline constexpr const char* kAgreeFirst = "请先勾选同意用户协议与隐私政策";
inline constexpr const char* kGuestPrefix = "游客";
inline constexpr const char* kInputHint = "请输入";
}  // namespace LoginText
