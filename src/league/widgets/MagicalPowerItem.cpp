/*
 * Fills one magic power's row: a level below 1 shows it as locked, otherwise its level and bonus
 * appear.
 */
#include "league/widgets/MagicalPowerItem.h"

#include "league/beast/LeagueMonsterInfoMgr.h"
#include "model/LeagueRecords.h"

void MagicalPowerItem::init(const LeagueMonsterRing& ring) {
  icon->SetSprite("3200" + std::to_string(ring.type));
  const bool locked = ring.level < 1;
  lockMark->SetActive(locked);
  if (locked) {
    levelLabel->SetText(BeastRules::PowerName(ring.type));
    bonusLabel->SetText("未开启");
    return;
  }
  levelLabel->SetText("Lv." + std::to_string(ring.level));
  // Without a table row the bonus label keeps its earlier text.
  if (const Ptr<LeagueMonsterMagicalConf> row = BeastRules::MagicRow(ring.type, ring.level))
    bonusLabel->SetText(BeastRules::PowerName(ring.type) + " +" + std::to_string(row->fixAttribute));
}
