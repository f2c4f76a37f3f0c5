// One notice of the login reply as the notice panel lists it: its kind (which is also its tab), title and text
// with colour tags. The kinds from the agreement on have no tab of their own.
#pragma once
#include <cstdint>
#include <string>

struct NoticeInfo {
  static constexpr int32_t TYPE_NOTICE = 2;
  static constexpr int32_t TYPE_UPDATE_INFO = 3;
  static constexpr int32_t TYPE_NEW_SERVER = 4;
  static constexpr int32_t TYPE_MERGE_SERVER = 5;
  static constexpr int32_t TYPE_PROTOCAL = 6;
  static constexpr int32_t TYPE_PRIVACY = 7;
  static constexpr int32_t TYPE_AGE_TIPS = 8;

  int32_t type = TYPE_NOTICE;
  std::string title;
  std::string content;

  // Passages between "<CHARGE>" and "</CHARGE>" speak of recharging: where the build shows recharge only the
  // markers go; elsewhere each passage goes with its markers (a "<CHARGE>" with no end after it stays).
  void CheckHideChargeInfo();
  static std::string HideChargeInfo(std::string text, bool showCharge);
};
