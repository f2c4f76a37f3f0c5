// Plugs the friends screen in: its screen and row components, the navigator's friends key, and the screen that
// friendly battles return to. Call once at start, after the UI frame.
#pragma once

void RegisterFriends();
