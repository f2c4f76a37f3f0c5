/*
 * Handles UTF-8 text: measuring and cutting it in UTF-16 units, splitting, trimming, replacing and
 * joining it, and converting it to and from numbers and UTF-32. Decode is the single reader of
 * code points behind the measuring, cutting and UTF-32 functions, so they agree on how malformed
 * bytes count. The parsers share NumberText for their clean-up and return an empty optional on
 * failure instead of throwing.
 */
#include "engine/base/Text.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Decodes one code point at `i`, advancing it. Invalid sequences give U+FFFD and advance one byte.
char32_t Decode(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte give the sequence length; 0 marks a byte that can't start one.
  // 0xE3 has 14 in its top four bits, so E3 80 80 is three bytes long and decodes to U+3000.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    // Only the first byte is skipped, so the byte that broke the sequence is read again as a
    // possible start.
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Spelled out instead of using isspace, whose answer depends on the locale.
bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && IsAsciiBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

namespace Text {

int Utf16Length(std::string_view s) {
  int n = 0;
  // Code points from U+10000 up take a surrogate pair in UTF-16, so they count as two.
  for (size_t i = 0; i < s.size();) n += Decode(s, i) >= 0x10000 ? 2 : 1;
  return n;
}

std::string Utf16Cut(std::string_view s, int units) {
  int n = 0;
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    int w = Decode(s, i) >= 0x10000 ? 2 : 1;
    // Stops before a character that doesn't fit whole. An "a" followed by an emoji outside the
    // 16-bit range is 3 units, and cutting it to 2 gives just "a".
    if (n + w > units) return std::string(s.substr(0, start));
    n += w;
  }
  return std::string(s);
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty input gives one empty string,
// so the result has at least one element.
std::vector<std::string> Split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  // An empty separator would match at every position without advancing, so the text is returned
  // whole.
  if (sep.empty()) {
    out.emplace_back(s);
    return out;
  }
  size_t pos = 0;
  for (;;) {
    size_t next = s.find(sep, pos);
    if (next == std::string_view::npos) {
      out.emplace_back(s.substr(pos));
      return out;
    }
    out.emplace_back(s.substr(pos, next - pos));
    pos = next + sep.size();
  }
}

std::vector<std::string> Split(std::string_view s, char sep) { return Split(s, std::string_view(&sep, 1)); }

std::string Trim(std::string_view s) {
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  // Removing one kind of space can expose the other, so the passes repeat until one removes
  // nothing.
  for (;;) {
    std::string_view before = s;
    s = TrimAscii(s);
    while (s.substr(0, 3) == kIdeographicSpace) s.remove_prefix(3);
    while (s.size() >= 3 && s.substr(s.size() - 3) == kIdeographicSpace) s.remove_suffix(3);
    if (s.size() == before.size()) return std::string(s);
  }
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view x) {
  return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  // The search resumes after the match in the source, so text put in by a replacement is not
  // searched again.
  for (size_t next; (next = s.find(from, pos)) != std::string_view::npos; pos = next + from.size()) {
    out.append(s.substr(pos, next - pos));
    out.append(to);
  }
  out.append(s.substr(pos));
  return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(sep);
    out.append(parts[i]);
  }
  return out;
}

namespace {
// Trims, and drops one leading '+' (which from_chars refuses) unless a sign follows it.
std::optional<std::string_view> NumberText(std::string_view s) {
  s = TrimAscii(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Without this test, "+-5" would lose its plus and parse as -5.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  return s;
}
}  // namespace

std::optional<int64_t> ParseInt64(std::string_view text) {
  auto t = NumberText(text);
  if (!t) return std::nullopt;
  std::string_view s = *t;
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Both overflow and leftover characters fail, so "12px" is refused instead of read as 12.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int32_t> ParseInt(std::string_view s) {
  auto v = ParseInt64(s);
  // The number is parsed in 64 bits first, so 3000000000 is read correctly and then refused for
  // its range.
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(*v);
}

template <class T>
std::optional<T> ParseFinite(std::string_view text) {
  auto t = NumberText(text);
  if (!t) return std::nullopt;
  std::string_view s = *t;
  // Whole numbers of up to seven digits, most of what templates and tables hold ("880 96"), are exact in a float:
  // read without the general parser, to the same value (and sign, for "-0").
  const bool negative = s.front() == '-';
  const std::string_view digits = negative ? s.substr(1) : s;
  // Seven digits reach at most 9999999, below 2^24 (16777216), up to which a float holds every
  // whole number.
  if (!digits.empty() && digits.size() <= 7 &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int32_t n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    const T v = static_cast<T>(n);
    // The sign is applied after the conversion to T, since an integer zero has no sign to carry
    // over.
    return negative ? -v : v;
  }
  T v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts "inf" and "nan"; the finite test turns those away.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseFinite<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFinite<float>(text); }

std::string FormatFloat(float v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, p);
}

std::string FormatDouble(double v) {
  char buf[64];
  // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3", but the text may
  // not read back as the identical double. 1e20 gives "1E+20" after the loop below.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string text(buf, p);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::u32string ToUtf32(std::string_view s) {
  std::u32string out;
  // Malformed bytes become U+FFFD, so converting there and back with FromUtf32 doesn't restore
  // them.
  for (size_t i = 0; i < s.size();) out += Decode(s, i);
  return out;
}

std::string FromUtf32(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) Encode(c, out);
  return out;
}

}  // namespace Text
