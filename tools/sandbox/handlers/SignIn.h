// The welfare activities that a new account's activity list carries, and its seven-day and return state.
#pragma once
#include <cstdint>

class PlayerExtra;
class RedPointInfo;
struct SandboxCall;

void FillWelfareWorld(PlayerExtra& extra, int32_t level);
// The festival's and the promotion's pictures are served by the content host: the entries of their activities'
// descriptions that name a served file ("web/festival.png") get the host's address in front, once the host's
// address is known.
void AddressWebPictures(SandboxCall& c);
// The login's red points as the welfare state has them: the daily sign-in is open until today's day is signed.
void ApplyWelfareRedPoints(SandboxCall& c, RedPointInfo& info);
