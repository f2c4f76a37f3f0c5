// The words of a journey line: blanks separate words, "double quotes" hold a text with blanks (\" and \\ inside),
// and " # " starts a comment. Quoted words keep their quotes so that a target can tell a text from a name.
#pragma once
#include <string>
#include <vector>

namespace Journey {

struct Split {
  std::vector<std::string> words;
  // What follows each word, as written (for commands whose last value is JSON).
  std::vector<std::string> rest;
};
Split Words(const std::string& line);
bool IsQuoted(const std::string& word);
std::string Unquote(const std::string& word);

}  // namespace Journey
