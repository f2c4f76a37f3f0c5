// What other handler files need of the season pass: the pass activity in a role's list, and its paid orders.
#pragma once
#include <cstdint>
#include <string>

class PlayerExtra;
struct SandboxCall;

// Puts the running season (activity 30) among the role's activities when it lacks it.
void FillPermitWorld(PlayerExtra& extra);
// Whether the order's mall id is the senior pass or a pass mall entry paid with money.
bool IsPermitOrder(int32_t mallId);
// A paid pass order: the senior pass unlocks its track, a money entry brings its goods; the pass is pushed.
void PermitOrderPaid(SandboxCall& c, int32_t mallId);
