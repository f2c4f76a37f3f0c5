// The shop's screens and pop-ups: the lottery, the mall, gold and energy, recharge and VIP, first recharge and the
// main-screen backgrounds, registered with the screen stack and the navigator.
#pragma once

void RegisterShop();
