/*
 * Fills a pet icon's child widgets by name from one pet record. The full form writes the texts and
 * marks itself, then hands over to the picture step and the quality step, which can also be called
 * alone when there is no record. A template without one of the labels or the head picture node
 * goes without that part.
 */
#include "items/widgets/PetHeadIcon.h"

#include <algorithm>

#include "core/AssetPaths.h"
#include "engine/widgets/Label.h"
#include "items/rules/PetRoleData.h"
#include "ui/RemoteTexture.h"
#include "ui/WidgetParts.h"

namespace {
constexpr float kByte = 256.0f;
}  // namespace

void PetHeadIcon::ReadAttributes(const Attributes& attrs) { haveMask = attrs.Bool("have-mask", haveMask); }

void PetHeadIcon::SetHeadItem(const PetRoleData& pet) {
  if (Label* l = WidgetParts::Find<Label>(node(), "name")) l->SetText(pet.name);
  WidgetParts::SetSprite(node(), "type", "element_" + std::to_string(pet.element));
  WidgetParts::SetActive(node(), "isBoss", pet.isBoss);
  WidgetParts::SetActive(node(), "isNew", pet.isNew);
  // Without have-mask the mask node stays as it was; with it, a pet not owned is masked.
  if (haveMask) WidgetParts::SetActive(node(), "mask", !pet.isHave);
  if (Label* l = WidgetParts::Find<Label>(node(), "levelLabel")) l->SetText(std::to_string(pet.growth));
  SetHeadIcon(pet.modelId);
  SetFrameAndBg(pet.quality);
}

void PetHeadIcon::SetHeadItem(int32_t petId) { SetHeadItem(PetRoleData(petId)); }

void PetHeadIcon::SetHeadIcon(int32_t modelId) {
  if (Node* n = WidgetParts::Find<Node>(node(), "headIcon"))
    n->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(modelId));
}

void PetHeadIcon::SetFrameAndBg(int32_t quality) {
  // Picture names count from 01, so quality 0 to 7 gives 01 to 08. Quality 9 is held at 7 and gets
  // headframe_08 with the colorful backing.
  const int32_t q = std::min(quality, kTopQuality);
  const std::string step = std::to_string(q + 1);
  WidgetParts::SetSprite(node(), "frame", "sheadframe_0" + step);
  WidgetParts::SetSprite(node(), "bg", "headframe_bg_0" + step);
  WidgetParts::SetSprite(node(), "bgframe", "headframe_0" + step);
  WidgetParts::SetSprite(node(), "levelBg", GetBgColorName(q));
}

std::string PetHeadIcon::GetBgColorName(int32_t quality) {
  switch (quality) {
    case 1:
      return "green";
    case 2:
      return "blue";
    case 3:
      return "purple";
    case 4:
      return "orange";
    case 5:
      return "gold";
    case 6:
      return "red";
    case 7:
      return "colorful";
    default:
      return "white";
  }
}

Color PetHeadIcon::GetColorByValue(int32_t value) {
  // For 0x6DE887, high is 109, the middle byte is 28136 - 27904 = 232 and the low byte is 135.
  const int32_t high = value / 65536;
  return {float(high) / kByte, float(value / 256 - high * 256) / kByte, float(value % 256) / kByte, 1};
}
