// PetHeadIcon: the pet icon of line-ups, battle results, the collection book, profiles and the hall: name,
// element, boss and new marks, growth, head picture, and frame, background and growth colours by quality. Its
// colour tables are shared with the other pet widgets.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Template.h"

class PetRoleData;

class PetHeadIcon : public TemplateComponent {
 public:
  static constexpr int kTopQuality = 7;
  // The growth backing of each quality 0 to 7, as 0xRRGGBB.
  static constexpr std::array<int32_t, 8> levelBgColor = {0xCAE4EF, 0x6DE887, 0x5FB7EF, 0xB36EDF,
                                                          0xE59E56, 0xECDC62, 0xFE0000, 0xFE00B3};

  bool haveMask = false;

  void SetHeadItem(const PetRoleData& petRole);
  void SetHeadItem(int32_t petId);
  void SetHeadIcon(int32_t modelId);
  void SetFrameAndBg(int32_t quality);

  static std::string GetBgColorName(int32_t quality);
  // Each byte divided by 256, so 0xFE becomes 0.9921875.
  static Color GetColorByValue(int32_t value);

  void ReadAttributes(const Attributes& attrs) override;
};
