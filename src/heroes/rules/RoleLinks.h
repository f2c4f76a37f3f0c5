// How other features open the hero roster on a tab: the argument of the navigator's role key.
#pragma once
#include <cstdint>

enum class RoleGotoType {
  NON = 0,
  SKILL = 1,
  SOPHI = 2,
  EQUIP = 3,
  LEVELUP = 4,
  FASHION = 5,
  SHIFT = 6,
  GRADE = 7,
  RELATION = 8,
  STRONG = 9
};

// The roster selects a hero by itself and turns `gotoType` into the detail screen's tab.
struct RoleOpen {
  bool isAutoSelectRole = false;
  RoleGotoType gotoType = RoleGotoType::NON;
};

// The roster opens one hero's detail screen at once; `rings` starts it on the rings tab.
struct RoleOpenDetail {
  int32_t roleId = 0;
  bool rings = false;
};
