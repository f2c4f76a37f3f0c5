// Random role names: one surname drawn from a built-in table followed, with no separator, by one given name from
// another. The role creation screen and the nickname dialog make one for each draw; nothing checks the result for
// uniqueness.
#pragma once
#include <string>
#include <vector>

class StartGameNameFont {
 public:
  std::string getNameByRandom() const;
  // The surname table, in its fixed order.
  const std::vector<std::string>& getAdj() const;
  // The given-name table, in its fixed order.
  const std::vector<std::string>& getName() const;
  // An entry at an index drawn uniformly from the engine's random source.
  static std::string getRandomWord(const std::vector<std::string>& strs);
};
