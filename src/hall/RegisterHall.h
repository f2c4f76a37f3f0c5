// Plugs the main hall and the newbie guide into the client: the session's guide, the screens and the logout
// tear-down of the guide's state.
#pragma once

void RegisterHall();
