// Registers the UI frame's template components (the manager, the dialog, the toast, the top bar, the hall's
// navigator). Call once at start, after the widget elements.
#pragma once

namespace UiFrame {
void Register();
}
