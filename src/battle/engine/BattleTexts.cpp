/*
 * Forwards texts and banners to whichever callbacks are installed; without one, texts go to the
 * log, one entry each with the role id, and a banner is dropped.
 */
#include "battle/engine/BattleTexts.h"

#include "battle/actors/Charactor.h"
#include "core/Log.h"

void BattleTexts::Show(Charactor& chara, const std::vector<TextType>& texts) {
  if (show) {
    show(chara, texts);
    return;
  }
  for (const auto& t : texts) Log::i(std::to_string(chara.roleId) + ": " + t.text);
}

void BattleTexts::SkillBanner(int32_t skillId, int32_t modelId, bool isLeft) {
  if (skillBanner) skillBanner(skillId, modelId, isLeft);
}

void BattleTexts::ShiftBanner(int32_t modelId, bool isLeft) {
  if (shiftBanner) shiftBanner(modelId, isLeft);
}
