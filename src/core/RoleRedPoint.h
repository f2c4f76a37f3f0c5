// The red points of one owned hero (transformation, rebirth, equipment slots, skills). The rules that compute them
// need the hero-growth tables and belong to the hero features, which install them in `rules` at start; without
// rules every red point stays off.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ptr.h"

class PlayerRole;

class RoleRedPoint {
 public:
  explicit RoleRedPoint(Ptr<PlayerRole> hero) : role(std::move(hero)) {}

  Ptr<PlayerRole> role;
  bool isShowFashionRedPoint = false;
  bool isShowHenshinRedPoint = false;
  bool isShowChangelifeRedPoint = false;
  std::vector<int32_t> equipRedPoint;
  std::vector<int32_t> skillRedPoint;

  struct Rules {
    std::function<void(RoleRedPoint&)> henshin, changelife, equip, skill;
  };
  static inline Rules rules;

  bool isShowPoint() const {
    return isShowFashionRedPoint || isShowHenshinRedPoint || isShowChangelifeRedPoint || !equipRedPoint.empty() ||
           !skillRedPoint.empty();
  }
  bool isShowSkillRedPoint() const { return !skillRedPoint.empty(); }

  void UpdateHenshinRedPoint() { Run(rules.henshin); }
  void UpdateChangelifeRedPoint() { Run(rules.changelife); }
  void UpdateEquipRedPoint() { Run(rules.equip); }
  void UpdateSkillRedPoint() { Run(rules.skill); }
  int32_t RoleId() const;

 private:
  void Run(const std::function<void(RoleRedPoint&)>& rule) {
    if (rule) rule(*this);
  }
};
