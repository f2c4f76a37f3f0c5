// The battle clips with the events that the states wait for, as the content's models carry them: idle, run, the
// normal attack, buff, the three hurts, stand-up and death. A test adds the clips its fights need besides.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/3d/AnimationPlayer.h"

inline Ptr<AnimationClip> TestClip(const char* name, float length, bool loop, std::vector<ClipEvent> events) {
  auto c = MakePtr<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = loop;
  c->events = std::move(events);
  return c;
}

inline Ptr<ClipSet> BattleClipSet() {
  auto set = MakePtr<ClipSet>();
  set->Add("f_Idle", TestClip("f_Idle", 1.0f, true, {{0.5f, "OnOver"}}), true);
  set->Add("f_Run", TestClip("f_Run", 0.5f, true, {}), true);
  set->Add("f_Hit", TestClip("f_Hit", 0.6f, false, {{0.0f, "OnBegin"}, {0.2f, "OnHit"}, {0.6f, "OnOver"}}), false);
  set->Add("f_Buff", TestClip("f_Buff", 0.5f, false, {{0.0f, "OnBegin"}, {0.2f, "OnBuff"}, {0.5f, "OnOver"}}), false);
  for (const char* hurt : {"f_HurtNormal", "f_HurtAir", "f_HurtOutFall"})
    set->Add(hurt, TestClip(hurt, 0.4f, false, {{0.0f, "OnBegin"}, {0.4f, "OnOver"}}), false);
  set->Add("f_StandUp", TestClip("f_StandUp", 0.4f, false, {{0.4f, "OnOver"}}), false);
  set->Add("f_Die", TestClip("f_Die", 0.6f, false, {{0.2f, "OnDie"}, {0.6f, "OnOver"}}), false);
  set->SetIdle("f_Idle");
  return set;
}
