// ReqBattleLocal: the next-wave request of the offline battle test, answered on the device. Waves come from the
// configuration archive's entries ("BattleField<wave>.xml") and are stored as files of the cache folder, so a battle
// can be played back without a server.
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class BattleField;

class ReqBattleLocal : public AbsRequest {
 public:
  // The wave's record from the archive entries in memory; throws when the archive has no entry for it.
  Ptr<BattleField> Load(int32_t wave);
  // Sends nothing: runs `action` at once with Load(wave). The snapshot id is not needed on the device.
  void PveNext(Callback<Ptr<BattleField>> action, int64_t snapId, int32_t wave);
  // Stores the record as the cache file "BattleField<wave>.xml", replacing it; a failed write throws.
  void Save(const Ptr<BattleField>& bf, int32_t wave);
};
