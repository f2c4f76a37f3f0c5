// The release switches that the server's world configuration turns on and off: the decimal digits of
// `iosControl` show or hide recharge, the game-club button and the ten-draw lottery on every screen.
#pragma once
#include <cstdint>

namespace Global {

// The last decimal digit of `iosControl`, with the sign of the value; needs the world configuration.
int32_t IosControl();
bool IsIos();
bool ShowCharge();
bool ShowClub();
bool TenLuckyEnabled();

}  // namespace Global
