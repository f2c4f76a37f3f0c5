// What a role's state holds of the shop from its start: the gold and energy offers among its mall entries.
#pragma once
#include <cstdint>
#include <string>

class PlayerExtra;
struct SandboxCall;

// Puts the day's gold offers (ids 101 on) and energy offers (ids 201 on) among the mall entries when they lack them.
void FillShopWorld(PlayerExtra& extra);

// A paid order of the mall entry (or, by the extra text, of a main-screen background): its diamonds, recharge total
// and VIP level, the first-recharge state, a card's days, and the pay pushes.
void PayOrder(SandboxCall& c, int32_t mallId, const std::string& extral);
// Whether the mall id is one of the recharge list's entries (which PayOrder credits).
bool IsRechargeEntry(int32_t mallId);
