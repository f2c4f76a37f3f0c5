// The line-up editors and the squad chooser: their screens, the navigator keys that open them and the
// session's view of the line-up being edited.
#pragma once

void RegisterLineUp();
