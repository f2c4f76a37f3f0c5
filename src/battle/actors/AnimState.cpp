/*
 * Turns an animator state into its text by using the enum value as a table index, so both must
 * keep the same order.
 */
#include "battle/actors/AnimState.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 23> kAnimStateNames = {
    "none",     "f_TinyIdle", "f_Idle",   "f_Run",        "f_Hit",         "f_BigHit",  "f_Die",     "f_Dodge",
    "f_Block",  "f_Skill",    "f_Freeze", "f_HurtNormal", "f_HurtOutFall", "f_HurtAir", "f_StandUp", "windHurt",
    "shuiHurt", "diHurt",     "huoHurt",  "miss",         "f_Buff",        "f_Shift01", "f_Shift02"};
}

std::string_view AnimStateName(AnimState s) {
  // A negative value becomes a huge index here and so also gives "none".
  auto i = static_cast<size_t>(s);
  return i < kAnimStateNames.size() ? kAnimStateNames[i] : kAnimStateNames[0];
}
