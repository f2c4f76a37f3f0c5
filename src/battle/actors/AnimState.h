// The animator state names of battle models. A member's name is the name of the animator state and of its clip,
// so states compare clip names with these texts.
#pragma once
#include <string_view>

enum class AnimState {
  none = 0,
  f_TinyIdle = 1,
  f_Idle = 2,
  f_Run = 3,
  f_Hit = 4,
  f_BigHit = 5,
  f_Die = 6,
  f_Dodge = 7,
  f_Block = 8,
  f_Skill = 9,
  f_Freeze = 10,
  f_HurtNormal = 11,
  f_HurtOutFall = 12,
  f_HurtAir = 13,
  f_StandUp = 14,
  windHurt = 15,
  shuiHurt = 16,
  diHurt = 17,
  huoHurt = 18,
  miss = 19,
  f_Buff = 20,
  f_Shift01 = 21,
  f_Shift02 = 22,
};

// The text of a member; an unknown value gives "none".
std::string_view AnimStateName(AnimState s);
