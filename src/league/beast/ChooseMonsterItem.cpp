/*
 * Fills a beast's choice card from its config row and hands the beast's id to onChoose on a click;
 * the element number selects both the sprite and the power text.
 */
#include "league/beast/ChooseMonsterItem.h"

#include "core/AssetPaths.h"
#include "model/LeagueRecords.h"
#include "ui/RemoteTexture.h"

namespace BeastKinds {
std::string typeName(int32_t e) {
  switch (e) {
    case 1:
      return "element_d";
    case 2:
      return "element_s";
    case 3:
      return "element_h";
    case 4:
      return "element_f";
    default:
      return {};
  }
}
std::string powerType(int32_t e) {
  switch (e) {
    case 1:
      return "攻击力量";
    case 2:
      return "防御力量";
    case 3:
      return "血量力量";
    case 4:
      return "速度力量";
    default:
      return {};
  }
}
}  // namespace BeastKinds

void ChooseMonsterItem::Awake() {
  chooseBtn->OnClick({this, [this] {
                        // An id of 0 means initItem has not filled the card yet, so a click does
                        // nothing then.
                        if (onChoose && monsterId != 0) onChoose(monsterId);
                      }});
}

void ChooseMonsterItem::initItem(const LeagueMonsterConfig& config) {
  monsterId = config.id;
  // An unknown element leaves the sprite as it was, while the power text below becomes empty.
  if (const std::string s = BeastKinds::typeName(config.element); !s.empty()) element->SetSprite(s);
  description->SetText(config.description);
  picture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetHeadIconByItemId(config.modelId));
  typeLabel->SetText(BeastKinds::powerType(config.element));
  nameLabel->SetText(config.name);
}
