// The welfare activities that a new account's activity list carries, and its seven-day and return state.
#pragma once
#include <cstdint>

class PlayerExtra;

void FillWelfareWorld(PlayerExtra& extra, int32_t level);
