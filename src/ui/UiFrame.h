// Registers the UI frame's template components (the manager, the dialog, the toast, the reward pop-ups, the top
// bar, the hall's navigator) and plugs the frame into the network layer and the core services' openers. Call once
// at start, after the widget elements.
#pragma once

namespace UiFrame {
void Register();
}
