// Which 3D model a hero wears: "M" and the hero id, with "S" and the suit number appended for a suit other than
// 0, "R" for the transformed form; and the loads of a hero's model in its worn suit that the line-ups, the reveal,
// the hall, the battle and the doll house use. A hero model that fails to load is replaced by "M2".
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"

class PlayerRole;
class RoleGarmentConf;
class TinyRole;
struct LoadedAsset;

namespace FashionModels {

inline constexpr const char* kFallbackModel = "M2";

std::string ModelName(int32_t roleId, int32_t suit);
std::string TransformedModelName(int32_t roleId);
std::string GetGarmentModleName(const PlayerRole& pr);
std::string GetGarmentModleName(const RoleGarmentConf& garment);
// A fighter of a battle record: its model id and its suit.
std::string GetGarmentModleName(const TinyRole& tinyRole);
// "Assets/RoleModel/" + name + the template extension.
std::string ModelPath(const std::string& name);

using OnModel = std::function<void(Ptr<LoadedAsset>)>;
// The hero's model in its worn suit when the player owns it, else its plain model; `callback` only for a model
// that arrived.
Routine GetFashionModel(int32_t roleId, OnModel callback);
// The same through the doll house's asset group, released as soon as it is handed over.
Routine GetFashionModelForDollHouse(int32_t roleId, OnModel callback);
// A named model without caching; when it fails, the fallback model; `callback` gets what arrived, or nothing.
Routine LoadModelOrFallback(std::string name, OnModel callback);

}  // namespace FashionModels
