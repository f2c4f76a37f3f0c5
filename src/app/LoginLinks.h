// The login road's slots: the hall's red points (the invitation ones among them) set from the login reply, and the
// landing loading screen that builds the tables.
#pragma once

void LinkLogin();
