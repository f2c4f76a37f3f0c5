// The side of a house wall, and the facing of a placed item; the values are those a saved layout's `direction`
// holds.
#pragma once
#include <cstdint>

enum class GridDir : int32_t { NONE = 0, FRONT = 1, RIGHT = 2, BEHIND = 3, LEFT = 4 };

inline int32_t ToInt(GridDir d) { return static_cast<int32_t>(d); }
// Any value outside 1 to 4 is NONE.
inline GridDir ToGridDir(int32_t v) { return v >= 1 && v <= 4 ? static_cast<GridDir>(v) : GridDir::NONE; }
