// One notice of the login reply as the notice board lists it: its kind, title and text.
#pragma once
#include <cstdint>
#include <string>

struct NoticeInfo {
  static constexpr int32_t TYPE_NOTICE = 1;
  static constexpr int32_t TYPE_UPDATE_INFO = 2;
  static constexpr int32_t TYPE_NEW_SERVER = 3;
  static constexpr int32_t TYPE_MERGE_SERVER = 4;

  int32_t type = TYPE_NOTICE;
  std::string title;
  std::string content;
};
