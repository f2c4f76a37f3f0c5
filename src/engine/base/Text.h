// Text helpers. Lengths and cuts of player-visible text count UTF-16 units, as the game's rules do.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Text {

// Length in UTF-16 code units (a character outside the basic plane counts 2). Invalid bytes count 1 each.
int Utf16Length(std::string_view utf8);

// The first `units` UTF-16 units of the text; a character that would be split in two is left out.
std::string Utf16Cut(std::string_view utf8, int units);

// Splits on every `sep`; empty fields are kept ("a,,b" gives three).
std::vector<std::string> Split(std::string_view s, std::string_view sep);
std::vector<std::string> Split(std::string_view s, char sep);

// Removes ASCII white space (and U+3000, the ideographic space) from both ends.
std::string Trim(std::string_view s);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
std::string Join(const std::vector<std::string>& parts, std::string_view sep);

// Strict parsing: the whole text (after trimming ASCII blanks) must be the number, within range; else nullopt.
std::optional<int64_t> ParseInt64(std::string_view s);
std::optional<int32_t> ParseInt(std::string_view s);
// Locale-independent; accepts "1", "1.5", "-2e3"; refuses "", "1x", "nan".
std::optional<double> ParseDouble(std::string_view s);
std::optional<float> ParseFloat(std::string_view s);

// Shortest text that reads back to the same value, independent of the locale ("1.5", "0.1", "3").
std::string FormatFloat(float v);
// General format with at most 15 significant digits, independent of the locale: 7.000000000000001 reads "7",
// 0.07 * 100 reads "7", 1e20 reads "1E+20".
std::string FormatDouble(double v);

// The code points of a UTF-8 text; invalid bytes become U+FFFD.
std::u32string ToUtf32(std::string_view utf8);
std::string FromUtf32(std::u32string_view text);

}  // namespace Text
