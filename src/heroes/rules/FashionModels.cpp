/*
 * Turns a hero and its suit into a model name, the name into an asset path, and loads that path in
 * coroutines that hand the result to a callback. Each load waits with the asset pointer in a local
 * variable that KeepIn fills, and looks at it only after the wait ends.
 */
#include "heroes/rules/FashionModels.h"

#include "core/AssetPaths.h"
#include "core/UserInstance.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "resources/AssetLoading.h"

namespace {

// A hero the player does not own has no worn suit, so suit 0 is used.
std::string WornModelName(int32_t roleId) {
  const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(roleId);
  return mine ? FashionModels::GetGarmentModleName(*mine) : FashionModels::ModelName(roleId, 0);
}

}  // namespace

namespace FashionModels {

// Hero 12 in suit 3 gives "M12S3", and in suit 0 just "M12".
std::string ModelName(int32_t roleId, int32_t suit) {
  std::string name = "M" + std::to_string(roleId);
  if (suit != 0) name += "S" + std::to_string(suit);
  return name;
}

std::string TransformedModelName(int32_t roleId) { return "M" + std::to_string(roleId) + "R"; }

std::string GetGarmentModleName(const PlayerRole& pr) { return ModelName(pr.roleId, pr.suit); }
std::string GetGarmentModleName(const RoleGarmentConf& garment) { return ModelName(garment.roleId, garment.suit); }
std::string GetGarmentModleName(const TinyRole& tinyRole) { return ModelName(tinyRole.modelId, tinyRole.modelExtra); }

std::string ModelPath(const std::string& name) { return GameTool::GetRoleModelPath(name); }

Routine GetFashionModel(int32_t roleId, OnModel callback) {
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadAddressableModelNotCachingAsync(ModelPath(WornModelName(roleId)), GameTool::KeepIn(model));
  if (model && callback) callback(model);
}

Routine GetFashionModelForDollHouse(int32_t roleId, OnModel callback) {
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadRemoteAddressableAndReleaseImmdiately(
      RemoteAddressableManager::ResType::DOLLHOUSE, ModelPath(WornModelName(roleId)), GameTool::KeepIn(model));
  if (model && callback) callback(model);
}

// The name is taken by value because it is used again after the first wait, when a caller's string
// might be gone.
Routine LoadModelOrFallback(std::string name, OnModel callback) {
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadAddressableModelNotCachingAsync(ModelPath(name), GameTool::KeepIn(model));
  // The name test avoids loading the fallback a second time when it was itself the model that
  // failed.
  if (!model && name != kFallbackModel)
    co_await GameTool::LoadAddressableModelNotCachingAsync(ModelPath(kFallbackModel), GameTool::KeepIn(model));
  if (callback) callback(model);
}

}  // namespace FashionModels
