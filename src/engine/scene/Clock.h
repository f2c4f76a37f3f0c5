// Time and chance. Every clock and the random source come from here, so that a test or the scripted player owns
// them. A frame's times are fixed for the whole frame; game time runs at the time scale (0 pauses it).
#pragma once
#include <cstdint>

namespace Time {

float time();               // game seconds since start, scaled
float deltaTime();          // game seconds of this frame (the fixed step inside fixed steps)
float unscaledTime();       // real seconds since start
float unscaledDeltaTime();  // real seconds of this frame
double realtimeSinceStartup();
int frameCount();

float timeScale();
void SetTimeScale(float scale);  // negative is taken as 0
float fixedTime();

// Wall clock: Unix milliseconds. It advances with real time; a test or `clock` command may set it.
int64_t WallMs();
void SetWallMs(int64_t unixMs);

}  // namespace Time

// A deterministic random source (seeded once at start; a test may seed it).
namespace Random {
void Seed(uint64_t seed);
float Value();                         // [0, 1)
int Range(int min, int maxExclusive);  // [min, max); min when the range is empty
float Range(float min, float max);     // [min, max]
}  // namespace Random
