// TextType: one floating text over a combatant (a number, a status name, an attribute arrow) and how it flies.
#pragma once
#include <string>

enum class FlyType : int { NONE = 0, PRESHOW = 1, PARALLEL = 2, BLOOD = 3, UP = 4, DOWN = 5 };

struct TextType {
  std::string text;
  FlyType flyType = FlyType::NONE;
  bool operator==(const TextType&) const = default;
};
