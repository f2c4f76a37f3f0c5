/*
 * Cuts a journey line into words: the comment goes first, then each word is stored beside the text
 * that follows it. Quotes and escapes stay in the words until Unquote takes them off.
 */
#include "drive/Journey.h"

#include <cctype>

namespace Journey {

namespace {
// A # within a word, as in a#b or #1, is kept.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))) &&
               (i + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[i + 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}
}  // namespace

Split Words(const std::string& raw) {
  std::string line = StripComment(raw);
  Split s;
  size_t i = 0;
  auto blank = [&](size_t k) { return std::isspace(static_cast<unsigned char>(line[k])); };
  for (;;) {
    while (i < line.size() && blank(i)) ++i;
    if (i >= line.size()) break;
    size_t start = i;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
      // With no closing quote the word runs to the line's end; the clamp matters after a last
      // backslash, which steps i past it.
      i = std::min(i + 1, line.size());
    } else {
      while (i < line.size() && !blank(i)) ++i;
    }
    s.words.push_back(line.substr(start, i - start));
    size_t after = i;
    while (after < line.size() && blank(after)) ++after;
    std::string rest = line.substr(after);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    // Pushed once per word, so both lists share indices: "a b  c" gives "b  c", "c" and an empty
    // rest.
    s.rest.push_back(rest);
  }
  return s;
}

bool IsQuoted(const std::string& w) { return w.size() >= 2 && w.front() == '"' && w.back() == '"'; }

std::string Unquote(const std::string& w) {
  if (!IsQuoted(w)) return w;
  std::string out;
  for (size_t i = 1; i + 1 < w.size(); ++i) {
    // Any escaped character stands for itself, so \n gives n; a backslash just before the final
    // quote stays.
    if (w[i] == '\\' && i + 2 < w.size()) ++i;
    out += w[i];
  }
  return out;
}

}  // namespace Journey
