/*
 * Builds a role name from two independent table draws, surname first.
 */
#include "login/rules/StartGameNameFont.h"

#include "engine/scene/Clock.h"

std::string StartGameNameFont::getNameByRandom() const {
  std::string surname = getRandomWord(getAdj());  // the surname is drawn first
  return surname + getRandomWord(getName());
}

std::string StartGameNameFont::getRandomWord(const std::vector<std::string>& strs) {
  // An empty table yields an empty word, so no index is drawn for it.
  if (strs.empty()) return {};
  return strs.at(static_cast<size_t>(Random::Range(0, static_cast<int>(strs.size()))));
}
