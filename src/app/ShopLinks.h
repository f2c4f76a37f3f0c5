// The shop's slots: the guide overlay over the lottery, the share of the lottery and of gold and energy, the hall's
// first-recharge button, and the backgrounds' panel over the profile and on the hall; and what the shop's screens
// hear from the session's payments.
#pragma once

void LinkShop();
