// BattleTexts: the flying texts over a combatant (numbers, statuses, attribute arrows). The flying-number player
// installs `show`; with none installed the texts are only logged.
#pragma once
#include <functional>
#include <vector>

#include "battle/engine/TextType.h"

class Charactor;

namespace BattleTexts {

inline std::function<void(Charactor&, const std::vector<TextType>&)> show;

void Show(Charactor& chara, const std::vector<TextType>& texts);

}  // namespace BattleTexts
