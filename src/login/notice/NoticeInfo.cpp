/*
 * Removes the charge tags from a notice's text and, when charging is hidden, also what stands
 * between them.
 */
#include "login/NoticeInfo.h"

#include "core/ReleaseSwitches.h"

namespace {
constexpr std::string_view kOpen = "<CHARGE>", kClose = "</CHARGE>";

void EraseAll(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}
}  // namespace

std::string NoticeInfo::HideChargeInfo(std::string text, bool showCharge) {
  if (showCharge) {
    EraseAll(text, kOpen);
    EraseAll(text, kClose);
    return text;
  }
  size_t from = 0;
  for (size_t open = text.find(kOpen, from); open != std::string::npos; open = text.find(kOpen, from)) {
    const size_t close = text.find(kClose, open + kOpen.size());
    // An opening tag with no closing tag after it ends the search and stays in the text.
    if (close == std::string::npos) break;
    // In "A<CHARGE>B</CHARGE>C" open is 1 and close is 10, so 10 + 9 - 1 = 18 characters go and
    // "AC" stays.
    text.erase(open, close + kClose.size() - open);
    from = open;
  }
  return text;
}

void NoticeInfo::CheckHideChargeInfo() { content = HideChargeInfo(std::move(content), Global::ShowCharge()); }
