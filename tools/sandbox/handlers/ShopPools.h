// The two pools of the stand-in lottery: what each holds and how likely each prize is, in percent. The draws and the
// odds that the account server publishes read the same rows, so what the odds panel lists is what the draws give.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ShopPools {

struct Prize {
  int32_t type;    // the award type drawn
  int32_t itemId;  // the award's item id (0 for a resource)
  int32_t num;
  double percent;
  int32_t shownId;  // the item the odds panel shows: the item, or minus the type of a resource
};

inline constexpr int32_t kOrdinary = 1, kSenior = 2;
inline constexpr int32_t kOrdinaryTicket = 71, kSeniorTicket = 72;

inline const std::vector<Prize>& Pool(int32_t id) {
  static const std::vector<Prize> ordinary = {
      {8, 3060, 1, 1.5, 3060}, {8, 3080, 1, 1.5, 3080}, {8, 3100, 1, 1.5, 3100}, {8, 3050, 1, 0.5, 3050},
      {8, 3110, 1, 0.5, 3110}, {0, 3061, 5, 6, 3061},   {0, 3081, 5, 6, 3081},   {0, 3101, 5, 6, 3101},
      {0, 101, 3, 14, 101},    {0, 114, 2, 12, 114},    {0, 103, 5, 12, 103},    {0, 116, 1, 8, 116},
      {0, 117, 3, 10, 117},    {0, 120, 5, 9, 120},     {3, 0, 5000, 11.5, -3},
  };
  static const std::vector<Prize> senior = {
      {8, 3010, 1, 1, 3010}, {8, 3040, 1, 1, 3040},  {8, 3070, 1, 1, 3070},  {8, 3090, 1, 1, 3090},
      {8, 3020, 1, 2, 3020}, {8, 3030, 1, 2, 3030},  {8, 3050, 1, 2, 3050},  {8, 3190, 1, 2, 3190},
      {8, 3110, 1, 2, 3110}, {0, 3011, 10, 5, 3011}, {0, 3041, 10, 5, 3041}, {0, 102, 2, 12, 102},
      {0, 105, 1, 8, 105},   {0, 112, 1, 10, 112},   {0, 89, 2, 10, 89},     {0, 118, 2, 10, 118},
      {0, 85, 3, 8, 85},     {9, 9006, 1, 3, 9006},  {2, 0, 100, 5, -2},     {3, 0, 20000, 10, -3},
  };
  return id == kSenior ? senior : ordinary;
}

// The pool as the odds text lists it: "type,item,count,percent%;…".
inline std::string OddsText(int32_t id) {
  std::string out;
  for (const Prize& p : Pool(id)) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%g", p.percent);
    out +=
        std::to_string(p.type) + "," + std::to_string(p.shownId) + "," + std::to_string(p.num) + "," + percent + "%;";
  }
  return out;
}

}  // namespace ShopPools
