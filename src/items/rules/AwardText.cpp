/*
 * Reads award texts in three steps: the list is split into items, each item into fields, and each
 * field is read as a number. A failure at any depth comes back as an empty optional and ends the
 * whole parse; the log line is written once, at the list level. The pieces are views into the
 * caller's text, which must outlive the call.
 */
#include "items/rules/AwardText.h"

#include <charconv>
#include <string>

#include "core/Log.h"
#include "model/ItemRecords.h"

namespace {

constexpr char kItemSeparator = ';';
constexpr char kFieldSeparator = ',';
constexpr size_t kTypeField = 0, kIdField = 1, kCountField = 2;

// Splits keeping empty pieces, so "a;" has two pieces and ";" has two empty ones.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view s, char sep) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      pieces.push_back(s.substr(start));
      return pieces;
    }
    pieces.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<Ptr<Award>> ParseItem(std::string_view piece) {
  std::vector<std::string_view> fields = SplitKeepingEmpty(piece, kFieldSeparator);
  // A closing ";" leaves an empty last piece with one field, so "0,1001,5;" fails as a whole.
  if (fields.size() <= kIdField) return std::nullopt;
  auto award = MakePtr<Award>();
  auto type = GoodsAttribute::sti(fields[kTypeField]);
  auto id = GoodsAttribute::sti(fields[kIdField]);
  if (!type || !id) return std::nullopt;
  award->type = *type;
  award->itemId = *id;
  // Without a count, `num` keeps the value a new Award has; an empty count, as in "0,1001,", sets
  // it to 0. Fields after the third are not read.
  if (fields.size() > kCountField) {
    auto num = GoodsAttribute::sti(fields[kCountField]);
    if (!num) return std::nullopt;
    award->num = *num;
  }
  return Ptr<Award>(award);
}

}  // namespace

namespace GoodsAttribute {

std::optional<int32_t> sti(std::string_view s) {
  // Tested before trimming: "" is 0, but a field of blanks alone is malformed.
  if (s.empty()) return 0;
  s = Trim(s);
  if (s.empty()) return std::nullopt;
  // `from_chars` takes a minus but no plus, so the plus is removed here. A second sign must be
  // refused by hand, or "+-5" would read as -5.
  if (s.front() == '+') {
    s.remove_prefix(1);
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
  // The end check refuses "12x", the error code 2147483648.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<Ptr<Award>>> stringToAwardList(std::string_view s) {
  std::vector<Ptr<Award>> list;
  if (s.empty()) return list;
  for (std::string_view piece : SplitKeepingEmpty(s, kItemSeparator)) {
    auto award = ParseItem(piece);
    if (!award) {
      GLog::LogError("malformed award text \"", std::string(s), "\" at \"", std::string(piece), "\"");
      return std::nullopt;
    }
    list.push_back(*award);
  }
  return list;
}

}  // namespace GoodsAttribute
