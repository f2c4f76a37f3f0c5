#include "items/RegisterItems.h"

#include <algorithm>
#include <limits>

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/GlobalManager.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Sprite.h"
#include "items/bag/PropsView.h"
#include "items/compound/CompoundView.h"
#include "items/details/GoodsDetails.h"
#include "items/gifts/UseSpecialGiftPack.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/pets/SinglePetInfo.h"
#include "items/radar/PetRadarView.h"
#include "items/rules/AwardImages.h"
#include "items/rules/ItemKinds.h"
#include "items/rules/ItemLinks.h"
#include "items/shop/GoodsAttribute.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/Screens.h"

namespace {

// The theme's currency pictures of the resource awards, for the dialog's sprite cells.
const char* ResourceSprite(int type) {
  switch (type) {
    case Award::TYPE_APPLE:
      return "icon_apple";
    case Award::TYPE_DIAMOND:
    case Award::TYPE_BIND_DIAMOND:
      return "icon_diamond";
    case Award::TYPE_GOLD:
      return "icon_gold";
    case Award::TYPE_PLAYER_ENERGY:
      return "icon_energy";
    case Award::TYPE_SCORE:
    case Award::TYPE_SUPER_SCORE:
      return "icon_score";
    case Award::TYPE_ROLE_EXP:
    case Award::TYPE_PLAYER_EXP:
    case Award::TYPE_PERMIT_EXP:
      return "icon_exp";
    case Award::TYPE_FRIENDSHIP_MEDAL:
    case Award::TYPE_LEAGUE_CONTRIBUTION:
    case Award::TYPE_LEAGUE_PERSON_CONTRIBUTION:
      return "icon_medal";
    case Award::TYPE_PVP_MATCH_TOKEN:
      return "icon_token";
    case Award::TYPE_POWER:
      return "icon_power";
    case Award::TYPE_PERMIT_PERTAL:
      return "icon_petal";
    default:
      return nullptr;
  }
}

constexpr int kResourceQuality = 1;

// The sprite of an item's picture, by the same name as its picture file; none when the atlas lacks it.
std::string PictureSprite(int32_t itemId) {
  std::string name = ChapterHelper::ImageSprite(ChapterHelper::IdToImg(itemId));
  return UiAtlases::Has(name) ? name : std::string();
}

Award ToAward(const AwardItem& a) {
  Award award;
  award.type = a.type;
  award.itemId = a.itemId;
  award.num = int32_t(std::clamp<int64_t>(a.count, 0, std::numeric_limits<int32_t>::max()));
  return award;
}

// The dialog's cells draw sprites. A role takes the quality of its role row, (id - 3000) / 10; any other award
// that has an item definition takes the definition's quality less one. The picture is the item picture of the id,
// drawn from the sprite of that name. A resource award has no definition of its own: it shows its currency
// picture at the plainest quality instead of nothing.
std::optional<AwardLook> LookOf(const AwardItem& a) {
  if (a.type == Award::TYPE_ROLE) {
    const auto role = XmlSysConfig::GetRoleConfig(ItemKinds::RoleOfCard(a.itemId));
    if (!role) return std::nullopt;
    return AwardLook{role->quality, PictureSprite(a.itemId)};
  }
  if (const auto base = Global::GetItemBaseById(a.itemId)) return AwardLook{base->quality - 1, PictureSprite(a.itemId)};
  if (const char* sprite = ResourceSprite(a.type)) return AwardLook{kResourceQuality, sprite};
  return std::nullopt;
}

}  // namespace

void RegisterItems() {
  Templates::RegisterComponent<PropItem>("PropItem");
  Templates::RegisterComponent<PetHeadIcon>("PetHeadIcon");
  Screens::Register<SinglePetInfoController, SinglePetInfoView>("SinglePetInfoController", "SinglePetInfoView");
  Screens::Register<PropsController, PropsView>("PropsController", "PropsView");
  Templates::RegisterComponent<UseSpecialGiftPack>("UseSpecialGiftPack");
  Templates::RegisterComponent<GoodsAttributeView>("GoodsAttributeView");
  Templates::RegisterComponent<GoodsDetailsGotView>("GoodsDetailsGotView");
  Templates::RegisterComponent<GoodsDetailsView>("GoodsDetailsView");
  Templates::RegisterComponent<PropInfo>("PropInfo");
  Screens::Register<CompoundController, CompoundView>("CompoundController", "CompoundView");
  Screens::Register<PetRadarController, PetRadarView>("PetRadarController", "PetRadarView");
  Navigator::Register(GotoHelper::kRadar,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<PetRadarController>()); }});
  Navigator::Register(GotoHelper::kCompound, {.make = [](const std::any& arg) {
                        auto c = MakePtr<CompoundController>();
                        if (const auto* open = std::any_cast<ItemLinks::CompoundOpen>(&arg)) {
                          c->type = open->type;
                          c->itemId = open->itemId;
                          c->isDefalut = open->isDefalut;
                        }
                        return Ptr<BaseController>(c);
                      }});
  Navigator::Register(GotoHelper::kPack,
                      {.make = [](const std::any&) { return Ptr<BaseController>(MakePtr<PropsController>()); }});
  GlobalManager::openers.awardToImage = [](const Award& award) { return ChapterHelper::AwardToImg(award, false); };
  AwardLooks::lookup = LookOf;
  AwardCells::fill = [](Node& cell, const AwardItem& award) {
    cell.GetOrAddComponent<PropItem>().InitTexture(ToAward(award));
  };
}
