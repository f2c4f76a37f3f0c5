// What the activities' stand-in keeps beyond its own calls: the activity list and the center's record a new
// player starts with, and what a paid order of a package counts.
#pragma once
#include <cstdint>
#include <string>

class PlayerExtra;
struct SandboxCall;

void FillActivityWorld(PlayerExtra& extra, int32_t level, int32_t vipLevel);
// Whether an order's extra text names a direct-purchase or limited-time package of the activities.
bool IsActivityOrder(const std::string& extral);
// A paid order whose extra text names a package: its bought counter rises and its awards are given.
void ActivityOrderPaid(SandboxCall& c, int32_t mallId, const std::string& extral);
