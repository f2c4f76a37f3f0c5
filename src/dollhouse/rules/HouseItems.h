// The doll-house item lookups that every house screen uses: an owned item by id, a furniture definition by id,
// the default wall and floor textures, laying a furniture model's own texture on it, and the count of dolls and
// other items in a saved layout entry.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class DollHouseItem;
class HouseItem;
class Texture;

namespace Global {
// The player's first owned house item of that id, or null.
Ptr<DollHouseItem> GetHouseItmeBaseById(int32_t id);
// Whether the definition of the id is one of the default wall or floor textures; false without a definition.
bool IsDefalutFurniture(int32_t id);
// Lays the furniture's own texture on the model through the house texture cache, then shows the object; nothing
// for a doll's id, a missing object or an id without a definition.
void SetFurnitureTexture(Ref<Node> go, int32_t id);
// The same without the house texture cache, for a furniture model shown outside the house; the object's
// visibility stays as it is.
Routine SetFurnitureTextureNoCache(Ref<Node> go, int32_t id);
}  // namespace Global

namespace HouseItems {
// Item ids below this are dolls (the id is the role id); from it on, furniture with a model texture of its own.
inline constexpr int32_t kFirstFurnitureId = 900;

// The house texture cache: it hands over the texture of a key, or nothing. The house scene fills it; until it
// does, no cached furniture texture is laid on.
using TextureArrived = std::function<void(Ptr<Texture>)>;
inline std::function<void(const std::string& key, TextureArrived arrived)> houseTextures;

// The furniture definition of an id by the table's index, or null.
Ptr<HouseItem> GetHouseItemById(int32_t id);
// Counts the item and every item stacked on it as a doll or as another item; an id without a definition is another
// item, a free slot (0) is nothing.
void InitPevraOrOtherCnt(int32_t& pevraCnt, int32_t& otherCnt, const DollHouseItem& item);
}  // namespace HouseItems

namespace HouseItems {
// The category of an id's definition; -1 without one.
int32_t GetItemCategoryById(int32_t id);
}  // namespace HouseItems
