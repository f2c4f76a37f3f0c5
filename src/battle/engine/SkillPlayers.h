// SkillPlayers: the effect player class that a skill's play type selects, and how one is added. Tests may install
// `add` to put players of their own.
#pragma once
#include <functional>
#include <string>
#include <string_view>

class BaseSkillCost;
class Node;

namespace SkillPlayers {

// The class name of the effect player for a skill's `artPlayType`.
std::string_view ClassFor(std::string_view artPlayType);

inline std::function<BaseSkillCost&(Node&, std::string_view className)> add;

BaseSkillCost& Add(Node& node, std::string_view className);

}  // namespace SkillPlayers
