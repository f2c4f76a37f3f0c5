/*
 * Turns an award, a pack or a bare item id into the name of its picture. Packs and bare ids are
 * first wrapped as an item award, so one switch on the award type decides for them all. Items and
 * furniture share one lookup, and a pet without a configuration row falls back on it too.
 */
#include "items/rules/AwardImages.h"

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "items/rules/ItemKinds.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

namespace {

// A role award shows the role's portrait, which the content files under the id ending in 9.
constexpr int32_t kRolePictureDigit = 9;
constexpr const char* kSpritePrefix = "prop_";

std::string ItemImage(int32_t itemId, bool tipsIdShow) {
  const Ptr<ItemBase> item = Global::GetItemBaseById(itemId);
  // An id without a definition still gives a name: its own number.
  if (!item) return std::to_string(itemId);
  // Tested before the icon, so a fragment's own icon id is not used: 70123 gives 7012 and "0", so
  // "70120".
  if (ItemKinds::IsFragment(*item)) return std::to_string(item->id / 10) + "0";
  if (item->icon != 0 && !tipsIdShow) return std::to_string(item->icon);
  return std::to_string(itemId);
}

std::string ItemAwardImage(int32_t itemId) {
  Award a;
  a.type = Award::TYPE_ITEM;
  a.itemId = itemId;
  return ChapterHelper::AwardToImg(a, false);
}

}  // namespace

namespace ChapterHelper {

std::string AwardToImg(const Award& award, bool tipsIdShow) {
  switch (award.type) {
    case Award::TYPE_ROLE:
      // The division drops the last digit before the 9 is added: 1234 gives 1230 + 9 = 1239.
      return std::to_string(award.itemId / 10 * 10 + kRolePictureDigit);
    case Award::TYPE_PET:
      if (const auto pet = XmlSysConfig::FindPetConfigById(award.itemId)) return std::to_string(pet->modelId);
      return ItemImage(award.itemId, tipsIdShow);
    case Award::TYPE_ITEM:
    case Award::TYPE_DOLLHOUSEITEM:
      return ItemImage(award.itemId, tipsIdShow);
    default:
      // Written with its sign: diamonds are "-2"; a negative code gives its positive value.
      return std::to_string(-int64_t(award.type));
  }
}

std::string PackToImg(const Pack& pack) { return ItemAwardImage(pack.goodsId); }

std::string IdToImg(int32_t id) { return ItemAwardImage(id); }

std::string ImageSprite(const std::string& imageName) { return kSpritePrefix + imageName; }

std::string GetStringContentByNum(int64_t num) { return GameTool::DisplayValue(num); }

}  // namespace ChapterHelper
