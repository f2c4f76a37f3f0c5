// Test fixture: a fresh world per test, with faults counted instead of ignored.
#pragma once
#include <gtest/gtest.h>

#include "engine/base/Fault.h"
#include "engine/scene/World.h"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
  }
  void TearDown() override { World::Reset(); }
  // Runs n frames of `dt` seconds.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
  }
  void ExpectNoFaults() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }
};
