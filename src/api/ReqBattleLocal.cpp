/*
 * Loads and saves wave records under the wave number as decimal text, so wave 3 becomes "3".
 */
#include "api/ReqBattleLocal.h"

#include <string>

#include "config/DbUtil.h"
#include "model/BattleRecords.h"

Ptr<BattleField> ReqBattleLocal::Load(int32_t wave) {
  return DbUtil::LoadFromAssets<BattleField>(std::to_string(wave));
}

void ReqBattleLocal::PveNext(Callback<Ptr<BattleField>> action, int64_t, int32_t wave) {
  // Loading comes first, so if it throws, the action never runs.
  Ptr<BattleField> field = Load(wave);
  action(std::move(field));
}

void ReqBattleLocal::Save(const Ptr<BattleField>& bf, int32_t wave) { DbUtil::Save(bf, std::to_string(wave)); }
