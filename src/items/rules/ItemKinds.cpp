/*
 * Classes an item as a fragment by its type field, and finds its compounding category by walking
 * the recipes in order.
 */
#include "items/rules/ItemKinds.h"

#include "config/XmlSysConfig.h"
#include "model/ItemRecords.h"

namespace {
constexpr int32_t kNotCompoundable = -1;
constexpr int32_t kFirstCompoundCategory = 2;
}  // namespace

bool ItemKinds::IsFragment(const ItemBase& item) { return item.itemType == ItemBase::ITEM_TYPE_DEBRIS; }

int32_t Global::GetCombineTypeById(int32_t id) {
  for (const auto& recipe : XmlSysConfig::CombineList()) {
    if (!recipe || recipe->toInfo.empty() || !recipe->toInfo.front()) continue;
    if (recipe->toInfo.front()->itemId != id) continue;
    // The first match decides: with category 1 it gives -1, even if a later recipe makes the same
    // item.
    return recipe->category >= kFirstCompoundCategory ? recipe->category : kNotCompoundable;
  }
  return kNotCompoundable;
}
