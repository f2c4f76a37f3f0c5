// The display record of one pet: its configuration joined with the player's own pet of that id, as every pet
// icon and pet panel shows it. A copy of the values at the moment it is built.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.h"

class PetConfig;
class PlayerPet;

class PetRoleData {
 public:
  static constexpr const char* kDefaultSkillText = "单攻伤害，击中有概率造成敌人眩晕。";

  // From a pet id; without a configuration row: empty texts, the default skill text, scale 1.
  explicit PetRoleData(int32_t petId);
  // From an owned pet, whose configuration must exist.
  explicit PetRoleData(const PlayerPet& owned);
  explicit PetRoleData(const PetConfig& config);

  int32_t id = 0;
  std::string name, introduce, attackIntroduce, condition;
  int32_t modelId = 0;
  int32_t growth = 0;
  int32_t element = 0;
  int32_t quality = 0;
  bool isNew = false;
  bool isBoss = false;
  bool isHave = false;
  Vec3 petScale = Vec3::One();

 private:
  void FromConfig(const PetConfig& c);
  void JoinOwned();
};

namespace PetRules {
// The player's own pet of that id, or null.
const PlayerPet* OwnedPet(int32_t petId);
// The pet's fighting power on the details panel: growth × the player's beauty level.
int32_t Fighting(const PetRoleData& pet);
}  // namespace PetRules
