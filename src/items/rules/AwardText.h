// Award lists as text: "type,itemId[,count]" items separated by ";", the form in which rewards travel inside
// configuration rows and server records. A text that breaks the form fails as a whole, so no caller ever acts on
// half a reward list.
//
//   auto awards = GoodsAttribute::stringToAwardList("0,1001,5;3,0,20000");   // five of item 1001, 20000 gold
//   if (!awards) return;                                                      // malformed: already logged
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"

class Award;

namespace GoodsAttribute {

// The awards of a text in order; an empty text gives an empty list; a malformed one gives nothing and a log line.
std::optional<std::vector<Ptr<Award>>> stringToAwardList(std::string_view s);

// One field: the empty field is 0; otherwise an optionally signed decimal that fits 32 bits, blanks around it
// allowed. Anything else gives nothing.
std::optional<int32_t> sti(std::string_view s);

}  // namespace GoodsAttribute
