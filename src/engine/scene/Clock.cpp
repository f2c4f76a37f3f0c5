/*
 * Serves game time, real time, wall time and random numbers from fields of the one object W()
 * returns, keeping no state here.
 */
#include "engine/scene/Clock.h"

#include <algorithm>

#include "engine/scene/WorldImpl.h"

namespace Time {

float time() { return static_cast<float>(W().gameTime); }
float deltaTime() { return W().inFixed ? W().fixedDelta : W().deltaTime; }
float unscaledTime() { return static_cast<float>(W().realTime); }
float unscaledDeltaTime() { return W().unscaledDelta; }
double realtimeSinceStartup() { return W().realTime; }
int frameCount() { return W().frame; }
float timeScale() { return W().timeScale; }
void SetTimeScale(float s) { W().timeScale = std::max(0.f, s); }
float fixedTime() { return static_cast<float>(W().fixedTime); }
int64_t WallMs() { return W().wallBaseMs + static_cast<int64_t>(W().realTime * 1000.0); }
// Stores the offset that makes WallMs return ms now: at realTime 2.5, setting 10000 stores 7500.
void SetWallMs(int64_t ms) { W().wallBaseMs = ms - static_cast<int64_t>(W().realTime * 1000.0); }

}  // namespace Time

namespace Random {

namespace {
// splitmix64: small, fast and the same on every machine.
uint64_t Next() {
  uint64_t z = (W().rng += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Seed(uint64_t seed) { W().rng = seed; }
// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
int Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, since max - min can overflow int: from -2000000000 to 2000000000
  // the span is 4000000000.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}
float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace Random
