// BattleTexts: the flying texts over a combatant (numbers, statuses, attribute arrows). The flying-number player
// installs `show`; with none installed the texts are only logged.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/engine/TextType.h"

class Charactor;

namespace BattleTexts {

inline std::function<void(Charactor&, const std::vector<TextType>&)> show;
// The banners: a skill's name with the caster's head, and a hero's transformation.
inline std::function<void(int32_t skillId, int32_t modelId, bool isLeft)> skillBanner;
inline std::function<void(int32_t modelId, bool isLeft)> shiftBanner;

void Show(Charactor& chara, const std::vector<TextType>& texts);
void SkillBanner(int32_t skillId, int32_t modelId, bool isLeft);
void ShiftBanner(int32_t modelId, bool isLeft);

}  // namespace BattleTexts
