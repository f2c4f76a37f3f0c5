/*
 * Builds a pet's display record from its configuration row and the player's own pet. The
 * configuration is copied first, because it sets the id by which the owned pet is then looked up.
 * What neither source gives keeps its default.
 */
#include "items/rules/PetRoleData.h"

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"

namespace {
constexpr float kZoomPercent = 100.0f;
}  // namespace

PetRoleData::PetRoleData(int32_t petId) : id(petId), attackIntroduce(kDefaultSkillText) {
  if (const auto c = XmlSysConfig::FindPetConfigById(petId)) {
    FromConfig(*c);
    JoinOwned();
  }
}

PetRoleData::PetRoleData(const PlayerPet& owned) : id(owned.petId) {
  if (const auto c = XmlSysConfig::FindPetConfigById(owned.petId))
    FromConfig(*c);
  else
    GLog::LogWarning("owned pet ", owned.petId, " has no configuration row");
  // Taken from the record passed in, not looked up, so the pet need not be in the player's list.
  growth = owned.growth;
  quality = owned.quality;
  isHave = true;
}

PetRoleData::PetRoleData(const PetConfig& config) {
  FromConfig(config);
  JoinOwned();
}

void PetRoleData::FromConfig(const PetConfig& c) {
  id = c.id;
  name = c.name;
  introduce = c.description;
  attackIntroduce = c.skillDesc;
  modelId = c.modelId;
  element = c.element;
  isBoss = c.isBoss > 0;
  // The rate is a percentage: 150 gives a scale of 1.5 on all three axes.
  const float scale = float(c.zoomRate) / kZoomPercent;
  petScale = {scale, scale, scale};
}

void PetRoleData::JoinOwned() {
  if (const PlayerPet* mine = PetRules::OwnedPet(id)) {
    growth = mine->growth;
    quality = mine->quality;
    isHave = true;
  }
}

// The pointer is borrowed from the player's list, so use it at once and don't keep it.
const PlayerPet* PetRules::OwnedPet(int32_t petId) {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const auto& p : extra->petList)
    if (p && p->petId == petId) return p.get();
  return nullptr;
}

int32_t PetRules::Fighting(const PetRoleData& pet) {
  const auto user = UserInstance::UserData();
  // Without user data the power is 0.
  return pet.growth * (user ? user->faceLevel : 0);
}
