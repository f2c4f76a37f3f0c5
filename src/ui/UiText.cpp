/*
 * Shortens amounts by integer division, dropping the remainder: 99999 stays whole, while 129999
 * becomes "12万".
 */
#include "ui/UiText.h"

namespace UiText {

std::string DisplayValueResource(int64_t value) {
  constexpr int64_t kPlainBelow = 100000, kWan = 10000, kYi = 100000000;
  if (value < kPlainBelow) return std::to_string(value);
  if (value < kYi) return std::to_string(value / kWan) + "万";
  return std::to_string(value / kYi) + "亿";
}

}  // namespace UiText
