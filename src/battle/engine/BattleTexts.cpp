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
